/*
 * Holds a ratio of two unsigned numbers with a VALID, NULL or NO_CHANGE state, parses and prints
 * it as "lhs:rhs", and compares ratios by state first, then by value.
 */
#include "qxRatio.h"

#include "qxStringHelper.h"
#include "qxValueTypes.h"

void qxRatio::SetValue(const unsigned int& lhs, const unsigned int& rhs) {
  _lhs = lhs;
  _rhs = rhs;
  _status = qxValueStatusEnum(lhs != 0 && rhs != 0 ? QX_VALUE_STATUS_VALID : QX_VALUE_STATUS_NULL);
}

qxErrorEnum qxRatio::SetFromString(const std::string& text) {
  uint32_t numbers[2] = {0, 0};
  unsigned int side = 0;
  bool anyDigit = false;
  bool ok = !text.empty();
  // Each digit builds the side chosen by the ':' seen so far, so "12:5" gives numbers 12 and 5.
  for (const char* p = text.c_str(); ok && *p != '\0'; ++p) {
    if (*p == ':') {
      ok = side == 0;
      side = 1;
    } else if (*p >= '0' && *p <= '9') {
      numbers[side] = numbers[side] * 10u + static_cast<uint32_t>(*p - '0');
      anyDigit = true;
    } else {
      ok = false;
    }
  }
  // Needs exactly one ':' and a non-zero number on each side: "12:" and ":5" fail on a zero
  // number, and "12" fails because side stays 0.
  if (!ok || !anyDigit || side != 1 || numbers[0] == 0 || numbers[1] == 0) {
    SetNull();
    return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  }
  _lhs = numbers[0];
  _rhs = numbers[1];
  _status = qxValueStatusEnum(QX_VALUE_STATUS_VALID);
  return qxErrorEnum();
}

std::string qxRatio::GetAsString() const {
  if (!IsValid()) return std::string();
  std::string text;
  qxStringHelper::AppendAsString(text, static_cast<unsigned int>(_lhs));
  text += ':';
  qxStringHelper::AppendAsString(text, static_cast<unsigned int>(_rhs));
  return text;
}

std::string qxRatio::GetAsLogString() const {
  if (IsNull()) return std::string(QX_VALUE_NULL_TEXT);
  if (IsNoChange()) return std::string(QX_VALUE_NO_CHANGE_TEXT);
  return GetAsString();
}

bool qxRatio::operator==(const qxRatio& other) const {
  // A special state equals only the same state, whatever numbers it stores, so SetValue(0, 5) and
  // SetValue(0, 7) compare equal.
  if (IsNull() || other.IsNull()) return IsNull() && other.IsNull();
  if (IsNoChange() || other.IsNoChange()) return IsNoChange() && other.IsNoChange();
  return _lhs == other._lhs && _rhs == other._rhs;
}

bool qxRatio::operator<(const qxRatio& other) const {
  if (!IsValid()) return other.IsValid() || _status.GetValue() < other._status.GetValue();
  if (!other.IsValid()) return false;
  if (_rhs == other._rhs) return _lhs < other._lhs;
  // 32-bit products would wrap for large numbers.
  return static_cast<uint64_t>(_lhs) * other._rhs < static_cast<uint64_t>(other._lhs) * _rhs;
}
