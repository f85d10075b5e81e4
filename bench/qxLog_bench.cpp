// The log against spdlog's asynchronous logger (block policy, so nothing is
// dropped), both writing the same lines to a file in this program, through a
// 1 MiB stream buffer each, and both statements guarded by a level test:
// - the caller's cost of one statement, p50 and p99, with 1 and 4 threads;
// - throughput: N statements, then wait until every line is written and the
//   file flushed;
// - a statement whose level is filtered out.
// One run's figures are noisy (spdlog's p50 depends on its worker's
// wake-ups): bench/bench_runs.py takes medians over several processes.
#include <benchmark/benchmark.h>
#include <spdlog/async.h>
#include <spdlog/details/fmt_helper.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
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

// The log file device's stream buffer.
constexpr size_t kFileBufferBytes = 1048576;

// A file sink with the log file device's 1 MiB stream buffer that counts its
// flushes, so the throughput run can wait until every queued line has been
// written and flushed.
class CountingFileSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit CountingFileSink(const std::string& name)
      : _file(std::fopen(name.c_str(), "wb")), _buffer(new char[kFileBufferBytes]) {
    if (_file == nullptr || std::setvbuf(_file, _buffer.get(), _IOFBF, kFileBufferBytes) != 0) std::abort();
  }
  ~CountingFileSink() override { std::fclose(_file); }
  std::atomic<uint64_t> flushes{0};

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    spdlog::memory_buf_t formatted;
    formatter_->format(msg, formatted);
    std::fwrite(formatted.data(), 1, formatted.size(), _file);
  }
  void flush_() override {
    std::fflush(_file);
    flushes.fetch_add(1);
  }

 private:
  std::FILE* _file;
  std::unique_ptr<char[]> _buffer;
};

// The three microsecond digits after the milliseconds, as the log file's
// time shows them.
class MicrosecondsInMillisecondFlag : public spdlog::custom_flag_formatter {
 public:
  void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override {
    const auto micros = spdlog::details::fmt_helper::time_fraction<std::chrono::microseconds>(msg.time);
    spdlog::details::fmt_helper::pad3(static_cast<uint32_t>(micros.count() % 1000), dest);
  }
  std::unique_ptr<custom_flag_formatter> clone() const override {
    return std::make_unique<MicrosecondsInMillisecondFlag>();
  }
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
  // The log file's line: level token, time with milliseconds and
  // microseconds, text, source file and line, CR LF.
  auto formatter = std::make_unique<spdlog::pattern_formatter>(spdlog::pattern_time_type::local, "\r\n");
  formatter->add_flag<MicrosecondsInMillisecondFlag>('*').set_pattern("[INF][%d%b%C %H:%M:%S.%e.%*] %v [%s:%#]");
  g_spdlog->set_formatter(std::move(formatter));
  g_spdlog->set_level(spdlog::level::info);
}

inline void QxStatement(int64_t i) {
  if (qxLogManager::ShouldLog(kInfo)) {
    qxLog(kInfo, "qxLog_bench.cpp", __LINE__) << "order " << i << " price " << 12.5 << " qty " << 100
                                              << qxLog::qxLogTerminator();
  }
}

// Guarded like the log's statement, with the source position the log's line
// carries.
inline void SpdlogStatement(int64_t i) {
  if (g_spdlog->should_log(spdlog::level::info)) {
    g_spdlog->log(spdlog::source_loc{"qxLog_bench.cpp", __LINE__, ""}, spdlog::level::info,
                  "order {} price {} qty {}", i, 12.5, 100);
  }
}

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
  state.counters["p90_ns"] = static_cast<double>(g_samples[g_samples.size() * 90 / 100]);
  state.counters["p99_ns"] = static_cast<double>(g_samples[g_samples.size() * 99 / 100]);
  state.counters["p999_ns"] = static_cast<double>(g_samples[g_samples.size() * 999 / 1000]);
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
    if (g_spdlog->should_log(spdlog::level::debug)) {
      g_spdlog->log(spdlog::source_loc{"qxLog_bench.cpp", __LINE__, ""}, spdlog::level::debug, "filtered {}", i);
    }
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
