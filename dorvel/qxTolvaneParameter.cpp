/*
 * Builds typed Tolvane parameters and converts their values to and from the one-line text of user
 * strings. CreateInstance maps a parameter type code to a new object of its concrete class. The
 * qxTolvaneParameterText overloads give each value type its parse and print rule. Integer text is
 * checked twice: first by the shared string helper, then digit by digit against the type's range,
 * because the helper wraps on overflow. The explicit instantiations at the end compile the
 * parameter template for each type code with its value type.
 */
#include "qxTolvaneParameter.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "qxLog.h"
#include "qxStringHelper.h"

namespace {

const char* const SOURCE = "qxTolvaneParameter";

// Date and time text: year, month and day digits, then hours, minutes and seconds separated by
// colons.
const char* const DATE_TIME_FORMAT = "%Y%m%d:%H:%M:%S";

// Whether the digits of a text the core parser accepted (stopping, as it
// does, at a NUL) stay within limit; the core parser wraps silently, which
// would turn an order volume of 4294967296 into 0.
bool DigitsWithin(const std::string& text, uint64_t limit) {
  // Checking after each digit keeps value at most ten times limit plus nine, so the uint64_t never
  // overflows.
  uint64_t value = 0;
  for (size_t i = (!text.empty() && text[0] == '-') ? 1u : 0u; i < text.size() && text[i] != '\0'; ++i) {
    value = value * 10u + static_cast<uint64_t>(text[i] - '0');
    if (value > limit) return false;
  }
  return true;
}

}  // namespace

// Returns a new object the caller must delete. An unknown type code is logged at error level and
// gives null.
qxTolvaneParameter* qxTolvaneParameter::CreateInstance(const qxTolvaneParameterTypeEnum& parameterType) {
  switch (parameterType.GetValue()) {
    case QX_TOLVANE_PARAMETER_TYPE_PRICE:
      return new qxTolvanePriceParameter();
    case QX_TOLVANE_PARAMETER_TYPE_VOLUME:
      return new qxTolvaneVolumeParameter();
    case QX_TOLVANE_PARAMETER_TYPE_ORDER_ID:
      return new qxTolvaneOrderIDParameter();
    case QX_TOLVANE_PARAMETER_TYPE_STRING:
      return new qxTolvaneStringParameter();
    case QX_TOLVANE_PARAMETER_TYPE_DECIMAL:
      return new qxTolvaneDecimalParameter();
    case QX_TOLVANE_PARAMETER_TYPE_DOUBLE:
      return new qxTolvaneDoubleParameter();
    case QX_TOLVANE_PARAMETER_TYPE_INT32:
      return new qxTolvaneInt32Parameter();
    case QX_TOLVANE_PARAMETER_TYPE_BOOL:
      return new qxTolvaneBoolParameter();
    case QX_TOLVANE_PARAMETER_TYPE_PRODUCT_ID:
      return new qxTolvaneProductIDParameter();
    case QX_TOLVANE_PARAMETER_TYPE_DATE_TIME:
      return new qxTolvaneDateTimeParameter();
    case QX_TOLVANE_PARAMETER_TYPE_WILDCARDABLE_PRODUCT_ID:
      return new qxTolvaneWildcardableProductIDParameter();
    default:
      break;
  }
  if (qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR))) {
    qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), SOURCE, __LINE__)
        << "Failed to create qxTolvaneParameter instance for parameterType: " << parameterType
        << qxLog::qxLogTerminator();
  }
  return nullptr;
}

// ---- text rules ----

qxErrorEnum qxTolvaneParameterText::SetFromString(const std::string& text, qxDecimal& value) {
  return value.SetFromString(text, '.');
}

qxErrorEnum qxTolvaneParameterText::SetFromString(const std::string& text, UIntWrapper& value) {
  unsigned int number = 0;
  const qxErrorEnum result = qxStringHelper::SetFromString(text, number);
  if (!result.IsOK()) return result;
  // Example: for "4294967296" the running value reaches 429496729, then 4294967296 after the last
  // digit, which exceeds 4294967295. The call returns QX_ERR_INVALID_PARAMETER and leaves value
  // unchanged.
  if (!DigitsWithin(text, UINT32_MAX)) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  value = number;
  return result;
}

qxErrorEnum qxTolvaneParameterText::SetFromString(const std::string& text, std::string& value) {
  // Any text is a valid string value, including the empty one.
  value = text;
  return qxErrorEnum();
}

