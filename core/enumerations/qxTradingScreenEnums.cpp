/*
 * Gives the trading-screen enumeration classes their out-of-line members: ordering operators for
 * the classes used as ordered keys, click-trading queries and the workspace data prefix. Each
 * click-trading action maps, through a fixed table, to one kind of click and one of four order
 * volumes. That table is checked at build time to cover the class block in value order. Every
 * action query and every volume query reads the same row, and values outside the table read a row
 * with no action on the primary volume. Workspace group types map to a data-instance prefix
 * through a three-row table.
 */
#include "qxTradingScreenEnums.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "qxEnumTable.h"

// One definition macro per class declared in the header; the operator< definitions below cover
// only the classes listed there.
QX_ENUM_DEFINE(qxGridEventEnum)
QX_ENUM_DEFINE(qxClickTradingActionsEnum)
QX_ENUM_DEFINE(qxGridStripeMethodEnum)
QX_ENUM_DEFINE(qxTradeGUIActionEnum)
QX_ENUM_DEFINE(qxTradeGUICashTradeActionEnum)
QX_ENUM_DEFINE(qxGridLogCategoryEnum)
QX_ENUM_DEFINE(qxOrderTicketTypeEnum)
QX_ENUM_DEFINE(qxHoverPriceInfoTypeEnum)
QX_ENUM_DEFINE(qxGridOptionColumGroupEnum)
QX_ENUM_DEFINE(qxSpreadOrderColorIndexEnum)
QX_ENUM_DEFINE(qxGridDateTimeFormatEnum)
QX_ENUM_DEFINE(qxGridTimePrecisionEnum)
QX_ENUM_DEFINE(qxGridBrightnessTypeEnum)
QX_ENUM_DEFINE(qxVolumeFormatEnum)
QX_ENUM_DEFINE(qxWorkpaceGroupTypeEnum)

// Ordering by the unsigned value, so the types can key ordered containers.
#define QX_ENUM_DEFINE_LESS(X) \
  bool X::operator<(const X& other) const { return _value < other._value; }

QX_ENUM_DEFINE_LESS(qxGridEventEnum)
QX_ENUM_DEFINE_LESS(qxClickTradingActionsEnum)
QX_ENUM_DEFINE_LESS(qxGridLogCategoryEnum)
QX_ENUM_DEFINE_LESS(qxGridStripeMethodEnum)
QX_ENUM_DEFINE_LESS(qxGridBrightnessTypeEnum)
QX_ENUM_DEFINE_LESS(qxGridTimePrecisionEnum)
QX_ENUM_DEFINE_LESS(qxGridDateTimeFormatEnum)
QX_ENUM_DEFINE_LESS(qxGridOptionColumGroupEnum)
QX_ENUM_DEFINE_LESS(qxHoverPriceInfoTypeEnum)
QX_ENUM_DEFINE_LESS(qxSpreadOrderColorIndexEnum)
QX_ENUM_DEFINE_LESS(qxWorkpaceGroupTypeEnum)

#undef QX_ENUM_DEFINE_LESS

