/*
 * Implements the out-of-line parts of the fixed-point decimal: building it from integers,
 * quotients, doubles, text and the encoded pair, printing it, changing its place count,
 * multiplying, dividing, comparing across place counts and rounding to an increment. Every setter
 * ends either by writing mantissa, places and VALID together, or by calling SetNull when the
 * mantissa would not fit. Mixed-place arithmetic and comparison go through _GetAsDouble and
 * _SetFromDouble. Text output goes through _GetAsString, which prints the mantissa's digits
 * backward into a local array and then places the separator.
 */
#include "qxDecimal.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "qxOStream.h"

namespace {

// Unsigned 128-bit integer used by Round, so that a 64-bit magnitude times a power of ten up to
// 10^19 cannot wrap.
__extension__ typedef unsigned __int128 uint128;

constexpr uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000};

// Exact doubles of 10^0 .. 10^22; every power of ten up to 10^22 is a double.
constexpr double kDoublePowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Places beyond the exact table fall back to std::pow, which need not be exact.
double DoublePowerOfTen(unsigned int places) {
  if (places < sizeof(kDoublePowersOfTen) / sizeof(kDoublePowersOfTen[0])) return kDoublePowersOfTen[places];
  return std::pow(10.0, static_cast<double>(places));
}

// The negation is done in unsigned arithmetic, so INT64_MIN gives 2^63 without signed overflow.
uint64_t Magnitude(int64_t v) { return v < 0 ? 0u - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

// Two digits at a time, as the fast integer printers do.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the digits of v so that they end just before end; returns the first.
char* WriteDigitsBackward(uint64_t v, char* end) {
  // Each pass emits two digits from the pair table, where entry n sits at index 2n. For 1234 the
  // first pass writes "34" and leaves 12, which the two-digit branch writes as "12". A 64-bit
  // magnitude has at most 20 digits, so the caller's end must have that much room before it.
  while (v >= 100) {
    const unsigned int pair = static_cast<unsigned int>(v % 100) * 2;
    v /= 100;
    *--end = kDigitPairs[pair + 1];
    *--end = kDigitPairs[pair];
  }
  if (v >= 10) {
    const unsigned int pair = static_cast<unsigned int>(v) * 2;
    *--end = kDigitPairs[pair + 1];
    *--end = kDigitPairs[pair];
  } else {
    *--end = static_cast<char>('0' + v);
  }
  return end;
}

// Caps the printed fraction so that the text fits STRING_BUFFER_SIZE. With 12 places and a
// 19-digit mantissa, the sign, 7 integer digits, the separator, 12 fraction digits and the NUL
// make 22.
constexpr unsigned char kMaxShownPlaces = 12;

qxErrorEnum InvalidParameter() { return qxErrorEnum(QX_ERR_INVALID_PARAMETER); }

}  // namespace

// Up to 5 places comes from the table; beyond that it multiplies 10^6 by ten once per extra place:
// 8 places runs i = 6 and 7, giving 10^8.
uint64_t GetPowerOfTen(unsigned char places) {
  if (places <= 5) return kPowersOfTen[places];
  uint64_t power = 1000000;
  for (unsigned int i = 6; i < places; ++i) power *= 10;
  return power;
}

// Zero returns before any check, so it keeps whatever place count was asked. Otherwise 5 with 2
// places becomes mantissa 500, and an overflowing product makes the decimal NULL.
qxDecimal::qxDecimal(int64_t integer, unsigned char places) : qxDecimal() {
  _decimalPlaces = places;
  if (integer == 0) return;
  if (places > MAX_DECIMAL_PLACES ||
      __builtin_mul_overflow(integer, static_cast<int64_t>(GetPowerOfTen(places)), &_value)) {
    SetNull();
  }
}

qxDecimal::qxDecimal(int64_t numerator, int64_t denominator, unsigned char places) : qxDecimal() {
  // A zero denominator gives an infinite or NaN double, which the double rule turns into NULL. 1 /
  // 3 with 4 places scales the fraction to 3333.33, which rounds to mantissa 3333.
  _SetFromDouble(static_cast<double>(numerator) / static_cast<double>(denominator), places);
}

qxDecimal::qxDecimal(const std::string& text, char separator) : qxDecimal() {
  // The default VALID zero is replaced by NULL on failure, because the text rule itself leaves the
  // decimal unchanged.
  if (!_SetFromString(text.c_str(), separator).IsOK()) SetNull();
}

