/*
 * Tests qxXMLDocument's loading, creating and saving, using real files in a temporary folder made
 * for each test. Loads from strings and files must fail with a read error and leave no root on
 * malformed input, on warnings, and on DTDs or entities that point outside the text; each failure
 * logs the parser's message and a closing entry. Saves must write compact UTF-8 with no
 * declaration and refuse texts that XML 1.0 or UTF-8 cannot carry. A save replaces a file whole: a
 * failed write, injected through qxXMLFileSystem::SetWriteCall, leaves the old file and its mode
 * as they were.
 */
#include "qxXMLDocument.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "qxBrokerMap.h"
#include "qxCapturedLogDevice.h"
#include "qxXMLFileSystem.h"

namespace {

// Result values for a failed parse and a failed save; other codes appear inline as numbers.
const uint32_t READ_FAILED = 1007000;
const uint32_t SAVE_FAILED = 1007001;

std::string ReadFile(const std::string& path) {
  // Binary mode keeps the bytes exact, CR LF included, for comparison.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  // Creates or overwrites the file, in binary so line endings are written as given.
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// access with F_OK only asks whether the name exists, not whether it can be read.
bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

mode_t Mode(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  // Masking with 07777 drops the file type bits and keeps permissions plus the set-id and sticky
  // bits, so 0640 compares directly.
  return status.st_mode & 07777;
}

// The names in a folder, hidden ones included, in order.
std::vector<std::string> Listed(const std::string& folder) {
  std::vector<std::string> names;
  DIR* listing = ::opendir(folder.c_str());
  // A folder that cannot be opened lists as empty.
  if (listing == nullptr) return names;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(listing);
  // readdir gives no set order, so the names are sorted to compare against fixed lists.
  std::sort(names.begin(), names.end());
  return names;
}

// A disk that fills after the first 8 bytes of a file.
ssize_t FullAfterEightBytes(int descriptor, const void* buffer, size_t count) {
  // The descriptor's current offset tells how much of this file is already written.
  const off_t offset = ::lseek(descriptor, 0, SEEK_CUR);
  if (offset >= 8) {
    errno = ENOSPC;
    return -1;
  }
  // Writes at most the bytes that reach offset 8, so a save gets a short write and then ENOSPC;
  // for example, at offset 3 with 100 bytes asked, 5 are written.
  return ::write(descriptor, buffer, std::min(count, static_cast<size_t>(8 - offset)));
}

// Each way a document reaches a file, with what it writes.
const char* const SAVED_TEXT = "<Second><Child>new content</Child></Second>";
struct Save {
  const char* name;
  std::function<qxErrorEnum(qxXMLDocument&, const std::string&)> save;
};
// Every save test runs each entry, so all four routes must give the same guarantees;
// SaveToFileViaExistingString writes SAVED_TEXT as given, so all four produce the same bytes.
const Save SAVES[] = {
    {"SaveToFile", [](qxXMLDocument& d, const std::string& path) { return d.SaveToFile(path); }},
    {"SaveToFile, wide name",
     [](qxXMLDocument& d, const std::string& path) { return d.SaveToFile(std::wstring(path.begin(), path.end())); }},
    {"SaveToFileViaString",
     [](qxXMLDocument& d, const std::string& path) {
       // xml is a throwaway out argument; only the file matters to these tests.
       std::string xml;
       return d.SaveToFileViaString(path, xml);
     }},
    {"SaveToFileViaExistingString",
     [](qxXMLDocument& d, const std::string& path) { return d.SaveToFileViaExistingString(path, SAVED_TEXT); }},
};

// The document SAVED_TEXT stands for.
void CreateSecond(qxXMLDocument& document) {
  // An ASSERT in a void helper returns only from the helper, so the caller goes on even if
  // creation failed.
  ASSERT_TRUE(document.CreateDocument("Second").IsOK());
  (void)document.GetRootElement().AddChildValue("Child", "new content");
}

class qxXMLDocumentTest : public qxCapturedLogTest {
 protected:
  void SetUp() override {
    // Base SetUp runs first, so log capture is active before any document is made.
    qxCapturedLogTest::SetUp();
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/dorvel_doc_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    (void)std::system(("rm -rf '" + dir + "'").c_str());
    // Base TearDown runs last, after the files are gone.
    qxCapturedLogTest::TearDown();
  }
  std::string dir;
};

TEST_F(qxXMLDocumentTest, CreatedRootSavesCompactWithoutDeclarationOrByteOrderMark) {
  qxXMLDocument document;
  ASSERT_TRUE(document.CreateDocument("Root").IsOK());
  std::string xml = "old";
  ASSERT_TRUE(document.SaveToString(xml).IsOK());
  // A new root with no children saves as an empty-element tag, replacing the string's old content.
  EXPECT_EQ(xml, "<Root/>");

  qxXMLElement root = document.GetRootElement();
  // The child's text mixes UTF-8 sequences of two, three and four bytes.
  qxXMLElement child = root.AddChildElement("Child", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80");
  (void)child.SetAttribute("b", "2");
  (void)child.SetAttribute("a", "<&\">");
  ASSERT_TRUE(document.SaveToString(xml).IsOK());
  // Attributes come out in name order.
  const std::string expected =
      "<Root><Child a=\"&lt;&amp;&quot;>\" b=\"2\">caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80</Child></Root>";
  // In attributes, <, & and the quote are escaped but > is not, and the UTF-8 text passes through
  // unescaped.
  EXPECT_EQ(xml, expected);
  const std::string path = dir + "/out.xml";
  ASSERT_TRUE(document.SaveToFile(path).IsOK());
  // The file holds exactly the string form, with no declaration or byte order mark before it.
  EXPECT_EQ(ReadFile(path), expected);

  qxXMLDocument back;
  ASSERT_TRUE(back.LoadFromFile(path).IsOK());
  // Reading the file back gives the same bytes for the child's text.
  EXPECT_EQ(back.GetRootElement().FindChildElement("Child").GetTextValue(), "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80");
  EXPECT_TRUE(Logged().empty());
}

TEST_F(qxXMLDocumentTest, WideAndNarrowFileNamesWithCharactersBeyondASCII) {
  // The wide name is built by widening each byte of the folder path, which holds only ASCII from
  // the mkdtemp pattern.
  const std::wstring wideName = std::wstring(dir.begin(), dir.end()) + L"/d\u00f6rvel_\u20ac_\U0001F600.xml";
  const std::string utf8Name = dir + "/d\xC3\xB6rvel_\xE2\x82\xAC_\xF0\x9F\x98\x80.xml";
  qxXMLDocument document;
  ASSERT_TRUE(document.CreateDocument("Root").IsOK());
  (void)document.GetRootElement().AddChildValue("N", std::wstring(L"\u00e9\U0001F600"));
  ASSERT_TRUE(document.SaveToFile(wideName).IsOK());
  // The wide name is the UTF-8 name on disk.
  ASSERT_TRUE(Exists(utf8Name));
  // The wide text value is stored as UTF-8 in the file.
  EXPECT_EQ(ReadFile(utf8Name), "<Root><N>\xC3\xA9\xF0\x9F\x98\x80</N></Root>");

  qxXMLDocument wide;
  ASSERT_TRUE(wide.LoadFromFile(wideName).IsOK());
  // GetWideTextValue turns the UTF-8 back into the original wide characters.
  EXPECT_EQ(wide.GetRootElement().FindChildElement("N").GetWideTextValue(), L"\u00e9\U0001F600");
  qxXMLDocument narrow;
  ASSERT_TRUE(narrow.LoadFromFile(utf8Name).IsOK());
  EXPECT_EQ(narrow.GetRootElement().GetName(), "Root");

  // A wide name that is no Unicode text names no file.
  qxXMLDocument broken;
  // A lone high surrogate cannot be converted, so the load returns 1007005, the same code as for a
  // missing file below, and the save returns the save failure.
  EXPECT_EQ(broken.LoadFromFile(std::wstring(L"/tmp/\xD800.xml")).GetValue(), 1007005u);
  EXPECT_EQ(document.SaveToFile(std::wstring(L"/tmp/\xD800.xml")).GetValue(), SAVE_FAILED);
  EXPECT_FALSE(Exists("/tmp/\xEF\xBF\xBD.xml"));
  // The captured entries are taken and not checked here.
  Logged();
}

TEST_F(qxXMLDocumentTest, StringInputsAreNumberedAcrossDocuments) {
  qxXMLDocument first;
  qxXMLDocument second;
  // Both parses fail, and each logs the parser's message plus a closing line: four entries in all.
  EXPECT_EQ(first.LoadFromString("<A>").GetValue(), READ_FAILED);
  EXPECT_EQ(second.LoadFromString("<B>").GetValue(), READ_FAILED);
  const std::vector<std::string> texts = LoggedTexts();
  ASSERT_EQ(texts.size(), 4u);
  const std::string prefix = "DOM Fatal Error. URI: qxMemBufInputSource";
  ASSERT_EQ(texts[0].rfind(prefix, 0), 0u) << texts[0];
  ASSERT_EQ(texts[2].rfind(prefix, 0), 0u) << texts[2];
  // stoi reads the number right after the prefix and stops at the first non-digit; the second
  // document's number must be one greater, so the numbering runs across documents.
  const int n = std::stoi(texts[0].substr(prefix.size()));
  EXPECT_EQ(std::stoi(texts[2].substr(prefix.size())), n + 1);
  EXPECT_EQ(texts[1], "Errors occurred, no output available");
  EXPECT_EQ(texts[3], "Errors occurred, no output available");
}

TEST_F(qxXMLDocumentTest, LoadFailures) {
  // The mismatched end tag makes the file malformed.
  WriteFile(dir + "/bad.xml", "<A><B></A>");
  struct Case {
    const char* name;
    std::function<qxErrorEnum(qxXMLDocument&)> load;
    uint32_t result;
    // entries is how many log entries the failure writes: none for a missing file, two when the
    // parser reports.
    size_t entries;
  } cases[] = {
      {"missing file", [&](qxXMLDocument& d) { return d.LoadFromFile(dir + "/none.xml"); }, 1007005, 0},
      {"missing wide file", [&](qxXMLDocument& d) { return d.LoadFromFile(std::wstring(L"/nonexistent/x.xml")); },
       1007005, 0},
      {"malformed file", [&](qxXMLDocument& d) { return d.LoadFromFile(dir + "/bad.xml"); }, READ_FAILED, 2},
      {"empty string", [](qxXMLDocument& d) { return d.LoadFromString(""); }, READ_FAILED, 2},
      {"text only", [](qxXMLDocument& d) { return d.LoadFromString("hello"); }, READ_FAILED, 2},
      {"two roots", [](qxXMLDocument& d) { return d.LoadFromString("<A/><B/>"); }, READ_FAILED, 2},
      {"not UTF-8", [](qxXMLDocument& d) { return d.LoadFromString("<A>\xE9</A>"); }, READ_FAILED, 2},
      {"character XML cannot hold", [](qxXMLDocument& d) { return d.LoadFromString("<A>&#1;</A>"); }, READ_FAILED, 2},
  };
  // Cases cover a missing file by narrow and by wide name, a malformed file, and strings that are
  // empty, text only, have two roots, are not UTF-8, or hold a character reference XML 1.0
  // forbids.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qxXMLDocument document;
    EXPECT_EQ(c.load(document).GetValue(), c.result);
    // After any failure the document holds no root.
    EXPECT_FALSE(document.GetRootElement().IsValid());
    const std::vector<qxCapturedLogEntry> logged = Logged();
    EXPECT_EQ(logged.size(), c.entries);
    if (c.entries > 0) {
      // When anything is logged, the last entry is the closing message from qxXMLDocument.
      EXPECT_EQ(logged.back(), (qxCapturedLogEntry{"qxXMLDocument", ERR, "Errors occurred, no output available"}));
    }
  }
}

TEST_F(qxXMLDocumentTest, AWarningFailsTheLoad) {
  // Single bytes declared UTF-16: the parser warns, ignores the declaration
  // and reads on.
  const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><A>x</A>";
  qxXMLDocument document;
  // Although the parser reads on after the warning, the load reports a read failure.
  EXPECT_EQ(document.LoadFromString(xml).GetValue(), READ_FAILED);
  const std::vector<std::string> texts = LoggedTexts();
  ASSERT_EQ(texts.size(), 2u);
  // Warnings carry their own label in the log.
  EXPECT_EQ(texts[0].rfind("DOM Warning. URI: qxMemBufInputSource", 0), 0u) << texts[0];
  EXPECT_EQ(texts[1], "Errors occurred, no output available");
}

TEST_F(qxXMLDocumentTest, FileLoadFailureNamesTheFile) {
  WriteFile(dir + "/bad.xml", "<A>\n<B></A>");
  qxXMLDocument document;
  EXPECT_EQ(document.LoadFromFile(dir + "/bad.xml").GetValue(), READ_FAILED);
  const std::vector<std::string> texts = LoggedTexts();
  ASSERT_EQ(texts.size(), 2u);
  // For a file, the URI in the message is its path, followed by the line of the error.
  EXPECT_EQ(texts[0].rfind("DOM Fatal Error. URI: " + dir + "/bad.xml, Line: 2, Column: ", 0), 0u) << texts[0];
}

TEST_F(qxXMLDocumentTest, AFailedLoadDoesNotFailTheNext) {
  qxXMLDocument document;
  EXPECT_EQ(document.LoadFromString("<A>").GetValue(), READ_FAILED);
  // A failed parse leaves the document usable for the next load.
  ASSERT_TRUE(document.LoadFromString("<B>b</B>").IsOK());
  EXPECT_EQ(document.GetRootElement().GetTextValue(), "b");
  EXPECT_EQ(document.LoadFromString("<C").GetValue(), READ_FAILED);
  // A later failure also drops the root the previous load made.
  EXPECT_FALSE(document.GetRootElement().IsValid());
  Logged();
}

TEST_F(qxXMLDocumentTest, LoadFromFileViaString) {
  qxXMLDocument document;
  std::string xml = "old";
  // A file that cannot be read gives 1003000 and empties the output string.
  EXPECT_EQ(document.LoadFromFileViaString(dir + "/none.xml", xml).GetValue(), 1003000u);
  EXPECT_EQ(xml, "");
  WriteFile(dir + "/bad.xml", "<A>\r\n<B></A>");
  EXPECT_EQ(document.LoadFromFileViaString(dir + "/bad.xml", xml).GetValue(), READ_FAILED);
  // A file that reads but does not parse still hands back its raw bytes, CR LF included.
  EXPECT_EQ(xml, "<A>\r\n<B></A>");
  WriteFile(dir + "/good.xml", "<A>x</A>");
  ASSERT_TRUE(document.LoadFromFileViaString(dir + "/good.xml", xml).IsOK());
  EXPECT_EQ(xml, "<A>x</A>");
  // On success, both the string and the parsed tree are filled.
  EXPECT_EQ(document.GetRootElement().GetTextValue(), "x");
  Logged();
}

TEST_F(qxXMLDocumentTest, CreateAndSaveStates) {
  qxXMLDocument fresh;
  std::string xml = "untouched";
  // A document with no tree cannot be saved: the string stays as it was and no file is created.
  EXPECT_EQ(fresh.SaveToString(xml).GetValue(), 1007004u);
  EXPECT_EQ(xml, "untouched");
  EXPECT_EQ(fresh.SaveToFile(dir + "/x.xml").GetValue(), 1007004u);
  EXPECT_FALSE(Exists(dir + "/x.xml"));

  qxXMLDocument loaded;
  ASSERT_TRUE(loaded.LoadFromString("<A/>").IsOK());
  // CreateDocument on a loaded document is refused, and the loaded tree stays in place.
  EXPECT_EQ(loaded.CreateDocument("B").GetValue(), 1007002u);
  ASSERT_TRUE(loaded.SaveToString(xml).IsOK());
  EXPECT_EQ(xml, "<A/>");

  qxXMLDocument created;
  ASSERT_TRUE(created.CreateDocument("A").IsOK());
  // A second CreateDocument on a created tree is refused the same way.
  EXPECT_EQ(created.CreateDocument("B").GetValue(), 1007002u);
  // Loading over a created tree releases it.
  ASSERT_TRUE(created.LoadFromString("<C/>").IsOK());
  EXPECT_EQ(created.GetRootElement().GetName(), "C");

  qxXMLDocument invalidName;
  // A root name with spaces is not an XML name, so creation returns 1007003 and leaves no root.
  EXPECT_EQ(invalidName.CreateDocument("not a name").GetValue(), 1007003u);
  EXPECT_FALSE(invalidName.GetRootElement().IsValid());
  const std::vector<std::string> texts = LoggedTexts();
  ASSERT_FALSE(texts.empty());
  // The first entry names the refused root name and the DOM exception code.
  EXPECT_EQ(texts[0], "\nDOM Error creating document: not a name\nDOMException code is:  5");
}

// A text that XML 1.0 cannot hold would make a document nobody reads back.
TEST_F(qxXMLDocumentTest, SavesRefuseTextsXMLCannotHold) {
  struct Case {
    const char* name;
    std::function<void(qxXMLElement&)> fill;
  } cases[] = {
      {"element text", [](qxXMLElement& root) { (void)root.AddChildValue("T", "a\x01z"); }},
      {"CDATA section", [](qxXMLElement& root) { (void)root.AddChildElement("C").SetCDATAValue("a\x01z"); }},
      {"attribute", [](qxXMLElement& root) { (void)root.SetAttribute("a", "\x1F"); }},
      {"U+FFFE", [](qxXMLElement& root) { (void)root.SetValue("\xEF\xBF\xBE"); }},
      {"wide control", [](qxXMLElement& root) { (void)root.SetValue(std::wstring(L"x\x0B")); }},
  };
  // Cases put a control character in element text, in CDATA and in an attribute, plus the U+FFFE
  // case and a control character in a wide text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qxXMLDocument document;
    ASSERT_TRUE(document.CreateDocument("Root").IsOK());
    qxXMLElement root = document.GetRootElement();
    c.fill(root);
    std::string xml = "before";
    // All three save routes refuse the same tree, changing neither the string nor the file.
    EXPECT_EQ(document.SaveToString(xml).GetValue(), SAVE_FAILED);
    EXPECT_EQ(xml, "before");
    const std::string path = dir + "/refused.xml";
    EXPECT_EQ(document.SaveToFile(path).GetValue(), SAVE_FAILED);
    EXPECT_FALSE(Exists(path));
    std::string viaString = "before";
    EXPECT_EQ(document.SaveToFileViaString(path, viaString).GetValue(), SAVE_FAILED);
    EXPECT_EQ(viaString, "before");
    EXPECT_FALSE(Exists(path));
    const std::vector<qxCapturedLogEntry> logged = Logged();
    // One entry per refused save.
    ASSERT_EQ(logged.size(), 3u);
    // Only the start of the first entry is checked; the string save names its target as "string".
    EXPECT_EQ(logged[0].text.rfind("Error saving document: string \nException message is:  \n", 0), 0u);
  }
  // Tab, line feed and carriage return are fine.
  qxXMLDocument document;
  ASSERT_TRUE(document.CreateDocument("Root").IsOK());
  (void)document.GetRootElement().AddChildValue("T", "\t\n\r");
  std::string xml;
  ASSERT_TRUE(document.SaveToString(xml).IsOK());
  qxXMLDocument back;
  // Tab, line feed and carriage return survive a save and a load.
  ASSERT_TRUE(back.LoadFromString(xml).IsOK());
}

// A narrow text that is not UTF-8 or holds a NUL byte would be written
// altered (U+FFFD in place of its bytes, or cut at the NUL).
TEST_F(qxXMLDocumentTest, SavesRefuseNarrowTextsThatAreNotUTF8OrHoldANulByte) {
  // Each bad text carries the reason the save must log for it.
  struct Text {
    const char* name;
    std::string text;
    const char* reason;
  } texts[] = {
      {"Latin-1 byte", "B\xE9rse", "A text of the document is not UTF-8 (byte 0xE9)"},
      {"cut sequence", "\xE2\x82", "A text of the document is not UTF-8 (byte 0xE2)"},
      {"overlong", "/\xC0\xAF", "A text of the document is not UTF-8 (byte 0xC0)"},
      {"encoded surrogate", "\xED\xA0\x80", "A text of the document is not UTF-8 (byte 0xED)"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "A text of the document is not UTF-8 (byte 0xF4)"},
      {"NUL byte", std::string("a\0b", 3), "A text of the document holds a NUL byte, which XML 1.0 cannot represent"},
  };
  // The same texts go into element text, CDATA and an attribute, so every pairing is tried.
  struct Place {
    const char* name;
    std::function<void(qxXMLElement&, const std::string&)> put;
  } places[] = {
      {"element text", [](qxXMLElement& root, const std::string& text) { (void)root.AddChildValue("T", text); }},
      {"CDATA section",
       [](qxXMLElement& root, const std::string& text) { (void)root.AddChildElement("C").SetCDATAValue(text); }},
      {"attribute", [](qxXMLElement& root, const std::string& text) { (void)root.SetAttribute("a", text); }},
  };
  for (const Place& place : places) {
    for (const Text& text : texts) {
      SCOPED_TRACE(std::string(place.name) + ", " + text.name);
      qxXMLDocument document;
      ASSERT_TRUE(document.CreateDocument("Root").IsOK());
      qxXMLElement root = document.GetRootElement();
      place.put(root, text.text);
      std::string xml = "before";
      // Every pairing fails both the string save and the file save, with no output.
      EXPECT_EQ(document.SaveToString(xml).GetValue(), SAVE_FAILED);
      EXPECT_EQ(xml, "before");
      const std::string path = dir + "/refused.xml";
      EXPECT_EQ(document.SaveToFile(path).GetValue(), SAVE_FAILED);
      EXPECT_FALSE(Exists(path));
      const std::vector<std::string> logged = LoggedTexts();
      // One entry per refused save; the string save's comes first and must end with the text's
      // reason.
      ASSERT_EQ(logged.size(), 2u);
      EXPECT_EQ(logged[0],
                std::string("Error saving document: string \nException message is:  \n") + text.reason + "\n");
    }
  }
}

// Well-formed UTF-8 of every length is written as it is and reads back equal.
TEST_F(qxXMLDocumentTest, UTF8TextsOfEveryLengthRoundTrip) {
  // Two-, three- and four-byte sequences, then a mixed text, all valid UTF-8.
  const std::string texts[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
                               "B\xC3\xB6rse \xE2\x82\xAC\xF0\x9F\x98\x80 \xEF\xBF\xBD"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    qxXMLDocument document;
    ASSERT_TRUE(document.CreateDocument("Root").IsOK());
    qxXMLElement root = document.GetRootElement();
    (void)root.SetAttribute("a", text);
    (void)root.AddChildValue("T", text);
    (void)root.AddChildElement("C").SetCDATAValue(text);
    std::string xml;
    ASSERT_TRUE(document.SaveToString(xml).IsOK());
    // The bytes are written as they are in the attribute, the element text and the CDATA alike.
    EXPECT_EQ(xml, "<Root a=\"" + text + "\"><T>" + text + "</T><C><![CDATA[" + text + "]]></C></Root>");
    qxXMLDocument back;
    ASSERT_TRUE(back.LoadFromString(xml).IsOK());
    qxXMLElement backRoot = back.GetRootElement();
    std::string attribute;
    // Reading back gives equal bytes from each of the three places.
    EXPECT_TRUE(backRoot.GetAttribute("a", attribute).IsOK());
    EXPECT_EQ(attribute, text);
    EXPECT_EQ(backRoot.FindChildElement("T").GetTextValue(), text);
    std::string cdata;
    EXPECT_TRUE(backRoot.FindChildElement("C").GetCDATAValue(cdata).IsOK());
    EXPECT_EQ(cdata, text);
  }
  EXPECT_TRUE(Logged().empty());
}

TEST_F(qxXMLDocumentTest, FileWriteFailuresAreReported) {
  qxXMLDocument document;
  ASSERT_TRUE(document.CreateDocument("Root").IsOK());
  // A path through folders that do not exist fails both file saves.
  EXPECT_EQ(document.SaveToFile(dir + "/no/such/dir.xml").GetValue(), SAVE_FAILED);
  EXPECT_EQ(document.SaveToFileViaExistingString(dir + "/no/such/dir.xml", "<A/>").GetValue(), SAVE_FAILED);
  // SetWriteCall swaps the function that writes files and returns the previous one, which is put
  // back right after the save.
  const qxXMLFileSystem::WriteCall before = qxXMLFileSystem::SetWriteCall([](int, const void*, size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  });
  // Every write fails with ENOSPC, and the message carries the system's text for that error.
  EXPECT_EQ(document.SaveToFile(dir + "/full.xml").GetValue(), SAVE_FAILED);
  qxXMLFileSystem::SetWriteCall(before);
  const std::vector<std::string> texts = LoggedTexts();
  // Three entries: the two saves into missing folders and the full disk.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2], "Error saving document: " + dir +
                          "/full.xml \nException message is:  \nCould not write the file: No space left on device\n");
}