namespace {

// ---------------------------------------------------------------------------
// Click-trading actions: what the click does and with which of the four order
// volumes. Pulling and amending a price by a tick belong to no action group.
enum class ClickAction : uint8_t {
  // A row with None answers false to every action query; it is used for pulling orders, amending a
  // price better or worse, and values without a row.
  None,
  JoinMarket,
  Trade,
  ShowJoinMarketTicket,
  ShowTradeTicket,
  ShowAmendTicket,
  Dime,
  // The four OrPull kinds stand apart from their plain kinds: a JOIN_MARKET_OR_PULL row answers
  // false to IsClickJoinMarketAction and true to IsCombinedClickJoinMarketOrPullAction.
  JoinMarketOrPull,
  JoinMarketTicketOrPull,
  TradeOrPull,
  TradeTicketOrPull,
};

struct ClickTradingAction {
  // The action this row describes; row i must hold minValue + 1 + i.
  uint32_t value;
  ClickAction action;
  // The build-time check rejects any volume outside 1 to 4.
  uint8_t volume;  // 1 primary, 2 secondary, 3 third, 4 fourth
};

using CA = ClickAction;

// clang-format off
constexpr ClickTradingAction kClickTradingActions[] = {
    {QX_CLICK_TRADING_ACTION_JOIN_MARKET,                                CA::JoinMarket,             1},
    {QX_CLICK_TRADING_ACTION_TRADE,                                      CA::Trade,                  1},
    {QX_CLICK_TRADING_ACTION_PULL_ORDERS,                                CA::None,                   1},
    {QX_CLICK_TRADING_ACTION_SHOW_JOIN_MARKET_TICKET,                    CA::ShowJoinMarketTicket,   1},
    {QX_CLICK_TRADING_ACTION_AMEND_PRICE_BETTER,                         CA::None,                   1},
    {QX_CLICK_TRADING_ACTION_AMEND_PRICE_WORSE,                          CA::None,                   1},
    {QX_CLICK_TRADING_ACTION_DIME,                                       CA::Dime,                   1},
    {QX_CLICK_TRADING_ACTION_SHOW_TRADE_TICKET,                          CA::ShowTradeTicket,        1},
    {QX_CLICK_TRADING_ACTION_JOIN_MARKET_SECONDARY_VOLUME,               CA::JoinMarket,             2},
    {QX_CLICK_TRADING_ACTION_TRADE_SECONDARY_VOLUME,                     CA::Trade,                  2},
    {QX_CLICK_TRADING_ACTION_SHOW_JOIN_MARKET_TICKET_SECONDARY_VOLUME,   CA::ShowJoinMarketTicket,   2},
    {QX_CLICK_TRADING_ACTION_DIME_SECONDARY_VOLUME,                      CA::Dime,                   2},
    {QX_CLICK_TRADING_ACTION_SHOW_TRADE_TICKET_SECONDARY_VOLUME,         CA::ShowTradeTicket,        2},
    {QX_CLICK_TRADING_ACTION_SHOW_AMEND_TICKET,                          CA::ShowAmendTicket,        1},
    {QX_CLICK_TRADING_ACTION_JOIN_MARKET_OR_PULL,                        CA::JoinMarketOrPull,       1},
    {QX_CLICK_TRADING_ACTION_SHOW_JOIN_MARKET_TICKET_OR_PULL,            CA::JoinMarketTicketOrPull, 1},
    {QX_CLICK_TRADING_ACTION_JOIN_MARKET_OR_PULL_SECONDARY_VOLUME,       CA::JoinMarketOrPull,       2},
    {QX_CLICK_TRADING_ACT_SHOW_JN_MKT_TICKET_OR_PULL_SECONDARY_VOL,      CA::JoinMarketTicketOrPull, 2},
    {QX_CLICK_TRADING_ACTION_TRADE_OR_PULL,                              CA::TradeOrPull,            1},
    {QX_CLICK_TRADING_ACTION_SHOW_TRADE_TICKET_OR_PULL,                  CA::TradeTicketOrPull,      1},
    {QX_CLICK_TRADING_ACTION_TRADE_OR_PULL_SECONDARY_VOLUME,             CA::TradeOrPull,            2},
    {QX_CLICK_TRADING_ACT_SHOW_TRADE_TICKET_OR_PULL_SECONDARY_VOL,       CA::TradeTicketOrPull,      2},
    {QX_CLICK_TRADING_ACTION_JOIN_MARKET_THIRD_VOLUME,                   CA::JoinMarket,             3},
    {QX_CLICK_TRADING_ACTION_TRADE_THIRD_VOLUME,                         CA::Trade,                  3},
    {QX_CLICK_TRADING_ACTION_SHOW_JOIN_MARKET_TICKET_THIRD_VOLUME,       CA::ShowJoinMarketTicket,   3},
    {QX_CLICK_TRADING_ACTION_SHOW_TRADE_TICKET_THIRD_VOLUME,             CA::ShowTradeTicket,        3},
    {QX_CLICK_TRADING_ACTION_JOIN_MARKET_OR_PULL_THIRD_VOLUME,           CA::JoinMarketOrPull,       3},
    {QX_CLICK_TRADING_ACT_SHOW_JN_MKT_TICKET_OR_PULL_THIRD_VOL,          CA::JoinMarketTicketOrPull, 3},
    {QX_CLICK_TRADING_ACTION_TRADE_OR_PULL_THIRD_VOLUME,                 CA::TradeOrPull,            3},
    {QX_CLICK_TRADING_ACT_SHOW_TRADE_TICKET_OR_PULL_THIRD_VOL,           CA::TradeTicketOrPull,      3},
    {QX_CLICK_TRADING_ACTION_JOIN_MARKET_FOURTH_VOLUME,                  CA::JoinMarket,             4},
    {QX_CLICK_TRADING_ACTION_TRADE_FOURTH_VOLUME,                        CA::Trade,                  4},
    {QX_CLICK_TRADING_ACTION_SHOW_JOIN_MARKET_TICKET_FOURTH_VOLUME,      CA::ShowJoinMarketTicket,   4},
    {QX_CLICK_TRADING_ACTION_SHOW_TRADE_TICKET_FOURTH_VOLUME,            CA::ShowTradeTicket,        4},
    {QX_CLICK_TRADING_ACTION_JOIN_MARKET_OR_PULL_FOURTH_VOLUME,          CA::JoinMarketOrPull,       4},
    {QX_CLICK_TRADING_ACT_SHOW_JN_MKT_TICKET_OR_PULL_FOURTH_VOL,         CA::JoinMarketTicketOrPull, 4},
    {QX_CLICK_TRADING_ACTION_TRADE_OR_PULL_FOURTH_VOLUME,                CA::TradeOrPull,            4},
    {QX_CLICK_TRADING_ACT_SHOW_TRADE_TICKET_OR_PULL_FOURTH_VOL,          CA::TradeTicketOrPull,      4},
};
// clang-format on

// Any other value (UNDEFINED, NO_CHANGE): no action, primary volume.
constexpr ClickTradingAction kNoClickTradingAction = {UNDEFINED_VALUE, CA::None, 1};

// There are 38 rows, so the check passes only when maxValue is minValue + 39. Each row must also
// sit at its value and hold a volume from 1 to 4, which lets the volume queries place every value
// in exactly one of the four volumes.
constexpr bool ClickTradingActionsComplete() {
  const qxEnumTable::ClassInfo& info = qxEnumTable::Find("qxClickTradingActionsEnum");
  constexpr std::size_t count = std::size(kClickTradingActions);
  if (count != info.maxValue - info.minValue - 1) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const ClickTradingAction& a = kClickTradingActions[i];
    if (a.value != info.minValue + 1 + i || a.volume < 1 || a.volume > 4) return false;
  }
  return true;
}
// A failure here means an action was added or reordered in the class table without the same change
// here, or a row holds a bad volume.
static_assert(ClickTradingActionsComplete(),
              "the click-trading table must hold every action of the block in order, each with one volume");

