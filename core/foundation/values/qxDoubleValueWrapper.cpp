/*
 * Text forms of the wrapped double: plain text only for valid values, log text naming the two
 * reserved states, and parsing that leaves the wrapper NULL on failure.
 */
#include "qxDoubleValueWrapper.h"

#include "qxStringHelper.h"


std::string qxDoubleValueWrapper::GetAsString() const {
  if (!IsValid()) return std::string();
  return qxStringHelper::GetAsString(_value);
}

std::string qxDoubleValueWrapper::GetAsLogString() const {
  if (IsNull()) return std::string(QX_VALUE_NULL_TEXT);
  if (IsNoChange()) return std::string(QX_VALUE_NO_CHANGE_TEXT);
  return GetAsString();
}

qxErrorEnum qxDoubleValueWrapper::SetFromString(const std::string& text) {
  double value = 0.0;
  // Parses with '.' as the decimal separator.
  if (!qxStringHelper::SetFromString(text, value, '.').IsOK()) {
    SetNull();
    return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  }
  _value = value;
  return qxErrorEnum();
}
