#include "qxPriceMarketDataEnums.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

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
      {"DAY", 15201},   {"NIGHT", 15202}, {"EXTRA", 15203},
      {"DAY_2", 15204}, {"DAY_3", 15205}, {"EVENING", 15206},
      {"DAY2", 0},      {"day", 0},       {"Day", 0},
      {"", 0},          {"DAY ", 0},      {"QX_TRADING_SESSION_TYPE_DAY", 0},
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
