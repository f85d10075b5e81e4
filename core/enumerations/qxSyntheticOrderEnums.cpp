/*
 * Gives the synthetic-order enumeration classes their out-of-line members, driven mainly by two
 * fixed tables of flags. The capabilities of each synthetic order type come from a table that is
 * checked at build time to hold one row per value of the class block, in value order, so a lookup
 * indexes it directly. Values outside that table fall back to a row that only lets parent orders
 * show on pricing screens. Child order roles come from a smaller table searched row by row, and a
 * value not listed there has every flag false. The remaining members work on token strings,
 * stripping or adding a fixed prefix and reading the class's reverse map from token to value.
 */
#include "qxSyntheticOrderEnums.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "qxEnumTable.h"

// One definition macro per class declared in the header.
QX_ENUM_DEFINE(qxSyntheticOrderTypeEnum)
QX_ENUM_DEFINE(qxConditionalOrderPriceTypeEnum)
QX_ENUM_DEFINE(qxSyntheticChildOrderTypeEnum)
QX_ENUM_DEFINE(qxSpreadChildOrderStateEnum)
QX_ENUM_DEFINE(qxSyntheticStrategyLegCalculationPriceTypeEnum)
QX_ENUM_DEFINE(qxSyntheticStrategyCalculationTypeEnum)
QX_ENUM_DEFINE(qxTolvaneParameterTypeEnum)
QX_ENUM_DEFINE(qxSyntheticLegCalculationTypeEnum)
QX_ENUM_DEFINE(qxPricePlaybackJobStatusEnum)
QX_ENUM_DEFINE(qxTolvaneJobStatusEnum)
QX_ENUM_DEFINE(qxSpreadMachineHedgeAggressionMethodEnum)
QX_ENUM_DEFINE(qxSyntheticSpreadPayupMethodEnum)
QX_ENUM_DEFINE(qxPricePlaybackTypeEnum)
QX_ENUM_DEFINE(qxSpreadLegWorkingOrderChoiceEnum)

namespace {

// ---------------------------------------------------------------------------
// What each synthetic order type can do. Shattering also decides whether the
// shatter request passes through.
struct SyntheticOrderCapabilities {
  // The type this row describes; row i must hold the block's minValue + 1 + i.
  uint32_t value;
  // Each flag backs the query method of the same meaning below; IsSupportedPassThroughAction also
  // reads shattering, through CanBeShattered.
  bool parentOfSpreadOrders;
  bool groupSubmission;
  bool shattering;
  bool parentOrdersOnPricingScreens;
  bool childOrdersOnPricingScreens;
};

// Short names keep the table's columns aligned: Y is true and n is false.
constexpr bool Y = true;
constexpr bool n = false;

// clang-format off
constexpr SyntheticOrderCapabilities kSyntheticOrderCapabilities[] = {
    //                                            parent of  group   shatter  parents   children
    //                                            spreads    submit           on pricing screens
    {QX_SYTNH_ORDER_TYPE_SYNTHETIC,                  n,        n,      n,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_OCO,                        Y,        Y,      Y,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_STOP,                       Y,        n,      Y,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_SPREAD,                     n,        n,      Y,       Y,        Y},
    {QX_SYNTH_ORDER_TYPE_TEST,                       n,        n,      Y,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_OCO_RATIO,                  Y,        Y,      Y,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_ICEBERG,                    Y,        n,      n,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_FINESSE,                    n,        n,      n,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_TRAIL_STOP,                 Y,        n,      Y,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_CONDITIONAL,                Y,        Y,      Y,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_BRACKET,                    Y,        n,      Y,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_ON_OPEN,                    Y,        n,      Y,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_GTC,                        n,        n,      n,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_CONTINGENT,                 Y,        n,      Y,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_TOLVANE,                    n,        n,      Y,       n,        Y},
    {QX_SYNTH_ORDER_TYPE_SIMPLE_TLV,                 n,        n,      n,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_BASKET,                     n,        n,      n,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_INTERNALISED,               n,        n,      n,       Y,        n},
    {QX_SYNTHETIC_ORDER_TYPE_ON_PRE_OPEN,            Y,        n,      Y,       Y,        n},
    {QX_SYNTHETIC_ORDER_TYPE_DIRECT_API,             n,        n,      n,       Y,        Y},
    {QX_SYNTHETIC_ORDER_TYPE_CARE,                   Y,        n,      n,       n,        Y},
    {QX_SYNTHETIC_ORDER_TYPE_PEG,                    Y,        n,      Y,       Y,        n},
    {QX_SYNTHETIC_ORDER_TYPE_GHOST,                  Y,        n,      Y,       Y,        n},
    {QX_SYNTH_ORDER_TYPE_WITH_PROTECTION,            n,        n,      n,       Y,        n},
    {QX_SYNTHETIC_ORDER_TYPE_TIMED,                  Y,        n,      n,       Y,        n},
    {QX_SYNTHETIC_ORDER_TYPE_SPEED_BUMP,             n,        n,      n,       Y,        n},
    {QX_SYNTHETIC_ORDER_TYPE_TWAP,                   Y,        n,      Y,       Y,        Y},
};
// clang-format on

// Values that are no type (0, 2): parent orders may still be shown, nothing else.
constexpr SyntheticOrderCapabilities kNoSyntheticOrderType = {UNDEFINED_VALUE, n, n, n, Y, n};

// There are 27 rows, so the check passes only when maxValue is minValue + 28; each row must also
// carry the value that matches its position.
constexpr bool SyntheticOrderCapabilitiesComplete() {
  const qxEnumTable::ClassInfo& info = qxEnumTable::Find("qxSyntheticOrderTypeEnum");
  constexpr std::size_t count = std::size(kSyntheticOrderCapabilities);
  if (count != info.maxValue - info.minValue - 1) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (kSyntheticOrderCapabilities[i].value != info.minValue + 1 + i) return false;
  }
  return true;
}
// A failure here means a type was added to the class table without a row here, or rows were
// reordered.
static_assert(SyntheticOrderCapabilitiesComplete(),
              "the synthetic order capability table must hold every type of the block in order");