// A save that fails part-way leaves the file it would replace byte for byte
// as it was, with its mode, and no other file behind.
TEST_F(qxXMLDocumentTest, SaveThatFailsPartWayLeavesTheFileAsItWas) {
  const std::string path = dir + "/reference.xml";
  // The old content is long and distinct from SAVED_TEXT, so any partial overwrite would show in
  // the comparison.
  const std::string old = "<First>" + std::string(240, 'x') + "</First>";
  for (const Save& s : SAVES) {
    SCOPED_TRACE(s.name);
    WriteFile(path, old);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    qxXMLDocument document;
    CreateSecond(document);
    // Writes stop after 8 bytes, well short of SAVED_TEXT's length.
    const qxXMLFileSystem::WriteCall before = qxXMLFileSystem::SetWriteCall(FullAfterEightBytes);
    EXPECT_EQ(s.save(document, path).GetValue(), SAVE_FAILED);
    // The real write call is restored before the checks run.
    qxXMLFileSystem::SetWriteCall(before);
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(Mode(path), 0640u);
    // Only the original name remains, so no temporary file is left beside it.
    EXPECT_EQ(Listed(dir), std::vector<std::string>{"reference.xml"});
    // Exactly one entry, naming the path and the system text for ENOSPC.
    EXPECT_EQ(LoggedTexts(), std::vector<std::string>{"Error saving document: " + path +
                                                      " \nException message is:  \nCould not write the file: No "
                                                      "space left on device\n"});
  }
}

