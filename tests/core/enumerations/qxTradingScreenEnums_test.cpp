/*
 * Checks the trading-screen enumeration classes by building each one from a raw qxEnumValue and
 * comparing what it reports. One group of tests compares token text exactly, including a
 * 64-character token and a token that ends in a TAB, and parses it back with SetFromString. The
 * click-trading predicates are held in one shared table that ClickPredicates builds once and that
 * two tests walk over every tested value. The other tests cover the workspace data-instance
 * prefix, the last colour-index slot, parse failures in the volume format, and which classes
 * provide operator< so they can key ordered containers.
 */
#include "qxTradingScreenEnums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace {

// Parsing the token back gives 3011 again, so a token of the full 64 characters round-trips
// through SetFromString.
TEST(qxClickTradingActionsEnum, LongestTokenHasSixtyFourCharacters) {
  const qxClickTradingActionsEnum action(static_cast<qxEnumValue>(3011));
  EXPECT_EQ(action.GetAsString(), "QX_CLICK_TRADING_ACTION_SHOW_JOIN_MARKET_TICKET_SECONDARY_VOLUME");
  EXPECT_EQ(action.GetAsString().size(), 64u);
  // A default-constructed enum is the parse target, and SetFromString reports success through its
  // bool result.
  qxClickTradingActionsEnum parsed;
  EXPECT_TRUE(parsed.SetFromString(action.GetAsString()));
  EXPECT_EQ(parsed.GetValue(), 3011u);
}

// The TAB belongs to the token itself: GetAsString gives 39 characters, 38 visible ones plus the
// TAB, while the long description has none.
TEST(qxGridDateTimeFormatEnum, TokenEndingInATab) {
  const qxGridDateTimeFormatEnum dateAndTime(static_cast<qxEnumValue>(14102));
  EXPECT_EQ(dateAndTime.GetAsString(), std::string("QX_GRID_DATE_TIME_FORMAT_DATE_AND_TIME\t"));
  EXPECT_EQ(dateAndTime.GetAsString().size(), 39u);
  EXPECT_EQ(dateAndTime.GetLongDescription(), "Date and Time");

  // Because the enum starts at 14101, it is the parse and not the constructor that sets 14102.
  qxGridDateTimeFormatEnum parsed(static_cast<qxEnumValue>(14101));
  EXPECT_TRUE(parsed.SetFromString(dateAndTime.GetAsString()));
  EXPECT_EQ(parsed.GetValue(), 14102u);

  // Without its TAB (or with a blank instead) the text is no token.
  qxGridDateTimeFormatEnum untouched(static_cast<qxEnumValue>(14103));
  EXPECT_FALSE(untouched.SetFromString("QX_GRID_DATE_TIME_FORMAT_DATE_AND_TIME"));
  EXPECT_FALSE(untouched.SetFromString("QX_GRID_DATE_TIME_FORMAT_DATE_AND_TIME "));
  // Both rejected strings leave the value at 14103, so for this class a failed SetFromString keeps
  // the previous value.
  EXPECT_EQ(untouched.GetValue(), 14103u);
}

// The predicates of the click-trading actions, each with the actions for
// which it answers true.
using Predicate = bool (qxClickTradingActionsEnum::*)() const;

// One row of the predicate table. The name is used only as a SCOPED_TRACE label, and trueFor lists
// every tested value for which the member pointer must answer true; every other tested value must
// give false.
struct PredicateCase {
  const char* name;
  Predicate predicate;
  std::vector<uint32_t> trueFor;
};

// Both ends are included: Range(3009, 3013) yields 3009, 3010, 3011, 3012 and 3013. If first is
// greater than last the result is empty.
std::vector<uint32_t> Range(uint32_t first, uint32_t last) {
  std::vector<uint32_t> values;
  for (uint32_t v = first; v <= last; ++v) values.push_back(v);
  return values;
}

// Concatenates the parts in the order given and keeps any duplicates; the tests only ask whether a
// value is a member.
std::vector<uint32_t> Join(std::initializer_list<std::vector<uint32_t>> parts) {
  std::vector<uint32_t> values;
  for (const auto& part : parts) values.insert(values.end(), part.begin(), part.end());
  return values;
}

