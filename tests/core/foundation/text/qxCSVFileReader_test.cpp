/*
 * Tests the CSV reader and its row type by writing fixture text to files and comparing the parsed
 * rows, as nested string vectors, with expected ones. The fixture creates a unique temporary
 * directory per test and numbers each file it writes, so one test can hold several. Read builds a
 * reader with the given delimiter and quoting, reads one file, and flattens the result through
 * RowsOf. Failure cases check that a failed ReadFile leaves rows from earlier calls in place, that
 * a swapped-in read function can inject an I/O error, and that a reader deletes the comment
 * callback it was given. The last test compares against reference CSV files paired with JSON files
 * of the expected values.
 */
#include "qxCSVFileReader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "qxErrorEnum.h"
#include "qxPosixFile.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

// Every failure the reader reports in these tests is compared with this one code: a missing file,
// an overlong line, a failed read, or a directory.
const uint32_t READ_ERROR = QX_ERR_CSV_FILE_READ_ERROR;

// Copies every row's columns out of the reader, in order, so that a whole read can be checked with
// one EXPECT_EQ. It relies on GetRow returning a row for each index below GetRowCount.
Rows RowsOf(const qxCSVFileReader& reader) {
  Rows rows;
  for (uint32_t i = 0; i < reader.GetRowCount(); ++i) {
    const qxCSVFileRow* row = reader.GetRow(i);
    std::vector<std::string> columns;
    for (uint32_t c = 0; c < row->GetColCount(); ++c) columns.push_back(row->GetColValue(c));
    rows.push_back(columns);
  }
  return rows;
}

// Fixture files in a fresh temporary directory, removed afterwards.
class qxCSVFileReaderTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the trailing XXXXXX in place, which is why the pattern sits in a writable
  // string. A null return fails setup, and the test body then does not run.
  void SetUp() override {
    std::string buffer = (fs::temp_directory_path() / "qxCSVFileReaderXXXXXX").string();
    ASSERT_NE(mkdtemp(buffer.data()), nullptr);
    _dir = buffer;
  }
  // remove_all deletes the directory together with every fixture file written into it.
  void TearDown() override { fs::remove_all(_dir); }

  // Each call writes a new file named from the running counter (f0.csv, f1.csv, ...), so earlier
  // paths stay valid while more files are written. Binary mode keeps CR bytes and NULs exactly as
  // given.
  std::string Write(const std::string& content) {
    const std::string path = (_dir / ("f" + std::to_string(_count++) + ".csv")).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  // Expects ReadFile to succeed and prints the error value if it does not. It still returns
  // whatever rows the reader holds, so the row comparison reports as well.
  Rows Read(const std::string& content, bool quoting = false, char delimiter = ',') {
    qxCSVFileReader reader(delimiter, quoting);
    const qxErrorEnum result = reader.ReadFile(Write(content));
    EXPECT_TRUE(result.IsOK()) << result.GetValue();
    return RowsOf(reader);
  }

  fs::path _dir;
  int _count = 0;
};

// The same reader serves both calls: a missing file fails without adding rows, and an empty file
// succeeds with zero rows.
TEST_F(qxCSVFileReaderTest, MissingAndEmptyFiles) {
  qxCSVFileReader reader;
  EXPECT_EQ(reader.ReadFile((_dir / "missing.csv").string()).GetValue(), READ_ERROR);
  EXPECT_EQ(reader.GetRowCount(), 0u);
  EXPECT_TRUE(reader.ReadFile(Write("")).IsOK());
  EXPECT_EQ(reader.GetRowCount(), 0u);
}