// A save replaces the file whole: an existing file keeps its mode, a new one
// gets 0666 less the umask.
TEST_F(qxXMLDocumentTest, SaveReplacesTheFileAndKeepsItsMode) {
  // umask can only be read by setting it, so it is set to 0 and then put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const std::string path = dir + "/reference.xml";
  for (const Save& s : SAVES) {
    SCOPED_TRACE(s.name);
    qxXMLDocument document;
    CreateSecond(document);
    WriteFile(path, "<First>" + std::string(240, 'x') + "</First>");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(s.save(document, path).IsOK());
    EXPECT_EQ(ReadFile(path), SAVED_TEXT);
    // Replacing the file keeps the existing file's mode.
    EXPECT_EQ(Mode(path), 0640u);

    const std::string fresh = dir + "/fresh.xml";
    ASSERT_TRUE(s.save(document, fresh).IsOK());
    EXPECT_EQ(ReadFile(fresh), SAVED_TEXT);
    // A new file gets 0666 with the mask bits cleared; with a mask of 022 that is 0644.
    EXPECT_EQ(Mode(fresh), 0666u & ~mask);
    EXPECT_EQ(Listed(dir), (std::vector<std::string>{"fresh.xml", "reference.xml"}));
    // The fresh file is removed so the next save route starts without it.
    ASSERT_EQ(::unlink(fresh.c_str()), 0);
  }
  EXPECT_TRUE(Logged().empty());
}

