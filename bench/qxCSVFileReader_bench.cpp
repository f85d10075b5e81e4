// Reading a 50 MB CSV file of limit-like rows into rows of column texts:
// qxCSVFileReader against a std::getline + split loop and Debian's libcsv.
// Each reader keeps every row in memory, as an import does, and sizes each
// row's column list for the width of the row before it, as our reader does.
// The counter held_per_file_byte is the heap the rows hold (malloc's bytes in
// use while they are alive, less those before) per byte of the file.
// First touches of memory weigh heavily here: run each reader in its own
// process (bench/bench_runs.py --separate) so that none inherits another's
// heap.
#include <benchmark/benchmark.h>
#include <csv.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "qxCSVFileReader.h"

namespace {

namespace fs = std::filesystem;
using Row = std::vector<std::string>;

// The generated file, removed when the program ends.
class LimitFile {
 public:
  LimitFile() {
    std::string dir = (fs::temp_directory_path() / "qxCSVBenchXXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) std::abort();
    _dir = dir;
    _path = (_dir / "limits.csv").string();
    std::ofstream out(_path, std::ios::binary);
    out << "# account limits\n";
    const char* exchanges[] = {"CME", "EUREX", "ICE", "LME"};
    const char* types[] = {"FUTURE", "OPTION", "SPREAD", "*"};
    const char* limits[] = {"MAX_ORDER_QTY", "MAX_POSITION", "MAX_CREDIT", "MAX_ORDER_VALUE"};
    std::string line;
    for (uint64_t i = 0; _size < 50u * 1024u * 1024u; ++i) {
      line = "ACCOUNT_" + std::to_string(100000 + i % 5000) + "," + std::to_string(i) + "," + exchanges[i % 4] +
             "," + types[(i / 4) % 4] + ",PRODUCT_" + std::to_string(i % 977) + "," + limits[(i / 16) % 4] + "," +
             std::to_string(i % 100000) + "," + std::to_string(i % 7919) + "." + std::to_string(i % 100) +
             ",USD," + (i % 3 == 0 ? "TRUE" : "FALSE") + ",BLOCK\n";
      out << line;
      _size += line.size();
    }
  }
  ~LimitFile() { fs::remove_all(_dir); }
  const std::string& Path() const { return _path; }
  uint64_t Size() const { return _size; }

 private:
  fs::path _dir;
  std::string _path;
  uint64_t _size = 0;
};

const LimitFile& File() {
  static LimitFile file;
  return file;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

// The heap held by the rows, per byte of the file.
void ReportHeld(benchmark::State& state, size_t before, size_t after) {
  state.counters["held_per_file_byte"] =
      static_cast<double>(after - before) / static_cast<double>(File().Size());
}

void BM_qxCSVFileReader(benchmark::State& state) {
  const LimitFile& file = File();
  for (auto _ : state) {
    const size_t before = HeapInUse();
    qxCSVFileReader reader(',', false);
    if (!reader.ReadFile(file.Path()).IsOK()) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(reader.GetRowCount());
    state.PauseTiming();
    ReportHeld(state, before, HeapInUse());
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.Size()));
}

void BM_GetlineSplit(benchmark::State& state) {
  const LimitFile& file = File();
  for (auto _ : state) {
    const size_t before = HeapInUse();
    std::ifstream in(file.Path(), std::ios::binary);
    std::vector<Row> rows;
    std::string line;
    size_t lastColumnCount = 0;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      Row row;
      row.reserve(lastColumnCount);
      size_t start = 0;
      for (;;) {
        const size_t comma = line.find(',', start);
        if (comma == std::string::npos) {
          row.push_back(line.substr(start));
          break;
        }
        row.push_back(line.substr(start, comma - start));
        start = comma + 1;
      }
      lastColumnCount = row.size();
      rows.push_back(std::move(row));
    }
    benchmark::DoNotOptimize(rows.size());
    state.PauseTiming();
    ReportHeld(state, before, HeapInUse());
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.Size()));
}

struct LibcsvRows {
  std::vector<Row> rows;
  Row current;
  size_t lastColumnCount = 0;
};

void OnField(void* data, size_t length, void* context) {
  static_cast<LibcsvRows*>(context)->current.emplace_back(static_cast<const char*>(data), length);
}

void OnRecord(int, void* context) {
  auto* rows = static_cast<LibcsvRows*>(context);
  rows->lastColumnCount = rows->current.size();
  rows->rows.push_back(std::move(rows->current));
  rows->current = Row();
  rows->current.reserve(rows->lastColumnCount);
}

void BM_libcsv(benchmark::State& state) {
  const LimitFile& file = File();
  std::vector<char> block(64 * 1024);
  for (auto _ : state) {
    const size_t before = HeapInUse();
    csv_parser parser;
    csv_init(&parser, 0);
    LibcsvRows rows;
    FILE* in = std::fopen(file.Path().c_str(), "rb");
    size_t count;
    while ((count = std::fread(block.data(), 1, block.size(), in)) > 0) {
      if (csv_parse(&parser, block.data(), count, OnField, OnRecord, &rows) != count) {
        state.SkipWithError("libcsv parse failed");
        break;
      }
    }
    csv_fini(&parser, OnField, OnRecord, &rows);
    csv_free(&parser);
    std::fclose(in);
    benchmark::DoNotOptimize(rows.rows.size());
    state.PauseTiming();
    ReportHeld(state, before, HeapInUse());
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.Size()));
}

BENCHMARK(BM_qxCSVFileReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetlineSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_libcsv)->Unit(benchmark::kMillisecond);

}  // namespace
