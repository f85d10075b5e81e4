/*
 * Checks the price and market data enumeration classes. It covers the default price step each
 * price notation writes into a qxDecimal, how raw numbers inside and at the edges of a block are
 * stored, and the subject texts and period kinds of tick periods. It also covers parsing of
 * trading session suffixes, ordering that works as std::set keys, and the members of the
 * market-by-order action enum. Values are built from raw numbers so unregistered numbers and
 * bounds can be fed in. An unnamed number inside a block keeps its value and reads as
 * NOT_REGISTERED, while a bound is stored as 0.
 */
#include "qxPriceMarketDataEnums.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "qxDecimal.h"

namespace {

// The step of each price notation, with the fraction it comes from: building
// the decimal from the fraction (numerator / denominator, rounded half up to
// the places) gives the same digits.
TEST(qxPriceFormatEnum, DefaultNumericValueOfEveryNotation) {
  struct Case {
    uint32_t value;
    const char* text;
    int64_t mantissa;
    unsigned char places;
    int64_t numerator;
    int64_t denominator;
  } cases[] = {
      {4501, "0.01", 1, 2, 1, 100},
      {4502, "1", 1, 0, 1, 1},
      {4503, "0.5", 5, 1, 1, 2},
      {4504, "0.25", 25, 2, 1, 4},
      {4505, "0.25", 25, 2, 1, 4},
      {4506, "0.125", 125, 3, 1, 8},
      {4507, "0.10", 10, 2, 1, 10},
      {4508, "0.0625", 625, 4, 1, 16},
      {4509, "0.05", 5, 2, 1, 20},
      {4510, "0.03125", 3125, 5, 1, 32},
      {4511, "0.025", 25, 3, 1, 40},
      {4512, "0.015625", 15625, 6, 1, 64},
      {4513, "0.01", 1, 2, 1, 100},
      {4514, "0.015625", 15625, 6, 1, 64},
      {4515, "0.0078125", 78125, 7, 1, 128},
      {4516, "0.0078125", 78125, 7, 1, 128},
      {4517, "0.005", 5, 3, 1, 200},
      {4518, "0.01", 1, 2, 1, 100},
      {4519, "0.001", 1, 3, 1, 1000},  // not 0.0001
      {4520, "0.0031250", 31250, 7, 1, 320},
      {4521, "0.015625", 15625, 6, 1, 64},
      {4522, "0.0078125", 78125, 7, 1, 128},
      {4523, "0.0025", 25, 4, 25, 10000},
      {4524, "0.0833333333", 833333333, 10, 1, 12},
      {4525, "0.00390625", 390625, 8, 1, 256},
      {4526, "0.001953125", 1953125, 9, 1, 512},
      {4527, "0.00390625", 390625, 8, 1, 256},
      {4528, "0.00390625", 390625, 8, 1, 256},
  };
  // The step starts as a null decimal, so a passing IsValid proves GetDefaultNumericValue wrote to
  // it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    qxDecimal step = qxDecimal::GetNullDecimal();
    qxPriceFormatEnum(static_cast<qxEnumValue>(c.value)).GetDefaultNumericValue(step);
    ASSERT_TRUE(step.IsValid());
    // Trailing zeros are kept: 4507 stores mantissa 10 at 2 places, so its text is 0.10, not 0.1.
    EXPECT_EQ(step.GetValue(), c.mantissa);
    EXPECT_EQ(step.GetDecimalPlaces(), c.places);
    EXPECT_EQ(step.GetAsString('.'), c.text);

    // Worked check: 1/8 at 3 places gives mantissa 125. 1/12 at 10 places is 0.0833333333 followed
    // by a 3, so half-up rounding leaves 833333333. 25/10000 at 4 places gives 25.
    const qxDecimal fromFraction(c.numerator, c.denominator, c.places);
    EXPECT_EQ(fromFraction.GetValue(), c.mantissa);
    EXPECT_EQ(fromFraction.GetDecimalPlaces(), c.places);
  }
}

TEST(qxPriceFormatEnum, DefaultNumericValueOfNoNotationIsNull) {
  for (uint32_t value : {0u, 2u}) {
    SCOPED_TRACE(value);
    // The step starts as a valid 0.125, so a NULL result proves the call overwrote it rather than
    // leaving it alone.
    qxDecimal step(static_cast<int64_t>(125), static_cast<unsigned char>(3));
    qxPriceFormatEnum(static_cast<qxEnumValue>(value)).GetDefaultNumericValue(step);
    EXPECT_TRUE(step.IsNull());
    EXPECT_EQ(step.GetStatus().GetValue(), static_cast<uint32_t>(QX_VALUE_STATUS_NULL));
    // The log form of a null decimal is the word NULL, not an empty string or a number.
    EXPECT_EQ(step.GetAsLogString('.'), "NULL");
  }
  // A value at the block's bound is stored as UNDEFINED and gives NULL too.
  qxDecimal step;
  qxPriceFormatEnum(static_cast<qxEnumValue>(4529)).GetDefaultNumericValue(step);
  EXPECT_TRUE(step.IsNull());
}

TEST(qxPriceMarketDataEnums, UnregisteredNumberInsideThePriceTypeBlock) {
  // 5819 has no name but is inside the accepted range, so it keeps its number and both texts
  // report it as not registered. 5800 and 5827 are outside that range and become 0.
  const qxPriceTypeEnum gap(static_cast<qxEnumValue>(5819));
  EXPECT_EQ(gap.GetValue(), 5819u);
  EXPECT_EQ(gap.GetAsString(), "NOT_REGISTERED");
  EXPECT_EQ(gap.GetLongDescription(), "not registered");
  EXPECT_EQ(qxPriceTypeEnum(static_cast<qxEnumValue>(5827)).GetValue(), 0u);
  EXPECT_EQ(qxPriceTypeEnum(static_cast<qxEnumValue>(5800)).GetValue(), 0u);
}

// Volume-based periods are 12310–12314 and actual-schedule periods are 12316–12318; no row sets
// both flags. Periods without a short subject give their full token name. 12319 is stored as 0, so
// it reads as UNDEFINED.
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

// Only exact upper-case suffixes match. DAY2 is not DAY_2, and "UNDEFINED" does not resolve to a
// session.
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

  // The duplicate day collapses because neither copy is less than the other. Ordered by operator<,
  // the set starts at 0 and ends at EVENING (15206).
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
    // assigned starts at ADD, so a 0 result shows the assignment replaced the previous value.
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
  // GetAsString gives the full token name, prefix included.
  EXPECT_EQ(refresh.GetAsString(), "QX_MARKET_BY_ORDER_ACTION_TYPE_REFRESH");
}

}  // namespace