// Same bounds test as the other tables; the value < first test precedes the unsigned subtraction
// so that it cannot wrap, and the result refers to static storage.
const ClickTradingAction& FindClickTradingAction(uint32_t value) {
  const uint32_t first = kClickTradingActions[0].value;
  if (value < first || value - first >= std::size(kClickTradingActions)) return kNoClickTradingAction;
  return kClickTradingActions[value - first];
}

// ---------------------------------------------------------------------------
struct WorkspaceGroupPrefix {
  uint32_t value;
  // Text put before a data instance name for this group type.
  std::string_view prefix;
};

// Three rows searched by GetDataInstancePrefix. No build-time check covers them, and a type
// without a row gets an empty prefix, as OFFICE does.
constexpr WorkspaceGroupPrefix kWorkspaceGroupPrefixes[] = {
    {QX_WORKSPACE_GROUP_TYPE_OFFICE, ""},
    {QX_WORKSPACE_GROUP_TYPE_HOME, "Home_"},
    {QX_WORKSPACE_GROUP_TYPE_LAPTOP, "Laptop_"},
};

}  // namespace

// Each query compares the row's kind with one ClickAction, so rows for every volume of that kind
// answer true; JOIN_MARKET_THIRD_VOLUME is a join-market action.
bool qxClickTradingActionsEnum::IsClickJoinMarketAction() const {
  return FindClickTradingAction(_value).action == CA::JoinMarket;
}
bool qxClickTradingActionsEnum::IsClickTradeAction() const {
  return FindClickTradingAction(_value).action == CA::Trade;
}
bool qxClickTradingActionsEnum::IsShowJoinMarketTicketAction() const {
  return FindClickTradingAction(_value).action == CA::ShowJoinMarketTicket;
}
bool qxClickTradingActionsEnum::IsShowTradeTicketAction() const {
  return FindClickTradingAction(_value).action == CA::ShowTradeTicket;
}
bool qxClickTradingActionsEnum::IsShowAmendTicketAction() const {
  return FindClickTradingAction(_value).action == CA::ShowAmendTicket;
}
// DIME rows exist only for the primary and secondary volumes.
bool qxClickTradingActionsEnum::IsClickDimeAction() const { return FindClickTradingAction(_value).action == CA::Dime; }
// Only the combined rows answer true here; the plain JOIN_MARKET rows do not.
bool qxClickTradingActionsEnum::IsCombinedClickJoinMarketOrPullAction() const {
  return FindClickTradingAction(_value).action == CA::JoinMarketOrPull;
}
bool qxClickTradingActionsEnum::IsCombinedJoinMarketTicketOrPullAction() const {
  return FindClickTradingAction(_value).action == CA::JoinMarketTicketOrPull;
}
bool qxClickTradingActionsEnum::IsCombinedClickTradeOrPullAction() const {
  return FindClickTradingAction(_value).action == CA::TradeOrPull;
}
bool qxClickTradingActionsEnum::IsCombinedTradeTicketOrPullAction() const {
  return FindClickTradingAction(_value).action == CA::TradeTicketOrPull;
}

