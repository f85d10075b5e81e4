/*
 * Implements the extra conversions of the instrument and calendar enumerations. These cover
 * product-type codes, call and put characters, volatility-strategy and naming-method membership,
 * product identifier field numbers, and month texts and numbers. Each lookup reads a constexpr
 * table in the anonymous namespace. Months map to values by a fixed offset from kMonthBase. A
 * compile-time check over the enumeration rows keeps the registered month tokens and the
 * three-letter texts in step.
 */
#include "qxInstrumentEnums.h"

#include <string_view>

#include "qxEnumTable.h"
#include "qxEnumValueTable.h"

using qxEnumValueTable::Contains;
using qxEnumValueTable::Entry;
using qxEnumValueTable::Find;

QX_ENUM_DEFINE(qxProductStatusEnum)
QX_ENUM_DEFINE(qxStrategyTypeEnum)
QX_ENUM_DEFINE(qxProductCategoryEnum)
QX_ENUM_DEFINE(qxSettlementTypeEnum)
QX_ENUM_DEFINE(qxProductIDFieldEnum)
QX_ENUM_DEFINE(qxProductTypeEnum)
QX_ENUM_DEFINE(qxExchangeProductLevelEnum)
QX_ENUM_DEFINE(qxMonthEnum)
QX_ENUM_DEFINE(qxCallPutEnum)
QX_ENUM_DEFINE(qxOptionExerciseTypeEnum)
QX_ENUM_DEFINE(qxOptionPremiumEnum)
QX_ENUM_DEFINE(qxTreasuryTypeEnum)
QX_ENUM_DEFINE(qxBondFrequencyEnum)
QX_ENUM_DEFINE(qxBondDayConventionEnum)
QX_ENUM_DEFINE(qxYieldCalculationTypeEnum)
QX_ENUM_DEFINE(qxBondCompoundingTypeEnum)
QX_ENUM_DEFINE(qxPointValueCalculationMethodEnum)
QX_ENUM_DEFINE(qxWarrantTypeEnum)
QX_ENUM_DEFINE(qxProductSearchTypeEnum)
QX_ENUM_DEFINE(qxTestProductCategoryEnum)
QX_ENUM_DEFINE(qxProductNamingMethodEnum)
QX_ENUM_DEFINE(qxSeriesNamingMethodEnum)

