/*
 * Tests of the currency, day-of-week and rounding-method enums. Currencies order by their
 * registered numbers, sort with std::sort through operator<, and list 42 registered values, each
 * named by three upper-case letters. Days convert from a 0-based day number, parse only by their
 * registered identifier, and count days forward around the week through GetDaysUntil, which
 * returns an error code and leaves its output alone on invalid input.
 */
#include "qxCurrencyEnums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(qxCurrencyEnum, OrdersByNumberNotByName) {
  const qxCurrencyEnum gbp(QX_CURRENCY_GBP);
  const qxCurrencyEnum eur(QX_CURRENCY_EUR);
  // Ordering follows the registered numbers: GBP sorts before EUR although the names sort the
  // other way.
  EXPECT_TRUE(gbp < eur);
  EXPECT_TRUE(gbp <= eur);
  EXPECT_FALSE(gbp > eur);
  EXPECT_FALSE(gbp >= eur);
  EXPECT_TRUE(eur > gbp);
  // <= and >= hold for equal values, while < does not.
  EXPECT_TRUE(eur >= eur);
  EXPECT_TRUE(eur <= eur);
  EXPECT_FALSE(eur < eur);

  std::vector<qxCurrencyEnum> currencies = {qxCurrencyEnum(QX_CURRENCY_USD), qxCurrencyEnum(QX_CURRENCY_XPT), eur, gbp};
  // std::sort relies on operator<, so the smallest number comes first and XPT, the largest number
  // here, comes last.
  std::sort(currencies.begin(), currencies.end());
  EXPECT_EQ(currencies.front().GetAsString(), "GBP");
  EXPECT_EQ(currencies.back().GetAsString(), "XPT");
}

TEST(qxCurrencyEnum, BlockEdges) {
  // 1400 and 1450 are the edges and are refused, while 1449 inside the block is kept.
  EXPECT_EQ(qxCurrencyEnum(static_cast<qxEnumValue>(1450)).GetValue(), 0u);
  EXPECT_EQ(qxCurrencyEnum(static_cast<qxEnumValue>(1400)).GetValue(), 0u);
  const qxCurrencyEnum unregistered(static_cast<qxEnumValue>(1449));
  EXPECT_EQ(unregistered.GetValue(), 1449u);
  EXPECT_EQ(unregistered.GetAsString(), "NOT_REGISTERED");
  EXPECT_EQ(qxCurrencyEnum(NO_CHANGE_VALUE).GetValue(), 2u);
  // Every registered currency is named by exactly three upper-case letters.
  std::vector<qxEnumValue> values;
  // The listing holds only registered numbers: the base values would fail the three-letter check
  // below.
  qxCurrencyEnum().GetRegisteredEnumValuesForInstance(values);
  ASSERT_EQ(values.size(), 42u);
  for (qxEnumValue v : values) {
    const std::string& name = qxCurrencyEnum(v).GetAsString();
    SCOPED_TRACE(name);
    EXPECT_EQ(name.size(), 3u);
    EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }));
  }
}

// 0 is Sunday and 6 is Saturday. Any other number, including negatives and INT32_MIN, sets
// UNDEFINED instead of keeping Monday.
TEST(qxDayOfWeekEnum, FromDayNumber) {
  struct Case {
    int32_t number;
    const char* name;
  } cases[] = {{0, "QX_DAY_OF_WEEK_SUNDAY"}, {2, "QX_DAY_OF_WEEK_TUEDAY"}, {6, "QX_DAY_OF_WEEK_SATURDAY"},
               {7, "UNDEFINED"},             {-1, "UNDEFINED"},            {INT32_MIN, "UNDEFINED"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    qxDayOfWeekEnum day(QX_DAY_OF_WEEK_MONDAY);
    day.SetFromDayOfWeekNumber(c.number);
    EXPECT_EQ(day.GetAsString(), c.name);
  }
}

TEST(qxDayOfWeekEnum, TuesdayIsFoundOnlyByItsMisspelledName) {
  qxDayOfWeekEnum day;
  // SetFromString needs the exact registered identifier, and this spelling is not the one
  // registered.
  EXPECT_FALSE(day.SetFromString("QX_DAY_OF_WEEK_TUESDAY"));
  EXPECT_TRUE(day.SetFromString("QX_DAY_OF_WEEK_TUEDAY"));
  EXPECT_EQ(day.GetLongDescription(), "Tuesday");
}

// Days are counted forward modulo 7 with Sunday as 0. Monday (1) to Sunday (0) gives (0-1+7)%7 =
// 6, Friday (5) to Monday (1) gives 3, and the same day gives 0, never 7.
TEST(qxDayOfWeekEnum, DaysUntilWrapsRoundTheWeek) {
  struct Case {
    qxEnumValue from;
    qxEnumValue to;
    uint32_t days;
  } cases[] = {
      {QX_DAY_OF_WEEK_FRIDAY, QX_DAY_OF_WEEK_MONDAY, 3},   {QX_DAY_OF_WEEK_MONDAY, QX_DAY_OF_WEEK_MONDAY, 0},
      {QX_DAY_OF_WEEK_SUNDAY, QX_DAY_OF_WEEK_SATURDAY, 6}, {QX_DAY_OF_WEEK_SATURDAY, QX_DAY_OF_WEEK_SUNDAY, 1},
      {QX_DAY_OF_WEEK_MONDAY, QX_DAY_OF_WEEK_SUNDAY, 6},   {QX_DAY_OF_WEEK_WEDNESDAY, QX_DAY_OF_WEEK_THURSDAY, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    // The output starts at 99 so that any write, even a zero, would be seen.
    uint32_t days = 99;
    EXPECT_TRUE(qxDayOfWeekEnum(c.from).GetDaysUntil(qxDayOfWeekEnum(c.to), days).IsOK());
    EXPECT_EQ(days, c.days);
  }
}

TEST(qxDayOfWeekEnum, DaysUntilRefusesNonDays) {
  const qxEnumValue nonDays[] = {UNDEFINED_VALUE, NO_CHANGE_VALUE};
  for (qxEnumValue other : nonDays) {
    SCOPED_TRACE(other);
    uint32_t days = 99;
    // An invalid day on either side returns QX_ERR_INVALID_PARAMETER, and the output stays at 99.
    EXPECT_EQ(qxDayOfWeekEnum(QX_DAY_OF_WEEK_MONDAY).GetDaysUntil(qxDayOfWeekEnum(other), days),
              QX_ERR_INVALID_PARAMETER);
    EXPECT_EQ(qxDayOfWeekEnum(other).GetDaysUntil(qxDayOfWeekEnum(QX_DAY_OF_WEEK_MONDAY), days),
              QX_ERR_INVALID_PARAMETER);
    EXPECT_EQ(days, 99u);
  }
}

TEST(qxRoundingMethodEnum, Rows) {
  EXPECT_EQ(qxRoundingMethodEnum(QX_ROUNDING_METHOD_MODIFIED_NEAREST).GetLongDescription(), "ModifiedRoundNearest");
  // 7405 falls back to 0, so it lies on or past the block's upper edge.
  EXPECT_EQ(qxRoundingMethodEnum(static_cast<qxEnumValue>(7405)).GetValue(), 0u);
}

}  // namespace
