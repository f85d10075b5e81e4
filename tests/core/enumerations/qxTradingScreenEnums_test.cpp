#include "qxTradingScreenEnums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "qxEnumWalk.h"

namespace {

using qxEnumWalk::WalkClass;

TEST(qxTradingScreenEnums, EveryRowPrintsAndParses) {
  // clang-format off
  WalkClass<qxClickTradingActionsEnum>({"qxClickTradingActionsEnum", 3000, 3039, 38, "qxClickTradingActionsEnum",
      "QX_CLICK_TRADING_ACTION_JOIN_MARKET", "QX_CLICK_TRADING_ACT_SHOW_TRADE_TICKET_OR_PULL_FOURTH_VOL"});
  WalkClass<qxGridEventEnum>({"qxGridEventEnum", 2300, 2314, 13, "qxGridEventEnum", "LEFT_CLICK", "LEFT_BUTTON_UP"});
  WalkClass<qxGridLogCategoryEnum>({"qxGridLogCategoryEnum", 5400, 5417, 16, "qxGridLogCategoryEnum",
      "QX_GRID_LOG_CATEGORY_GENERAL", "QX_GRID_LOG_CATEGORY_TOLVANE_USER_STATE_LEVEL_WARNING"});
  WalkClass<qxGridStripeMethodEnum>({"qxGridStripeMethodEnum", 3500, 3504, 3, "qxGridStripeMethodEnum",
      "QX_GRID_STRIPE_METHOD_NONE", "QX_GRID_STRIPE_METHOD_GROUP"});
  WalkClass<qxGridBrightnessTypeEnum>({"qxGridBrightnessTypeEnum", 14900, 14904, 3, "qxGridBrightnessTypeEnum",
      "QX_GRID_BRIGHTNESS_TYPE_NONE", "QX_GRID_BRIGHTNESS_TYPE_BRIGHTER"});
  WalkClass<qxGridTimePrecisionEnum>({"qxGridTimePrecisionEnum", 14200, 14204, 3, "qxGridTimePrecisionEnum",
      "QX_GRID_TIME_PRECISION_SECONDS", "QX_GRID_TIME_PRECISION_MICROSECONDS"});
  WalkClass<qxGridDateTimeFormatEnum>({"qxGridDateTimeFormatEnum", 14100, 14104, 3, "qxGridDateTimeFormatEnum",
      "QX_GRID_DATE_TIME_FORMAT_DATE_ONLY", "QX_GRID_DATE_TIME_FORMAT_TIME_ONLY"});
  WalkClass<qxGridOptionColumGroupEnum>({"qxGridOptionColumGroupEnum", 9100, 9104, 3, "qxGridOptionColumGroupEnum",
      "QX_GRID_OPTION_COLUMN_GROUP_CALL", "QX_GRID_OPTION_COLUMN_GROUP_PUT"});
  WalkClass<qxHoverPriceInfoTypeEnum>({"qxHoverPriceInfoTypeEnum", 8700, 8703, 2, "qxHoverPriceInfoTypeEnum",
      "QX_HOVER_PRICE_INFO_TYPE_STANDARD", "QX_HOVER_PRICE_INFO_TYPE_MINI"});
  WalkClass<qxOrderTicketTypeEnum>({"qxOrderTicketTypeEnum", 7900, 7907, 6, "qxOrderTicketTypeEnum",
      "QX_ORDER_TICKET_TYPE_STANDARD", "QX_ORDER_TICKET_TYPE_EXTENDED_FOR_BROKER_WITH_LIVE_PRICES"});
  WalkClass<qxSpreadOrderColorIndexEnum>({"qxSpreadOrderColorIndexEnum", 9200, 9217, 16, "qxSpreadOrderColorIndexEnum",
      "QX_SPREAD_ORDER_COLOR_INDEX_1", "QX_SPREAD_ORDER_COLOR_INDEX_16"});
  WalkClass<qxTradeGUIActionEnum>({"qxTradeGUIActionEnum", 5100, 5105, 4, "qxTradeGUIActionEnum",
      "QX_TRADE_GUI_ACTION_NEW_TRADE", "QX_TRADE_GUI_ACTION_TRADER_MANUAL"});
  WalkClass<qxTradeGUICashTradeActionEnum>({"qxTradeGUICashTradeActionEnum", 5150, 5153, 2, "qxTradeGUICashTradeActionEnum",
      "QX_TRADE_GUI_ACTION_CASH_ADJUST", "QX_TRADE_GUI_ACTION_SET_CASH_BAL"});
  WalkClass<qxVolumeFormatEnum>({"qxVolumeFormatEnum", 15300, 15303, 2, "qxVolumeFormatEnum",
      "QX_VOLUME_FORMAT_ABBREVIATED", "QX_VOLUME_FORMAT_ABBREVIATED_1DP"});
  WalkClass<qxWorkpaceGroupTypeEnum>({"qxWorkpaceGroupTypeEnum", 18000, 18004, 3, "qxWorkpaceGroupTypeEnum",
      "QX_WORKSPACE_GROUP_TYPE_OFFICE", "QX_WORKSPACE_GROUP_TYPE_LAPTOP"});
  // clang-format on
}

TEST(qxTradingScreenEnums, TextsThatStandOut) {
  struct Case {
    uint32_t value;
    const char* token;
    const char* description;
  } cases[] = {
      {3018, "QX_CLICK_TRADING_ACT_SHOW_JN_MKT_TICKET_OR_PULL_SECONDARY_VOL", "Join Market Ticket / Pull (2)"},
      {3038, "QX_CLICK_TRADING_ACT_SHOW_TRADE_TICKET_OR_PULL_FOURTH_VOL", "Trade Ticket / Pull (4)"},
      {2308, "BUTTON3_DOUBLE_CLICK", "button double 3 click"},
      {5414, "QX_GRID_LOG_CATEGORY_TOLVANE_USER_STATE_LEVEL_INFO", "Info"},
      {9102, "QX_GRID_OPTION_COLUMN_GROUP_CENTRE", "Centre"},
      {7904, "QX_ORDER_TICKET_TYPE_LARGE_WITH_LIVE_PRICES", "Large (Prices)"},
      {9209, "QX_SPREAD_ORDER_COLOR_INDEX_9", "9"},
      {5104, "QX_TRADE_GUI_ACTION_TRADER_MANUAL", "New Trader Manual"},
      {5152, "QX_TRADE_GUI_ACTION_SET_CASH_BAL", "Set Balance"},
      {15302, "QX_VOLUME_FORMAT_ABBREVIATED_1DP", "Abbreviated 1dp"},
      {18001, "QX_WORKSPACE_GROUP_TYPE_OFFICE", "Office"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    qxGenericEnum e(static_cast<qxEnumValue>(c.value));
    EXPECT_EQ(e.GetAsString(), c.token);
    EXPECT_EQ(e.GetLongDescription(), c.description);
  }
}

TEST(qxClickTradingActionsEnum, LongestTokenHasSixtyFourCharacters) {
  const qxClickTradingActionsEnum action(static_cast<qxEnumValue>(3011));
  EXPECT_EQ(action.GetAsString(), "QX_CLICK_TRADING_ACTION_SHOW_JOIN_MARKET_TICKET_SECONDARY_VOLUME");
  EXPECT_EQ(action.GetAsString().size(), 64u);
  qxClickTradingActionsEnum parsed;
  EXPECT_TRUE(parsed.SetFromString(action.GetAsString()));
  EXPECT_EQ(parsed.GetValue(), 3011u);
}

TEST(qxGridDateTimeFormatEnum, TokenEndingInATab) {
  const qxGridDateTimeFormatEnum dateAndTime(static_cast<qxEnumValue>(14102));
  EXPECT_EQ(dateAndTime.GetAsString(), std::string("QX_GRID_DATE_TIME_FORMAT_DATE_AND_TIME\t"));
  EXPECT_EQ(dateAndTime.GetAsString().size(), 39u);
  EXPECT_EQ(dateAndTime.GetLongDescription(), "Date and Time");

  qxGridDateTimeFormatEnum parsed(static_cast<qxEnumValue>(14101));
  EXPECT_TRUE(parsed.SetFromString(dateAndTime.GetAsString()));
  EXPECT_EQ(parsed.GetValue(), 14102u);

  // Without its TAB (or with a blank instead) the text is no token.
  qxGridDateTimeFormatEnum untouched(static_cast<qxEnumValue>(14103));
  EXPECT_FALSE(untouched.SetFromString("QX_GRID_DATE_TIME_FORMAT_DATE_AND_TIME"));
  EXPECT_FALSE(untouched.SetFromString("QX_GRID_DATE_TIME_FORMAT_DATE_AND_TIME "));
  EXPECT_EQ(untouched.GetValue(), 14103u);
}

// The predicates of the click-trading actions, each with the actions for
// which it answers true.
using Predicate = bool (qxClickTradingActionsEnum::*)() const;

struct PredicateCase {
  const char* name;
  Predicate predicate;
  std::vector<uint32_t> trueFor;
};

std::vector<uint32_t> Range(uint32_t first, uint32_t last) {
  std::vector<uint32_t> values;
  for (uint32_t v = first; v <= last; ++v) values.push_back(v);
  return values;
}

std::vector<uint32_t> Join(std::initializer_list<std::vector<uint32_t>> parts) {
  std::vector<uint32_t> values;
  for (const auto& part : parts) values.insert(values.end(), part.begin(), part.end());
  return values;
}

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

TEST(qxClickTradingActionsEnum, EachPredicateOverEveryValue) {
  const std::vector<uint32_t> values = Join({{0, 2}, Range(3001, 3038)});
  for (const PredicateCase& c : ClickPredicates()) {
    SCOPED_TRACE(c.name);
    for (uint32_t value : values) {
      SCOPED_TRACE(value);
      const qxClickTradingActionsEnum action(static_cast<qxEnumValue>(value));
      const bool expected = std::find(c.trueFor.begin(), c.trueFor.end(), value) != c.trueFor.end();
      EXPECT_EQ((action.*c.predicate)(), expected);
    }
  }
}

TEST(qxClickTradingActionsEnum, EveryValueUsesExactlyOneVolume) {
  for (uint32_t value : Join({{0, 2}, Range(3001, 3038)})) {
    SCOPED_TRACE(value);
    const qxClickTradingActionsEnum action(static_cast<qxEnumValue>(value));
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
      EXPECT_EQ((action.*c.predicate)(), c.predicate == &qxClickTradingActionsEnum::UsesPrimaryOrderVolume);
    }
  }
}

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
  beyond = static_cast<qxEnumValue>(9217);
  EXPECT_TRUE(beyond.IsUndefined());
}