// A save through a symbolic link keeps the link and replaces the file it names.
TEST_F(qxXMLDocumentTest, SaveThroughASymbolicLinkKeepsTheLink) {
  const std::string target = dir + "/target.xml";
  const std::string link = dir + "/link.xml";
  // A relative target, so the link resolves inside the test folder.
  ASSERT_EQ(::symlink("target.xml", link.c_str()), 0);
  for (const Save& s : SAVES) {
    SCOPED_TRACE(s.name);
    qxXMLDocument document;
    CreateSecond(document);
    WriteFile(target, "<First/>");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(s.save(document, link).IsOK());
    struct stat status {};
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    char named[64] = {};
    // readlink returns the 10 bytes of "target.xml" without a NUL; the zeroed buffer supplies one.
    EXPECT_EQ(::readlink(link.c_str(), named, sizeof(named) - 1), 10);
    EXPECT_STREQ(named, "target.xml");
    EXPECT_EQ(ReadFile(target), SAVED_TEXT);
    EXPECT_EQ(Mode(target), 0640u);
    // No temporary file remains, and the link was not replaced by a plain file.
    EXPECT_EQ(Listed(dir), (std::vector<std::string>{"link.xml", "target.xml"}));
  }
  EXPECT_TRUE(Logged().empty());
}