int64_t qxDecimal::GetIntegerPart() const {
  const int64_t value = GetValue();
  const unsigned char places = GetDecimalPlaces();
  // |mantissa| < 10^19, so beyond 18 places the integer part is 0.
  if (places > MAX_DECIMAL_PLACES) return 0;
  // Integer division truncates toward zero: mantissa -175 with 2 places gives -1.
  return value / static_cast<int64_t>(GetPowerOfTen(places));
}

uint64_t qxDecimal::GetFractionalPart() const {
  const unsigned char places = GetDecimalPlaces();
  const uint64_t magnitude = Magnitude(GetValue());
  if (places > MAX_DECIMAL_PLACES) return magnitude;
  // The magnitude is taken before the remainder, so the sign never reaches the fraction: -175
  // gives 75 and 105 gives 5.
  return magnitude % GetPowerOfTen(places);
}

void qxDecimal::GetAsEncodedValues(int64_t& mantissa, unsigned char& places) const {
  if (IsNull()) {
    mantissa = ENCODED_NULL;
    places = 0;
  } else if (IsNoChange()) {
    mantissa = ENCODED_NO_CHANGE;
    places = 0;
  } else {
    mantissa = _value;
    places = _decimalPlaces;
  }
}

void qxDecimal::SetFromEncodedValues(const int64_t& mantissa, const unsigned char& places) {
  // The place test is joined with the NULL test, so even the NO_CHANGE mantissa with more than 18
  // places decodes as NULL.
  if (mantissa == ENCODED_NULL || places > MAX_DECIMAL_PLACES) {
    SetNull();
  } else if (mantissa == ENCODED_NO_CHANGE) {
    SetNoChange();
  } else {
    _value = mantissa;
    _decimalPlaces = places;
    _status = qxValueStatusEnum(QX_VALUE_STATUS_VALID);
  }
}

double qxDecimal::_GetAsDouble() const {
  if (!IsValid()) return 0.0;
  // The power comes from the exact table for up to 22 places, so the only rounding is in the
  // division itself.
  return static_cast<double>(_value) / DoublePowerOfTen(_decimalPlaces);
}

void qxDecimal::_SetFromDouble(const double& value, unsigned char places) {
  // Only doubles whose whole part fits the mantissa; NaN fails both tests.
  if (!(value > -9223372036854775808.0 && value < 9223372036854775808.0) || places > MAX_DECIMAL_PLACES) {
    SetNull();
    return;
  }
  const int64_t whole = static_cast<int64_t>(value);
  // The cast truncates toward zero, so the fraction keeps the sign of value. Multiplying it by
  // 10^places leaves the digits beyond the place count below the decimal point of scaled; the
  // index is in range because places is at most 18.
  const double scaled = (value - static_cast<double>(whole)) * kDoublePowersOfTen[places];
  const double floored = std::floor(scaled);
  // Halves go toward plus infinity: -1.25 with 1 place gives -1.2.
  const double rounded = scaled - floored >= 0.5 ? std::ceil(scaled) : floored;
  int64_t mantissa = 0;
  // Both steps are checked, so a double such as 1e17 with 2 places gives NULL instead of a wrapped
  // mantissa.
  if (__builtin_mul_overflow(whole, static_cast<int64_t>(GetPowerOfTen(places)), &mantissa) ||
      __builtin_add_overflow(mantissa, static_cast<int64_t>(rounded), &mantissa)) {
    SetNull();
    return;
  }
  _value = mantissa;
  _decimalPlaces = places;
  _status = qxValueStatusEnum(QX_VALUE_STATUS_VALID);
}

qxErrorEnum qxDecimal::_SetFromString(const char* text, char separator) {
  if (text == nullptr) return InvalidParameter();
  const char* p = text;
  bool negative = false;
  if (*p == '-') {
    negative = true;
    ++p;
  } else if (*p == '+') {
    ++p;
  }
  // The negative limit is one more than INT64_MAX, so "-9223372036854775808" is accepted while
  // "9223372036854775808" is refused.
  const uint64_t limit = static_cast<uint64_t>(INT64_MAX) + (negative ? 1u : 0u);
  uint64_t mantissa = 0;
  unsigned int places = 0;
  bool inFraction = false;
  bool anyDigit = false;
  for (; *p != '\0'; ++p) {
    const char c = *p;
    if (c == separator) {
      if (inFraction) return InvalidParameter();
      inFraction = true;
      continue;
    }
    // Characters below '0' wrap to large unsigned values, so the single test against 9 refuses
    // every non-digit.
    const unsigned int digit = static_cast<unsigned int>(static_cast<unsigned char>(c)) - '0';
    if (digit > 9) return InvalidParameter();
    // The mantissa must fit: a wrapped value would be a different number. A
    // negative one may reach INT64_MIN, whose text every valid value can print.
    if (mantissa > (limit - digit) / 10) return InvalidParameter();
    mantissa = mantissa * 10 + digit;
    anyDigit = true;
    // Only digits after the separator count as places: "5." gives 5 with 0 places, ".5" gives 0.5,
    // and a 19th fraction digit refuses the text.
    if (inFraction && ++places > MAX_DECIMAL_PLACES) return InvalidParameter();
  }
  // An empty text, or a sign or separator alone, has no digit and is refused. No field is written
  // before this point, so a refused text leaves the decimal as it was.
  if (!anyDigit) return InvalidParameter();
  // The negation is done in unsigned arithmetic so that a mantissa of 2^63 becomes INT64_MIN.
  _value = negative ? static_cast<int64_t>(0u - mantissa) : static_cast<int64_t>(mantissa);
  _decimalPlaces = static_cast<unsigned char>(places);
  _status = qxValueStatusEnum(QX_VALUE_STATUS_VALID);
  return qxErrorEnum();
}