TEST(qxVolumeFormatEnum, Notations) {
  qxVolumeFormatEnum format;
  EXPECT_TRUE(format.IsUndefined());
  EXPECT_TRUE(format.SetFromString("QX_VOLUME_FORMAT_ABBREVIATED_1DP"));
  EXPECT_EQ(format.GetValue(), 15302u);
  EXPECT_FALSE(format.SetFromString("QX_VOLUME_FORMAT_abbreviated"));
  EXPECT_EQ(format.GetValue(), 15302u);
  EXPECT_FALSE(format.SetFromString("QX_GRID_STRIPE_METHOD_ROW"));  // a token of another class
  EXPECT_TRUE(format.IsUndefined());
}

// Which classes order by value: those that key ordered containers.
template <typename T>
constexpr bool kHasLess = requires(const T& a, const T& b) { a < b; };

static_assert(kHasLess<qxClickTradingActionsEnum> && kHasLess<qxGridEventEnum> && kHasLess<qxGridLogCategoryEnum> &&
              kHasLess<qxGridStripeMethodEnum> && kHasLess<qxGridBrightnessTypeEnum> &&
              kHasLess<qxGridTimePrecisionEnum> && kHasLess<qxGridDateTimeFormatEnum> &&
              kHasLess<qxGridOptionColumGroupEnum> && kHasLess<qxHoverPriceInfoTypeEnum> &&
              kHasLess<qxSpreadOrderColorIndexEnum> && kHasLess<qxWorkpaceGroupTypeEnum>);
static_assert(!kHasLess<qxOrderTicketTypeEnum> && !kHasLess<qxTradeGUIActionEnum> &&
              !kHasLess<qxTradeGUICashTradeActionEnum> && !kHasLess<qxVolumeFormatEnum>);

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