TEST_F(qxXMLDocumentTest, SaveToFileViaExistingStringWritesUTF8AsGivenAndRefusesOtherText) {
  qxXMLDocument document;
  const std::string path = dir + "/existing.xml";
  const std::string good = "<A>\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80</A>";
  // Valid UTF-8 handed over as text is written byte for byte.
  ASSERT_TRUE(document.SaveToFileViaExistingString(path, good).IsOK());
  EXPECT_EQ(ReadFile(path), good);
  // Bytes that are not UTF-8, or a NUL byte, cannot go into the file as they
  // are: the file keeps what it held.
  struct Case {
    const char* name;
    std::string xml;
    const char* reason;
  } cases[] = {
      {"Latin-1 byte", "<A>B\xE9rse</A>", "The text is not UTF-8 (byte 0xE9)"},
      {"cut sequence", "<A>\xE2\x82</A>", "The text is not UTF-8 (byte 0xE2)"},
      {"NUL byte", std::string("<A>a\0b</A>", 10), "The text holds a NUL byte, which XML 1.0 cannot represent"},
  };
  // Each bad text fails both for the existing path, which keeps its content, and for a new one,
  // which is never created; the NUL case passes length 10 so the string keeps every byte.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(document.SaveToFileViaExistingString(path, c.xml).GetValue(), SAVE_FAILED);
    EXPECT_EQ(ReadFile(path), good);
    const std::string fresh = dir + "/fresh.xml";
    EXPECT_EQ(document.SaveToFileViaExistingString(fresh, c.xml).GetValue(), SAVE_FAILED);
    EXPECT_FALSE(Exists(fresh));
    const std::vector<std::string> texts = LoggedTexts();
    ASSERT_EQ(texts.size(), 2u);
    // Here the reason speaks of the given text, not of a text of the document.
    EXPECT_EQ(texts[0], "Error saving document: " + path + " \nException message is:  \n" + c.reason + "\n");
  }
}

