/*
 * Exercises qxBrokerMap, which maps broker IDs to names and keeps a reverse index from name to ID.
 * The tests cover its fixed XML form, read-back, lookups on unknown keys, how a bad id attribute
 * stops a read, and a log prefix that aliases a stored name. The fixture captures log entries, and
 * Logged() returns and drains them.
 */
#include "qxBrokerMap.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "qxCapturedLogDevice.h"

namespace {

using BrokerID = qxBrokerMap::BrokerID;
using IDs = std::map<BrokerID, std::string>;

class qxBrokerMapTest : public qxCapturedLogTest {};

TEST_F(qxBrokerMapTest, GoldenDocumentAndReadBack) {
  qxBrokerMap map;
  map.SetBrokerIDAndName(BrokerID(20), "Beta & Co");
  map.SetBrokerIDAndName(BrokerID(3), "Alpha");
  // A default BrokerID is null; it is written as id 4294967295, sorts after 3 and 20, and reads
  // back as null.
  map.SetBrokerIDAndName(BrokerID(), "Nobody");
  std::string xml;
  ASSERT_TRUE(map.ConvertToXML(xml, "").IsOK());
  // Brokers are ordered by numeric ID, and the name attribute is escaped.
  EXPECT_EQ(xml,
            "<BrokerMap><Broker id=\"3\" name=\"Alpha\"/><Broker id=\"20\" name=\"Beta &amp; Co\"/>"
            "<Broker id=\"4294967295\" name=\"Nobody\"/></BrokerMap>");
  qxBrokerMap back;
  ASSERT_TRUE(back.ConvertFromXML(xml, "").IsOK());
  EXPECT_EQ(back.GetBrokerIDMap(), map.GetBrokerIDMap());
  EXPECT_TRUE(back.GetBrokerID("Nobody").IsNull());
  EXPECT_EQ(back.GetBrokerID("Alpha").GetValue(), 3u);
  EXPECT_EQ(back.GetBroker(BrokerID(20)), "Beta & Co");

  qxBrokerMap empty;
  ASSERT_TRUE(empty.ConvertToXML(xml, "").IsOK());
  EXPECT_EQ(xml, "<BrokerMap/>");
  EXPECT_TRUE(Logged().empty());
}

TEST_F(qxBrokerMapTest, IndexesKeepEarlierEntries) {
  qxBrokerMap map;
  map.SetBrokerIDAndName(BrokerID(1), "A");
  map.SetBrokerIDAndName(BrokerID(2), "A");
  // The name index now points at the later ID 2, while ID 1 still maps to "A" and both entries are
  // written.
  EXPECT_EQ(map.GetBrokerID("A").GetValue(), 2u);
  EXPECT_EQ(map.GetBroker(BrokerID(1)), "A");
  EXPECT_TRUE(map.GetBrokerID("unknown").IsNull());
  // Unknown keys give a null ID or an empty name, not an error.
  EXPECT_EQ(map.GetBroker(BrokerID(9)), "");
  std::string xml;
  ASSERT_TRUE(map.ConvertToXML(xml, "").IsOK());
  EXPECT_EQ(xml, "<BrokerMap><Broker id=\"1\" name=\"A\"/><Broker id=\"2\" name=\"A\"/></BrokerMap>");
}

// Every case starts from a map holding broker 99, which survives every read, so reading adds to
// the map. A Broker without a valid id stops the read at that element: earlier brokers are kept,
// and later ones, like C, are not read. Element names are not checked, and a missing name reads as
// empty.
TEST_F(qxBrokerMapTest, Reading) {
  // Every failing case, even one with a bad id attribute, ends with this same text.
  const std::string failure = "p: Failed to convert XML data to broker map. Unable to create XML document from XML string";
  struct Case {
    const char* name;
    const char* xml;
    uint32_t result;
    IDs expected;  // on top of the broker 99 held before
  } cases[] = {
      {"any element name", "<M><Other id=\"5\" name=\"E\"/><Broker id=\"6\"/></M>", 0, {{5, "E"}, {6, ""}}},
      {"no id", "<M><Broker id=\"1\" name=\"A\"/><Broker name=\"B\"/><Broker id=\"3\" name=\"C\"/></M>", 1000002,
       {{1, "A"}}},
      {"empty id", "<M><Broker id=\"\" name=\"B\"/></M>", 1000002, {}},
      {"id not a number", "<M><Broker id=\"1x\" name=\"B\"/></M>", 1000002, {}},
      {"signed id", "<M><Broker id=\"-1\" name=\"B\"/></M>", 1000002, {}},
      {"not XML", "<M>", 1000002, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qxBrokerMap map;
    map.SetBrokerIDAndName(BrokerID(99), "Held");
    EXPECT_EQ(map.ConvertFromXML(c.xml, "p: ").GetValue(), c.result);
    IDs expected = c.expected;
    expected[BrokerID(99)] = "Held";
    EXPECT_EQ(map.GetBrokerIDMap(), expected);
    const std::vector<qxCapturedLogEntry> logged = Logged();
    if (c.result == 0) {
      EXPECT_TRUE(logged.empty());
    } else {
      // Only the last entry is compared; the reader may log others before it.
      ASSERT_FALSE(logged.empty());
      EXPECT_EQ(logged.back(), (qxCapturedLogEntry{"qxBrokerMap", ERR, failure}));
    }
  }
}

// A log prefix that is a name the map holds, replaced by a broker read
// before a later one fails, is logged as a copy of it is.
TEST_F(qxBrokerMapTest, PrefixHeldInTheMapIsLoggedAsACopyIs) {
  const std::string xml =
      "<M><Broker id=\"3\" name=\"a name past the short-text buffer\"/><Broker name=\"no id\"/></M>";
  qxBrokerMap expected;
  expected.SetBrokerIDAndName(BrokerID(3), "p: ");
  qxBrokerMap map(expected);
  const uint32_t expectedResult = expected.ConvertFromXML(xml, std::string("p: ")).GetValue();
  const std::vector<qxCapturedLogEntry> expectedLog = Logged();
  // The prefix is a reference to broker 3's stored name. The first Broker replaces that name
  // before the second, which lacks an id, fails and logs.
  EXPECT_EQ(map.ConvertFromXML(xml, map.GetBrokerIDMap().at(BrokerID(3))).GetValue(), expectedResult);
  EXPECT_EQ(map.GetBrokerIDMap(), expected.GetBrokerIDMap());
  EXPECT_EQ(Logged(), expectedLog);
}

}  // namespace