// Returns a reference into static storage, so callers may keep it. Values below the first row or
// past the last, such as UNDEFINED and NO_CHANGE, get kNoSyntheticOrderType. The value < first
// test comes before the unsigned subtraction so that it cannot wrap.
const SyntheticOrderCapabilities& FindCapabilities(uint32_t value) {
  const uint32_t first = kSyntheticOrderCapabilities[0].value;
  if (value < first || value - first >= std::size(kSyntheticOrderCapabilities)) return kNoSyntheticOrderType;
  return kSyntheticOrderCapabilities[value - first];
}

// ---------------------------------------------------------------------------
// Child order types of a synthetic order: spread working, spread hedge, and
// amendable by the user under a spread or Tolvane parent.
struct SyntheticChildOrderRole {
  // The child type this row describes; the rows need no order because the lookup scans them.
  uint32_t value;
  // spreadWorking is set only for WORKING, and spreadHedge only for TAKEOUT and HEDGE.
  bool spreadWorking;
  bool spreadHedge;
  // Takes effect only under a SPREAD or TOLVANE parent, which SupportsUserAmendments tests first.
  bool userAmendable;
};

// clang-format off
constexpr SyntheticChildOrderRole kSyntheticChildOrderRoles[] = {
    //                                                  working  hedge  amendable
    {QX_SYNTH_CHILD_TAKEOUT,                               n,      Y,      Y},
    {QX_SYNTH_CHILD_HEDGE,                                 n,      Y,      Y},
    {QX_SYNTH_CHILD_WORKING,                               Y,      n,      n},
    {QX_SYNTH_CHILD_OPENING_AUCTION,                       n,      n,      n},
    {QX_SYNTH_CHILD_ORDER_TYPE_GATEWAY_CONTINGENT_HEDGE,   n,      n,      n},
    {QX_SYNTHETIC_CHILD_ORDER_TYPE_SCRATCH,                n,      n,      Y},
    {QX_SYNTH_CHILD_GATEWAY_ON_OPEN,                       n,      n,      n},
    {QX_SYNTH_CHILD_GATEWAY_ON_PRE_OPEN,                   n,      n,      n},
    {QX_SYNTHETIC_CHILD_ORDER_TYPE_GATEWAY_STOP,           n,      n,      n},
};
// clang-format on

constexpr SyntheticChildOrderRole kNoSyntheticChildOrderRole = {UNDEFINED_VALUE, n, n, n};

// A linear scan over nine rows. A value with no row gets kNoSyntheticChildOrderRole with every
// flag false, and no build-time check covers this table, so a child type without a row reads as
// all false.
const SyntheticChildOrderRole& FindChildOrderRole(uint32_t value) {
  for (const SyntheticChildOrderRole& role : kSyntheticChildOrderRoles) {
    if (role.value == value) return role;
  }
  return kNoSyntheticChildOrderRole;
}

}  // namespace

