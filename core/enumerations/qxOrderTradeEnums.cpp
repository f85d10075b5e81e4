/*
 * Implements the extra members of the order and trade enumerations: side arithmetic and codes, and
 * factories that build a registry token from a prefix and a suffix. It also holds membership tests
 * and code and multiplier lookups over constexpr tables in the anonymous namespace.
 * qxPositionTypeEnum's constructors, value assignment and comparisons are written out here, and
 * only its virtuals come from the macro. The factories keep their prefixes in function-local
 * statics, and the tables are constant data.
 */
#include "qxOrderTradeEnums.h"

#include "qxEnumTable.h"
#include "qxEnumValueTable.h"

using qxEnumValueTable::Contains;
using qxEnumValueTable::Entry;
using qxEnumValueTable::Find;

QX_ENUM_DEFINE(qxBuySellEnum)
QX_ENUM_DEFINE(qxPostingCodeEnum)
QX_ENUM_DEFINE(qxOrderTypeEnum)
QX_ENUM_DEFINE(qxTimeRestrictionEnum)
QX_ENUM_DEFINE(qxExecutionRestrictionEnum)
QX_ENUM_DEFINE(qxOpenCloseEnum)
QX_ENUM_DEFINE(qxOrderStatusEnum)
QX_ENUM_DEFINE(qxOrderTransactionStatusEnum)
QX_ENUM_DEFINE(qxTradeStatusEnum)
QX_ENUM_DEFINE(qxTradeTypeEnum)
QX_ENUM_DEFINE(qxTradeTransactionTypeEnum)
QX_ENUM_DEFINE(qxExchangeTradeTransactionSendReasonEnum)
QX_ENUM_DEFINE(qxOrderFlagEnum)
QX_ENUM_DEFINE(qxOrderVolumeAmendMethodEnum)
QX_ENUM_DEFINE(qxOrderRoutingTypeEnum)
QX_ENUM_DEFINE(qxProfitAndLossCalculationPriceTypeEnum)
QX_ENUM_DEFINE(qxAggressorIndicatorEnum)
QX_ENUM_DEFINE(qxProfitAndLossHistoryEntryTypeEnum)
QX_ENUM_DEFINE(qxAllocationPartyTypeEnum)
QX_ENUM_DEFINE(qxProfTradeOrderCapacityEnum)
QX_ENUM_DEFINE(qxTradeInputSourceEnum)
QX_ENUM_DEFINE(qxOpenAveragePriceRoundingMethodEnum)
QX_ENUM_DEFINE(qxFillSourceEnum)
QX_ENUM_DEFINE(qxPandLDataPeriodEnum)
QX_ENUM_DEFINE(qxOrderEndOfDayTypeEnum)

// qxPositionTypeEnum: the pattern's members but its header-defined copy assignment.
qxPositionTypeEnum::qxPositionTypeEnum(qxEnumValue value) {
  // The bounds are found by class name during compilation, so they stay in step with the tables.
  // _Checked then applies them to the incoming value.
  constexpr const qxEnumTable::ClassInfo& info = qxEnumTable::Find("qxPositionTypeEnum");
  _value = _Checked(value, info.minValue, info.maxValue);
}
// The base is default-constructed and _value is then copied directly, without going through _Set.
qxPositionTypeEnum::qxPositionTypeEnum(const qxPositionTypeEnum& other) : qxEnum() { _value = other._value; }
const qxPositionTypeEnum& qxPositionTypeEnum::operator=(qxEnumValue value) {
  _Set(value);
  return *this;
}
bool qxPositionTypeEnum::operator==(const qxPositionTypeEnum& other) const { return _value == other._value; }
bool qxPositionTypeEnum::operator!=(const qxPositionTypeEnum& other) const { return _value != other._value; }
QX_ENUM_DEFINE_VIRTUALS(qxPositionTypeEnum)