qxErrorEnum qxTolvaneParameterText::SetFromString(const std::string& text, qxDoubleValueWrapper& value) {
  double number = 0.0;
  const qxErrorEnum result = qxStringHelper::SetFromString(text, number, '.');
  // value is assigned only on success; on failure it keeps what it held.
  if (result.IsOK()) value = number;
  return result;
}

qxErrorEnum qxTolvaneParameterText::SetFromString(const std::string& text, IntWrapper& value) {
  int number = 0;
  const qxErrorEnum result = qxStringHelper::SetFromString(text, number);
  if (!result.IsOK()) return result;
  // -2147483648 is in range; the magnitude limit differs by sign.
  const uint64_t limit = text[0] == '-' ? 2147483648u : 2147483647u;
  // "-2147483648" passes against 2147483648, while "2147483648" fails against 2147483647.
  if (!DigitsWithin(text, limit)) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  value = number;
  return result;
}

qxErrorEnum qxTolvaneParameterText::SetFromString(const std::string& text, qxBoolEnum& value) {
  return qxStringHelper::SetFromString(text, static_cast<qxEnum&>(value));
}

qxErrorEnum qxTolvaneParameterText::SetFromString(const std::string& text, qxDateTime& value) {
  return qxDateTime::SetFromString(text, value);
}

void qxTolvaneParameterText::GetAsString(const qxDecimal& value, std::string& text) { text = value.GetAsString('.'); }

void qxTolvaneParameterText::GetAsString(const UIntWrapper& value, std::string& text) {
  // An invalid value is written as empty text.
  if (!value.IsValid()) {
    text.clear();
    return;
  }
  text = qxStringHelper::GetAsString(value.GetValue());
}

void qxTolvaneParameterText::GetAsString(const std::string& value, std::string& text) { text = value; }

void qxTolvaneParameterText::GetAsString(const qxDoubleValueWrapper& value, std::string& text) {
  const double number = value.GetValue();
  // Both special values of the wrapper print as empty text.
  if (number == qxDoubleValueWrapper::NULL_VALUE || number == qxDoubleValueWrapper::NO_CHANGE_VALUE) {
    text.clear();
    return;
  }
  // Beyond 2147483647 the shared printer writes the exponent form, which the
  // parser refuses and which keeps only seven digits: write the digits out.
  if (std::isfinite(number) && std::fabs(number) > 2147483647.0) {
    char buffer[400];
    // The buffer is large enough for the widest finite double in %.9f, about 309 integer digits
    // plus the nine decimals.
    const int written = std::snprintf(buffer, sizeof(buffer), "%.9f", number);
    text.assign(buffer, written > 0 ? static_cast<size_t>(written) : 0u);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // Example: 3000000000.5 prints "3000000000.500000000" and is trimmed to "3000000000.5".
    // 5000000000.0 loses every zero after the point and then the point itself, giving
    // "5000000000".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return;
  }
  text = qxStringHelper::GetAsString(number);
}

void qxTolvaneParameterText::GetAsString(const IntWrapper& value, std::string& text) {
  // The two largest ints, 2147483646 and 2147483647, are written as empty text.
  if (value.GetValue() > 2147483645) {
    text.clear();
    return;
  }
  text = qxStringHelper::GetAsString(value.GetValue());
}

void qxTolvaneParameterText::GetAsString(const qxBoolEnum& value, std::string& text) {
  text = value.GetShortDescription();
}

void qxTolvaneParameterText::GetAsString(const qxDateTime& value, std::string& text) {
  text = value.GetAsString(DATE_TIME_FORMAT);
}

// Price and decimal both use qxDecimal; volume and order ID both use UIntWrapper. Each pair
// differs only in its type code.
template class qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_PRICE, qxDecimal>;
template class qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_VOLUME, qxTolvaneParameterText::UIntWrapper>;
template class qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_ORDER_ID, qxTolvaneParameterText::UIntWrapper>;
template class qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_STRING, std::string>;
template class qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_DECIMAL, qxDecimal>;
template class qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_DOUBLE, qxDoubleValueWrapper>;
template class qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_INT32, qxTolvaneParameterText::IntWrapper>;
template class qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_BOOL, qxBoolEnum>;
template class qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_PRODUCT_ID, std::string>;
template class qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_DATE_TIME, qxDateTime>;
template class qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_WILDCARDABLE_PRODUCT_ID, std::string>;
