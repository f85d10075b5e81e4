/*
 * Reads a delimited text file in 64 KiB blocks, cuts it at line feeds, and turns each line that is
 * not a comment into a qxCSVFileRow. A line is split either with the quote-aware string parser or
 * at each delimiter. A row keeps all its columns in one heap block: a header with column count and
 * text length, one end offset per column, then the column texts back to back. A row therefore
 * costs one allocation however many columns it has. ReadFile adds its rows to those already held
 * only when the whole file was read, and GetAsCSVColumn quotes a value for writing.
 */
#include "qxCSVFileReader.h"

#include <cstring>
#include <iterator>

#include "qxPosixFile.h"
#include "qxStringParser.h"

namespace {

const char QUOTE = '"';
// Bytes asked of each read; a line may span any number of reads.
const size_t READ_BLOCK_SIZE = 64 * 1024;
// Spreadsheet programs save CSV with a UTF-8 byte-order mark in front.
const char UTF8_BOM[] = "\xEF\xBB\xBF";
// Size of the UTF-8 byte-order mark, without the string literal's closing NUL.
const size_t UTF8_BOM_SIZE = 3;

// The row block's header: column count, then text length.
constexpr size_t HEADER_SIZE = 2 * sizeof(uint32_t);
// Texts up to this length keep 16-bit column offsets.
constexpr size_t NARROW_TEXT_LIMIT = 0xFFFF;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Trims spaces, tabs, CRs and line feeds from both ends without copying; the view points into the
// caller's text.
std::string_view Trimmed(const char* begin, const char* end) {
  while (begin < end && IsBlank(*begin)) ++begin;
  while (end > begin && IsBlank(end[-1])) --end;
  return std::string_view(begin, static_cast<size_t>(end - begin));
}

// Splits at every delimiter (n delimiters give n + 1 columns, an empty text
// one empty column) and trims each piece.
void SplitUnquoted(const char* begin, const char* end, char delimiter, std::vector<std::string_view>& columns) {
  for (;;) {
    // memchr finds the next delimiter, the piece before it is trimmed, and the rest is searched
    // again, so "a, b," gives "a", "b" and "".
    const char* found = static_cast<const char*>(std::memchr(begin, delimiter, static_cast<size_t>(end - begin)));
    if (found == nullptr) {
      columns.push_back(Trimmed(begin, end));
      return;
    }
    columns.push_back(Trimmed(begin, found));
    begin = found + 1;
  }
}

// memcpy reads the value without type-punning the char block.
uint32_t Load32(const char* at) {
  uint32_t value;
  std::memcpy(&value, at, sizeof(value));
  return value;
}

void Store32(char* at, uint32_t value) { std::memcpy(at, &value, sizeof(value)); }

// Offsets are column ends within the text, so none exceeds its length: a 65535-byte text fits
// 16-bit offsets, while 65536 bytes needs 32-bit ones.
size_t OffsetWidth(size_t textSize) { return textSize <= NARROW_TEXT_LIMIT ? sizeof(uint16_t) : sizeof(uint32_t); }

// Reads the stored end of column index, using the width chosen from the text length.
size_t ColumnEnd(const char* block, size_t width, uint32_t index) {
  const char* at = block + HEADER_SIZE + index * width;
  if (width == sizeof(uint16_t)) {
    uint16_t end;
    std::memcpy(&end, at, sizeof(end));
    return end;
  }
  return Load32(at);
}

}  // namespace

// ---- qxCSVFileRow -----------------------------------------------------------------

qxCSVFileRow::qxCSVFileRow(const qxCSVFileRow& other) {
  // Deep copy: the copy gets its own block of the same size, and a row without a block stays
  // without one.
  if (other._block) {
    const size_t size = other._BlockSize();
    _block.reset(new char[size]);
    std::memcpy(_block.get(), other._block.get(), size);
  }
}

qxCSVFileRow& qxCSVFileRow::operator=(const qxCSVFileRow& other) {
  if (this != &other) {
    // Copy first, then swap: if the allocation throws, this row keeps its old block.
    qxCSVFileRow copy(other);
    _block.swap(copy._block);
  }
  return *this;
}

qxCSVFileRow::~qxCSVFileRow() = default;

// The block stores no size of its own, so the size is recomputed from the header; columns "ab", ""
// and "cde" give 8 + 3 * 2 + 5 = 19.
size_t qxCSVFileRow::_BlockSize() const {
  const uint32_t count = Load32(_block.get());
  const uint32_t textSize = Load32(_block.get() + sizeof(uint32_t));
  return HEADER_SIZE + count * OffsetWidth(textSize) + textSize;
}

uint32_t qxCSVFileRow::GetColCount() const { return _block ? Load32(_block.get()) : 0u; }