unsigned int qxDecimal::_GetAsString(char* buffer, char separator, const unsigned char& maxPlaces) const {
  if (!IsValid()) {
    buffer[0] = '\0';
    return 0;
  }
  char digits[20];
  char* const end = digits + sizeof(digits);
  const char* first = WriteDigitsBackward(Magnitude(_value), end);
  const unsigned int count = static_cast<unsigned int>(end - first);
  const unsigned int places = _decimalPlaces;

  char* out = buffer;
  if (_value < 0) *out++ = '-';
  // For mantissa 105 with 2 places, count is 3, so "1" is copied and the fraction reads indexes 1
  // and 2, giving "1.05". For 5 with 3 places the integer is "0" and the fraction reads indexes
  // -2, -1 and 0, giving "0.005".
  if (count > places) {
    const unsigned int integerDigits = count - places;
    std::memcpy(out, first, integerDigits);
    out += integerDigits;
  } else {
    *out++ = '0';
  }
  // The shown fraction is the smallest of maxPlaces, 12 and the stored places, and extra digits
  // are cut, not rounded.
  const unsigned int limit = maxPlaces < kMaxShownPlaces ? maxPlaces : kMaxShownPlaces;
  const unsigned int shown = places < limit ? places : limit;
  if (shown > 0) {
    *out++ = separator;
    // The fraction is the last `places` digits, zero-filled on the left.
    for (unsigned int k = 0; k < shown; ++k) {
      const int64_t index = static_cast<int64_t>(count) - static_cast<int64_t>(places) + static_cast<int64_t>(k);
      *out++ = index >= 0 ? first[index] : '0';
    }
  }
  *out = '\0';
  return static_cast<unsigned int>(out - buffer);
}

std::string qxDecimal::GetAsString(char separator) const {
  char buffer[STRING_BUFFER_SIZE];
  // Each text form prints into a local STRING_BUFFER_SIZE array through _GetAsString and then
  // copies exactly the returned length.
  const unsigned int length = _GetAsString(buffer, separator, _decimalPlaces);
  return std::string(buffer, length);
}

void qxDecimal::GetAsString(std::string& text, char separator) const {
  char buffer[STRING_BUFFER_SIZE];
  const unsigned int length = _GetAsString(buffer, separator, _decimalPlaces);
  text.assign(buffer, length);
}

void qxDecimal::AppendAsString(std::string& text, char separator) const {
  char buffer[STRING_BUFFER_SIZE];
  const unsigned int length = _GetAsString(buffer, separator, _decimalPlaces);
  text.append(buffer, length);
}

std::string qxDecimal::GetAsTrimmedString(const unsigned char& maxPlaces, char separator) const {
  char buffer[STRING_BUFFER_SIZE];
  // maxPlaces only trims: 1.23456 with 2 gives "1.23", and a value with fewer places is never
  // padded.
  const unsigned int length = _GetAsString(buffer, separator, maxPlaces);
  return std::string(buffer, length);
}

std::string qxDecimal::GetAsLogString(char separator) const {
  if (IsNull()) return std::string(QX_VALUE_NULL_TEXT);
  if (IsNoChange()) return std::string(QX_VALUE_NO_CHANGE_TEXT);
  return GetAsString(separator);
}

void qxDecimal::GetAsLogString(std::string& text, char separator) const {
  text.clear();
  AppendAsLogString(text, separator);
}

void qxDecimal::AppendAsLogString(std::string& text, char separator) const {
  if (IsNull()) {
    text.append(QX_VALUE_NULL_TEXT);
  } else if (IsNoChange()) {
    text.append(QX_VALUE_NO_CHANGE_TEXT);
  } else {
    AppendAsString(text, separator);
  }
}