// A function-local static, built on the first call and shared by both predicate tests. The four
// Uses…OrderVolume rows together cover each tested value exactly once, with primary holding 0, 2,
// 3001-3008, 3014-3016, 3019 and 3020. EveryValueUsesExactlyOneVolume depends on that split.
const std::vector<PredicateCase>& ClickPredicates() {
  using E = qxClickTradingActionsEnum;
  static const std::vector<PredicateCase> cases = {
      {"IsClickJoinMarketAction", &E::IsClickJoinMarketAction, {3001, 3009, 3023, 3031}},
      {"IsClickTradeAction", &E::IsClickTradeAction, {3002, 3010, 3024, 3032}},
      {"IsShowJoinMarketTicketAction", &E::IsShowJoinMarketTicketAction, {3004, 3011, 3025, 3033}},
      {"IsShowTradeTicketAction", &E::IsShowTradeTicketAction, {3008, 3013, 3026, 3034}},
      {"IsShowAmendTicketAction", &E::IsShowAmendTicketAction, {3014}},
      {"IsClickDimeAction", &E::IsClickDimeAction, {3007, 3012}},
      {"IsCombinedClickJoinMarketOrPullAction", &E::IsCombinedClickJoinMarketOrPullAction, {3015, 3017, 3027, 3035}},
      {"IsCombinedJoinMarketTicketOrPullAction", &E::IsCombinedJoinMarketTicketOrPullAction, {3016, 3018, 3028, 3036}},
      {"IsCombinedClickTradeOrPullAction", &E::IsCombinedClickTradeOrPullAction, {3019, 3021, 3029, 3037}},
      {"IsCombinedTradeTicketOrPullAction", &E::IsCombinedTradeTicketOrPullAction, {3020, 3022, 3030, 3038}},
      {"UsesSecondaryOrderVolume", &E::UsesSecondaryOrderVolume, Join({Range(3009, 3013), {3017, 3018, 3021, 3022}})},
      {"UsesThirdOrderVolume", &E::UsesThirdOrderVolume, Range(3023, 3030)},
      {"UsesFourthOrderVolume", &E::UsesFourthOrderVolume, Range(3031, 3038)},
      {"UsesPrimaryOrderVolume", &E::UsesPrimaryOrderVolume,
       Join({{0, 2}, Range(3001, 3008), {3014, 3015, 3016, 3019, 3020}})},
  };
  return cases;
}

// Every predicate is checked against all 40 tested values (0, 2 and 3001 through 3038), giving 14
// × 40 checks, so a value left out of a trueFor list is expected to give false.
TEST(qxClickTradingActionsEnum, EachPredicateOverEveryValue) {
  const std::vector<uint32_t> values = Join({{0, 2}, Range(3001, 3038)});
  for (const PredicateCase& c : ClickPredicates()) {
    SCOPED_TRACE(c.name);
    for (uint32_t value : values) {
      SCOPED_TRACE(value);
      const qxClickTradingActionsEnum action(static_cast<qxEnumValue>(value));
      const bool expected = std::find(c.trueFor.begin(), c.trueFor.end(), value) != c.trueFor.end();
      // Calls the member-function pointer on the const object; the Predicate alias requires each
      // predicate to be a const member.
      EXPECT_EQ((action.*c.predicate)(), expected);
    }
  }
}

TEST(qxClickTradingActionsEnum, EveryValueUsesExactlyOneVolume) {
  for (uint32_t value : Join({{0, 2}, Range(3001, 3038)})) {
    SCOPED_TRACE(value);
    const qxClickTradingActionsEnum action(static_cast<qxEnumValue>(value));
    // Each bool promotes to 0 or 1 in the sum, so the total counts how many volume predicates
    // answer true.
    const int volumes = action.UsesPrimaryOrderVolume() + action.UsesSecondaryOrderVolume() +
                        action.UsesThirdOrderVolume() + action.UsesFourthOrderVolume();
    EXPECT_EQ(volumes, 1);
  }
  // Pulling and ticking a price better or worse belong to no action group.
  for (uint32_t value : {3003u, 3005u, 3006u}) {
    SCOPED_TRACE(value);
    const qxClickTradingActionsEnum action(static_cast<qxEnumValue>(value));
    for (const PredicateCase& c : ClickPredicates()) {
      SCOPED_TRACE(c.name);
      // For these three values the only row of the table that answers true is
      // UsesPrimaryOrderVolume, and every group predicate answers false.
      EXPECT_EQ((action.*c.predicate)(), c.predicate == &qxClickTradingActionsEnum::UsesPrimaryOrderVolume);
    }
  }
}

