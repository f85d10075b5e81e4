// The log against spdlog's asynchronous logger (block policy, so nothing is
// dropped), both writing the same lines to a file in this program:
// - the caller's cost of one statement, p50 and p99, with 1 and 4 threads;
// - throughput: N statements, then wait until every line is written and the
//   file flushed;
// - a statement whose level is filtered out.
#include <benchmark/benchmark.h>
#include <spdlog/async.h>
#include <spdlog/details/file_helper.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "qxApplicationData.h"
#include "qxLog.h"
#include "qxLogDevice.h"

namespace {

const std::string kDirectory = "/tmp/kvx_log_bench";

const qxLogLevelEnum kInfo(QX_LOG_LEVEL_INF);
const qxLogLevelEnum kDebug(QX_LOG_LEVEL_DBG);

// A file sink that counts its flushes, so the throughput run can wait until
// every queued line has been written and flushed.
class CountingFileSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit CountingFileSink(const std::string& name) { _file.open(name, true); }
  std::atomic<uint64_t> flushes{0};

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    spdlog::memory_buf_t formatted;
    formatter_->format(msg, formatted);
    _file.write(formatted);
  }
  void flush_() override {
    _file.flush();
    flushes.fetch_add(1);
  }

 private:
  spdlog::details::file_helper _file;
};

std::shared_ptr<CountingFileSink> g_spdlogSink;
std::shared_ptr<spdlog::async_logger> g_spdlog;

void SetUpLoggers() {
  std::filesystem::create_directories(kDirectory);
  // The manager reads these when the first entry creates it.
  ::setenv("KVX_LOG_TO_CONSOLE", "NO", 1);
  ::setenv("KVX_LOG_DIRECTORY", kDirectory.c_str(), 1);
  ::setenv("KVX_LOG_BUFF_RESERVE_ENTRIES", "20000", 1);
  // The writer's shortest period: spdlog's worker drains continuously.
  ::setenv("KVX_LOG_TIME_BETWEEN_FLUSHES", "0.01", 1);
  qxApplicationData::SetApplicationName("qxlog_bench");
  qxLogManager& manager = qxLogManager::GetInstance();
  qxFileLogDevice& file = qxFileLogDevice::GetInstance();
  (void)file.CloseAndReopenLogFile();
  manager.RegisterLogDevice(&file);

  spdlog::init_thread_pool(65536, 1);
  g_spdlogSink = std::make_shared<CountingFileSink>(kDirectory + "/spdlog.log");
  g_spdlog = std::make_shared<spdlog::async_logger>("bench", g_spdlogSink, spdlog::thread_pool(),
                                                    spdlog::async_overflow_policy::block);
  // The same line shape as the log file lines.
  g_spdlog->set_pattern("[%L][%d%b%y %H:%M:%S.%e.%f] %v");
  g_spdlog->set_level(spdlog::level::info);
}

inline void QxStatement(int64_t i) {
  if (qxLogManager::ShouldLog(kInfo)) {
    qxLog(kInfo, "qxLog_bench.cpp", __LINE__) << "order " << i << " price " << 12.5 << " qty " << 100
                                              << qxLog::qxLogTerminator();
  }
}

inline void SpdlogStatement(int64_t i) { g_spdlog->info("order {} price {} qty {}", i, 12.5, 100); }

void WaitQx() {
  qxLogManager::GetInstance().WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
}

void WaitSpdlog() {
  // The flush is queued behind every line logged before it.
  const uint64_t before = g_spdlogSink->flushes.load();
  g_spdlog->flush();
  while (g_spdlogSink->flushes.load() == before) std::this_thread::yield();
}

// Caller's cost: every call timed on its own; p50 and p99 over all threads.
std::mutex g_samplesMutex;
std::vector<int64_t> g_samples;

template <void (*Statement)(int64_t), void (*Wait)()>
void CallerLatency(benchmark::State& state) {
  std::vector<int64_t> samples;
  samples.reserve(1 << 20);
  int64_t i = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Statement(i++);
    const auto end = std::chrono::steady_clock::now();
    samples.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
    // Keep the queues from growing without bound between waits.
    if ((i & 4095) == 0) {
      state.PauseTiming();
      if (state.thread_index() == 0) Wait();
      state.ResumeTiming();
    }
  }
  std::lock_guard<std::mutex> lock(g_samplesMutex);
  g_samples.insert(g_samples.end(), samples.begin(), samples.end());
}

