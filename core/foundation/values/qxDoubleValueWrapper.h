// qxDoubleValueWrapper: a double that reserves 2^52 - 1 for NULL and 2^52 - 2
// for NO_CHANGE, at the size of the double. Comparisons use an absolute
// tolerance of 1e-8; arithmetic works on the stored double whatever its state.
#pragma once

#include <string>

#include "qxBaseEnums.h"
#include "qxCoreExport.h"
#include "qxErrorEnum.h"
#include "qxValueTypes.h"

class QX_CORE_API qxDoubleValueWrapper {
 public:
  static constexpr double NULL_VALUE = 4503599627370495.0;       // 2^52 - 1
  static constexpr double NO_CHANGE_VALUE = 4503599627370494.0;  // 2^52 - 2
  static constexpr double TOLERANCE = 1e-8;

  constexpr qxDoubleValueWrapper() : _value(NULL_VALUE) {}
  explicit qxDoubleValueWrapper(qxNullInitalizer) : _value(NULL_VALUE) {}
  explicit qxDoubleValueWrapper(qxNoChangeInitalizer) : _value(NO_CHANGE_VALUE) {}
  constexpr qxDoubleValueWrapper(double value) : _value(value) {}
  qxDoubleValueWrapper(const qxDoubleValueWrapper& other) = default;
  qxDoubleValueWrapper& operator=(const qxDoubleValueWrapper& other) = default;
  qxDoubleValueWrapper& operator=(double value) {
    _value = value;
    return *this;
  }

  static qxDoubleValueWrapper GetNullInstance() { return qxDoubleValueWrapper(qxNullInit); }
  static qxDoubleValueWrapper GetNoChangeInstance() { return qxDoubleValueWrapper(qxNoChangeInit); }

  void SetNull() { _value = NULL_VALUE; }
  void SetNoChange() { _value = NO_CHANGE_VALUE; }
  // Exact comparisons with the reserved numbers.
  bool IsNull() const { return _value == NULL_VALUE; }
  bool IsNoChange() const { return _value == NO_CHANGE_VALUE; }
  bool IsValid() const { return !IsNull() && !IsNoChange(); }
  qxValueStatusEnum GetStatus() const {
    if (IsNoChange()) return qxValueStatusEnum(QX_VALUE_STATUS_NOCHANGE);
    if (IsNull()) return qxValueStatusEnum(QX_VALUE_STATUS_NULL);
    return qxValueStatusEnum(QX_VALUE_STATUS_VALID);
  }

  // The stored double whatever the state.
  double GetValue() const { return _value; }
  operator double() const { return _value; }

  bool operator==(double d) const { return _value - d < TOLERANCE && d - _value < TOLERANCE; }
  bool operator!=(double d) const { return !(*this == d); }
  bool operator<(double d) const { return d - _value >= TOLERANCE; }
  bool operator>(double d) const { return _value - d >= TOLERANCE; }
  bool operator<=(double d) const { return _value - d < TOLERANCE; }
  bool operator>=(double d) const { return d - _value < TOLERANCE; }

  double operator+(double d) const { return _value + d; }
  double operator-(double d) const { return _value - d; }
  double operator*(double d) const { return _value * d; }
  double operator/(double d) const { return _value / d; }
  qxDoubleValueWrapper& operator+=(double d) {
    _value += d;
    return *this;
  }
  qxDoubleValueWrapper& operator-=(double d) {
    _value -= d;
    return *this;
  }
  qxDoubleValueWrapper& operator*=(double d) {
    _value *= d;
    return *this;
  }
  qxDoubleValueWrapper& operator/=(double d) {
    _value /= d;
    return *this;
  }

  // Empty for NULL and NO_CHANGE, else the double with at most 9 places, no
  // trailing fraction zeros and no point for whole numbers.
  std::string GetAsString() const;
  // "NULL", "NO_CHANGE" or the text of GetAsString.
  std::string GetAsLogString() const;
  // Optional '-', digits with at most one '.', at least one digit. Returns 0,
  // or QX_ERR_INVALID_PARAMETER with the wrapper NULL.
  [[nodiscard]] qxErrorEnum SetFromString(const std::string& text);

  // One special argument gives the other; two give b; values within the
  // tolerance give a; otherwise the larger (smaller) one. They do not use the
  // object they are called on.
  qxDoubleValueWrapper GetMax(const qxDoubleValueWrapper& a, const qxDoubleValueWrapper& b) const {
    if (!a.IsValid()) return b;
    if (!b.IsValid()) return a;
    if (a._value - b._value < TOLERANCE && b._value - a._value < TOLERANCE) return a;
    return a._value > b._value ? a : b;
  }
  qxDoubleValueWrapper GetMin(const qxDoubleValueWrapper& a, const qxDoubleValueWrapper& b) const {
    if (!a.IsValid()) return b;
    if (!b.IsValid()) return a;
    if (a._value - b._value < TOLERANCE && b._value - a._value < TOLERANCE) return a;
    return a._value < b._value ? a : b;
  }

 private:
  double _value;
};