unsigned int qxDecimal::GetAsLogString(char* buffer, char separator) const {
  // An empty view marks a valid decimal. Otherwise the state text is copied with its own NUL, so
  // buffer must also hold that text.
  const std::string_view state = IsNull() ? QX_VALUE_NULL_TEXT : IsNoChange() ? QX_VALUE_NO_CHANGE_TEXT : std::string_view();
  if (state.empty()) return _GetAsString(buffer, separator, _decimalPlaces);
  std::memcpy(buffer, state.data(), state.size());
  buffer[state.size()] = '\0';
  return static_cast<unsigned int>(state.size());
}

std::string qxDecimal::GetAsTrimmedLogString(const unsigned char& maxPlaces, char separator) const {
  if (IsNull()) return std::string(QX_VALUE_NULL_TEXT);
  if (IsNoChange()) return std::string(QX_VALUE_NO_CHANGE_TEXT);
  return GetAsTrimmedString(maxPlaces, separator);
}

void qxDecimal::Write(qxOStream<qxSimpleAsciiStringWriter>& stream, char separator) const {
  if (!IsValid()) return;
  const long long integerPart = GetIntegerPart();
  const long long fraction = static_cast<long long>(GetFractionalPart());
  // The integer part of a value between -1 and 0 is 0, which prints without a sign, so the minus
  // is written first.
  if (integerPart == 0 && _value < 0) stream.Write("-", 1);
  // Each piece goes through its own 64-character buffer; a piece that does
  // not fit is dropped.
  char buffer[64];
  int length = std::snprintf(buffer, sizeof(buffer), "%lli", integerPart);
  if (length > 0 && static_cast<size_t>(length) < sizeof(buffer)) stream.Write(buffer, static_cast<size_t>(length));
  if (_decimalPlaces > 0) {
    // The fraction is zero-padded to the stored place count: 105 with 2 places prints "1" then
    // ".05". This path is not capped at 12 places.
    length = std::snprintf(buffer, sizeof(buffer), "%c%0*lld", separator, static_cast<int>(_decimalPlaces), fraction);
    if (length > 0 && static_cast<size_t>(length) < sizeof(buffer)) stream.Write(buffer, static_cast<size_t>(length));
  }
}

void qxDecimal::Normalise(const unsigned char& minimum) {
  // 1200 with 3 places and minimum 1 becomes 120 with 2, then 12 with 1, and stops at the minimum.
  // A zero value drops straight down to the minimum.
  while (_decimalPlaces > minimum && _value % 10 == 0) {
    _value /= 10;
    --_decimalPlaces;
  }
}

void qxDecimal::SetDecimalPlaces(const unsigned char& places, bool keepDigits) {
  if (places > _decimalPlaces) {
    int64_t value = _value;
    for (unsigned int i = _decimalPlaces; i < places; ++i) {
      // Scaling works on a copy, so on overflow the decimal becomes NULL without keeping a
      // half-scaled mantissa.
      if (__builtin_mul_overflow(value, int64_t{10}, &value)) {
        SetNull();
        return;
      }
    }
    _value = value;
    _decimalPlaces = places;
  } else if (!keepDigits) {
    // Each division truncates toward zero: 1259 with 3 places cut to 1 place gives 12, that is
    // 1.2. The loop stops early once the mantissa reaches 0.
    for (unsigned int i = places; i < _decimalPlaces && _value != 0; ++i) _value /= 10;
    _decimalPlaces = places;
  } else {
    Normalise(places);
  }
}

qxDecimal& qxDecimal::operator*=(const qxDecimal& other) {
  if (!IsValid() || !other.IsValid()) return *this;
  if (_decimalPlaces == 0 && other._decimalPlaces == 0) {
    if (__builtin_mul_overflow(_value, other._value, &_value)) SetNull();
  } else {
    // 1.5 times 2.25 goes through 3.375 in double and comes back with 2 places as 3.38, since the
    // half rounds up.
    _SetFromDouble(_GetAsDouble() * other._GetAsDouble(), _LargerPlaces(other));
  }
  return *this;
}

qxDecimal& qxDecimal::operator/=(const qxDecimal& other) {
  if (!IsValid() || !other.IsValid()) return *this;
  if (other._value == 0) {
    SetNull();
    return *this;
  }
  // Division always goes through doubles, even without places: 7 / 2 with 0 places gives 3.5,
  // which the double rule rounds to 4.
  _SetFromDouble(_GetAsDouble() / other._GetAsDouble(), _LargerPlaces(other));
  return *this;
}