template <void (*Statement)(int64_t), void (*Wait)()>
void CallerLatencyWithPercentiles(benchmark::State& state) {
  if (state.thread_index() == 0) {
    std::lock_guard<std::mutex> lock(g_samplesMutex);
    g_samples.clear();
  }
  CallerLatency<Statement, Wait>(state);
  if (state.thread_index() == 0) {
    Wait();
  }
}

// Percentiles are read once all threads have added their samples: in a
// separate, trivially short benchmark that runs right after.
void ReportPercentiles(benchmark::State& state) {
  for (auto _ : state) {
  }
  std::lock_guard<std::mutex> lock(g_samplesMutex);
  if (g_samples.empty()) return;
  std::sort(g_samples.begin(), g_samples.end());
  state.counters["p50_ns"] = static_cast<double>(g_samples[g_samples.size() / 2]);
  state.counters["p99_ns"] = static_cast<double>(g_samples[g_samples.size() * 99 / 100]);
  state.counters["samples"] = static_cast<double>(g_samples.size());
  g_samples.clear();
}

// Throughput: a batch of statements, then until all are in the file.
template <void (*Statement)(int64_t), void (*Wait)()>
void Throughput(benchmark::State& state) {
  const int64_t batch = state.range(0);
  int64_t i = 0;
  for (auto _ : state) {
    for (int64_t n = 0; n < batch; ++n) Statement(i++);
    Wait();
  }
  state.SetItemsProcessed(state.iterations() * batch);
}

void QxFiltered(benchmark::State& state) {
  int64_t i = 0;
  for (auto _ : state) {
    if (qxLogManager::ShouldLog(kDebug)) {
      qxLog(kDebug, "qxLog_bench.cpp", __LINE__) << "filtered " << i << qxLog::qxLogTerminator();
    }
    benchmark::DoNotOptimize(++i);
  }
}

void SpdlogFiltered(benchmark::State& state) {
  int64_t i = 0;
  for (auto _ : state) {
    g_spdlog->debug("filtered {}", i);
    benchmark::DoNotOptimize(++i);
  }
}

BENCHMARK(CallerLatencyWithPercentiles<QxStatement, WaitQx>)->Name("Caller/qxLog")->Threads(1)->Iterations(200000);
BENCHMARK(ReportPercentiles)->Name("Caller/qxLog/percentiles/threads:1")->Iterations(1);
BENCHMARK(CallerLatencyWithPercentiles<SpdlogStatement, WaitSpdlog>)->Name("Caller/spdlog")->Threads(1)->Iterations(200000);
BENCHMARK(ReportPercentiles)->Name("Caller/spdlog/percentiles/threads:1")->Iterations(1);
BENCHMARK(CallerLatencyWithPercentiles<QxStatement, WaitQx>)->Name("Caller/qxLog")->Threads(4)->Iterations(100000);
BENCHMARK(ReportPercentiles)->Name("Caller/qxLog/percentiles/threads:4")->Iterations(1);
BENCHMARK(CallerLatencyWithPercentiles<SpdlogStatement, WaitSpdlog>)->Name("Caller/spdlog")->Threads(4)->Iterations(100000);
BENCHMARK(ReportPercentiles)->Name("Caller/spdlog/percentiles/threads:4")->Iterations(1);
BENCHMARK(Throughput<QxStatement, WaitQx>)->Name("Throughput/qxLog")->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Throughput<SpdlogStatement, WaitSpdlog>)->Name("Throughput/spdlog")->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QxFiltered)->Name("Filtered/qxLog");
BENCHMARK(SpdlogFiltered)->Name("Filtered/spdlog");

}  // namespace

int main(int argc, char** argv) {
  SetUpLoggers();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_spdlog->flush();
  spdlog::shutdown();
  std::filesystem::remove_all(kDirectory);
  return 0;
}