namespace {

// Looks prefix + suffix up in the registry and stores its number in result
// through the checked store; answers whether result took the number.
template <typename E>
bool SetFromComposedToken(E& result, const std::string& prefix, const std::string& suffix) {
  return result.SetFromShortDescriptionString(prefix + suffix);
}

constexpr uint32_t kWholesaleTradeTypes[] = {
    QX_ORDER_TYPE_BLOCK_TRADE,       QX_ORDER_TYPE_GUARANTEED_CROSS,      QX_ORDER_TYPE_PROF_TRADE,
    QX_ORDER_TYPE_BASIS_TRADE,       QX_ORDER_TYPE_AGAINST_ACTUAL,        QX_ORDER_TYPE_ASSET_ALLOCATION,
    QX_ORDER_TYPE_EXCHANGE_FOR_SWAP, QX_ORDER_TYPE_EXCHANGE_FOR_PHYSICAL,
};

// The two constants use different prefix spellings, the long and short forms that CreateFromString
// tries.
constexpr uint32_t kStopVariants[] = {QX_EXECUTION_RESTRICTION_STOP, QX_EXEC_RESTRICTION_TRAIL_STOP};

constexpr Entry<const char*> kOpenCloseCodes[] = {
    {QX_OPEN, "O"},
    {QX_CLOSE, "C"},
    {QX_CLOSE_TODAY, "T"},
};

constexpr Entry<char> kBuySellCharacterCodes[] = {{QX_BUY_SELL_BUY, 'B'}, {QX_BUY_SELL_SELL, 'S'}};
constexpr Entry<const char*> kBuySellSigns[] = {{QX_BUY_SELL_BUY, "+"}, {QX_BUY_SELL_SELL, "-"}};

constexpr uint32_t kWorkingOrderStatuses[] = {
    QX_ORDER_STATUS_ORDER_PROCESSING,          QX_ORDER_STATUS_ORDER_HELD,
    QX_ORDER_STATUS_ORDER_CONFIRMED,           QX_ORDER_STATUS_ORDER_UNKNOWN,
    QX_ORDER_STATUS_ORDER_STATUS_GATEWAY_HELD,
};

// The signs pair up: delete cancels new trade and undelete, and rollback cancels apply. A trade
// deleted then undeleted nets 1 - 1 + 1 = +1.
constexpr Entry<int32_t> kTradeTransactionMultipliers[] = {
    {QX_TRADE_TRANSACTION_TYPE_NEW_TRADE, +1},      {QX_TRADE_TRANSACTION_TYPE_DELETE_TRADE, -1},
    {QX_TRADE_TRANSACTION_TYPE_UNDELETE_TRADE, +1}, {QX_TRADE_TRANSACTION_TYPE_MODIFY_ROLLBACK, -1},
    {QX_TRADE_TRANSACTION_TYPE_MODIFY_APPLY, +1},
};

// CUSTOM has no entry, so it falls back to the token in GetSubscriptionSubjectDescription.
constexpr Entry<const char*> kPandLSubjectPieces[] = {
    {QX_PANDL_DATA_PERIOD_MINUTE, "MIN"},      {QX_PANDL_DATA_PERIOD_5_MINUTE, "5MIN"},
    {QX_PANDL_DATA_PERIOD_15_MINUTE, "15MIN"}, {QX_PANDL_DATA_PERIOD_HOUR, "HOUR"},
    {QX_PANDL_DATA_PERIOD_DAILY, "DAILY"},     {QX_PANDL_DATA_PERIOD_WEEK, "WEEK"},
};

constexpr Entry<char> kPositionTypeCharacterCodes[] = {
    {QX_POSITION_TYPE_REAL, 'R'},
    {QX_POSITION_TYPE_USER, 'U'},
};

}  // namespace

// Buy and sell.

bool qxBuySellEnum::operator<(const qxBuySellEnum& other) const { return _value < other._value; }

qxBuySellEnum qxBuySellEnum::GetOverallBuySell(const qxBuySellEnum& first, const qxBuySellEnum& second) {
  qxBuySellEnum result;
  if (first.IsUndefined() || first.IsNoChange() || second.IsUndefined() || second.IsNoChange()) return result;
  // This acts as a sign product: BUY with BUY or SELL with SELL gives BUY, while BUY with SELL in
  // either order gives SELL.
  result = first == second ? QX_BUY_SELL_BUY : QX_BUY_SELL_SELL;
  return result;
}

