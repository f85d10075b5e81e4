/*
 * Exercises qxAlgoIDMappingList's conversion between a path-to-ID map and XML: a fixed golden
 * document, read-back, and how each malformed, sentinel or duplicate mapping is dropped and logged
 * while the read as a whole still succeeds. The fixture captures log entries, and each call to
 * Logged() returns and drains them, so a test sees only what was written since the previous call.
 * Mapping and Document wrap raw inner XML in the element names the reader walks, so a case spells
 * out only the children of its mappings.
 */
#include "qxAlgoIDMappingList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "qxCapturedLogDevice.h"

namespace {

using Mappings = std::map<std::string, uint64_t>;

class qxAlgoIDMappingListTest : public qxCapturedLogTest {};

// Inner text is inserted unescaped, so cases can pass raw child elements.
std::string Mapping(const std::string& inner) { return "<AlgoMapping>" + inner + "</AlgoMapping>"; }
std::string Document(const std::string& mappings) {
  return "<AlgoIDMappingList><AlgoIDMappings>" + mappings + "</AlgoIDMappings></AlgoIDMappingList>";
}

TEST_F(qxAlgoIDMappingListTest, GoldenDocumentAndReadBack) {
  qxAlgoIDMappingList list;
  // The keys test ordering and escaping: the empty path and "<&>" sort before "a/path" because '<'
  // is below 'a'. 4294967296 is 2^32, one past the 32-bit range, and 18446744073709551613 sits
  // just below the two largest 64-bit values the reader rejects.
  list.GetAlgoIDMappings() = {{"b/path", 2}, {"a/path", 4294967296u}, {"", 18446744073709551613u}, {"<&>", 0}};
  std::string xml;
  ASSERT_TRUE(list.ConvertToXML(xml, "").IsOK());
  // Mappings are written in std::map key order, with the path escaped and each ID in plain
  // decimal.
  EXPECT_EQ(xml,
            "<AlgoIDMappingList><AlgoIDMappings>"
            "<AlgoMapping><AlgoPath></AlgoPath><AlgoID>18446744073709551613</AlgoID></AlgoMapping>"
            "<AlgoMapping><AlgoPath>&lt;&amp;&gt;</AlgoPath><AlgoID>0</AlgoID></AlgoMapping>"
            "<AlgoMapping><AlgoPath>a/path</AlgoPath><AlgoID>4294967296</AlgoID></AlgoMapping>"
            "<AlgoMapping><AlgoPath>b/path</AlgoPath><AlgoID>2</AlgoID></AlgoMapping>"
            "</AlgoIDMappings></AlgoIDMappingList>");
  qxAlgoIDMappingList back;
  ASSERT_TRUE(back.ConvertFromXML(xml, "").IsOK());
  EXPECT_EQ(back.GetAlgoIDMappings(), list.GetAlgoIDMappings());
  EXPECT_TRUE(Logged().empty());

  qxAlgoIDMappingList empty;
  ASSERT_TRUE(empty.ConvertToXML(xml, "").IsOK());
  // An empty map still writes its AlgoIDMappings element, self-closed.
  EXPECT_EQ(xml, "<AlgoIDMappingList><AlgoIDMappings/></AlgoIDMappingList>");
  EXPECT_TRUE(empty.IsValid().IsOK());
}

TEST_F(qxAlgoIDMappingListTest, BadMappingsAreSkippedOneByOne) {
  const std::string failed = "Failed to create algo mapping from XML element. ";
  const std::string noID = failed + "Algo ID is not specified or is not a valid number";
  // Each case reads one document into a fresh list; expected is the whole map afterwards and
  // logged holds the error texts in order. A mapping without an AlgoPath or without a valid
  // unsigned 64-bit AlgoID is dropped. Sentinels are compared as parsed values: 04294967294 still
  // fails, while 8589934591 = 2^32 + 4294967295 passes. A repeated field takes its last value, and
  // a repeated path or ID keeps the first mapping.
  struct Case {
    const char* name;
    std::string mappings;
    Mappings expected;
    std::vector<std::string> logged;
  } cases[] = {
      {"no path", Mapping("<AlgoID>1</AlgoID>"), {}, {failed + "Algo path element was not found"}},
      {"empty path", Mapping("<AlgoPath/><AlgoID>1</AlgoID>"), {{"", 1}}, {}},
      {"no ID", Mapping("<AlgoPath>p</AlgoPath>"), {}, {noID}},
      {"empty ID", Mapping("<AlgoPath>p</AlgoPath><AlgoID/>"), {}, {noID}},
      {"ID 12a", Mapping("<AlgoPath>p</AlgoPath><AlgoID>12a</AlgoID>"), {}, {noID}},
      {"signed ID", Mapping("<AlgoPath>p</AlgoPath><AlgoID>-1</AlgoID>"), {}, {noID}},
      {"ID beyond 64 bits", Mapping("<AlgoPath>p</AlgoPath><AlgoID>18446744073709551616</AlgoID>"), {}, {noID}},
      {"NULL ID", Mapping("<AlgoPath>p</AlgoPath><AlgoID>18446744073709551615</AlgoID>"), {}, {noID}},
      {"NO_CHANGE ID", Mapping("<AlgoPath>p</AlgoPath><AlgoID>18446744073709551614</AlgoID>"), {}, {noID}},
      // Other programs write a 32-bit NULL or NO_CHANGE ID as these numbers.
      {"32-bit NULL ID", Mapping("<AlgoPath>p</AlgoPath><AlgoID>4294967295</AlgoID>"), {}, {noID}},
      {"32-bit NO_CHANGE ID", Mapping("<AlgoPath>p</AlgoPath><AlgoID>04294967294</AlgoID>"), {}, {noID}},
      {"ID below the 32-bit sentinels", Mapping("<AlgoPath>p</AlgoPath><AlgoID>4294967293</AlgoID>"),
       {{"p", 4294967293u}}, {}},
      {"ID above 32 bits", Mapping("<AlgoPath>p</AlgoPath><AlgoID>4294967296</AlgoID>"), {{"p", 4294967296u}}, {}},
      {"ID 2^32 + 4294967295", Mapping("<AlgoPath>p</AlgoPath><AlgoID>8589934591</AlgoID>"), {{"p", 8589934591u}},
       {}},
      {"leading zeros", Mapping("<AlgoPath>p</AlgoPath><AlgoID>007</AlgoID>"), {{"p", 7}}, {}},
      {"later field wins", Mapping("<AlgoID>1</AlgoID><AlgoPath>p</AlgoPath><AlgoID>2</AlgoID><AlgoPath>q</AlgoPath>"),
       {{"q", 2}}, {}},
      {"duplicate path",
       Mapping("<AlgoPath>p</AlgoPath><AlgoID>1</AlgoID>") + Mapping("<AlgoPath>p</AlgoPath><AlgoID>2</AlgoID>"),
       {{"p", 1}}, {failed + "Algo path is duplicate. Algo path: p"}},
      {"duplicate ID",
       Mapping("<AlgoPath>p</AlgoPath><AlgoID>5000000000</AlgoID>") +
           Mapping("<AlgoPath>q</AlgoPath><AlgoID>5000000000</AlgoID>"),
       {{"p", 5000000000u}}, {failed + "Algo ID is duplicate. Algo ID: 5000000000"}},
      {"other names ignored", "<X/>" + Mapping("<Other/><AlgoPath>p</AlgoPath><AlgoID>1</AlgoID>") + "<Y>1</Y>",
       {{"p", 1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qxAlgoIDMappingList list;
    // The read returns OK whatever is dropped, and although "p: " is passed, the expected texts
    // carry no prefix.
    EXPECT_TRUE(list.ConvertFromXML(Document(c.mappings), "p: ").IsOK());
    EXPECT_EQ(list.GetAlgoIDMappings(), c.expected);
    const std::vector<qxCapturedLogEntry> logged = Logged();
    // ASSERT stops the case before the index loop could read past the shorter vector.
    ASSERT_EQ(logged.size(), c.logged.size());
    for (size_t i = 0; i < logged.size(); ++i) {
      // Every entry must come from qxAlgoIDMappingList at ERR level.
      EXPECT_EQ(logged[i], (qxCapturedLogEntry{"qxAlgoIDMappingList", ERR, c.logged[i]}));
    }
  }
}

TEST_F(qxAlgoIDMappingListTest, ReadingEmptiesTheMapFirst) {
  qxAlgoIDMappingList list;
  list.GetAlgoIDMappings() = {{"old", 1}};
  // Several lists are all read; other root children are skipped; the root's
  // name is not checked.
  ASSERT_TRUE(list.ConvertFromXML("<Other><X/><AlgoIDMappings>" + Mapping("<AlgoPath>a</AlgoPath><AlgoID>1</AlgoID>") +
                                      "</AlgoIDMappings><AlgoIDMappings>" +
                                      Mapping("<AlgoPath>b</AlgoPath><AlgoID>2</AlgoID>") + "</AlgoIDMappings></Other>",
                                  "")
                  .IsOK());
  // "old" is gone and both lists were merged, so the map is emptied once before the whole walk,
  // not once per list.
  EXPECT_EQ(list.GetAlgoIDMappings(), (Mappings{{"a", 1}, {"b", 2}}));
  // Text that is not XML fails with 1000002, and the map is still left empty.
  EXPECT_EQ(list.ConvertFromXML("not xml", "p: ").GetValue(), 1000002u);
  EXPECT_TRUE(list.GetAlgoIDMappings().empty());
  Logged();
}

// A text or prefix held as a path of the map being read into reads as a
// copy of it does.
TEST_F(qxAlgoIDMappingListTest, TextOrPrefixHeldInTheMapReadsAsACopyDoes) {
  // xmlHeld picks which argument of ConvertFromXML is passed as a reference to a key stored in the
  // very map being read; the other is passed as an ordinary string.
  struct Case {
    const char* name;
    std::string xml;
    std::string prefix;
    bool xmlHeld;  // else the prefix is held
  } cases[] = {
      {"document held", Document(Mapping("<AlgoPath>a path past the short-text buffer</AlgoPath><AlgoID>1</AlgoID>")),
       "p: ", true},
      {"prefix held, text no document", "not xml", "a prefix past the short-text buffer: ", false},
  };
  // The document's own entries number the inputs; this list's entries are compared.
  const auto listEntries = [this] {
    std::vector<qxCapturedLogEntry> entries;
    for (const qxCapturedLogEntry& entry : Logged()) {
      if (entry.source == "qxAlgoIDMappingList") entries.push_back(entry);
    }
    return entries;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy taken before any read, so it stays usable after the map is cleared.
    const std::string held = c.xmlHeld ? c.xml : c.prefix;
    qxAlgoIDMappingList expected;
    expected.GetAlgoIDMappings() = {{held, 7}, {"other", 8}};
    // Both lists start with the same two keys; expected reads from independent strings to give the
    // reference result and log.
    qxAlgoIDMappingList list(expected);
    const uint32_t expectedResult = expected.ConvertFromXML(c.xml, c.prefix).GetValue();
    // Taken now, so the aliased run below is compared only against entries of its own.
    const std::vector<qxCapturedLogEntry> expectedLog = listEntries();

    // path refers to the key stored inside list, which ConvertFromXML empties before it parses.
    const std::string& path = list.GetAlgoIDMappings().find(held)->first;
    // The result, the final map and the logged entries must all match the reference run.
    EXPECT_EQ(list.ConvertFromXML(c.xmlHeld ? path : c.xml, c.xmlHeld ? c.prefix : path).GetValue(), expectedResult);
    EXPECT_EQ(list.GetAlgoIDMappings(), expected.GetAlgoIDMappings());
    EXPECT_EQ(listEntries(), expectedLog);
  }
}

TEST_F(qxAlgoIDMappingListTest, CopiesAreDeep) {
  qxAlgoIDMappingList list;
  list.GetAlgoIDMappings()["a"] = 1;
  // The copy is owned by the unique_ptr; adding "b" to the source afterwards must not show in it.
  std::unique_ptr<qxAlgoIDMappingList> copy(list.CopyInstance());
  list.GetAlgoIDMappings()["b"] = 2;
  EXPECT_EQ(copy->GetAlgoIDMappings(), (Mappings{{"a", 1}}));
  std::unique_ptr<qxXMLDataObject> fresh(list.CreateInstance());
  // CreateInstance returns a new, empty object of the same dynamic type through the
  // qxXMLDataObject base; the reference dynamic_cast throws std::bad_cast if the type differs.
  EXPECT_TRUE(dynamic_cast<qxAlgoIDMappingList&>(*fresh).GetAlgoIDMappings().empty());
}

}  // namespace