TEST_F(qxXMLDocumentTest, LongFailedInputIsLoggedShortened) {
  // A thousand characters after an unclosed element make the failed input long.
  const std::string xml = "<A>" + std::string(1000, 'x');  // unterminated
  qxXMLDocument document;
  EXPECT_EQ(document.LoadFromString(xml).GetValue(), READ_FAILED);
  // Each logged text stays under 512 bytes, however long the input.
  for (const std::string& text : LoggedTexts()) EXPECT_LT(text.size(), 512u) << text;
}

// ---- Hostile input: nothing outside the text is ever read ----------------------------

// A listening socket on 127.0.0.1 that records whether anyone connected.
class Listener {
 public:
  Listener() {
    // Nonblocking, so a connection would wait in the queue for poll to see.
    _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, read back by getsockname.
    address.sin_port = 0;
    // If bind fails, the port stays 0, which the test asserts against.
    if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) return;
    socklen_t length = sizeof(address);
    ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    ::listen(_socket, 4);
  }
  ~Listener() { ::close(_socket); }
  int Port() const { return _port; }
  // Waits up to 100 ms; a listening socket is readable only when a connection is queued.
  bool SomeoneConnected() const {
    pollfd p{_socket, POLLIN, 0};
    return ::poll(&p, 1, 100) > 0;
  }

 private:
  int _socket = -1;
  int _port = 0;
};