// Column i runs from the end of column i - 1 (0 for the first) to its own end: with ends 2, 2, 5,
// column 1 is empty and column 2 is text[2..5]. The caller checks that the block exists and that
// the index is in range.
std::string_view qxCSVFileRow::_Column(uint32_t index) const {
  const char* block = _block.get();
  const uint32_t count = Load32(block);
  const size_t width = OffsetWidth(Load32(block + sizeof(uint32_t)));
  const char* text = block + HEADER_SIZE + count * width;
  const size_t begin = index == 0 ? 0 : ColumnEnd(block, width, index - 1);
  return std::string_view(text + begin, ColumnEnd(block, width, index) - begin);
}

// An empty list frees the block, so GetColCount gives 0 again.
void qxCSVFileRow::_Assign(const std::string_view* columns, size_t count) {
  if (count == 0) {
    _block.reset();
    return;
  }
  size_t textSize = 0;
  for (size_t i = 0; i < count; ++i) textSize += columns[i].size();
  // Neither count can exceed 32 bits for any row built in memory.
  const size_t width = OffsetWidth(textSize);
  // One allocation holds header, offsets and text.
  std::unique_ptr<char[]> block(new char[HEADER_SIZE + count * width + textSize]);
  Store32(block.get(), static_cast<uint32_t>(count));
  Store32(block.get() + sizeof(uint32_t), static_cast<uint32_t>(textSize));
  char* offset = block.get() + HEADER_SIZE;
  char* text = offset + count * width;
  size_t end = 0;
  for (size_t i = 0; i < count; ++i) {
    // The copy is skipped for an empty column, whose data pointer may be null.
    if (!columns[i].empty()) std::memcpy(text + end, columns[i].data(), columns[i].size());
    end += columns[i].size();
    // Each offset is the running end, 2, 2, 5 for the example above, stored in the width the whole
    // text length chose.
    if (width == sizeof(uint16_t)) {
      const uint16_t narrow = static_cast<uint16_t>(end);
      std::memcpy(offset, &narrow, sizeof(narrow));
    } else {
      Store32(offset, static_cast<uint32_t>(end));
    }
    offset += width;
  }
  // The old block goes only now, after the columns, which may view it, have been copied.
  _block = std::move(block);
}

// Rebuilds the whole block from the old and new columns, so each append copies all text already
// held.
void qxCSVFileRow::_Append(const std::string_view* columns, size_t count) {
  const uint32_t held = GetColCount();
  if (held == 0) {
    _Assign(columns, count);
    return;
  }
  // The new block is built while the old one still holds the columns viewed.
  std::vector<std::string_view> all;
  all.reserve(held + count);
  for (uint32_t i = 0; i < held; ++i) all.push_back(_Column(i));
  all.insert(all.end(), columns, columns + count);
  _Assign(all.data(), all.size());
}

// Quote-aware split through the string parser. The do-while takes at least one piece, so an empty
// line gives one empty column.
void qxCSVFileRow::SetRowData(const std::string& line, char delimiter, char quote) {
  std::vector<std::string> pieces;
  qxStringParser parser(line);
  do {
    pieces.push_back(parser.GetSubString(delimiter, quote));
  } while (!parser.IsFullyParsed());
  std::vector<std::string_view> columns;
  columns.reserve(pieces.size());
  // The views point into pieces, which live until _Append has copied them into the block.
  for (const std::string& piece : pieces) columns.push_back(Trimmed(piece.data(), piece.data() + piece.size()));
  _Append(columns.data(), columns.size());
}

// Without quote handling: splits at each delimiter, trims each piece and appends the columns to
// any the row already holds.
void qxCSVFileRow::SetRowData(const std::string& line, char delimiter) {
  std::vector<std::string_view> columns;
  SplitUnquoted(line.data(), line.data() + line.size(), delimiter, columns);
  _Append(columns.data(), columns.size());
}

// Adds one column exactly as given, untrimmed, after any already held.
void qxCSVFileRow::AddColumn(const std::string& text) {
  const std::string_view column(text);
  _Append(&column, 1);
}

std::string qxCSVFileRow::GetColValue(uint32_t index) const {
  // An index past the last column gives an empty text, the same as an empty column.
  return index < GetColCount() ? std::string(_Column(index)) : std::string();
}

// Joins the columns with one delimiter between each and no quoting; a row without columns gives an
// empty text.
void qxCSVFileRow::GetRowData(std::string& text, char delimiter) const {
  text.clear();
  const uint32_t count = GetColCount();
  for (uint32_t i = 0; i < count; ++i) {
    if (i > 0) text.push_back(delimiter);
    text.append(_Column(i));
  }
}

// ---- qxCSVFileReaderCallback ------------------------------------------------------

qxCSVFileReaderCallback::~qxCSVFileReaderCallback() = default;

// Empty lines and lines starting with ';' or '#' count as comments.
bool qxCSVFileReaderCallback::IsCommentRow(const std::string& line) const {
  return line.empty() || line[0] == ';' || line[0] == '#';
}

// ---- qxCSVFileReader --------------------------------------------------------------

qxCSVFileReader::qxCSVFileReader(char delimiter, bool quoting, qxCSVFileReaderCallback* callback)
    : _delimiter(delimiter),
      _quoting(quoting),
      _callback(callback != nullptr ? callback : new qxCSVFileReaderCallback()) {}