// A space, not '*', is the not-found character here, unlike the call/put and position-type codes.
char qxBuySellEnum::GetAsSingleCharacterCode() const { return Find(kBuySellCharacterCodes, _value, ' '); }

std::string qxBuySellEnum::GetSignString() const { return Find(kBuySellSigns, _value, ""); }

bool qxPostingCodeEnum::operator<(const qxPostingCodeEnum& other) const { return _value < other._value; }

bool qxOrderTransactionStatusEnum::operator<(const qxOrderTransactionStatusEnum& other) const {
  return _value < other._value;
}

// Order types and restrictions. The prefixes are built on first use, so a
// factory called from any initialiser finds them.

qxOrderTypeEnum qxOrderTypeEnum::CreateFromString(const std::string& suffix) {
  static const std::string prefix("QX_ORDER_TYPE_");
  qxOrderTypeEnum result;
  SetFromComposedToken(result, prefix, suffix);
  return result;
}

bool qxOrderTypeEnum::IsWholesaleTrade() const { return Contains(kWholesaleTradeTypes, _value); }

qxTimeRestrictionEnum qxTimeRestrictionEnum::CreateFromString(const std::string& suffix) {
  static const std::string longPrefix("QX_TIME_RESTRICTION_");
  static const std::string shortPrefix("QX_TIME_RES_");
  qxTimeRestrictionEnum result;
  // The long prefix is tried first. On a hit the short one is never tried, so a suffix valid under
  // both gives the long-prefix value.
  if (SetFromComposedToken(result, longPrefix, suffix)) return result;
  // The result is reset before the second attempt so the failed first lookup leaves nothing
  // behind.
  result.Clear();
  SetFromComposedToken(result, shortPrefix, suffix);
  return result;
}

qxExecutionRestrictionEnum qxExecutionRestrictionEnum::CreateFromString(const std::string& suffix) {
  static const std::string longPrefix("QX_EXECUTION_RESTRICTION_");
  static const std::string shortPrefix("QX_EXEC_RESTRICTION_");
  qxExecutionRestrictionEnum result;
  // This follows the same order as the time-restriction factory: long prefix, then reset, then
  // short prefix.
  if (SetFromComposedToken(result, longPrefix, suffix)) return result;
  result.Clear();
  SetFromComposedToken(result, shortPrefix, suffix);
  return result;
}

// Membership is tested against the two-entry list, so a new stop kind counts only once it is added
// there.
bool qxExecutionRestrictionEnum::IsVariantOfStop() const { return Contains(kStopVariants, _value); }

std::string qxOpenCloseEnum::GetAsCode() const { return Find(kOpenCloseCodes, _value, ""); }

bool qxOrderStatusEnum::IsWorkingOrderForGUIs() const { return Contains(kWorkingOrderStatuses, _value); }

bool qxOrderStatusEnum::IsWorkingOrder() const { return Contains(kWorkingOrderStatuses, _value); }

// Trades, positions and profit and loss.

int32_t qxTradeTransactionTypeEnum::GetMultiplier() const { return Find(kTradeTransactionMultipliers, _value, 0); }

std::string qxPandLDataPeriodEnum::GetSubscriptionSubjectDescription() const {
  // nullptr is the not-found marker. The explicit cast makes the default's type match the table's
  // const char* entries.
  const char* piece = Find(kPandLSubjectPieces, _value, static_cast<const char*>(nullptr));
  // Values without a piece fall back to the short description.
  return piece != nullptr ? std::string(piece) : GetShortDescription();
}

qxErrorEnum qxPositionTypeEnum::SetFromSingleCharacterCode(char code) {
  // An unknown character reaches _Set as UNDEFINED_VALUE instead of producing an error code,
  // unlike the call/put setter.
  _Set(qxEnumValueTable::FindValue(kPositionTypeCharacterCodes, code));
  return qxErrorEnum();
}

char qxPositionTypeEnum::GetAsSingleCharacterCode() const { return Find(kPositionTypeCharacterCodes, _value, '*'); }
