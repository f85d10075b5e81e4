/*
 * Holds the registry-backed members of the exchange, FIX and MiFID enumerations and the few
 * conversions they add. Each membership test and code conversion reads a constant table in the
 * anonymous namespace. Compile-time checks tie the numeric bounds of the five header-inline
 * classes to the enumeration tables, so changing a range in only one place stops the build.
 */
#include "qxExchangeFIXEnums.h"

#include "qxEnumTable.h"
#include "qxEnumValueTable.h"

#include <string_view>

// The five MiFID classes below use the virtuals-only form because their other members are defined
// inline in the header.
QX_ENUM_DEFINE(qxCMEMarketDataModeEnum)
QX_ENUM_DEFINE(qxFIXMessageTypeEnum)
QX_ENUM_DEFINE(qxExchangeStateEnum)
QX_ENUM_DEFINE(qxFIXMessageSectionEnum)
QX_ENUM_DEFINE(qxFIXConnectionStateEnum)
QX_ENUM_DEFINE(qxCTICodeEnum)
QX_ENUM_DEFINE(qxFIXProductIDMethodEnum)
QX_ENUM_DEFINE_VIRTUALS(qxTradingCapacityEnum)
QX_ENUM_DEFINE_VIRTUALS(qxClientIDQualifierEnum)
QX_ENUM_DEFINE_VIRTUALS(qxExecutionDecisionQualifierEnum)
QX_ENUM_DEFINE_VIRTUALS(qxInvestmentDecisionQualifierEnum)
QX_ENUM_DEFINE_VIRTUALS(qxMultiLegReportingTypeEnum)

namespace {

// The header-inline classes repeat their bounds as numbers; they must be the
// bounds the tables give.
constexpr bool HasBounds(std::string_view name, uint32_t minValue, uint32_t maxValue) {
  // Used only inside the static_asserts below, so a bound mismatch fails at compile time and never
  // reaches run time.
  const qxEnumTable::ClassInfo& info = qxEnumTable::Find(name);
  return info.minValue == minValue && info.maxValue == maxValue;
}
static_assert(HasBounds("qxTradingCapacityEnum", 14400, 14404));
static_assert(HasBounds("qxClientIDQualifierEnum", 14500, 14503));
static_assert(HasBounds("qxExecutionDecisionQualifierEnum", 14600, 14603));
static_assert(HasBounds("qxInvestmentDecisionQualifierEnum", 14700, 14703));
static_assert(HasBounds("qxMultiLegReportingTypeEnum", 14800, 14804));

// FIX tag 442 (MultiLegReportingType) values. Constant data, so the
// conversions work even when called from another file's initialiser.
constexpr qxEnumValueTable::Entry<std::string_view> kFIXMultiLegReportingTypes[] = {
    {QX_MULTI_LEG_REPORTING_TYPE_SINGLE, "1"},
    {QX_MULTI_LEG_REPORTING_TYPE_INDIVIDUAL_LEG, "2"},
    {QX_MULTI_LEG_REPORTING_TYPE_MULTI_LEG, "3"},
};

constexpr uint32_t kOrderRelatedFIXMessages[] = {
    QX_FIX_MESSAGE_NEW_ORDER_SINGLE,
    QX_FIX_MESSAGE_ORDER_CANCEL_REQUEST,
    QX_FIX_MESSAGE_ORDER_CANCEL_REPLACE_REQUEST,
    QX_FIX_MESSAGE_ORDER_STATUS_REQUEST,
    QX_FIX_MESSAGE_ORDER_CANCEL_REJECT,
    QX_FIX_MESSAGE_ORDER_EXECUTION_REPORT,
};

constexpr qxEnumValueTable::Entry<const char*> kMIFIDTradingCapacityCodes[] = {
    {QX_TRADING_CAPACITY_DEALING_ON_OWN_ACCOUNT, "DEAL"},
    {QX_TRADING_CAPACITY_MATCHED_PRINCIPAL, "MTCH"},
    {QX_TRADING_CAPACITY_ANY_OTHER_CAPACITY, "AOTC"},
};

}  // namespace

bool qxFIXMessageTypeEnum::IsOrderRelated() const {
  // The answer is membership in the constant list above, so a new order message counts only once
  // it is added there.
  return qxEnumValueTable::Contains(kOrderRelatedFIXMessages, _value);
}

bool qxCTICodeEnum::operator<(const qxCTICodeEnum& other) const { return _value < other._value; }

std::string qxTradingCapacityEnum::GetMIFIDCode() const {
  // The "" default covers every value without a row, so a new trading capacity yields empty text
  // until it gets a code in the table.
  return qxEnumValueTable::Find(kMIFIDTradingCapacityCodes, _value, "");
}

qxErrorEnum qxMultiLegReportingTypeEnum::GetAsFIXMultiLegReportingType(std::string& fixValue) const {
  // An empty view is the not-found marker, so no table entry may map to empty text.
  const std::string_view text = qxEnumValueTable::Find(kFIXMultiLegReportingTypes, _value, std::string_view());
  if (text.empty()) {
    fixValue.clear();
    return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  }
  fixValue = text;
  return qxErrorEnum();
}

qxErrorEnum qxMultiLegReportingTypeEnum::SetFromFIXMultiLegReportingType(const std::string& fixValue) {
  for (const auto& entry : kFIXMultiLegReportingTypes) {
    // This is a whole-string comparison against each view, so " 1" or "01" match nothing.
    if (fixValue == entry.datum) {
      _Set(entry.value);
      return qxErrorEnum();
    }
  }
  // A failed parse overwrites any earlier value.
  _value = UNDEFINED_VALUE;
  return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
}
