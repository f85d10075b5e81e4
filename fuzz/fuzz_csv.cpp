// The CSV reader through its read seam: the file's bytes come from the fuzz
// input in reads of a chosen size, some interrupted, and the reads may fail
// part-way. A read that fails (or a line over the limit) keeps no row of the
// call and leaves the rows held before as they were; otherwise the rows are
// those of the file's lines (byte-order mark, NUL, trimming and comment rules)
// split as a single row splits them, whatever the sizes of the reads.
#include <cerrno>
#include <algorithm>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "qxCSVFileReader.h"
#include "qxFuzz.h"
#include "qxPosixFile.h"

namespace {

struct FakeFile {
  std::string bytes;
  size_t position = 0;
  size_t chunk = 1;
  size_t failAt = std::string::npos;  // the read that would pass this offset fails
  unsigned int calls = 0;
  unsigned int interruptEvery = 0;
};
FakeFile g_file;

ssize_t FakeRead(int, void* buffer, size_t count) {
  ++g_file.calls;
  if (g_file.interruptEvery != 0 && g_file.calls % g_file.interruptEvery == 0) {
    errno = EINTR;
    return -1;
  }
  if (g_file.position >= g_file.failAt) {
    errno = EIO;
    return -1;
  }
  size_t n = std::min({count, g_file.chunk, g_file.bytes.size() - g_file.position});
  if (g_file.failAt != std::string::npos) n = std::min(n, g_file.failAt - g_file.position);
  std::copy_n(g_file.bytes.data() + g_file.position, n, static_cast<char*>(buffer));
  g_file.position += n;
  return static_cast<ssize_t>(n);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::vector<std::vector<std::string>> Rows(const qxCSVFileReader& reader) {
  std::vector<std::vector<std::string>> rows;
  for (uint32_t i = 0; i < reader.GetRowCount(); ++i) {
    const qxCSVFileRow* row = reader.GetRow(i);
    std::vector<std::string> columns;
    for (uint32_t c = 0; c < row->GetColCount(); ++c) columns.push_back(row->GetColValue(c));
    rows.push_back(columns);
  }
  QX_FUZZ_CHECK(reader.GetRow(reader.GetRowCount()) == nullptr);
  return rows;
}

// The rows the file should give, or false when it should be refused.
bool Expected(const std::string& bytes, char delimiter, bool quoting, std::vector<std::vector<std::string>>& rows) {
  size_t start = 0;
  bool first = true;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    first = false;
    const size_t limit = qxCSVFileReader::MAX_LINE_LENGTH + (!line.empty() && line.back() == '\r' ? 1 : 0);
    if (line.size() > limit) return false;
    line = line.substr(0, line.find('\0'));
    size_t b = 0;
    size_t e = line.size();
    while (b < e && IsBlank(line[b])) ++b;
    while (e > b && IsBlank(line[e - 1])) --e;
    line = line.substr(b, e - b);
    start = end + 1;
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    qxCSVFileRow row;
    if (quoting) {
      row.SetRowData(line, delimiter, '"');
    } else {
      row.SetRowData(line, delimiter);
    }
    std::vector<std::string> columns;
    for (uint32_t c = 0; c < row.GetColCount(); ++c) {
      const std::string column = row.GetColValue(c);
      QX_FUZZ_CHECK(column.empty() || (!IsBlank(column.front()) && !IsBlank(column.back())));
      columns.push_back(column);
    }
    rows.push_back(columns);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qxPosixFile::SetReadFunction(&FakeRead);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const char delimiter = input.ConsumeBool() ? ',' : input.ConsumeIntegral<char>();
  if (delimiter == '\n' || delimiter == '\0') return 0;
  const bool quoting = input.ConsumeBool();
  const size_t chunk = input.ConsumeIntegralInRange<size_t>(1, 70000);
  // Every second to sixth read is interrupted, or none (0); every read would
  // never end.
  unsigned int interruptEvery = input.ConsumeIntegralInRange<unsigned int>(0, 5);
  if (interruptEvery == 1) interruptEvery = 6;
  const bool fail = input.ConsumeBool();
  const uint16_t failAt = input.ConsumeIntegral<uint16_t>();
  // A line of about the limit's length, which a short input cannot reach.
  const uint8_t longLine = input.ConsumeIntegralInRange<uint8_t>(0, 6);
  std::string bytes = input.ConsumeRemainingBytesAsString();
  if (longLine > 0) {
    const size_t at = bytes.find('\n');
    std::string filler(qxCSVFileReader::MAX_LINE_LENGTH - 3 + longLine, 'x');
    if (longLine % 2 == 0) filler.back() = '\r';
    bytes.insert(at == std::string::npos ? bytes.size() : at, filler);
  }

  std::vector<std::vector<std::string>> expected;
  const bool acceptable = Expected(bytes, delimiter, quoting, expected);

  // Rows held from an earlier read, which a failed read must leave alone.
  qxCSVFileReader reader(delimiter, quoting);
  g_file = FakeFile();
  g_file.bytes = "held,row\n#comment\n other , row \n";
  g_file.chunk = 64;
  QX_FUZZ_CHECK(reader.ReadFile("/dev/null").IsOK());
  const std::vector<std::vector<std::string>> held = Rows(reader);

  g_file = FakeFile();
  g_file.bytes = bytes;
  g_file.chunk = chunk;
  g_file.interruptEvery = interruptEvery;
  if (fail) g_file.failAt = failAt;
  const bool readFails = fail && failAt <= bytes.size();
  const bool ok = reader.ReadFile("/dev/null").IsOK();
  if (readFails || !acceptable) {
    // A line over the limit may lie beyond the failing read, and the other
    // way round; either refuses the whole file.
    QX_FUZZ_CHECK(!ok || (!readFails && acceptable));
  }
  if (!ok) {
    QX_FUZZ_CHECK(readFails || !acceptable);
    QX_FUZZ_CHECK(Rows(reader) == held);
    return 0;
  }
  QX_FUZZ_CHECK(acceptable && !readFails);
  std::vector<std::vector<std::string>> all = held;
  all.insert(all.end(), expected.begin(), expected.end());
  QX_FUZZ_CHECK(Rows(reader) == all);
  return 0;
}
