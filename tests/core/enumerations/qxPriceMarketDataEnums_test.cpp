#include "qxPriceMarketDataEnums.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "qxEnumWalk.h"

namespace {

using qxEnumWalk::WalkClass;

TEST(qxPriceMarketDataEnums, EveryRowPrintsAndParses) {
  // clang-format off
  WalkClass<qxPriceFormatEnum>({"qxPriceFormatEnum", 4500, 4529, 28, "qxPriceFormatEnum",
      "QX_PRICE_FORMAT_DECIMALS", "QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT"});
  WalkClass<qxPriceTypeEnum>({"qxPriceTypeEnum", 5800, 5827, 25, "qxPriceTypeEnum",
      "QX_PRICE_TYPE_IMPLIED", "QX_PRICE_TYPE_INTERNAL_MATCH"});
  WalkClass<qxSupplementalPriceTypeEnum>({"qxSupplementalPriceTypeEnum", 11200, 11219, 18, "qxSupplementalPriceTypeEnum",
      "QX_SUPPLEMENTAL_PRICE_TYPE_EXCHANGE_BID_YIELD", "QX_SUPPLEMENTAL_PRICE_TYPE_USER_DEFINED_9"});
  WalkClass<qxSupplementalPriceValueTypeEnum>({"qxSupplementalPriceValueTypeEnum", 12000, 12008, 7,
      "qxSupplementalPriceValueTypeEnum", "QX_SUPPLEMENTAL_PRICE_VALUE_TYPE_DECIMAL", "QX_SUPPLEMENTAL_PRICE_VALUE_TYPE_DATE_TIME"});
  WalkClass<qxImpliedPricingMethodEnum>({"qxImpliedPricingMethodEnum", 7800, 7807, 6, "qxImpliedPricingMethodEnum",
      "QX_IMPLIED_PRICING_METHOD_STANDARD", "QX_IMPLIED_PRICING_METHOD_AVERAGE"});
  WalkClass<qxPriceChangeDirectionEnum>({"qxPriceChangeDirectionEnum", 7300, 7304, 3, "qxPriceChangeDirectionEnum",
      "PRICE_CHANGE_DIRECTION_POSITIVE", "PRICE_CHANGE_DIRECTION_NONE"});
  WalkClass<qxMatchingAlgorithmEnum>({"qxMatchingAlgorithmEnum", 12400, 12403, 2, "qxMatchingAlgorithmEnum",
      "QX_MATCHING_ALGORITHM_FIFO", "QX_MATCHING_ALGORITHM_PRO_RATA"});
  WalkClass<qxMarketDepthUpdateTypeEnum>({"qxMarketDepthUpdateTypeEnum", 800, 803, 2, "qxMarketDepthUpdateTypeEnum",
      "QX_MARKET_DEPTH_UPDATE_TYPE_SNAPSHOT", "QX_MARKET_DEPTH_UPDATE_TYPE_PARTIAL"});
  WalkClass<qxPriceTradeVolumesUpdateTypeEnum>({"qxPriceTradeVolumesUpdateTypeEnum", 6100, 6103, 2,
      "qxPriceTradeVolumesUpdateTypeEnum", "QX_PRICE_TRADE_VOLUMES_UPDATE_TYPE_SNAPSHOT", "QX_PRICE_TRADE_VOLUMES_UPDATE_TYPE_PARTIAL"});
  WalkClass<qxMarketByOrderActionTypeEnum>({"qxMarketByOrderActionTypeEnum", 14300, 14307, 6, "qxMarketByOrderActionTypeEnum",
      "QX_MARKET_BY_ORDER_ACTION_TYPE_ADD", "QX_MARKET_BY_ORDER_ACTION_TYPE_REFRESH"});
  WalkClass<qxTickDataPeriodEnum>({"qxTickDataPeriodEnum", 12300, 12319, 18, "qxTickDataPeriodEnum",
      "QX_TICK_DATA_PERIOD_SECOND", "QX_TICK_DATA_PERIOD_HOUR_ACTUAL"});
  WalkClass<qxTickContinuationTypeEnum>({"qxTickContinuationTypeEnum", 14000, 14004, 3, "qxTickContinuationTypeEnum",
      "CONTINUATION_NONE", "CONTINUATION_ANNUAL"});
  WalkClass<qxTradingSessionTypeEnum>({"qxTradingSessionTypeEnum", 15200, 15207, 6, "qxTradingSessionTypeEnum",
      "QX_TRADING_SESSION_TYPE_DAY", "QX_TRADING_SESSION_TYPE_EVENING"});
  WalkClass<qxTradingPeriodEnum>({"qxTradingPeriodEnum", 1600, 1607, 6, "qxTradingPeriodEnum",
      "QX_TRADING_PERIOD_1", "QX_TRADING_PERIOD_6"});
  // clang-format on
}

TEST(qxPriceMarketDataEnums, TextsThatStandOut) {
  struct Case {
    uint32_t value;
    const char* token;
    const char* description;
  } cases[] = {
      {4519, "QX_PRICE_FORMAT_MODIFIED_DECIMALS_10000THS", "Decimal 10,000th ticks"},
      {4528, "QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT", "Modified Eighth 1/32nd ticks (Alt.)"},
      {5818, "QX_PRICE_TYPE_VOLA", "Block Vola"},
      {5820, "QX_PRICE_TYPE_WORKUP_BUY", "TAK"},
      {7301, "PRICE_CHANGE_DIRECTION_POSITIVE", "positive"},
      {7803, "QX_IMPLIED_PRICING_METHOD_NET_TOTAL_CHANGE_AVG", "Net Total Change(Avg)"},
      {6102, "QX_PRICE_TRADE_VOLUMES_UPDATE_TYPE_PARTIAL", "price trade update"},
      {14305, "QX_MARKET_BY_ORDER_ACTION_TYPE_CHANGE_MOVE_LEAVE_TOPN", "Change-MoveOutOfTopN"},
      {15204, "QX_TRADING_SESSION_TYPE_DAY_2", "DAY2"},
      {1603, "QX_TRADING_PERIOD_3", "3"},
      {11202, "QX_SUPPLEMENTAL_PRICE_TYPE_EXCHANGE_ASK_YIELD", "Exchange Ask Yield"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    qxGenericEnum e(static_cast<qxEnumValue>(c.value));
    EXPECT_EQ(e.GetAsString(), c.token);
    EXPECT_EQ(e.GetLongDescription(), c.description);
  }
  // The open description of 11203 is written in the style of its neighbours.
  EXPECT_FALSE(qxSupplementalPriceTypeEnum(QX_SUPPLEMENTAL_PRICE_TYPE_EXCHANGE_LAST_YIELD).GetLongDescription().empty());
}

TEST(qxPriceMarketDataEnums, UnregisteredNumberInsideThePriceTypeBlock) {
  const qxPriceTypeEnum gap(static_cast<qxEnumValue>(5819));
  EXPECT_EQ(gap.GetValue(), 5819u);
  EXPECT_EQ(gap.GetAsString(), "NOT_REGISTERED");
  EXPECT_EQ(gap.GetLongDescription(), "not registered");
  EXPECT_EQ(qxPriceTypeEnum(static_cast<qxEnumValue>(5827)).GetValue(), 0u);
  EXPECT_EQ(qxPriceTypeEnum(static_cast<qxEnumValue>(5800)).GetValue(), 0u);
}

TEST(qxTickDataPeriodEnum, SubjectTextsAndPeriodKinds) {
  struct Case {
    uint32_t value;
    const char* subject;
    bool volumeBased;
    bool actualScheduleBased;
  } cases[] = {
      {12301, "SEC", false, false},
      {12302, "MIN", false, false},
      {12303, "5MIN", false, false},
      {12304, "15MIN", false, false},
      {12305, "30MIN", false, false},
      {12306, "HOUR", false, false},
      {12307, "SESSION", false, false},
      {12308, "10MIN", false, false},
      {12309, "QX_TICK_DATA_PERIOD_CUSTOM", false, false},
      {12310, "100VOL", true, false},
      {12311, "1000VOL", true, false},
      {12312, "10000VOL", true, false},
      {12313, "100000VOL", true, false},
      {12314, "QX_TICK_DATA_PERIOD_CUSTOM_VOLUME", true, false},
      {12315, "QX_TICK_DATA_PERIOD_WEEK", false, false},
      {12316, "10MIN ACTUAL", false, true},
      {12317, "30MIN ACTUAL", false, true},
      {12318, "HOUR ACTUAL", false, true},
      {0, "UNDEFINED", false, false},
      {2, "NO_CHANGE", false, false},
      {12319, "UNDEFINED", false, false},  // the upper bound becomes 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const qxTickDataPeriodEnum period(static_cast<qxEnumValue>(c.value));
    EXPECT_EQ(period.GetSubscriptionSubjectDescription(), c.subject);
    EXPECT_EQ(period.IsVolumeBased(), c.volumeBased);
    EXPECT_EQ(period.IsActualScheduleBased(), c.actualScheduleBased);
  }
}

TEST(qxTradingSessionTypeEnum, CreateFromSuffix) {
  struct Case {
    const char* suffix;
    uint32_t value;
  } cases[] = {
      {"DAY", 15201},     {"NIGHT", 15202}, {"EXTRA", 15203}, {"DAY_2", 15204},
      {"DAY_3", 15205},   {"EVENING", 15206}, {"DAY2", 0},    {"day", 0},
      {"Day", 0},         {"", 0},          {"DAY ", 0},      {"QX_TRADING_SESSION_TYPE_DAY", 0},
      {"UNDEFINED", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suffix);
    EXPECT_EQ(qxTradingSessionTypeEnum::CreateFromString(c.suffix).GetValue(), c.value);
  }
}

TEST(qxTradingSessionTypeEnum, OrdersByValue) {
  const qxTradingSessionTypeEnum day(QX_TRADING_SESSION_TYPE_DAY);
  const qxTradingSessionTypeEnum evening(QX_TRADING_SESSION_TYPE_EVENING);
  const qxTradingSessionTypeEnum undefinedValue;
  const qxTradingSessionTypeEnum noChange(NO_CHANGE_VALUE);
  EXPECT_TRUE(day < evening);
  EXPECT_FALSE(evening < day);
  EXPECT_FALSE(day < day);
  EXPECT_TRUE(undefinedValue < noChange);
  EXPECT_TRUE(noChange < day);

  const std::set<qxTradingSessionTypeEnum> keyed = {evening, day, undefinedValue, day};
  ASSERT_EQ(keyed.size(), 3u);
  EXPECT_EQ(keyed.begin()->GetValue(), 0u);
  EXPECT_EQ(keyed.rbegin()->GetValue(), 15206u);
}

// The members of this class are compiled into each program that includes its
// header; they must behave as the pattern's do.
TEST(qxMarketByOrderActionTypeEnum, HeaderInlineMembers) {
  struct Case {
    uint32_t in;
    uint32_t kept;
  } cases[] = {{0, 0}, {1, 0}, {2, 2}, {14300, 0}, {14301, 14301}, {14306, 14306}, {14307, 0}, {801, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const qxMarketByOrderActionTypeEnum constructed(static_cast<qxEnumValue>(c.in));
    EXPECT_EQ(constructed.GetValue(), c.kept);
    qxMarketByOrderActionTypeEnum assigned(QX_MARKET_BY_ORDER_ACTION_TYPE_ADD);
    assigned = static_cast<qxEnumValue>(c.in);
    EXPECT_EQ(assigned.GetValue(), c.kept);
  }

  const qxMarketByOrderActionTypeEnum add(QX_MARKET_BY_ORDER_ACTION_TYPE_ADD);
  const qxMarketByOrderActionTypeEnum refresh(QX_MARKET_BY_ORDER_ACTION_TYPE_REFRESH);
  qxMarketByOrderActionTypeEnum copy(add);
  EXPECT_TRUE(copy == add);
  EXPECT_FALSE(copy != add);
  copy = refresh;
  EXPECT_EQ(copy.GetValue(), 14306u);
  EXPECT_TRUE(copy != add);
  EXPECT_TRUE(add < refresh);
  EXPECT_FALSE(refresh < add);
  EXPECT_TRUE(qxMarketByOrderActionTypeEnum() < add);
  EXPECT_EQ(refresh.GetAsString(), "QX_MARKET_BY_ORDER_ACTION_TYPE_REFRESH");
}

}  // namespace
