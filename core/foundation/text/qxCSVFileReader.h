// The line-oriented CSV reader: qxCSVFileReader reads a text file into one
// qxCSVFileRow per line that qxCSVFileReaderCallback does not mark as a
// comment row. Lines and columns are trimmed of " \t\n\r"; columns are split
// at a delimiter, optionally honouring double-quote quoting.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qxCoreExport.h"
#include "qxErrorEnum.h"

class QX_CORE_API qxCSVFileRow {
 public:
  qxCSVFileRow() = default;
  qxCSVFileRow(const qxCSVFileRow& other);
  qxCSVFileRow& operator=(const qxCSVFileRow& other);
  qxCSVFileRow(qxCSVFileRow&& other) noexcept = default;
  qxCSVFileRow& operator=(qxCSVFileRow&& other) noexcept = default;
  virtual ~qxCSVFileRow();

  // Splits the line at the delimiter (a piece enclosed in the quote
  // character may hold delimiters; two quotes inside it stand for one),
  // trims each piece and appends it after the columns already held.
  void SetRowData(const std::string& line, char delimiter, char quote);
  void SetRowData(const std::string& line, char delimiter);
  void AddColumn(const std::string& text);

  uint32_t GetColCount() const;
  // An empty text when the index is not below the count.
  std::string GetColValue(uint32_t index) const;
  // All columns joined with the delimiter, without quoting.
  void GetRowData(std::string& text, char delimiter) const;
  void Clear() { _block.reset(); }

 private:
  friend class qxCSVFileReader;  // fills rows straight from the lines it splits

  // Replaces the columns by the given ones.
  void _Assign(const std::string_view* columns, size_t count);
  // Appends the given columns after those held.
  void _Append(const std::string_view* columns, size_t count);
  std::string_view _Column(uint32_t index) const;
  size_t _BlockSize() const;

  // A file holds many rows, so each row keeps its columns in one block
  // instead of a list of strings: the column count and the length of the
  // text (two 32-bit numbers), each column's end offset in the text (16 bits
  // when the text is shorter than 64 KiB, else 32), then the columns'
  // characters one after another. Null when the row has no columns.
  std::unique_ptr<char[]> _block;
};

class QX_CORE_API qxCSVFileReaderCallback {
 public:
  virtual ~qxCSVFileReaderCallback();
  // True when the (trimmed) line is empty or starts with ';' or '#'.
  virtual bool IsCommentRow(const std::string& line) const;
};

class QX_CORE_API qxCSVFileReader {
 public:
  // Longest line read, line end not counted.
  static constexpr uint32_t MAX_LINE_LENGTH = 8191;

  // The reader owns the callback and deletes it; a null callback is
  // replaced by the default one.
  explicit qxCSVFileReader(char delimiter = ',', bool quoting = false,
                           qxCSVFileReaderCallback* callback = new qxCSVFileReaderCallback());
  virtual ~qxCSVFileReader();
  // A copy would delete the same callback twice.
  qxCSVFileReader(const qxCSVFileReader&) = delete;
  qxCSVFileReader& operator=(const qxCSVFileReader&) = delete;

  // Reads the whole file and appends its rows to those already held; one
  // UTF-8 byte-order mark at the very start of the file is skipped.
  // Returns 0, or QX_ERR_CSV_FILE_READ_ERROR when the file cannot be opened,
  // a read fails or a line is longer than MAX_LINE_LENGTH; on failure no row
  // of this call is kept, so nobody acts on half a file.
  [[nodiscard]] qxErrorEnum ReadFile(const std::string& fileName);

  uint32_t GetRowCount() const { return static_cast<uint32_t>(_rows.size()); }
  // Null when the index is not below the count; valid until the next read
  // or the reader's end.
  const qxCSVFileRow* GetRow(uint32_t index) const;

  // The value ready to be written as one column: double quotes doubled, and
  // the whole enclosed in double quotes when it holds a comma or a quote.
  static void GetAsCSVColumn(const std::string& value, std::string& column);
  static std::string GetAsCSVColumn(const std::string& value);

 protected:
  bool IsCommentRow(const std::string& line) const { return _callback->IsCommentRow(line); }

 private:
  // Trims, filters and splits one line into rows; false when it is too long.
  // line and columns are scratch space kept across lines.
  bool _AddLine(const char* begin, const char* end, std::vector<qxCSVFileRow>& rows, std::string& line,
                std::vector<std::string_view>& columns) const;

  std::vector<qxCSVFileRow> _rows;
  char _delimiter;
  bool _quoting;
  std::unique_ptr<qxCSVFileReaderCallback> _callback;
};