qxCSVFileReader::~qxCSVFileReader() = default;

// Null for an index past the last row. The pointer is valid only until the next ReadFile, which
// may reallocate the row vector.
const qxCSVFileRow* qxCSVFileReader::GetRow(uint32_t index) const {
  return index < _rows.size() ? &_rows[index] : nullptr;
}

// Takes one line without its line feed: checks its length, cuts it at a NUL, trims it, skips
// comments and otherwise appends one row to rows. Answers false only for a line that is too long.
bool qxCSVFileReader::_AddLine(const char* begin, const char* end, std::vector<qxCSVFileRow>& rows,
                               std::string& line, std::vector<std::string_view>& columns) const {
  // The carriage return of a CRLF line end does not count toward the limit.
  const size_t length = static_cast<size_t>(end - begin);
  // A line of exactly MAX_LINE_LENGTH passes with or without a CR; one byte more fails, and with
  // it the whole read.
  if (length > MAX_LINE_LENGTH + (length > 0 && end[-1] == '\r' ? 1u : 0u)) return false;
  // A line's text ends at its first NUL.
  if (const void* nul = std::memchr(begin, '\0', static_cast<size_t>(end - begin))) {
    end = static_cast<const char*>(nul);
  }
  while (begin < end && IsBlank(*begin)) ++begin;
  while (end > begin && IsBlank(end[-1])) --end;
  // The line buffer is reused across calls, so most lines need no new allocation.
  line.assign(begin, end);
  // A line the reader's comment test accepts adds no row.
  if (IsCommentRow(line)) return true;

  // The row is added before it is filled. The unquoted path's column views point into line, and
  // _Assign copies them into the row's block.
  qxCSVFileRow& row = rows.emplace_back();
  if (_quoting) {
    row.SetRowData(line, _delimiter, QUOTE);
  } else {
    // The columns go from the line straight into the row's block.
    columns.clear();
    SplitUnquoted(line.data(), line.data() + line.size(), _delimiter, columns);
    row._Assign(columns.data(), columns.size());
  }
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
  std::vector<std::string_view> columns;
  // One byte-order mark at the very start of the file is no data: it is
  // taken off the first line, however the reads split it.
  bool firstLine = true;
  // Only the first line handed over is checked, so a mark at the start of a later line stays as
  // data.
  auto addLine = [&](const char* begin, const char* end) {
    if (firstLine) {
      firstLine = false;
      if (static_cast<size_t>(end - begin) >= UTF8_BOM_SIZE && std::memcmp(begin, UTF8_BOM, UTF8_BOM_SIZE) == 0) {
        begin += UTF8_BOM_SIZE;
      }
    }
    return _AddLine(begin, end, rows, line, columns);
  };

  for (;;) {
    const ssize_t count = file.Read(block.get(), READ_BLOCK_SIZE);
    // A read error drops this file's rows; rows from earlier calls stay.
    if (count < 0) return failed;  // the rows of this call are dropped
    if (count == 0) break;
    const char* p = block.get();
    const char* const blockEnd = p + count;
    while (p < blockEnd) {
      // Each line feed in the block ends one line, and lines lying wholly inside the block are
      // read in place without copying.
      const char* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(blockEnd - p)));
      if (newline == nullptr) {
        // A block without another line feed adds its bytes to carry. The collected part is capped
        // at the line limit plus a CR, plus the mark's three bytes while the first line is still
        // open.
        carry.append(p, blockEnd);
        carrying = true;
        // Stop collecting a line that is already too long.
        if (carry.size() > MAX_LINE_LENGTH + 1u + (firstLine ? UTF8_BOM_SIZE : 0u)) return failed;  // room for a CR
        break;
      }
      bool ok;
      if (carrying) {
        carry.append(p, newline);
        // A line that began in an earlier block is finished from carry and handed over whole.
        ok = addLine(carry.data(), carry.data() + carry.size());
        carry.clear();
        carrying = false;
      } else {
        ok = addLine(p, newline);
      }
      // One line over the limit fails the whole file.
      if (!ok) return failed;
      p = newline + 1;
    }
  }
  // A last line without a line feed.
  if (carrying && !addLine(carry.data(), carry.data() + carry.size())) return failed;

  // When nothing was held, a swap avoids moving each row; otherwise the rows are moved onto the
  // end, so repeated ReadFile calls join files in order.
  if (_rows.empty()) {
    _rows.swap(rows);
  } else {
    _rows.insert(_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  }
  return qxErrorEnum();
}

// Doubles each quote and wraps the value in quotes when it holds a quote or a comma: say "a"
// becomes "say ""a""", a,b becomes "a,b", and plain text stays as it is. Only a comma triggers
// quoting, whatever delimiter the reader uses; blanks and line feeds do not.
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
  // The result is built apart and swapped in, so value and column may be the same string.
  column.swap(result);
}

std::string qxCSVFileReader::GetAsCSVColumn(const std::string& value) {
  std::string column;
  GetAsCSVColumn(value, column);
  return column;
}
