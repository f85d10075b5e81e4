/*
 * Tests qxUserTextList, which keeps distinct user texts in the order each was first added and
 * converts them to and from XML. Each text goes into its own UT element as CDATA. Reading appends
 * to the texts already held and stops at the first element not named UT. A failed conversion
 * leaves the held texts or the output string unchanged, and the fixture captures the log entries
 * the tests check.
 */
#include "qxUserTextList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qxCapturedLogDevice.h"

namespace {

using Texts = std::vector<std::string>;

class qxUserTextListTest : public qxCapturedLogTest {};

// A repeated text, the empty one included, is dropped and keeps its first position.
TEST_F(qxUserTextListTest, EntriesAreDistinctInFirstInsertionOrder) {
  qxUserTextList list;
  for (const char* text : {"b", "a", "b", "", "a", ""}) list.AddUserTextEntry(text);
  EXPECT_EQ(list.GetUserTextEntries(), (Texts{"b", "a", ""}));
  list.ClearAllUserTextEntries();
  EXPECT_TRUE(list.GetUserTextEntries().empty());
  EXPECT_TRUE(list.IsValid().IsOK());
}

TEST_F(qxUserTextListTest, GoldenDocumentAndReadBack) {
  qxUserTextList list;
  for (const char* text : {"BUY 10 @ 5", "<&>\"'", "", "a]]>b", "caf\xC3\xA9", "line\nbreak"}) {
    list.AddUserTextEntry(text);
  }
  std::string xml;
  ASSERT_TRUE(list.ConvertToXML(xml, "").IsOK());
  // A text holding ]]> is split across two CDATA sections: ]] ends the first and > begins the
  // second.
  EXPECT_EQ(xml,
            "<UserTextHistoryList><UT><![CDATA[BUY 10 @ 5]]></UT><UT><![CDATA[<&>\"']]></UT><UT><![CDATA[]]></UT>"
            "<UT><![CDATA[a]]]]><![CDATA[>b]]></UT><UT><![CDATA[caf\xC3\xA9]]></UT><UT><![CDATA[line\nbreak]]></UT>"
            "</UserTextHistoryList>");
  qxUserTextList back;
  ASSERT_TRUE(back.ConvertFromXML(xml, "").IsOK());
  EXPECT_EQ(back.GetUserTextEntries(), list.GetUserTextEntries());
  EXPECT_TRUE(Logged().empty());

  qxUserTextList empty;
  ASSERT_TRUE(empty.ConvertToXML(xml, "").IsOK());
  EXPECT_EQ(xml, "<UserTextHistoryList/>");
}

// Each case starts with "held". A plain-text UT reads as empty, so the empty UT and the held UT
// that follow are dropped as repeats.
TEST_F(qxUserTextListTest, Reading) {
  struct Case {
    const char* name;
    const char* xml;
    Texts expected;  // after "held"
  } cases[] = {
      {"first child not UT", "<L><X/><UT><![CDATA[a]]></UT></L>", {}},
      {"stops at another name", "<L><UT><![CDATA[a]]></UT><UT><![CDATA[b]]></UT><X/><UT><![CDATA[c]]></UT></L>",
       {"a", "b"}},
      {"plain text reads empty", "<L><UT>plain</UT><UT/><UT><![CDATA[held]]></UT></L>", {""}},
      {"merges into what is held", "<L><UT><![CDATA[new]]></UT></L>", {"new"}},
      {"blanks between elements", "<L>\n <UT><![CDATA[a]]></UT>\n <UT><![CDATA[b]]></UT>\n</L>", {"a", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qxUserTextList list;
    list.AddUserTextEntry("held");
    ASSERT_TRUE(list.ConvertFromXML(c.xml, "").IsOK());
    Texts expected = {"held"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(list.GetUserTextEntries(), expected);
  }
  qxUserTextList list;
  list.AddUserTextEntry("held");
  // An unclosed root fails the read and leaves "held" as it was.
  EXPECT_EQ(list.ConvertFromXML("<L>", "p: ").GetValue(), 1000002u);
  EXPECT_EQ(list.GetUserTextEntries(), (Texts{"held"}));
  Logged();
}

TEST_F(qxUserTextListTest, TextXMLCannotHoldFailsTheConversion) {
  qxUserTextList list;
  list.AddUserTextEntry("ok");
  list.AddUserTextEntry("bell\x07");
  std::string xml = "untouched";
  // A control byte that XML cannot hold fails the write; xml keeps its old text and one entry is
  // logged.
  EXPECT_EQ(list.ConvertToXML(xml, "").GetValue(), 1007001u);
  EXPECT_EQ(xml, "untouched");
  EXPECT_EQ(Logged().size(), 1u);
}

TEST_F(qxUserTextListTest, InstanceName) {
  using UserID = qxUserTextList::UserID;
  EXPECT_EQ(qxUserTextList::GetDataInstanceNameForUserID(UserID(42)), "UserTextList_42");
  EXPECT_EQ(qxUserTextList::GetDataInstanceNameForUserID(UserID(0)), "UserTextList_0");
  EXPECT_EQ(qxUserTextList::GetDataInstanceNameForUserID(UserID()), "UserTextList_???");
  EXPECT_EQ(qxUserTextList::GetDataInstanceNameForUserID(UserID(4294967294u)), "UserTextList_???");
}

}  // namespace