bool qxDecimal::_EqualAsDoubles(const qxDecimal& other) const {
  // The tolerance is absolute, so large values closer than one ulp apart compare equal, while
  // small values are told apart.
  return std::fabs(_GetAsDouble() - other._GetAsDouble()) <= DBL_EPSILON;
}

bool qxDecimal::_LessAsDoubles(const qxDecimal& other) const {
  const double left = _GetAsDouble();
  const double right = other._GetAsDouble();
  // A gap within the tolerance counts as not less, so _EqualAsDoubles and this test never both
  // hold.
  return std::fabs(left - right) > DBL_EPSILON && left < right;
}

qxDecimal qxDecimal::GetMin(const qxDecimal& a, const qxDecimal& b) {
  // b is returned only when both are valid and a is strictly greater. Otherwise a valid a wins,
  // and two non-valid arguments give b.
  if (a.IsValid() && b.IsValid() && !(a == b) && !(a < b)) return b;
  return a.IsValid() ? a : b;
}

qxDecimal qxDecimal::GetMax(const qxDecimal& a, const qxDecimal& b) {
  if (!a.IsValid()) return b;
  if (!b.IsValid()) return a;
  // Equal values make a < b false, so a is returned.
  return a < b ? b : a;
}

void qxDecimal::Round(const qxDecimal& increment, const qxRoundingMethodEnum& method) {
  // Any of these conditions leaves the value and its places untouched.
  if (!IsValid() || !increment.IsValid() || increment._value == 0) return;
  // Beyond 18 places the common scale below would not fit 128 bits.
  if (_decimalPlaces > MAX_DECIMAL_PLACES || increment._decimalPlaces > MAX_DECIMAL_PLACES) return;

  // Work on magnitudes; for a negative value DOWN and UP swap so that DOWN
  // still moves toward minus infinity in the signed result.
  const bool negative = _value < 0;
  uint32_t how = method.GetValue();
  if (negative && how == QX_ROUNDING_METHOD_DOWN) {
    how = QX_ROUNDING_METHOD_UP;
  } else if (negative && how == QX_ROUNDING_METHOD_UP) {
    how = QX_ROUNDING_METHOD_DOWN;
  }

  // Everything at one common scale, one place finer than the increment so
  // that half an increment is a whole number: whole steps, remainder and
  // half are then exact integers.
  const unsigned int incrementPlaces = increment._decimalPlaces;
  // For 1.237 rounded to 0.05, the scale is max(3, 2 + 1) = 3. step is 5 times 10 = 50, x is 1237,
  // steps is 24, the remainder is 37 and half is 25.
  const unsigned int scale = _decimalPlaces > incrementPlaces + 1 ? _decimalPlaces : incrementPlaces + 1;
  const uint128 step = static_cast<uint128>(Magnitude(increment._value)) *
                                 GetPowerOfTen(static_cast<unsigned char>(scale - incrementPlaces));
  const uint128 x = static_cast<uint128>(Magnitude(_value)) *
                              GetPowerOfTen(static_cast<unsigned char>(scale - _decimalPlaces));
  const uint128 steps = x / step;  // floor(|value| / increment)
  const uint128 remainder = x - steps * step;
  // The extra place gives step a trailing zero, so half is exact: without it the increment 5 would
  // halve to 2.
  const uint128 half = step / 2;

  bool up = false;
  if (how == QX_ROUNDING_METHOD_DOWN) {
    up = false;
  } else if (how == QX_ROUNDING_METHOD_UP) {
    // UP moves only when something is left over, so an exact multiple stays where it is.
    up = remainder != 0;
  } else if (remainder < half) {
    up = false;
  } else {
    up = !(how == QX_ROUNDING_METHOD_MODIFIED_NEAREST && remainder == half);
  }

  // The step count is multiplied by the increment's own mantissa, not by step, so the result is in
  // the increment's places: 25 times 5 gives 125 with 2 places, that is 1.25. The same rule limits
  // both signs to INT64_MAX.
  const uint128 result = (steps + (up ? 1 : 0)) * Magnitude(increment._value);
  if (result > static_cast<uint128>(INT64_MAX)) {
    SetNull();
    return;
  }
  const int64_t mantissa = static_cast<int64_t>(result);
  // The sign is restored here: -1.237 rounded DOWN is rounded UP in magnitude to 1.25 and comes
  // back as -1.25.
  _value = negative ? -mantissa : mantissa;
  _decimalPlaces = static_cast<unsigned char>(incrementPlaces);
}
