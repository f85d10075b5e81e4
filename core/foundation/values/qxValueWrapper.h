// qxValueWrapper: an integer that reserves two of its numbers for the NULL and
// NO_CHANGE states, so IDs, volumes and counts carry a state at the size of
// the number itself. Copied, compared and ordered by the raw value.
#pragma once

#include <charconv>
#include <string>
#include <type_traits>

#include "qxValueTypes.h"

// The reserved numbers may be written in any integer type (-1 and -2 for the
// unsigned instances); they are converted to T here.
template <typename T, auto NullValue, auto NoChangeValue>
class qxValueWrapper {
  static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "qxValueWrapper holds an integer");

 public:
  static constexpr T NULL_VALUE = static_cast<T>(NullValue);
  static constexpr T NO_CHANGE_VALUE = static_cast<T>(NoChangeValue);
  static_assert(NULL_VALUE != NO_CHANGE_VALUE, "the NULL and NO_CHANGE numbers must differ");

  qxValueWrapper() : _value(NULL_VALUE) {}
  // A reserved number becomes the state it stands for.
  qxValueWrapper(T value) : _value(value) {}
  qxValueWrapper& operator=(T value) {
    _value = value;
    return *this;
  }

  bool IsNull() const { return _value == NULL_VALUE; }
  bool IsNoChange() const { return _value == NO_CHANGE_VALUE; }
  bool IsValid() const { return _value != NULL_VALUE && _value != NO_CHANGE_VALUE; }
  void SetNull() { _value = NULL_VALUE; }
  void SetNoChange() { _value = NO_CHANGE_VALUE; }

  // The stored number whatever the state.
  T GetValue() const { return _value; }
  operator T() const { return _value; }

  bool operator==(const qxValueWrapper& other) const { return _value == other._value; }
  bool operator!=(const qxValueWrapper& other) const { return _value != other._value; }
  bool operator<(const qxValueWrapper& other) const { return _value < other._value; }
  // Against a plain number, taken as a T (so -1 is the unsigned NULL).
  template <typename U>
    requires std::is_integral_v<U>
  bool operator==(U value) const {
    return _value == static_cast<T>(value);
  }
  template <typename U>
    requires std::is_integral_v<U>
  bool operator!=(U value) const {
    return _value != static_cast<T>(value);
  }
  template <typename U>
    requires std::is_integral_v<U>
  bool operator<(U value) const {
    return _value < static_cast<T>(value);
  }

  // "NULL", "NO_CHANGE" or the number in decimal digits.
  std::string GetAsLogString() const {
    if (IsNull()) return std::string(QX_VALUE_NULL_TEXT);
    if (IsNoChange()) return std::string(QX_VALUE_NO_CHANGE_TEXT);
    char buffer[24];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), _value);
    return std::string(buffer, result.ptr);
  }

 private:
  T _value;
};
