#include "qxCSVFileReader.h"

#include <cstring>
#include <iterator>

#include "qxPosixFile.h"
#include "qxStringHelper.h"
#include "qxStringParser.h"

namespace {

const char QUOTE = '"';
const size_t READ_BLOCK_SIZE = 64 * 1024;
// Spreadsheet programs save CSV with a UTF-8 byte-order mark in front.
const char UTF8_BOM[] = "\xEF\xBB\xBF";
const size_t UTF8_BOM_SIZE = 3;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void TrimInPlace(std::string& text) {
  if (text.empty()) return;
  if (IsBlank(text.back())) qxStringHelper::RightTrim(text);
  if (!text.empty() && IsBlank(text.front())) qxStringHelper::LeftTrim(text);
}

template <typename Split>
void SplitInto(std::vector<std::string>& columns, const std::string& line, Split split) {
  qxStringParser parser(line);
  do {
    columns.push_back(split(parser));
    TrimInPlace(columns.back());
  } while (!parser.IsFullyParsed());
}

}  // namespace

// ---- qxCSVFileRow -----------------------------------------------------------------

qxCSVFileRow::~qxCSVFileRow() = default;

void qxCSVFileRow::SetRowData(const std::string& line, char delimiter, char quote) {
  SplitInto(_columns, line, [=](qxStringParser& parser) { return parser.GetSubString(delimiter, quote); });
}

void qxCSVFileRow::SetRowData(const std::string& line, char delimiter) {
  SplitInto(_columns, line, [=](qxStringParser& parser) { return parser.GetSubString(delimiter); });
}

std::string qxCSVFileRow::GetColValue(uint32_t index) const {
  return index < _columns.size() ? _columns[index] : std::string();
}

void qxCSVFileRow::GetRowData(std::string& text, char delimiter) const {
  text.clear();
  for (size_t i = 0; i < _columns.size(); ++i) {
    if (i > 0) text.push_back(delimiter);
    text.append(_columns[i]);
  }
}

// ---- qxCSVFileReaderCallback ------------------------------------------------------

qxCSVFileReaderCallback::~qxCSVFileReaderCallback() = default;

bool qxCSVFileReaderCallback::IsCommentRow(const std::string& line) const {
  return line.empty() || line[0] == ';' || line[0] == '#';
}

// ---- qxCSVFileReader --------------------------------------------------------------

qxCSVFileReader::qxCSVFileReader(char delimiter, bool quoting, qxCSVFileReaderCallback* callback)
    : _delimiter(delimiter),
      _quoting(quoting),
      _callback(callback != nullptr ? callback : new qxCSVFileReaderCallback()) {}

qxCSVFileReader::~qxCSVFileReader() = default;

const qxCSVFileRow* qxCSVFileReader::GetRow(uint32_t index) const {
  return index < _rows.size() ? &_rows[index] : nullptr;
}

bool qxCSVFileReader::_AddLine(const char* begin, const char* end, std::vector<qxCSVFileRow>& rows,
                               std::string& line, size_t& lastColumnCount) const {
  // The carriage return of a CRLF line end does not count toward the limit.
  const size_t length = static_cast<size_t>(end - begin);
  if (length > MAX_LINE_LENGTH + (length > 0 && end[-1] == '\r' ? 1u : 0u)) return false;
  // A line's text ends at its first NUL.
  if (const void* nul = std::memchr(begin, '\0', static_cast<size_t>(end - begin))) {
    end = static_cast<const char*>(nul);
  }
  while (begin < end && IsBlank(*begin)) ++begin;
  while (end > begin && IsBlank(end[-1])) --end;
  line.assign(begin, end);
  if (IsCommentRow(line)) return true;

  qxCSVFileRow& row = rows.emplace_back();
  // Rows of one file mostly have the same width: size for the last one.
  row._columns.reserve(lastColumnCount);
  if (_quoting) {
    row.SetRowData(line, _delimiter, QUOTE);
  } else {
    row.SetRowData(line, _delimiter);
  }
  lastColumnCount = row._columns.size();
  return true;
}

qxErrorEnum qxCSVFileReader::ReadFile(const std::string& fileName) {
  const qxErrorEnum failed(QX_ERR_CSV_FILE_READ_ERROR);
  qxPosixFile file;
  if (!file.OpenForReading(fileName)) return failed;

  std::vector<qxCSVFileRow> rows;
  std::unique_ptr<char[]> block(new char[READ_BLOCK_SIZE]);
  std::string carry;  // the start of a line that runs past the end of a block
  bool carrying = false;
  std::string line;
  size_t lastColumnCount = 0;
  // One byte-order mark at the very start of the file is no data: it is
  // taken off the first line, however the reads split it.
  bool firstLine = true;
  auto addLine = [&](const char* begin, const char* end) {
    if (firstLine) {
      firstLine = false;
      if (static_cast<size_t>(end - begin) >= UTF8_BOM_SIZE && std::memcmp(begin, UTF8_BOM, UTF8_BOM_SIZE) == 0) {
        begin += UTF8_BOM_SIZE;
      }
    }
    return _AddLine(begin, end, rows, line, lastColumnCount);
  };

  for (;;) {
    const ssize_t count = file.Read(block.get(), READ_BLOCK_SIZE);
    if (count < 0) return failed;  // the rows of this call are dropped
    if (count == 0) break;
    const char* p = block.get();
    const char* const blockEnd = p + count;
    while (p < blockEnd) {
      const char* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(blockEnd - p)));
      if (newline == nullptr) {
        carry.append(p, blockEnd);
        carrying = true;
        // Stop collecting a line that is already too long.
        if (carry.size() > MAX_LINE_LENGTH + 1u + (firstLine ? UTF8_BOM_SIZE : 0u)) return failed;  // room for a CR
        break;
      }
      bool ok;
      if (carrying) {
        carry.append(p, newline);
        ok = addLine(carry.data(), carry.data() + carry.size());
        carry.clear();
        carrying = false;
      } else {
        ok = addLine(p, newline);
      }
      if (!ok) return failed;
      p = newline + 1;
    }
  }
  // A last line without a line feed.
  if (carrying && !addLine(carry.data(), carry.data() + carry.size())) return failed;

  if (_rows.empty()) {
    _rows.swap(rows);
  } else {
    _rows.insert(_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  }
  return qxErrorEnum();
}

void qxCSVFileReader::GetAsCSVColumn(const std::string& value, std::string& column) {
  std::string result;
  result.reserve(value.size() + 2);
  bool enclose = false;
  for (char c : value) {
    if (c == QUOTE) {
      result.push_back(QUOTE);
      enclose = true;
    } else if (c == ',') {
      enclose = true;
    }
    result.push_back(c);
  }
  if (enclose) {
    result.insert(result.begin(), QUOTE);
    result.push_back(QUOTE);
  }
  column.swap(result);
}

std::string qxCSVFileReader::GetAsCSVColumn(const std::string& value) {
  std::string column;
  GetAsCSVColumn(value, column);
  return column;
}