namespace {

// Code lengths differ: forwards and NDFs use three letters and the rest use one. Lookups compare
// the whole text, so "FW" or "f" find nothing.
constexpr Entry<std::string_view> kProductTypeCodes[] = {
    {QX_PRODUCT_TYPE_WARRANT, "W"},  {QX_PRODUCT_TYPE_FORWARD, "FWD"}, {QX_PRODUCT_TYPE_NDF, "NDF"},
    {QX_PRODUCT_TYPE_EQUITY, "E"},   {QX_PRODUCT_TYPE_FUTURE, "F"},    {QX_PRODUCT_TYPE_OPTION, "O"},
    {QX_PRODUCT_TYPE_STRATEGY, "S"}, {QX_PRODUCT_TYPE_CURRENCY, "C"},  {QX_PRODUCT_TYPE_BOND, "B"},
};

constexpr uint32_t kVolStrategies[] = {
    QX_STRATEGY_TYPE_VOL,    QX_STRATEGY_TYPE_VSPR,  QX_STRATEGY_TYPE_VSTD,   QX_STRATEGY_TYPE_VSTG,
    QX_STRATEGY_TYPE_VCSvP,  QX_STRATEGY_TYPE_VPSvC, QX_STRATEGY_TYPE_VLAD,   QX_STRATEGY_TYPE_VCMB,
    QX_STRATEGY_TYPE_VTSPR,  QX_STRATEGY_TYPE_V2x1,  QX_STRATEGY_TYPE_VDTSPR, QX_STRATEGY_TYPE_VFLY,
    QX_STRATEGY_TYPE_VICND,  QX_STRATEGY_TYPE_VCND,  QX_STRATEGY_TYPE_VIFLY,  QX_STRATEGY_TYPE_VTSTD,
    QX_STRATEGY_TYPE_VDTSTD, QX_STRATEGY_TYPE_VGUTS,
};

constexpr Entry<char> kCallPutCharacterCodes[] = {{QX_CALL_PUT_CALL, 'C'}, {QX_CALL_PUT_PUT, 'P'}};

constexpr uint32_t kNamingMethodsNeedingDefinition[] = {
    QX_PRODUCT_NAMING_METHOD_EXCHANGE,
    QX_PRODUCT_NAMING_METHOD_BLOOMBERG_CODE,
    QX_PRODUCT_NAMING_METHOD_ALIAS,
};

// Months are numbered from this base: JANUARY is 221, DECEMBER 232.
constexpr uint32_t kMonthBase = 220;

constexpr std::string_view kMonthTexts[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Each three-letter text is the start of its month's token, so the text a
// month prints and the text it parses from agree.
constexpr bool MonthTextsMatchTokens() {
  // Counting the rows means a missing or extra month row also fails the assertion, not just a
  // wrong text.
  std::size_t months = 0;
  for (const qxEnumTable::Row& row : qxEnumTable::kRows) {
    if (row.className != "qxMonthEnum") continue;
    // The range test comes first so the index below stays inside kMonthTexts: value 221 gives
    // index 0 and 232 gives index 11.
    if (row.value <= kMonthBase || row.value > kMonthBase + 12) return false;
    if (row.token.substr(0, 3) != kMonthTexts[row.value - kMonthBase - 1]) return false;
    ++months;
  }
  return months == 12;
}
static_assert(MonthTextsMatchTokens(), "a three-letter month text does not begin its month's token");

}  // namespace

// Product types.

bool qxProductTypeEnum::operator<(const qxProductTypeEnum& other) const { return _value < other._value; }

std::string qxProductTypeEnum::GetAsCode() const {
  // The view is copied into a new string; for example, FUTURE gives "F".
  return std::string(Find(kProductTypeCodes, _value, std::string_view("*")));
}

qxErrorEnum qxProductTypeEnum::SetFromCode(const std::string& code) {
  // The lookup runs before any store, so _Set is reached only with a value found in the table.
  const qxEnumValue value = GetValueFromCode(code);
  if (value == UNDEFINED_VALUE) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  _Set(value);
  return qxErrorEnum();
}

qxEnumValue qxProductTypeEnum::GetValueFromCode(const std::string& code) {
  // The cast only converts the table's uint32_t result. A not-found result equals UNDEFINED_VALUE,
  // which the callers test.
  return static_cast<qxEnumValue>(qxEnumValueTable::FindValue(kProductTypeCodes, std::string_view(code)));
}

// Only the first character is read, so identifiers that begin with "A" (no
// one-character code) stay UNDEFINED.
qxEnumValue qxProductTypeEnum::GetValueFromID(const std::string& productID) {
  // A one-character identifier such as "F" is rejected even though "F" alone is a valid code.
  if (productID.size() < 2) return UNDEFINED_VALUE;
  // For example, "ESPX" takes "E" and gives EQUITY.
  return GetValueFromCode(productID.substr(0, 1));
}

bool qxProductIDFieldEnum::GetFieldAsU32(uint32_t& fieldNumber) const {
  if (_value == UNDEFINED_VALUE) return false;
  // PRODUCT_TYPE itself gives field 0.
  fieldNumber = _value - static_cast<uint32_t>(QX_PRODUCT_ID_FIELD_PRODUCT_TYPE);
  return true;
}

// Strategies, options and naming.

bool qxStrategyTypeEnum::operator<(const qxStrategyTypeEnum& other) const { return _value < other._value; }

bool qxStrategyTypeEnum::IsVolStrategy() const { return Contains(kVolStrategies, _value); }

qxErrorEnum qxCallPutEnum::SetFromSingleCharacterCode(char code) {
  // Unlike the position-type character setter, an unknown character here leaves the stored value
  // as it was.
  const uint32_t value = qxEnumValueTable::FindValue(kCallPutCharacterCodes, code);
  if (value == UNDEFINED_VALUE) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  _Set(value);
  return qxErrorEnum();
}

char qxCallPutEnum::GetAsSingleCharacterCode() const { return Find(kCallPutCharacterCodes, _value, '*'); }

bool qxProductNamingMethodEnum::operator<(const qxProductNamingMethodEnum& other) const {
  return _value < other._value;
}

bool qxProductNamingMethodEnum::RequiresProductDefinition() const {
  return Contains(kNamingMethodsNeedingDefinition, _value);
}

bool qxSeriesNamingMethodEnum::operator<(const qxSeriesNamingMethodEnum& other) const { return _value < other._value; }

bool qxProductSearchTypeEnum::operator<(const qxProductSearchTypeEnum& other) const { return _value < other._value; }

// Months.

void qxMonthEnum::SetFrom3DigitString(const std::string& text) {
  // Keys compare by case-sensitive std::string equality, so "jan" sets UNDEFINED.
  const auto& map = GetThreeDigitNameMap();
  auto it = map.find(text);
  // The map holds 1 to 12, so adding kMonthBase gives 221 to 232. A miss still goes through _Set
  // and replaces the old value with UNDEFINED.
  _Set(it != map.end() ? kMonthBase + it->second : static_cast<uint32_t>(UNDEFINED_VALUE));
}

// The text comes from the token, not from kMonthTexts. The static_assert above keeps the two equal
// for the twelve real months.
std::string qxMonthEnum::GetAs3DigitString() const { return GetShortDescription().substr(0, 3); }

bool qxMonthEnum::SetFromMonthNumber(uint32_t monthNumber) {
  if (monthNumber < 1 || monthNumber > 12) return false;
  // For example, 3 stores 223.
  _Set(kMonthBase + monthNumber);
  return true;
}

uint32_t qxMonthEnum::GetAsMonthNumber() const { return _value - kMonthBase; }

const std::map<std::string, uint32_t>& qxMonthEnum::GetThreeDigitNameMap() { return _GetThreeDigitNameMap(); }

// Filled when first reached rather than after the month rows are registered,
// so a lookup from any initialiser sees all twelve entries; never destroyed,
// so one from a destructor finds it too.
std::map<std::string, uint32_t>& qxMonthEnum::_GetThreeDigitNameMap() {
  // The static local is initialised once, on the first call; C++11 makes that initialisation
  // thread-safe.
  static auto* map = [] {
    auto* texts = new std::map<std::string, uint32_t>();
    // Keys come from kMonthTexts and numbers are index + 1, so "MAR" maps to 3.
    for (uint32_t month = 1; month <= 12; ++month) texts->emplace(std::string(kMonthTexts[month - 1]), month);
    return texts;
  }();
  return *map;
}