TEST_F(qxXMLDocumentTest, HostileInputReadsNothingAndOpensNoConnection) {
  // The secret's text could reach a log only if an external entity were resolved.
  const std::string secretPath = dir + "/secret.txt";
  WriteFile(secretPath, "TOPSECRET");
  WriteFile(dir + "/evil.dtd", "<!ENTITY e SYSTEM \"file://" + secretPath + "\">");
  Listener listener;
  ASSERT_GT(listener.Port(), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(listener.Port());
  // External entities by file URL, by path and by HTTP; an external DTD by HTTP and by file; an
  // external parameter entity; nested entities where d expands to 10 x 10 x 10 copies of a's ten
  // characters, 10000 in all; and a public identifier with an HTTP system id.
  const std::string cases[] = {
      "<!DOCTYPE A [<!ENTITY e SYSTEM \"file://" + secretPath + "\">]><A>&e;</A>",
      "<!DOCTYPE A [<!ENTITY e SYSTEM \"" + secretPath + "\">]><A>&e;</A>",
      "<!DOCTYPE A [<!ENTITY e SYSTEM \"" + url + "/e.xml\">]><A>&e;</A>",
      "<!DOCTYPE A SYSTEM \"" + url + "/a.dtd\"><A/>",
      "<!DOCTYPE A SYSTEM \"" + dir + "/evil.dtd\"><A>&e;</A>",
      "<!DOCTYPE A [<!ENTITY % p SYSTEM \"" + url + "/p.dtd\"> %p;]><A/>",
      "<!DOCTYPE A [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]><A>&d;</A>",
      "<?xml version=\"1.0\"?>\n<!DOCTYPE A PUBLIC \"-//X//Y\" \"" + url + "/x.dtd\"><A/>",
  };
  for (const std::string& xml : cases) {
    SCOPED_TRACE(xml);
    const auto start = std::chrono::steady_clock::now();
    qxXMLDocument document;
    // Each text must fail the load and leave no root.
    EXPECT_EQ(document.LoadFromString(xml).GetValue(), READ_FAILED);
    EXPECT_FALSE(document.GetRootElement().IsValid());
    qxBrokerMap map;
    // The broker map conversion over the same text must fail too.
    EXPECT_EQ(map.ConvertFromXML(xml, "p: ").GetValue(), 1000002u);
    // The five-second bound fails the test if the parser waits on the network or expands at
    // length.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    for (const std::string& text : LoggedTexts()) EXPECT_EQ(text.find("TOPSECRET"), std::string::npos) << text;
    // The file form goes the same way.
    WriteFile(dir + "/hostile.xml", xml);
    // The same text loaded from a file must fail as well.
    EXPECT_EQ(document.LoadFromFile(dir + "/hostile.xml").GetValue(), READ_FAILED);
    Logged();
  }
  // Schema hints name no file the parser fetches either.
  qxXMLDocument hinted;
  // The schema location hint is ignored, and the load succeeds.
  EXPECT_TRUE(hinted
                  .LoadFromString("<A xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                  "xsi:noNamespaceSchemaLocation=\"" +
                                  url + "/s.xsd\"/>")
                  .IsOK());
  // No case reached the listener.
  EXPECT_FALSE(listener.SomeoneConnected());
  Logged();
}

}  // namespace