// ---------------------------------------------------------------------------
bool qxSyntheticOrderTypeEnum::GetShortDescriptionSuffix(std::string& suffix) const {
  // Tested in this order; 5901 alone carries the first (misspelt) prefix.
  static const std::string sytnhPrefix = "QX_SYTNH_ORDER_TYPE_";
  static const std::string synthPrefix = "QX_SYNTH_ORDER_TYPE_";
  static const std::string syntheticPrefix = "QX_SYNTHETIC_ORDER_TYPE_";
  const std::string& token = GetShortDescription();
  // None of the three prefixes is a prefix of another, so at most one can match and the loop order
  // does not change the suffix.
  for (const std::string* prefix : {&sytnhPrefix, &synthPrefix, &syntheticPrefix}) {
    if (token.size() >= prefix->size() && token.compare(0, prefix->size(), *prefix) == 0) {
      // Keeps everything after the prefix: for a token QX_SYNTH_ORDER_TYPE_OCO the first prefix
      // fails, the second matches, and suffix becomes OCO.
      suffix.assign(token, prefix->size(), std::string::npos);
      return true;
    }
  }
  // Emptied so that a false result never leaves the caller's earlier text in suffix.
  suffix.clear();
  return false;
}

bool qxSyntheticOrderTypeEnum::IsVariantOfTolvane() const {
  // Two values count, TOLVANE and SIMPLE_TLV; SupportsUserAmendments accepts only the first as a
  // parent.
  return _value == QX_SYNTH_ORDER_TYPE_TOLVANE || _value == QX_SYNTH_ORDER_TYPE_SIMPLE_TLV;
}

bool qxSyntheticOrderTypeEnum::CanBeParentOfSyntheticSpreadOrders() const {
  return FindCapabilities(_value).parentOfSpreadOrders;
}

// Only OCO, OCO_RATIO and CONDITIONAL have this flag set.
bool qxSyntheticOrderTypeEnum::RequiresGroupSubmission() const { return FindCapabilities(_value).groupSubmission; }

// Values without a row answer false, because kNoSyntheticOrderType clears this flag.
bool qxSyntheticOrderTypeEnum::CanBeShattered() const { return FindCapabilities(_value).shattering; }

bool qxSyntheticOrderTypeEnum::IsSupportedPassThroughAction(qxEnumValue action) const {
  // Any action other than QX_FUNCTION_SHATTER_ORDER answers false for every type; the shatter
  // request then follows the type's flag, true for STOP and false for ICEBERG.
  return action == QX_FUNCTION_SHATTER_ORDER && CanBeShattered();
}

bool qxSyntheticOrderTypeEnum::CanParentOrdersBeShownOnPricingScreens() const {
  // Values without a row also answer true, because kNoSyntheticOrderType sets this flag.
  return FindCapabilities(_value).parentOrdersOnPricingScreens;
}

bool qxSyntheticOrderTypeEnum::CanChildOrdersBeShownOnPricingScreens() const {
  // Only SPREAD, TOLVANE, DIRECT_API, CARE and TWAP have this flag set.
  return FindCapabilities(_value).childOrdersOnPricingScreens;
}

// ---------------------------------------------------------------------------
bool qxSyntheticChildOrderTypeEnum::SupportsUserAmendments(const qxSyntheticOrderTypeEnum& parentType) const {
  // The parent must be exactly SPREAD or TOLVANE, so SIMPLE_TLV does not qualify here. HEDGE under
  // SPREAD gives true, WORKING under SPREAD gives false because its row clears the flag, and HEDGE
  // under OCO gives false.
  const bool amendableParent = parentType == QX_SYNTH_ORDER_TYPE_SPREAD || parentType == QX_SYNTH_ORDER_TYPE_TOLVANE;
  return amendableParent && FindChildOrderRole(_value).userAmendable;
}

bool qxSyntheticChildOrderTypeEnum::IsSpreadWorkingChildOrder() const {
  // Only the WORKING row sets this flag.
  return FindChildOrderRole(_value).spreadWorking;
}

// The TAKEOUT and HEDGE rows set this flag.
bool qxSyntheticChildOrderTypeEnum::IsSpreadHedgeChildOrder() const { return FindChildOrderRole(_value).spreadHedge; }

// ---------------------------------------------------------------------------
bool qxSyntheticStrategyCalculationTypeEnum::operator<(const qxSyntheticStrategyCalculationTypeEnum& other) const {
  // Orders by the unsigned value, so the type can key ordered containers.
  return _value < other._value;
}

// ---------------------------------------------------------------------------
bool qxSyntheticStrategyLegCalculationPriceTypeEnum::SetFromShortDescriptionStringSuffix(const std::string& suffix) {
  // "LAST" names LAST_DEFAULT, whose token has no suffix "LAST" of its own.
  if (suffix == "LAST") return _Set(QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_PRICE_TYPE_LAST_DEFAULT);
  static const std::string prefix = "QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_PRICE_TYPE_";
  // Reads the class's reverse map from token to value; the key must equal the whole built token.
  const auto& reverse = _ReverseMap();
  const auto it = reverse.find(prefix + suffix);
  // Returning before _Set leaves the current value as it was.
  if (it == reverse.end()) return false;
  // Whatever _Set reports is passed straight back to the caller.
  return _Set(it->second);
}