// Derived by ruling out volumes 2, 3 and 4. Every row holds 1 to 4 and the fallback row holds 1,
// so the result equals volume == 1, and a value without a row, such as UNDEFINED, counts as
// primary. The row is looked up up to three times.
bool qxClickTradingActionsEnum::UsesPrimaryOrderVolume() const {
  return !UsesSecondaryOrderVolume() && !UsesThirdOrderVolume() && !UsesFourthOrderVolume();
}
// TRADE_SECONDARY_VOLUME gives true and TRADE_OR_PULL gives false.
bool qxClickTradingActionsEnum::UsesSecondaryOrderVolume() const { return FindClickTradingAction(_value).volume == 2; }
bool qxClickTradingActionsEnum::UsesThirdOrderVolume() const { return FindClickTradingAction(_value).volume == 3; }
bool qxClickTradingActionsEnum::UsesFourthOrderVolume() const { return FindClickTradingAction(_value).volume == 4; }

// A linear scan over the three rows; LAPTOP gives "Laptop_", copied out of the string_view into a
// new string.
std::string qxWorkpaceGroupTypeEnum::GetDataInstancePrefix() const {
  for (const WorkspaceGroupPrefix& entry : kWorkspaceGroupPrefixes) {
    if (entry.value == _value) return std::string(entry.prefix);
  }
  // Reached for any value without a row, which gets the same empty result as OFFICE.
  return std::string();
}