// Default rules skip lines whose first non-blank character is '#' or ';', and skip blank lines. A
// NUL ends the line, so 'a,b\0,c' yields only a and b. Quoting switches between keeping quote
// characters as text and treating them as enclosures: '"a,b",c' splits into three columns unquoted
// and into two columns quoted.
TEST_F(qxCSVFileReaderTest, LinesCommentsAndLineEnds) {
  struct Case {
    const char* name;
    std::string content;
    bool quoting;
    Rows rows;
  } cases[] = {
      {"comments and blanks", "# header\n\n   \t\n  ; note\n1,2\n", false, {{"1", "2"}}},
      {"only the first character counts", "x;#\n", false, {{"x;#"}}},
      {"CRLF", "1,2\r\n3,4\r\n", false, {{"1", "2"}, {"3", "4"}}},
      {"no final line end", "1,2\n3,4", false, {{"1", "2"}, {"3", "4"}}},
      {"trimmed columns", " a, b ,c \t\n", false, {{"a", "b", "c"}}},
      {"empty columns", "a,,b\na,b,\n", false, {{"a", "", "b"}, {"a", "b", ""}}},
      {"a line ends at a NUL", std::string("a,b\0,c\nd\n", 9), false, {{"a", "b"}, {"d"}}},
      {"unquoted keeps quotes", "\"a,b\",c\n", false, {{"\"a", "b\"", "c"}}},
      {"quoted", "\"a,b\",c\n", true, {{"a,b", "c"}}},
      {"quoted trims inside", "\" x \"\n", true, {{"x"}}},
      {"quoted final comma", "\"a\",\na,\n", true, {{"a"}, {"a", ""}}},
      {"doubled quotes", "\"say \"\"hi\"\"\",2\n", true, {{"say \"hi\"", "2"}}},
      {"dropped around quotes", "ab\"cd\"ef,g\n", true, {{"cd", "g"}}},
      {"lone carriage returns", "\r\n\r\n1\r\n", false, {{"1"}}},
  };
  for (const Case& c : cases) {
    // The case name labels any failure, since the loop itself gives no clue which case failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.content, c.quoting), c.rows);
  }
}

