/*
 * Tests file helpers in a fresh temporary directory per test: suffix splitting, reading the final
 * line of an open stream, file size, and directory checks and creation with narrow and wide names.
 * It also tests modification time and the version number singleton's part parsing and
 * compatibility rule. Failed directory creation is checked through the message it prints to
 * standard output.
 */
#include "qxFileHelper.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "qxErrorEnum.h"
#include "qxVersionNumber.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards.
class qxFileHelperTest : public ::testing::Test {
 protected:
  // mkdtemp fills in the XXXXXX of the copy in place. A null return aborts setup.
  void SetUp() override {
    const std::string pattern = (fs::temp_directory_path() / "qxFileHelperXXXXXX").string();
    std::string buffer = pattern;
    ASSERT_NE(mkdtemp(buffer.data()), nullptr);
    _dir = buffer;
  }
  void TearDown() override { fs::remove_all(_dir); }

  std::string Write(const std::string& name, const std::string& content) {
    const std::string path = (_dir / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  fs::path _dir;
};

TEST(qxFileHelper, RemoveFileTypeSuffix) {
  struct Case {
    // The suffix starts at the last '.' after the last '/', so a dot in a directory name does not
    // count. A name without a dot leaves the suffix untouched ('kept'), and the name becomes the
    // whole path.
    std::string file, name, suffix;
  } cases[] = {
      {"report.tar.gz", "report.tar", ".gz"},
      {"dir.d/file", "dir.d/file", "kept"},
      {".profile", "", ".profile"},
      {"file.", "file", "."},
      {"archive", "archive", "kept"},
      {"/var/log/app.log", "/var/log/app", ".log"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string name = "x";
    std::string suffix = "kept";
    qxFileHelper::RemoveFileTypeSuffix(c.file, name, suffix);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(suffix, c.suffix);
  }
  // The tests build paths with '/', which matches this separator.
  EXPECT_STREQ(QX_DIRECTORY_SEPARATOR, "/");
}

TEST_F(qxFileHelperTest, GetLastLineOfFile) {
  // With max 5, 'second line' yields 'line', the last five characters read back from the end minus
  // the line end. A file holding only '\n' with max 1 reports success yet leaves the line
  // unchanged. An empty file is a read error, and max 0 is an invalid parameter.
  struct Case {
    std::string content;
    uint32_t max;
    uint32_t result;
    std::string line;  // "unchanged" when left alone
  } cases[] = {
      {"first\r\nsecond\r\n", 100, 0, "second"},
      {"first\nsecond", 100, 0, "second"},
      {"only", 100, 0, "only"},
      {"\n", 1, 0, "unchanged"},
      {"first\nsecond line\n", 5, 0, "line"},  // the final part of a line longer than the maximum
      {"", 10, QX_ERR_FILE_READ_ERR, "unchanged"},
      {"abc\n", 0, QX_ERR_INVALID_PARAMETER, "unchanged"},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    const std::string path = Write("last" + std::to_string(index++), c.content);
    // Binary mode lets CR bytes reach the helper as written.
    FILE* stream = std::fopen(path.c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    std::string line = "unchanged";
    EXPECT_EQ(qxFileHelper::GetLastLineOfFile(stream, c.max, line).GetValue(), c.result);
    EXPECT_EQ(line, c.line);
    std::fclose(stream);
  }
  std::string line = "unchanged";
  // A null stream is rejected before any read.
  EXPECT_EQ(qxFileHelper::GetLastLineOfFile(nullptr, 10, line).GetValue(),
            static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
}

TEST_F(qxFileHelperTest, SizeAndDirectories) {
  EXPECT_EQ(qxFileHelper::GetFileSize(Write("sized", std::string(1234, 'x'))), 1234u);
  // A missing file reports size 0.
  EXPECT_EQ(qxFileHelper::GetFileSize((_dir / "missing").string()), 0u);

  const std::string sub = (_dir / "sub").string();
  EXPECT_FALSE(qxFileHelper::DoesDirectoryExist(sub));
  EXPECT_TRUE(qxFileHelper::CreateDirectoryA(sub));
  EXPECT_TRUE(qxFileHelper::DoesDirectoryExist(sub));
  // A regular file does not count as a directory.
  EXPECT_FALSE(qxFileHelper::DoesDirectoryExist(Write("plain", "x")));

  // The captured output carries each failure's errno: 17 for the existing directory and 2 for the
  // missing parent. Parents are not created.
  testing::internal::CaptureStdout();
  EXPECT_FALSE(qxFileHelper::CreateDirectoryA(sub));  // already there
  EXPECT_FALSE(qxFileHelper::CreateDirectoryA((_dir / "no" / "parent").string()));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Failed to create directory " + sub + ", errno: 17\n" + "Failed to create directory " +
                (_dir / "no" / "parent").string() + ", errno: 2\n");
}

TEST_F(qxFileHelperTest, WideNamesAreUtf8OnDisk) {
  // The wide name holds characters that need two, three and four bytes in UTF-8.
  const std::wstring wide = (_dir / "").wstring() + L"d\u00e9j\u00e0-\u20ac-\U0001F600";
  EXPECT_FALSE(qxFileHelper::DoesDirectoryExist(wide));
  EXPECT_TRUE(qxFileHelper::CreateDirectoryA(wide));
  EXPECT_TRUE(qxFileHelper::DoesDirectoryExist(wide));
  // The same name as UTF-8 bytes.
  EXPECT_TRUE(qxFileHelper::DoesDirectoryExist((_dir / "").string() + "d\xC3\xA9j\xC3\xA0-\xE2\x82\xAC-\xF0\x9F\x98\x80"));

  // A lone surrogate is no name the file system can take.
  testing::internal::CaptureStdout();
  // A lone 0xD800 has no UTF-8 form, so creation fails and prints its message. The errno is not
  // compared here.
  EXPECT_FALSE(qxFileHelper::CreateDirectoryA((_dir / "").wstring() + L"bad" + wchar_t(0xD800)));
  const std::string output = testing::internal::GetCapturedStdout();
  EXPECT_NE(output.find("Failed to create directory "), std::string::npos);
  EXPECT_FALSE(qxFileHelper::DoesDirectoryExist((_dir / "").wstring() + L"bad" + wchar_t(0xD800)));
}

TEST(qxVersionNumber, PartsAndCompatibility) {
  // GetInstance returns one shared object, at the same address on each call.
  const qxVersionNumber& version = qxVersionNumber::GetInstance();
  EXPECT_EQ(&version, &qxVersionNumber::GetInstance());
  EXPECT_EQ(version.GetVersionNumber(), "1.37.2032");

  struct Parts {
    const char* text;
    uint32_t major, minor, sub;
  } parts[] = {{"2.5", 2, 5, 0},        {"1.37.2032.9", 1, 37, 2032}, {"v2.x", 0, 0, 0},
               {"", 0, 0, 0},           {" 7.8x.9", 7, 8, 9},         {"-1.2.3", 4294967295u, 2, 3}};
  for (const Parts& p : parts) {
    SCOPED_TRACE(p.text);
    // Starting at 99 shows that every part is written, even when the text yields 0. Each part
    // takes the leading digits of its piece: ' 7.8x.9' gives 7, 8, 9, and '-1' wraps to
    // 4294967295.
    uint32_t major = 99, minor = 99, sub = 99;
    version.GetMajorMinorSubVersionParts(p.text, major, minor, sub);
    EXPECT_EQ(major, p.major);
    EXPECT_EQ(minor, p.minor);
    EXPECT_EQ(sub, p.sub);
  }

  struct Compatible {
    const char* text;
    bool compatible;
  } cases[] = {{"1.37.0", true},     {"1.37.9999", true}, {"1.38.2032", false}, {"2.37.2032", false},
               {"1.37", true},       {" 1.37", true},     {"1", false},         {"", false}};
  // Compatible means the same major and minor parts as the running version; the sub part is
  // ignored. A text with only a major part is never compatible.
  for (const Compatible& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(version.IsCompatibleVersionNumber(c.text), c.compatible);
  }
}

}  // namespace

namespace {

TEST_F(qxFileHelperTest, ModificationTime) {
  const std::string path = Write("dated", "x");
  // from_sys converts the seconds-since-epoch value to the file clock. The helper must read back
  // the same whole seconds, with zero microseconds.
  const fs::file_time_type when = fs::file_time_type::clock::from_sys(
      std::chrono::sys_seconds(std::chrono::seconds(1700000000)));
  fs::last_write_time(path, when);
  const qxDateTime modified = qxFileHelper::GetModificationTime(path);
  EXPECT_EQ(modified.GetAsTimeValue(), 1700000000);
  EXPECT_EQ(modified.GetMicroseconds(), 0u);
  // A missing file yields a null date-time.
  EXPECT_TRUE(qxFileHelper::GetModificationTime((_dir / "missing").string()).IsNull());
}

}  // namespace
