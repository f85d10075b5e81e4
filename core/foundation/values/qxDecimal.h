// qxDecimal: the fixed-point number of every price, amount and rate: a signed
// 64-bit mantissa scaled by a count of decimal places, with the VALID, NULL and
// NO_CHANGE states. Equal place counts add and compare exactly on the
// mantissas; mixed place counts go through doubles and back.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "qxBaseEnums.h"
#include "qxCoreExport.h"
#include "qxCurrencyEnums.h"
#include "qxErrorEnum.h"
#include "qxValueTypes.h"

template <typename Writer>
class qxOStream;
class qxSimpleAsciiStringWriter;
class qxPriceManipulator;

// 10 to the power of places, as an unsigned 64-bit number (wraps beyond 19).
QX_CORE_API uint64_t GetPowerOfTen(unsigned char places);

class QX_CORE_API qxDecimal {
 public:
  // The mantissa pair that stands for NULL and NO_CHANGE in the encoded form.
  static constexpr int64_t ENCODED_NULL = INT64_MAX;
  static constexpr int64_t ENCODED_NO_CHANGE = INT64_MAX - 1;
  // Most places the text rule and the encoded form accept: 10^18 still fits
  // the mantissa.
  static constexpr unsigned char MAX_DECIMAL_PLACES = 18;
  // Characters GetAsString (char*, ...) may write, the terminating NUL included.
  static constexpr unsigned int STRING_BUFFER_SIZE = 22;

  constexpr qxDecimal() : _value(0), _decimalPlaces(0), _status(QX_VALUE_STATUS_VALID) {}
  // The integer shown with that many places (5 with 2 places is 5.00); NULL
  // when the mantissa would not fit.
  qxDecimal(int64_t integer, unsigned char places);
  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  qxDecimal(T integer, unsigned char places) : qxDecimal(static_cast<int64_t>(integer), places) {}
  qxDecimal(double value, unsigned char places) : qxDecimal() { _SetFromDouble(value, places); }
  // numerator / denominator in double, then the double rule.
  qxDecimal(int64_t numerator, int64_t denominator, unsigned char places);
  // The text rule; a refused text gives NULL.
  qxDecimal(const std::string& text, char separator);
  explicit qxDecimal(qxNullInitalizer) : _value(0), _decimalPlaces(0), _status(QX_VALUE_STATUS_NULL) {}
  explicit qxDecimal(qxNoChangeInitalizer) : _value(0), _decimalPlaces(0), _status(QX_VALUE_STATUS_NOCHANGE) {}
  // The status always; mantissa and places only from a VALID source.
  constexpr qxDecimal(const qxDecimal& other)
      : _value(other.IsValid() ? other._value : 0),
        _decimalPlaces(other.IsValid() ? other._decimalPlaces : 0),
        _status(other._status) {}
  qxDecimal& operator=(const qxDecimal& other) {
    const bool valid = other.IsValid();
    _value = valid ? other._value : 0;
    _decimalPlaces = valid ? other._decimalPlaces : 0;
    _status = other._status;
    return *this;
  }

  // Both numbers as they are (500 with 2 places is 5.00).
  // Constant-initialised where a constant is needed before any code runs.
  static constexpr qxDecimal ConstructFromValueAndDecimalPlaces(int64_t mantissa, unsigned char places) {
    return qxDecimal(_Raw{}, mantissa, places);
  }
  static qxDecimal GetNullDecimal() { return qxDecimal(qxNullInit); }
  static qxDecimal GetNoChangeDecimal() { return qxDecimal(qxNoChangeInit); }

  void SetNull() { _SetState(QX_VALUE_STATUS_NULL); }
  void SetNoChange() { _SetState(QX_VALUE_STATUS_NOCHANGE); }
  const qxValueStatusEnum& GetStatus() const { return _status; }
  constexpr bool IsValid() const { return _status == QX_VALUE_STATUS_VALID; }
  bool IsNull() const { return _status == QX_VALUE_STATUS_NULL; }
  bool IsNoChange() const { return _status == QX_VALUE_STATUS_NOCHANGE; }

  // The mantissa and places; 0 when not valid.
  int64_t GetValue() const { return IsValid() ? _value : 0; }
  unsigned char GetDecimalPlaces() const { return IsValid() ? _decimalPlaces : 0; }
  // mantissa / 10^places truncated toward zero (-1.75 gives -1).
  int64_t GetIntegerPart() const;
  // The fraction digits without sign (-1.75 gives 75; 1.05 gives 5).
  uint64_t GetFractionalPart() const;
  bool IsPositive() const { return IsValid() && _value > 0; }
  bool IsNegative() const { return IsValid() && _value < 0; }
  bool IsZero() const { return IsValid() && _value == 0; }