// Spreadsheet programs put a UTF-8 byte-order mark in front of the file.
TEST_F(qxCSVFileReaderTest, ByteOrderMarkAtTheStartIsSkipped) {
  // Only one mark, directly at the start of the file, is dropped. A second mark, a mark on a later
  // line, and the first two of its three bytes all stay in the column text.
  const std::string bom = "\xEF\xBB\xBF";
  // The test expects a line of exactly MAX_LINE_LENGTH characters after the mark to be accepted,
  // so the mark does not count toward the line length.
  const std::string longest(qxCSVFileReader::MAX_LINE_LENGTH, 'x');
  struct Case {
    const char* name;
    std::string content;
    Rows rows;
  } cases[] = {
      {"first row", bom + "21,FUT-DESK-A\n22,B\n", {{"21", "FUT-DESK-A"}, {"22", "B"}}},
      {"no line end", bom + "21", {{"21"}}},
      {"mark alone", bom, {}},
      {"mark before a comment", bom + "# header\n1\n", {{"1"}}},
      {"mark before blanks", bom + "  1 ,2\r\n", {{"1", "2"}}},
      {"longest line after the mark", bom + longest + "\r\n", {{longest}}},
      {"only one mark", bom + bom + "1\n", {{bom + "1"}}},
      {"not at the start", "1\n" + bom + "2\n", {{"1"}, {bom + "2"}}},
      {"part of a mark", "\xEF\xBB" "1\n", {{"\xEF\xBB" "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.content), c.rows);
  }
  // Each file read starts afresh.
  qxCSVFileReader reader;
  // Reading two files that each start with a mark appends the rows of both and skips both marks.
  // Skipping is therefore decided per file, not once per reader.
  ASSERT_TRUE(reader.ReadFile(Write(bom + "1\n")).IsOK());
  ASSERT_TRUE(reader.ReadFile(Write(bom + "2\n")).IsOK());
  EXPECT_EQ(RowsOf(reader), (Rows{{"1"}, {"2"}}));
}

// With ';' as the delimiter the comma is plain text. With '|' and quoting, a quoted field may hold
// the delimiter.
TEST_F(qxCSVFileReaderTest, OtherDelimiter) {
  EXPECT_EQ(Read("a;b,c;d\n", false, ';'), (Rows{{"a", "b,c", "d"}}));
  EXPECT_EQ(Read("a|\"b|c\"\n", true, '|'), (Rows{{"a", "b|c"}}));
}

TEST_F(qxCSVFileReaderTest, LongestLineAndBlockBoundaries) {
  // MAX_LINE_LENGTH is the longest accepted line. The cases place such a line first, last without
  // a line end, and before a CRLF or a lone CR.
  const std::string longest(qxCSVFileReader::MAX_LINE_LENGTH, 'x');
  EXPECT_EQ(Read(longest + "\n"), (Rows{{longest}}));
  EXPECT_EQ(Read("a\n" + longest), (Rows{{"a"}, {longest}}));
  // The carriage return of a CRLF line end is not part of the line.
  EXPECT_EQ(Read(longest + "\r\nb\r\n"), (Rows{{longest}, {"b"}}));
  // A lone CR at the very end of the file is dropped like the CR of a CRLF, so the longest line
  // still fits.
  EXPECT_EQ(Read("a\r\n" + longest + "\r"), (Rows{{"a"}, {longest}}));

  // Many rows, so lines straddle the reader's read blocks.
  std::ostringstream content;
  Rows expected;
  // Rows end in 0 to 49 'z' characters, so line starts fall at many offsets inside the reader's
  // blocks. Every 997th row, starting at row 0, adds an 8000-character line, which gives 21 long
  // lines in all (0, 997, ..., 19940).
  for (int i = 0; i < 20000; ++i) {
    const std::string id = std::to_string(i);
    content << id << ",ACCOUNT_" << id << ",CME,FUTURE," << std::string(static_cast<size_t>(i % 50), 'z') << "\r\n";
    expected.push_back({id, "ACCOUNT_" + id, "CME", "FUTURE", std::string(static_cast<size_t>(i % 50), 'z')});
    if (i % 997 == 0) {
      content << std::string(8000, 'L') << "\n";  // a long line that crosses a block edge somewhere
      expected.push_back({std::string(8000, 'L')});
    }
  }
  EXPECT_EQ(Read(content.str()), expected);
}

// The reader refuses the whole file rather than hand out half of it.
TEST_F(qxCSVFileReaderTest, OverlongLineFailsAndKeepsNoRowOfThatCall) {
  // A file that reads fine is loaded first, so each case shows that a failed call removes only its
  // own rows. The 'a,b' read before the long line must not remain.
  const std::string good = Write("1,2\n");
  const std::string tooLong(qxCSVFileReader::MAX_LINE_LENGTH + 1, 'x');
  // In 'long in blanks' the raw line is 8192 characters but only 'xy' once trimmed. It must still
  // fail, so length is judged before blanks are removed.
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {
      {"middle", "a,b\n" + tooLong + "\nc,d\n"},
      {"last without line end", "a,b\n" + tooLong},
      {"too long before its CRLF", "a,b\r\n" + tooLong + "\r\nc\r\n"},
      {"long in blanks", "a\n" + std::string(8190, ' ') + "xy\n"},
      {"far longer than a block", "a\n" + std::string(200000, 'y') + "\nb\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh reader per case means each failure starts from the same single good row.
    qxCSVFileReader reader;
    ASSERT_TRUE(reader.ReadFile(good).IsOK());
    EXPECT_EQ(reader.ReadFile(Write(c.content)).GetValue(), READ_ERROR);
    EXPECT_EQ(RowsOf(reader), (Rows{{"1", "2"}}));  // earlier rows stay
  }
}

// Replaces the system's read for one test: succeeds once, then fails.
class FailingRead {
 public:
  // Installs Read as the file layer's read function and keeps the previous one. _calls is reset
  // because it is static and shared by all instances.
  FailingRead() { _previous = qxPosixFile::SetReadFunction(&Read); _calls = 0; }
  // Restoring the function in the destructor limits the injected failures to the object's scope.
  ~FailingRead() { qxPosixFile::SetReadFunction(_previous); }

 private:
  static ssize_t Read(int descriptor, void* buffer, size_t count) {
    // The first call really reads at most 10 bytes. In ReadErrorFailsAndKeepsNoRowOfThatCall these
    // are 'a,b\nc,d\ne,', two whole lines, and every later call fails with EIO.
    if (_calls++ == 0) return ::read(descriptor, buffer, count < 10 ? count : 10);
    errno = EIO;
    return -1;
  }
  // Read is a plain function pointer with no instance, so the counter has to be static; inline
  // lets it be defined in the class body.
  static inline int _calls = 0;
  qxPosixFile::ReadFunction _previous = nullptr;
};

TEST_F(qxCSVFileReaderTest, ReadErrorFailsAndKeepsNoRowOfThatCall) {
  const std::string path = Write("a,b\nc,d\ne,f\n");
  qxCSVFileReader reader;
  {
    FailingRead failing;
    EXPECT_EQ(reader.ReadFile(path).GetValue(), READ_ERROR);
  }
  // Zero rows: the two whole lines read before the failure were dropped along with the call.
  EXPECT_EQ(reader.GetRowCount(), 0u);
  ASSERT_TRUE(reader.ReadFile(path).IsOK());  // the system's read is back
  EXPECT_EQ(reader.GetRowCount(), 3u);

  // A directory opens but cannot be read.
  EXPECT_EQ(reader.ReadFile(_dir.string()).GetValue(), READ_ERROR);
  // Still the three rows of the successful read, because a failed call leaves earlier rows alone.
  EXPECT_EQ(reader.GetRowCount(), 3u);
}

// ReadFile never clears the reader, so reading the same two-line file twice yields four rows.
TEST_F(qxCSVFileReaderTest, SecondReadAppends) {
  const std::string path = Write("1\n2\n");
  qxCSVFileReader reader;
  ASSERT_TRUE(reader.ReadFile(path).IsOK());
  ASSERT_TRUE(reader.ReadFile(path).IsOK());
  EXPECT_EQ(RowsOf(reader), (Rows{{"1"}, {"2"}, {"1"}, {"2"}}));
}

TEST_F(qxCSVFileReaderTest, OutOfRangeIndexes) {
  qxCSVFileReader reader;
  ASSERT_TRUE(reader.ReadFile(Write("a,b\n")).IsOK());
  // A row index at or past the count gives null. A column index past the end gives an empty string
  // instead.
  EXPECT_EQ(reader.GetRow(1), nullptr);
  EXPECT_EQ(reader.GetRow(0)->GetColValue(2), "");
  EXPECT_EQ(reader.GetRow(0)->GetColValue(1), "b");
}

// Counts the lines it is asked about and skips those starting with '!'.
class BangComments : public qxCSVFileReaderCallback {
 public:
  explicit BangComments(int* destroyed) : _destroyed(destroyed) {}
  // Counts destruction, so the test can see that the reader deleted the callback.
  ~BangComments() override { ++*_destroyed; }
  // Records each line it is asked about. The test shows these arrive trimmed ('  !skip' becomes
  // '!skip') and include the empty line, so the callback fully replaces the default '#' and
  // blank-line rules.
  bool IsCommentRow(const std::string& line) const override {
    _seen.push_back(line);
    return !line.empty() && line[0] == '!';
  }
  // mutable because IsCommentRow is const.
  mutable std::vector<std::string> _seen;

 private:
  int* _destroyed;
};

TEST_F(qxCSVFileReaderTest, CallbackDecidesAndIsOwned) {
  int destroyed = 0;
  {
    auto* callback = new BangComments(&destroyed);
    // The reader takes the raw pointer. The destructor count checked after this scope shows it was
    // deleted exactly once.
    qxCSVFileReader reader(',', false, callback);
    ASSERT_TRUE(reader.ReadFile(Write("  !skip\n# kept\n\n a \n")).IsOK());
    // An empty line that the callback does not call a comment becomes a row with one empty column.
    EXPECT_EQ(RowsOf(reader), (Rows{{"# kept"}, {""}, {"a"}}));
    EXPECT_EQ(callback->_seen, (std::vector<std::string>{"!skip", "# kept", "", "a"}));  // trimmed lines
  }
  EXPECT_EQ(destroyed, 1);

  qxCSVFileReader withNull(',', false, nullptr);  // falls back to the default rules
  ASSERT_TRUE(withNull.ReadFile(Write("# c\n1\n")).IsOK());
  EXPECT_EQ(withNull.GetRowCount(), 1u);
}

// GetRowData overwrites its output, so 'old' becomes empty for a row with no columns. It joins the
// stored columns with the given delimiter. SetRowData splits a line and appends the pieces; even
// an empty line adds one empty column.
TEST(qxCSVFileRow, BuildJoinAndSplit) {
  qxCSVFileRow row;
  EXPECT_EQ(row.GetColCount(), 0u);
  std::string text = "old";
  row.GetRowData(text, ';');
  EXPECT_EQ(text, "");
  row.AddColumn("a");
  row.AddColumn(" b,c ");
  row.GetRowData(text, ';');
  EXPECT_EQ(text, "a; b,c ");  // no quoting, no trimming
  row.SetRowData("x, y", ',');
  // 'x, y' adds two columns, 'x' and the trimmed 'y', to the two already held, which makes four.
  EXPECT_EQ(row.GetColCount(), 4u);  // appended after the columns held
  EXPECT_EQ(row.GetColValue(3), "y");
  // The copy owns its columns, so clearing the original leaves the copy with four.
  qxCSVFileRow copy = row;
  row.Clear();
  EXPECT_EQ(row.GetColCount(), 0u);
  EXPECT_EQ(copy.GetColCount(), 4u);
  row.SetRowData("", ',');
  EXPECT_EQ(row.GetColCount(), 1u);
}

// Rows keep their columns in one block whose offsets widen for texts of
// 64 KiB and more: columns read back unchanged on both sides of that size,
// through copies, appends and assignments.
TEST(qxCSVFileRow, ColumnsSurviveBlockSizesCopiesAndAppends) {
  struct Case {
    const char* name;
    std::vector<std::string> columns;
  };
  // A column with an embedded NUL must read back at full length. Lengths are therefore stored, not
  // found by scanning for a terminator.
  const std::string nul("a\0b", 3);
  const Case cases[] = {
      {"empty columns", {"", "", ""}},
      {"embedded NUL", {"x", nul, ""}},
      {"just below 64 KiB", {std::string(65534, 'a'), "b"}},
      {"exactly 64 KiB - 1", {std::string(65535, 'a')}},
      {"above 64 KiB", {"a", std::string(70000, 'b'), "", "c"}},
      {"many columns", std::vector<std::string>(5000, "ab")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qxCSVFileRow row;
    for (const std::string& column : c.columns) row.AddColumn(column);
    // Copy construction, assignment over a row that held 'replaced', and a move from the copy must
    // each give the same columns as the source.
    qxCSVFileRow copy(row);
    qxCSVFileRow assigned;
    assigned.AddColumn("replaced");
    assigned = row;
    qxCSVFileRow moved(std::move(copy));
    for (const qxCSVFileRow* r : {&row, &assigned, &moved}) {
      ASSERT_EQ(r->GetColCount(), c.columns.size());
      for (uint32_t i = 0; i < c.columns.size(); ++i) ASSERT_EQ(r->GetColValue(i), c.columns[i]) << i;
      // One past the last column reads as empty in every copy.
      EXPECT_EQ(r->GetColValue(static_cast<uint32_t>(c.columns.size())), "");
    }
    // Appending a line keeps the columns held in front.
    row.SetRowData(" y ,z", ',');
    ASSERT_EQ(row.GetColCount(), c.columns.size() + 2);
    EXPECT_EQ(row.GetColValue(0), c.columns[0]);
    EXPECT_EQ(row.GetColValue(static_cast<uint32_t>(c.columns.size())), "y");
    EXPECT_EQ(row.GetColValue(static_cast<uint32_t>(c.columns.size() + 1)), "z");
  }
  // A row grows from narrow to wide offsets as columns are added.
  qxCSVFileRow growing;
  // 60000 plus 10000 characters passes 64 KiB while the first columns are held. The third
  // SetRowData argument names '"' as the quote character, which keeps 'q,r' as one column.
  growing.AddColumn(std::string(60000, 'a'));
  growing.AddColumn(std::string(10000, 'b'));
  growing.SetRowData("\"q,r\",s", ',', '"');
  ASSERT_EQ(growing.GetColCount(), 4u);
  EXPECT_EQ(growing.GetColValue(1), std::string(10000, 'b'));
  EXPECT_EQ(growing.GetColValue(2), "q,r");
  EXPECT_EQ(growing.GetColValue(3), "s");
  std::string joined;
  // Columns are joined unquoted with ';', so 'q,r' keeps its comma as plain text.
  growing.GetRowData(joined, ';');
  EXPECT_EQ(joined, std::string(60000, 'a') + ";" + std::string(10000, 'b') + ";q,r;s");
}

TEST(qxCSVFileReaderColumn, GetAsCSVColumn) {
  // In these cases a value is quoted only when it holds a comma or a double quote, and each inner
  // quote is doubled: a"b becomes "a""b". A semicolon or outer blanks do not cause quoting.
  struct Case {
    std::string value, column;
  } cases[] = {
      {"plain", "plain"},       {"", ""},           {"a,b", "\"a,b\""}, {"a\"b", "\"a\"\"b\""},
      {"\"", "\"\"\"\""},       {"a;b", "a;b"},     {" x ", " x "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(qxCSVFileReader::GetAsCSVColumn(c.value), c.column);
    std::string column = "previous";
    qxCSVFileReader::GetAsCSVColumn(c.value, column);
    EXPECT_EQ(column, c.column);
    std::string same = c.value;  // value and result may be one string
    qxCSVFileReader::GetAsCSVColumn(same, same);
    EXPECT_EQ(same, c.column);
  }
}

TEST_F(qxCSVFileReaderTest, WrittenColumnsReadBack) {
  // The last value mixes quotes and a comma, so the writer's escaping and the quoting reader must
  // agree on both.
  const std::vector<std::string> values = {"plain", "a,b", "say \"hi\"", "\"", "", "x\"\",\"y"};
  std::string line;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) line += ",";
    line += qxCSVFileReader::GetAsCSVColumn(values[i]);
  }
  EXPECT_EQ(Read(line + "\n", true), (Rows{values}));
}

// ---- Real edge-case files with their expected rows ----------------------------

// The strings of a JSON array of flat objects, object by object, in order.
std::vector<std::vector<std::string>> JsonObjects(const std::string& json) {
  std::vector<std::vector<std::string>> objects;
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '{') {
      objects.emplace_back();
    } else if (c == '"') {
      std::string text;
      for (++i; i < json.size() && json[i] != '"'; ++i) {
        if (json[i] == '\\') {
          ++i;
          if (json[i] != '"' && json[i] != '\\') ADD_FAILURE() << "unhandled escape";
        }
        text.push_back(json[i]);
      }
      objects.back().push_back(text);
    }
  }
  return objects;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(qxCSVFileReaderSpectrum, LineBasedFilesMatchTheirExpectedRows) {
  // KVX_SHARED_DATA_DIR comes from the build. Without that data directory the test is skipped, not
  // failed.
  const std::string base = std::string(KVX_SHARED_DATA_DIR) + "/csv-spectrum/";
  if (!fs::exists(base)) GTEST_SKIP() << "reference data not found at " << base;
  // The files whose fields hold no line breaks; the others need a reader that
  // joins lines, which this one is not.
  const char* names[] = {"comma_in_quotes", "empty",  "empty_crlf",  "escaped_quotes",
                         "json",            "simple", "simple_crlf", "utf8"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    qxCSVFileReader reader(',', true);
    ASSERT_TRUE(reader.ReadFile(base + "csvs/" + name + ".csv").IsOK());
    const auto objects = JsonObjects(Slurp(base + "json/" + name + ".json"));
    // Each CSV starts with a header row, so it has one more row than the JSON has objects.
    ASSERT_EQ(reader.GetRowCount(), objects.size() + 1);  // plus the header row
    const qxCSVFileRow* header = reader.GetRow(0);
    for (uint32_t r = 0; r < objects.size(); ++r) {
      const qxCSVFileRow* row = reader.GetRow(r + 1);
      // Each object alternates header name and value, two strings per column. That is why index
      // 2*c is compared with the header and 2*c+1 with the row.
      ASSERT_EQ(objects[r].size(), 2u * row->GetColCount());
      for (uint32_t c = 0; c < row->GetColCount(); ++c) {
        EXPECT_EQ(header->GetColValue(c), objects[r][2 * c]);
        EXPECT_EQ(row->GetColValue(c), objects[r][2 * c + 1]);
      }
    }
  }
}

}  // namespace
