/*
 * Tests the per-product price usage statistics: how AddStatisticForProduct adds up counts, the
 * exact XML that ConvertToXML writes, how ConvertFromXML merges a document into an object that
 * already has content, the user ID limits that IsValid enforces, and the lines Dump logs. Each
 * test builds fresh objects. The fixture captures log entries so a test can inspect them through
 * Logged(). Saved is the shared writer, so documents are compared as plain strings.
 */
#include "qxKorvanePriceUsageStatistics.h"

#include <gtest/gtest.h>

#include <string>

#include "qxCapturedLogDevice.h"

namespace {

using UserID = qxKorvanePriceUsageStatistics::UserID;

// Deriving from the captured-log fixture gives every test access to Logged() for checking what the
// statistics code wrote to the log.
class qxKorvanePriceUsageStatisticsTest : public qxCapturedLogTest {};

// Writes with an empty log prefix. A failed conversion is a non-fatal expectation failure, and the
// partial text is still returned, so it also shows up as a string mismatch.
std::string Saved(qxKorvanePriceUsageStatistics& statistics) {
  std::string xml;
  EXPECT_TRUE(statistics.ConvertToXML(xml, "").IsOK());
  return xml;
}

// ES gets 5 observed and 7 unobserved updates, so its totals are 5 + 7 = 12 updates, 2 objects, 1
// unobserved object and 7 unobserved updates. CL's 10000000000 shows the update count is kept
// beyond 32 bits. Products are written in ascending ID order, so CL comes before ES.
TEST_F(qxKorvanePriceUsageStatisticsTest, CountingAndTheGoldenDocument) {
  qxKorvanePriceUsageStatistics statistics;
  statistics.SetUserID(UserID(7));
  statistics.AddStatisticForProduct("ES", 5, true);
  statistics.AddStatisticForProduct("ES", 7, false);
  statistics.AddStatisticForProduct("CL", 10000000000u, true);
  EXPECT_EQ(Saved(statistics),
            "<KorvanePriceStatistics><userID>7</userID>"
            "<ProductStatistic><productID>CL</productID><noOfPriceUpdates>10000000000</noOfPriceUpdates>"
            "<noOfPriceDataObjects>1</noOfPriceDataObjects><noOfUnobservedPriceDataObjects>0"
            "</noOfUnobservedPriceDataObjects><noOfPriceUpdatesForUnobservedProducts>0"
            "</noOfPriceUpdatesForUnobservedProducts></ProductStatistic>"
            "<ProductStatistic><productID>ES</productID><noOfPriceUpdates>12</noOfPriceUpdates>"
            "<noOfPriceDataObjects>2</noOfPriceDataObjects><noOfUnobservedPriceDataObjects>1"
            "</noOfUnobservedPriceDataObjects><noOfPriceUpdatesForUnobservedProducts>7"
            "</noOfPriceUpdatesForUnobservedProducts></ProductStatistic></KorvanePriceStatistics>");

  // Round-trips a normal ID, the default ID and 4294967294. The reader starts at user 1, so the
  // check proves the read replaced it.
  for (const UserID id : {UserID(7), UserID(), UserID(4294967294u)}) {
    SCOPED_TRACE(id.GetAsLogString());
    statistics.SetUserID(id);
    qxKorvanePriceUsageStatistics back;
    back.SetUserID(UserID(1));
    ASSERT_TRUE(back.ConvertFromXML(Saved(statistics), "").IsOK());
    EXPECT_EQ(back.GetUserID(), id);
    // Comparing the two saved texts shows the product counters came back as well as the user ID.
    EXPECT_EQ(Saved(back), Saved(statistics));
  }
  // None of the writes or reads above may have logged anything.
  EXPECT_TRUE(Logged().empty());

  qxKorvanePriceUsageStatistics empty;
  // A default object has no products and writes its unset user as 4294967295, the largest 32-bit
  // value.
  EXPECT_EQ(Saved(empty), "<KorvanePriceStatistics><userID>4294967295</userID></KorvanePriceStatistics>");
}

// Every case reads into an object that already holds user 1 and product HELD. Products from the
// document are merged in, and HELD stays.
TEST_F(qxKorvanePriceUsageStatisticsTest, ReadingMergesAndSkipsWhatItCannotRead) {
  // The -1 object count and the empty unobserved-object element are not taken, so both save as 0.
  // The update counts 3 and 4 are taken. The root element's name (K) is not checked.
  const std::string product =
      "<ProductStatistic><productID>ES</productID><noOfPriceUpdates>3</noOfPriceUpdates>"
      "<noOfPriceDataObjects>-1</noOfPriceDataObjects><noOfUnobservedPriceDataObjects/>"
      "<noOfPriceUpdatesForUnobservedProducts>4</noOfPriceUpdatesForUnobservedProducts></ProductStatistic>";
  // A user ID with a sign or a leading blank resets the user to the default, while an empty or
  // missing userID element keeps 1. A later ES entry replaces an earlier one, Other is skipped,
  // and NQ, which has only an ID, adds no product.
  struct Case {
    const char* name;
    std::string xml;
    UserID user;
    std::string products;  // the ProductStatistic part of the saved document
  } cases[] = {
      {"user with sign", "<K><userID>+5</userID></K>", UserID(), ""},
      {"user with blank", "<K><userID> 5</userID></K>", UserID(), ""},
      {"empty user keeps it", "<K><userID/></K>", UserID(1), ""},
      {"missing user keeps it", "<K>" + product + "</K>", UserID(1),
       "<ProductStatistic><productID>ES</productID><noOfPriceUpdates>3</noOfPriceUpdates>"
       "<noOfPriceDataObjects>0</noOfPriceDataObjects><noOfUnobservedPriceDataObjects>0"
       "</noOfUnobservedPriceDataObjects><noOfPriceUpdatesForUnobservedProducts>4"
       "</noOfPriceUpdatesForUnobservedProducts></ProductStatistic>"},
      {"later product wins",
       "<K><userID>2</userID><ProductStatistic><productID>ES</productID><noOfPriceUpdates>1</noOfPriceUpdates>"
       "</ProductStatistic><ProductStatistic><productID>ES</productID><noOfPriceUpdates>9</noOfPriceUpdates>"
       "</ProductStatistic><Other/><ProductStatistic><productID>NQ</productID></ProductStatistic></K>",
       UserID(2),
       "<ProductStatistic><productID>ES</productID><noOfPriceUpdates>9</noOfPriceUpdates>"
       "<noOfPriceDataObjects>0</noOfPriceDataObjects><noOfUnobservedPriceDataObjects>0"
       "</noOfUnobservedPriceDataObjects><noOfPriceUpdatesForUnobservedProducts>0"
       "</noOfPriceUpdatesForUnobservedProducts></ProductStatistic>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qxKorvanePriceUsageStatistics statistics;
    statistics.SetUserID(UserID(1));
    statistics.AddStatisticForProduct("HELD", 1, true);
    ASSERT_TRUE(statistics.ConvertFromXML(c.xml, "").IsOK());
    EXPECT_EQ(statistics.GetUserID(), c.user);
    const std::string held =
        "<ProductStatistic><productID>HELD</productID><noOfPriceUpdates>1</noOfPriceUpdates>"
        "<noOfPriceDataObjects>1</noOfPriceDataObjects><noOfUnobservedPriceDataObjects>0"
        "</noOfUnobservedPriceDataObjects><noOfPriceUpdatesForUnobservedProducts>0"
        "</noOfPriceUpdatesForUnobservedProducts></ProductStatistic>";
    // The expected user text comes from the ID's numeric value, so a default user becomes
    // 4294967295 here.
    std::string expected =
        "<KorvanePriceStatistics><userID>" + qxStringHelper::GetAsString(c.user.GetValue()) + "</userID>";
    // Products in ascending ID order: ES before HELD.
    expected += c.products + held;
    EXPECT_EQ(Saved(statistics), expected + "</KorvanePriceStatistics>");
  }
  qxKorvanePriceUsageStatistics statistics;
  // An empty string is not a document, so the read returns error value 1000002 instead of OK.
  EXPECT_EQ(statistics.ConvertFromXML("", "p: ").GetValue(), 1000002u);
  Logged();
}

// The default user (4294967295) and 4294967294 are both rejected with value 1000011, and
// 4294967293 passes.
TEST_F(qxKorvanePriceUsageStatisticsTest, Validity) {
  qxKorvanePriceUsageStatistics statistics;
  EXPECT_EQ(statistics.IsValid().GetValue(), 1000011u);
  statistics.SetUserID(UserID(4294967294u));
  EXPECT_EQ(statistics.IsValid().GetValue(), 1000011u);
  statistics.SetUserID(UserID(4294967293u));
  EXPECT_TRUE(statistics.IsValid().IsOK());
  // CopyInstance returns a new object that the caller owns, which is why it is held in a
  // unique_ptr. It carries the same user ID.
  std::unique_ptr<qxKorvanePriceUsageStatistics> copy(statistics.CopyInstance());
  EXPECT_EQ(copy->GetUserID(), statistics.GetUserID());
}

// Dump logs its header at the level passed in, and the unset user is shown as NULL. Each product
// line is logged at INF with the counts from the ES trace above: 2 objects, 12 updates, 1
// unobserved object and 7 unobserved updates.
TEST_F(qxKorvanePriceUsageStatisticsTest, DumpLogsTheHeaderAtItsLevelAndProductsAtInfo) {
  qxKorvanePriceUsageStatistics statistics;
  statistics.AddStatisticForProduct("ES", 5, true);
  statistics.AddStatisticForProduct("ES", 7, false);
  statistics.Dump(qxLogLevelEnum(QX_LOG_LEVEL_ERR));
  const std::vector<qxCapturedLogEntry> expected = {
      {"qxKorvanePriceUsageStatistics", ERR, "Usage statistics for userID: NULL"},
      {"qxKorvanePriceUsageStatistics", INF,
       "ES objectCount: 2 noPriceUpdates: 12 unobservedObjectCount: 1 noUpdatesForUnobservedDataObjects: 7"}};
  EXPECT_EQ(Logged(), expected);
}

}  // namespace