  // Encoded form: a valid decimal is its mantissa and places; NULL is
  // (INT64_MAX, 0), NO_CHANGE (INT64_MAX - 1, 0).
  void GetAsEncodedValues(int64_t& mantissa, unsigned char& places) const;
  // The two reserved mantissas give NULL and NO_CHANGE whatever the places;
  // more than 18 places gives NULL; anything else is stored as a valid decimal.
  void SetFromEncodedValues(const int64_t& mantissa, const unsigned char& places);

  // mantissa / 10^places; 0.0 when not valid.
  double GetAsDouble() const { return _GetAsDouble(); }
  // The double rule: halves go toward plus infinity. A non-finite double, a
  // result outside the mantissa's range or more than 18 places gives NULL.
  void SetFromDouble(const double& value, unsigned char places) { _SetFromDouble(value, places); }

  // Drops trailing zero digits down to the minimum place count.
  void Normalise(const unsigned char& minimum);
  // To more places: the mantissa is scaled up (NULL when it would not fit). To
  // fewer: digits are cut (keepDigits false) or only trailing zeros dropped
  // (keepDigits true, so the places may stay above the request).
  void SetDecimalPlaces(const unsigned char& places, bool keepDigits);
  void InvertSign() {
    if (IsValid()) _value = _Negate(_value);
  }
  // Negates this decimal in place and returns it: the operand changes.
  qxDecimal& operator-() {
    InvertSign();
    return *this;
  }
  void Abs() {
    if (IsValid() && _value < 0) _value = _Negate(_value);
  }
  static qxDecimal Abs(const qxDecimal& value) {
    qxDecimal d(value);
    d.Abs();
    return d;
  }

  // A non-valid operand leaves the left operand as it was. Equal places and
  // products without places are exact (NULL when the mantissa would not fit);
  // the rest goes through doubles with the larger place count. Division by a
  // zero decimal gives NULL.
  qxDecimal operator+(const qxDecimal& other) const {
    qxDecimal d(*this);
    d += other;
    return d;
  }
  qxDecimal operator-(const qxDecimal& other) const {
    qxDecimal d(*this);
    d -= other;
    return d;
  }
  qxDecimal operator*(const qxDecimal& other) const {
    qxDecimal d(*this);
    d *= other;
    return d;
  }
  qxDecimal operator/(const qxDecimal& other) const {
    qxDecimal d(*this);
    d /= other;
    return d;
  }
  qxDecimal& operator+=(const qxDecimal& other) {
    if (!IsValid() || !other.IsValid()) return *this;
    if (_decimalPlaces == other._decimalPlaces) {
      if (__builtin_add_overflow(_value, other._value, &_value)) SetNull();
    } else {
      _SetFromDouble(_GetAsDouble() + other._GetAsDouble(), _LargerPlaces(other));
    }
    return *this;
  }
  qxDecimal& operator-=(const qxDecimal& other) {
    if (!IsValid() || !other.IsValid()) return *this;
    if (_decimalPlaces == other._decimalPlaces) {
      if (__builtin_sub_overflow(_value, other._value, &_value)) SetNull();
    } else {
      _SetFromDouble(_GetAsDouble() - other._GetAsDouble(), _LargerPlaces(other));
    }
    return *this;
  }
  qxDecimal& operator*=(const qxDecimal& other);
  qxDecimal& operator/=(const qxDecimal& other);

  // NULL equals only NULL, NO_CHANGE only NO_CHANGE. Mixed places compare as
  // doubles within DBL_EPSILON. Order: NULL, NO_CHANGE, then valid values.
  bool operator==(const qxDecimal& other) const {
    if (!IsValid() || !other.IsValid()) return _status == other._status;
    if (_decimalPlaces == other._decimalPlaces) return _value == other._value;
    return _EqualAsDoubles(other);
  }
  bool operator!=(const qxDecimal& other) const { return !(*this == other); }
  bool operator<(const qxDecimal& other) const {
    if (!IsValid()) return other.IsValid() || _status.GetValue() < other._status.GetValue();
    if (!other.IsValid()) return false;
    if (_decimalPlaces == other._decimalPlaces) return _value < other._value;
    return _LessAsDoubles(other);
  }
  bool operator<=(const qxDecimal& other) const { return *this == other || *this < other; }
  bool operator>(const qxDecimal& other) const { return !(*this == other) && !(*this < other); }
  bool operator>=(const qxDecimal& other) const { return !(*this < other); }

  // Equal values give the first argument; one non-valid argument gives the
  // other; two non-valid arguments give the second.
  static qxDecimal GetMin(const qxDecimal& a, const qxDecimal& b);
  static qxDecimal GetMax(const qxDecimal& a, const qxDecimal& b);

