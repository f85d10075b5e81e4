#include "qxDoubleValueWrapper.h"

#include <cmath>
#include <cstdio>

namespace {

// The library's fixed-point text of a double (the same rule the string
// helper's double text follows): at most `places` fraction digits (0..9),
// halves to even on the kept digits, trailing zeros dropped, no point for a
// whole number, the "%e" form beyond 2147483647 in magnitude.
std::string FormatDouble(double value, int places) {
  if (places < 0) places = 0;
  if (places > 9) places = 9;
  const bool negative = value < 0.0;
  const double magnitude = std::fabs(value);
  if (!(magnitude <= 2147483647.0)) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof(buffer), "%e", value);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
  }
  uint32_t power = 1;
  for (int i = 0; i < places; ++i) power *= 10;
  int64_t whole = static_cast<int64_t>(magnitude);
  const double scaled = (magnitude - static_cast<double>(whole)) * static_cast<double>(power);
  uint32_t fraction = static_cast<uint32_t>(scaled);
  const double rest = scaled - static_cast<double>(fraction);
  if (rest > 0.5 || (rest == 0.5 && places > 0 && (fraction % 2 == 1 || fraction == 0))) {
    if (++fraction == power) {
      fraction = 0;
      ++whole;
    }
  }
  std::string text;
  if (negative) text.push_back('-');
  if (places == 0) {
    const double excess = magnitude - static_cast<double>(whole);
    if (excess > 0.5 || (excess == 0.5 && whole % 2 == 1)) ++whole;
    text += std::to_string(whole);
    return text;
  }
  text += std::to_string(whole);
  if (fraction == 0) return text;
  int digits = places;
  while (fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  char buffer[16];
  std::snprintf(buffer, sizeof(buffer), ".%0*u", digits, fraction);
  text += buffer;
  return text;
}

// Optional '-', digits with at most one '.', at least one digit; no '+',
// blank or exponent.
bool ParseDouble(const std::string& text, double& value) {
  const char* p = text.c_str();
  if (*p == '\0') return false;
  const bool negative = *p == '-';
  if (negative) ++p;
  double accumulated = 0.0;
  double divisor = 1.0;
  bool inFraction = false;
  bool anyDigit = false;
  for (; *p != '\0'; ++p) {
    if (*p == '.') {
      if (inFraction) return false;
      inFraction = true;
    } else if (*p >= '0' && *p <= '9') {
      accumulated = accumulated * 10.0 + (*p - '0');
      if (inFraction) divisor *= 10.0;
      anyDigit = true;
    } else {
      return false;
    }
  }
  if (!anyDigit) return false;
  value = negative ? -(accumulated / divisor) : accumulated / divisor;
  return true;
}

}  // namespace

std::string qxDoubleValueWrapper::GetAsString() const {
  if (!IsValid()) return std::string();
  return FormatDouble(_value, 9);
}

std::string qxDoubleValueWrapper::GetAsLogString() const {
  if (IsNull()) return std::string(QX_VALUE_NULL_TEXT);
  if (IsNoChange()) return std::string(QX_VALUE_NO_CHANGE_TEXT);
  return GetAsString();
}

qxErrorEnum qxDoubleValueWrapper::SetFromString(const std::string& text) {
  double value = 0.0;
  if (!ParseDouble(text, value)) {
    SetNull();
    return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  }
  _value = value;
  return qxErrorEnum();
}