// The first value of the class, 18001, gives the same empty prefix as the values 0 and 2, so an
// empty prefix alone does not tell these cases apart.
TEST(qxWorkpaceGroupTypeEnum, DataInstancePrefix) {
  struct Case {
    uint32_t value;
    const char* prefix;
  } cases[] = {{18001, ""}, {18002, "Home_"}, {18003, "Laptop_"}, {0, ""}, {2, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(qxWorkpaceGroupTypeEnum(static_cast<qxEnumValue>(c.value)).GetDataInstancePrefix(), c.prefix);
  }
}

TEST(qxSpreadOrderColorIndexEnum, SixteenSlots) {
  const qxSpreadOrderColorIndexEnum last(static_cast<qxEnumValue>(9216));
  EXPECT_EQ(last.GetAsString(), "QX_SPREAD_ORDER_COLOR_INDEX_16");
  EXPECT_EQ(last.GetLongDescription(), "16");
  qxSpreadOrderColorIndexEnum beyond(static_cast<qxEnumValue>(9201));
  // Assigning 9217, one past the sixteenth slot, through operator= leaves the enum undefined
  // instead of keeping 9201.
  beyond = static_cast<qxEnumValue>(9217);
  EXPECT_TRUE(beyond.IsUndefined());
}

TEST(qxVolumeFormatEnum, Notations) {
  qxVolumeFormatEnum format;
  EXPECT_TRUE(format.IsUndefined());
  EXPECT_TRUE(format.SetFromString("QX_VOLUME_FORMAT_ABBREVIATED_1DP"));
  EXPECT_EQ(format.GetValue(), 15302u);
  // A string with the class's prefix but a lowercase ending is refused, and the value stays at
  // 15302.
  EXPECT_FALSE(format.SetFromString("QX_VOLUME_FORMAT_abbreviated"));
  EXPECT_EQ(format.GetValue(), 15302u);
  EXPECT_FALSE(format.SetFromString("QX_GRID_STRIPE_METHOD_ROW"));  // a token of another class
  // Unlike the lowercase string just before it, a token of another class leaves this enum
  // undefined instead of keeping 15302.
  EXPECT_TRUE(format.IsUndefined());
}

// Which classes order by value: those that key ordered containers.
template <typename T>
constexpr bool kHasLess = requires(const T& a, const T& b) {
  // Only whether a < b compiles is checked; the comparison is never evaluated. This needs C++20
  // requires-expressions.
  a < b;
};

// These are the eleven classes that OrderingByValue compares, and each must provide operator<.
static_assert(kHasLess<qxClickTradingActionsEnum> && kHasLess<qxGridEventEnum> && kHasLess<qxGridLogCategoryEnum> &&
              kHasLess<qxGridStripeMethodEnum> && kHasLess<qxGridBrightnessTypeEnum> &&
              kHasLess<qxGridTimePrecisionEnum> && kHasLess<qxGridDateTimeFormatEnum> &&
              kHasLess<qxGridOptionColumGroupEnum> && kHasLess<qxHoverPriceInfoTypeEnum> &&
              kHasLess<qxSpreadOrderColorIndexEnum> && kHasLess<qxWorkpaceGroupTypeEnum>);
// These four must not compare; if any of them gained operator<, the build would stop here.
static_assert(!kHasLess<qxOrderTicketTypeEnum> && !kHasLess<qxTradeGUIActionEnum> &&
              !kHasLess<qxTradeGUICashTradeActionEnum> && !kHasLess<qxVolumeFormatEnum>);

// Expects low < high as raw values. Checks that the ordering is irreflexive and asymmetric, and
// that both a default-constructed (undefined) value and NO_CHANGE_VALUE sort before low.
template <typename T>
void ExpectOrderedByValue(uint32_t low, uint32_t high) {
  const T lowValue(static_cast<qxEnumValue>(low));
  const T highValue(static_cast<qxEnumValue>(high));
  const T undefinedValue;
  EXPECT_TRUE(lowValue < highValue);
  EXPECT_FALSE(highValue < lowValue);
  EXPECT_FALSE(lowValue < lowValue);
  EXPECT_TRUE(undefinedValue < lowValue);
  EXPECT_TRUE(T(NO_CHANGE_VALUE) < lowValue);
}

// Each pair is a low and a high value of the class; for click actions these are 3001 and 3038, the
// same range the predicate tests use.
TEST(qxTradingScreenEnums, OrderingByValue) {
  ExpectOrderedByValue<qxClickTradingActionsEnum>(3001, 3038);
  ExpectOrderedByValue<qxGridEventEnum>(2301, 2313);
  ExpectOrderedByValue<qxGridLogCategoryEnum>(5401, 5416);
  ExpectOrderedByValue<qxGridStripeMethodEnum>(3501, 3503);
  ExpectOrderedByValue<qxGridBrightnessTypeEnum>(14901, 14903);
  ExpectOrderedByValue<qxGridTimePrecisionEnum>(14201, 14203);
  ExpectOrderedByValue<qxGridDateTimeFormatEnum>(14101, 14103);
  ExpectOrderedByValue<qxGridOptionColumGroupEnum>(9101, 9103);
  ExpectOrderedByValue<qxHoverPriceInfoTypeEnum>(8701, 8702);
  ExpectOrderedByValue<qxSpreadOrderColorIndexEnum>(9201, 9216);
  ExpectOrderedByValue<qxWorkpaceGroupTypeEnum>(18001, 18003);
}

}  // namespace