  // Rounds in place to a multiple of the increment counted from zero; the
  // result has the increment's places. DOWN moves toward minus infinity, UP
  // toward plus infinity; NEAREST sends an exact half away from zero,
  // MODIFIED_NEAREST toward zero. Nothing changes unless both are valid and
  // the increment is not zero.
  void Round(const qxDecimal& increment, const qxRoundingMethodEnum& method);
  // Rounds to the tick grid of a price; defined with the price manipulator.
  void Round(const qxPriceManipulator& manipulator, const qxRoundingMethodEnum& method);

  // The text rule: optional '-' or '+', digits with at most one separator, at
  // least one digit, at most 18 places and a mantissa that fits. Returns 0, or
  // QX_ERR_INVALID_PARAMETER with the decimal unchanged.
  [[nodiscard]] qxErrorEnum SetFromString(const std::string& text, char separator = '.') {
    return _SetFromString(text.c_str(), separator);
  }
  [[nodiscard]] qxErrorEnum SetFromString(const char* text, char separator = '.') {
    return _SetFromString(text, separator);
  }

  // The value text with the stored places (at most 12 fraction digits, cut);
  // empty when not valid.
  std::string GetAsString(char separator = '.') const;
  void GetAsString(std::string& text, char separator = '.') const;
  void AppendAsString(std::string& text, char separator = '.') const;
  // Writes the text and a NUL into buffer, which holds STRING_BUFFER_SIZE
  // characters. Returns the text's length.
  unsigned int GetAsString(char* buffer, char separator = '.') const {
    return _GetAsString(buffer, separator, _decimalPlaces);
  }
  // At most maxPlaces fraction digits (cut, not rounded).
  std::string GetAsTrimmedString(const unsigned char& maxPlaces, char separator = '.') const;

  // "NULL", "NO_CHANGE" or the value text.
  std::string GetAsLogString(char separator = '.') const;
  void GetAsLogString(std::string& text, char separator = '.') const;
  void AppendAsLogString(std::string& text, char separator = '.') const;
  unsigned int GetAsLogString(char* buffer, char separator = '.') const;
  std::string GetAsTrimmedLogString(const unsigned char& maxPlaces, char separator = '.') const;

  // Appends the value text with all stored places; nothing when not valid.
  void Write(qxOStream<qxSimpleAsciiStringWriter>& stream, char separator = '.') const;

 private:
  // The price code works on the mantissa and the double rules directly.
  friend class qxPriceManipulator;
  friend class qxPriceConverter;
  friend class qxPriceConverterHelper;
  friend class qxDecimalPriceConverter;
  friend class qxFractionPriceConverter;
  friend class qxModifiedFractionPriceConverter;
  friend class qxFractionWholeTickPriceConverter;
  friend class qxFractionHalfTickPriceConverter;
  friend class qxFractionQuarterTickPriceConverter;
  friend class qxFractionModifiedQuarterTickPriceConverter;
  friend class qxVolumeConverter;
  friend class qxVolumeConverterHelper;

  struct _Raw {};
  constexpr qxDecimal(_Raw, int64_t mantissa, unsigned char places)
      : _value(mantissa), _decimalPlaces(places), _status(QX_VALUE_STATUS_VALID) {}

  void _SetState(qxEnumValue status) {
    _value = 0;
    _decimalPlaces = 0;
    _status = qxValueStatusEnum(status);
  }
  unsigned char _LargerPlaces(const qxDecimal& other) const {
    return _decimalPlaces > other._decimalPlaces ? _decimalPlaces : other._decimalPlaces;
  }
  // Two's complement negation without overflow trouble at INT64_MIN.
  static int64_t _Negate(int64_t v) { return static_cast<int64_t>(0u - static_cast<uint64_t>(v)); }
  bool _EqualAsDoubles(const qxDecimal& other) const;
  bool _LessAsDoubles(const qxDecimal& other) const;

  qxErrorEnum _SetFromString(const char* text, char separator);
  void _SetFromDouble(const double& value, unsigned char places);
  double _GetAsDouble() const;
  // Writes at most STRING_BUFFER_SIZE characters with the NUL; returns the length.
  unsigned int _GetAsString(char* buffer, char separator, const unsigned char& maxPlaces) const;

  int64_t _value;
  unsigned char _decimalPlaces;
  qxValueStatusEnum _status;
};

// Zero and one with 0 places; constants, so tables built while the library
// loads can copy them whatever the order of the load-time objects.
inline constexpr qxDecimal QX_DECIMAL_ZERO = qxDecimal::ConstructFromValueAndDecimalPlaces(0, 0);
inline constexpr qxDecimal QX_DECIMAL_ONE = qxDecimal::ConstructFromValueAndDecimalPlaces(1, 0);
