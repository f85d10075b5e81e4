/*
 * Converts between text and values. SetFromString overloads parse text into numbers, flags and the
 * qx value types, returning QX_ERR_INVALID_PARAMETER for rejected input, while GetAsString and
 * AppendAsString format values back. Integers are parsed by one shared digit accumulator and
 * written by filling a buffer backwards and reversing it with ReverseChars. Doubles are parsed
 * through std::from_chars and written by FormatDouble with a fixed number of places. The qx types
 * delegate to their own members, and the text utilities cover trimming, case change, replacement,
 * padding and comparison.
 */
#include "qxStringHelper.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "qxDate.h"
#include "qxDateTime.h"
#include "qxDecimal.h"
#include "qxMoney.h"
#include "qxTime.h"

namespace {

// The blanks trimmed by LeftTrim and GetLeftTrimmed; IsBlank tests the same four on the right
// side.
const char* const BLANKS = " \t\n\r";

qxErrorEnum Rejected() { return qxErrorEnum(QX_ERR_INVALID_PARAMETER); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Accumulates the digits of text[from..end) (stopping at a NUL) in the
// unsigned type U, wrapping without a range test. False on any other character.
template <typename U>
bool AccumulateDigits(const char* text, size_t from, size_t end, U& result) {
  // An empty range succeeds with 0, so the callers reject empty text before calling.
  U value = 0;
  for (size_t i = from; i < end && text[i] != '\0'; ++i) {
    const char c = text[i];
    if (!IsDigit(c)) return false;
    value = static_cast<U>(value * 10u + static_cast<U>(c - '0'));
  }
  result = value;
  return true;
}

template <typename U>
qxErrorEnum ParseUnsigned(const std::string& text, U& target) {
  // Empty text and a leading '-' are rejected, and a '+' fails the digit test. A NUL ends the
  // number early, so "12" followed by a NUL and "x" gives 12.
  if (text.empty() || text[0] == '-') return Rejected();
  U value = 0;
  if (!AccumulateDigits(text.data(), 0, text.size(), value)) return Rejected();
  target = value;
  return qxErrorEnum();
}

// S is the signed target, U the unsigned type of the same width.
template <typename S, typename U>
qxErrorEnum ParseSigned(const std::string& text, S& target) {
  if (text.empty()) return Rejected();
  size_t i = 0;
  const bool negative = text[0] == '-';
  if (negative) ++i;
  // A lone "-", or a '-' followed by a NUL, has no digits and is rejected.
  if (i >= text.size() || text[i] == '\0') return Rejected();
  U value = 0;
  if (!AccumulateDigits(text.data(), i, text.size(), value)) return Rejected();
  // The magnitude is negated in the unsigned type and converted back: "-2147483648" gives the
  // magnitude 2147483648, which, negated and cast to int, is the int's minimum, with no signed
  // overflow along the way.
  if (negative) value = static_cast<U>(U(0) - value);
  target = static_cast<S>(value);
  return qxErrorEnum();
}

// Digits least significant first, then the sign, then one reversal.
template <typename U>
uint32_t FormatUnsignedDigits(U magnitude, bool negative, char* buffer) {
  // The do-while writes one '0' for a zero magnitude. For 120 with negative set, the buffer holds
  // "021-" before the reversal gives "-120"; it needs room for the digits, the sign and a NUL.
  char* p = buffer;
  do {
    *p++ = static_cast<char>('0' + static_cast<int>(magnitude % 10u));
    magnitude = static_cast<U>(magnitude / 10u);
  } while (magnitude != 0);
  if (negative) *p++ = '-';
  *p = '\0';
  qxStringHelper::ReverseChars(buffer, p - 1);
  return static_cast<uint32_t>(p - buffer);
}

// Indexed by the number of places, which is why FormatDouble clamps places to 0..9.
const uint32_t POWERS_OF_TEN[10] = {1u, 10u, 100u, 1000u, 10000u, 100000u, 1000000u, 10000000u, 100000000u,
                                    1000000000u};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The C library's case functions take only unsigned char values (or EOF).
int ToUpperByte(char c) { return std::toupper(static_cast<unsigned char>(c)); }
int ToLowerByte(char c) { return std::tolower(static_cast<unsigned char>(c)); }

}  // namespace

// ---- Parsers ----------------------------------------------------------------

qxErrorEnum qxStringHelper::SetFromString(const std::string& text, unsigned int& value) {
  return ParseUnsigned(text, value);
}

qxErrorEnum qxStringHelper::SetFromString(const std::string& text, unsigned short& value) {
  return ParseUnsigned(text, value);
}

qxErrorEnum qxStringHelper::SetFromString(const std::string& text, uint64_t& value) {
  return ParseUnsigned(text, value);
}

qxErrorEnum qxStringHelper::SetFromString(const std::string& text, int& value) {
  // Each signed target is paired with the unsigned type of its width, so the negation in
  // ParseSigned wraps within that width.
  return ParseSigned<int, uint32_t>(text, value);
}

qxErrorEnum qxStringHelper::SetFromString(const std::string& text, short& value) {
  return ParseSigned<short, uint16_t>(text, value);
}

qxErrorEnum qxStringHelper::SetFromString(const std::string& text, int64_t& value) {
  return ParseSigned<int64_t, uint64_t>(text, value);
}

// Unlike the std::string parsers, this one does not stop at a NUL: a NUL fails the digit test and
// the text is rejected.
qxErrorEnum qxStringHelper::SetFromStringView(std::string_view text, unsigned int& value) {
  if (text.empty() || text[0] == '-') return Rejected();
  unsigned int result = 0;
  for (char c : text) {
    if (!IsDigit(c)) return Rejected();
    result = result * 10u + static_cast<unsigned int>(c - '0');
  }
  value = result;
  return qxErrorEnum();
}

qxErrorEnum qxStringHelper::SetFromString(const std::string& text, bool& value) {
  // Only the exact upper-case words are accepted. value is set to false before the second test, so
  // a rejected text still clears it.
  if (text == "TRUE") {
    value = true;
    return qxErrorEnum();
  }
  value = false;
  if (text == "FALSE") return qxErrorEnum();
  return Rejected();
}

qxErrorEnum qxStringHelper::SetFromString(const std::string& text, double& value, char separator) {
  if (text.empty()) return Rejected();
  size_t i = 0;
  const bool negative = text[0] == '-';
  if (negative) ++i;
  // The text in the C form ('.' as the point), read by one correctly rounded
  // conversion: summing digit by digit drifts once the digits pass a
  // double's precision, so that "67515148698.00000000" read as another
  // number and a price written and read back moved off its value.
  std::string plain;
  plain.reserve(text.size() + 1);
  if (negative) plain.push_back('-');
  bool separatorSeen = false;
  bool digitSeen = false;
  bool wholeNonZero = false;
  // Any character other than a digit or the separator rejects the text, including '+', spaces and
  // an exponent. With ',' as the separator, "1,5" becomes "1.5".
  for (; i < text.size() && text[i] != '\0'; ++i) {
    const char c = text[i];
    // The separator is tested first, so a digit passed as separator acts as one.
    if (c == separator) {
      // A second separator rejects the text, so "1.2.3" fails with '.' as the separator.
      if (separatorSeen) return Rejected();
      separatorSeen = true;
      plain.push_back('.');
    } else if (IsDigit(c)) {
      digitSeen = true;
      // Records whether a non-zero digit stands before the separator; this chooses the direction
      // of an out-of-range result below.
      if (!separatorSeen && c != '0') wholeNonZero = true;
      plain.push_back(c);
    } else {
      return Rejected();
    }
  }
  // Text made only of a sign and a separator, such as "-.", holds no digit and is rejected before
  // the conversion.
  if (!digitSeen) return Rejected();
  double result = 0.0;
  const std::from_chars_result read = std::from_chars(plain.data(), plain.data() + plain.size(), result);
  // from_chars leaves result unchanged when the value is out of range, so it is set here. A whole
  // part of several hundred digits gives HUGE_VAL, while "0." followed by hundreds of zeros and a
  // 1 gives 0.0, each with the text's sign.
  if (read.ec == std::errc::result_out_of_range) {
    // Beyond the doubles: too large is infinite, too small is zero.
    result = wholeNonZero ? HUGE_VAL : 0.0;
    if (negative) result = -result;
  }
  value = result;
  return qxErrorEnum();
}

qxErrorEnum qxStringHelper::SetFromString(const std::string& text, qxEnum& value) {
  // The qxEnum decides from its own short descriptions; text it does not recognise is rejected.
  if (value.SetFromShortDescriptionString(text)) return qxErrorEnum();
  return Rejected();
}

qxErrorEnum qxStringHelper::SetFromString(const std::string& text, std::string& value) {
  value = text;
  return qxErrorEnum();
}

qxErrorEnum qxStringHelper::SetFromString(const std::string& text, qxDecimal& value, char separator) {
  return value.SetFromString(text, separator);
}

qxErrorEnum qxStringHelper::SetFromString(const std::string& text, qxMoney& value, char separator) {
  return value.SetFromString(text, separator);
}

qxErrorEnum qxStringHelper::SetFromString(const std::string& text, qxDate& value) {
  // The text is read as an unsigned number and handed to SetFromISODate; for a rejected text value
  // is left as it was. Whether the number forms a valid date is left to qxDate.
  unsigned int number = 0;
  const qxErrorEnum result = SetFromString(text, number);
  if (result.IsOK()) value.SetFromISODate(number);
  return result;
}

qxErrorEnum qxStringHelper::SetFromString(const std::string& text, qxTime& value) {
  return value.SetFromString(text);
}

// ---- Number-to-text routines --------------------------------------------------

void qxStringHelper::ReverseChars(char* first, char* last) {
  // Swaps inward from both ends, last included; when first equals last, nothing moves.
  while (first < last) {
    const char c = *first;
    *first++ = *last;
    *last-- = c;
  }
}

uint32_t qxStringHelper::FormatInt32(int32_t value, char* buffer) {
  // The magnitude is taken in the unsigned type, so the minimum int32_t yields 2147483648 instead
  // of overflowing.
  const uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  return FormatUnsignedDigits(magnitude, value < 0, buffer);
}

uint32_t qxStringHelper::FormatUInt32(uint32_t value, char* buffer) { return FormatUnsignedDigits(value, false, buffer); }

uint32_t qxStringHelper::FormatInt64(int64_t value, char* buffer) {
  const uint64_t magnitude = value < 0 ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return FormatUnsignedDigits(magnitude, value < 0, buffer);
}

uint32_t qxStringHelper::FormatUInt64(uint64_t value, char* buffer) { return FormatUnsignedDigits(value, false, buffer); }

uint32_t qxStringHelper::FormatDouble(double value, char* buffer, int32_t places) {
  // Places are clamped into the POWERS_OF_TEN range: -3 writes no point, and 12 writes at most
  // nine places.
  if (places < 0) places = 0;
  if (places > 9) places = 9;
  const bool negative = value < 0.0;  // -0.0 is not negative
  const double magnitude = negative ? -value : value;

  // Beyond the 32-bit whole part (and for NaN) the C library writes the
  // exponent form; the positional steps below would not fit.
  if (!(magnitude <= 2147483647.0)) {
    const int written = std::snprintf(buffer, FORMAT_BUFFER_SIZE, "%e", value);
    return written < 0 ? 0u : static_cast<uint32_t>(written);
  }

  const uint32_t scale = POWERS_OF_TEN[places];
  // The cast truncates toward zero; magnitude is at most 2147483647 here, so it fits in int32_t.
  uint32_t whole = static_cast<uint32_t>(static_cast<int32_t>(magnitude));
  const double scaled = (magnitude - static_cast<double>(whole)) * static_cast<double>(scale);
  uint32_t fraction = static_cast<uint32_t>(scaled);
  const double rest = scaled - static_cast<double>(fraction);
  // Above half rounds up; exactly half rounds up only when the kept fraction is odd or zero. For
  // 0.75 with one place, scaled is 7.5 and fraction 7 is odd, so it becomes 8 and the text "0.8".
  // For 0.25, fraction 2 is kept, giving "0.2". An exact half with zero places is left to the
  // places == 0 step below.
  if (rest > 0.5 || (rest == 0.5 && places > 0 && (fraction % 2u == 1u || fraction == 0u))) {
    ++fraction;
    // Carry into the whole part: 0.96 with one place gives fraction 9 and rest 0.6, so 10, which
    // equals the scale. The result is "1" with no point, since the fraction is then 0.
    if (fraction == scale) {
      fraction = 0;
      ++whole;
    }
  }

  // Built backwards: fraction digits, point, whole digits, sign; then reversed.
  char* p = buffer;
  // With no places, scale is 1 and fraction is 0 here. A remainder above half was already carried
  // into whole above, which makes remainder negative. An exact half goes to the even whole, so 2.5
  // gives "2" and 3.5 gives "4".
  if (places == 0) {
    const double remainder = magnitude - static_cast<double>(whole);
    if (remainder > 0.5 || (remainder == 0.5 && whole % 2u == 1u)) ++whole;
  } else if (fraction != 0) {
    // Trailing zeros dropped in steps of 8, 4, 2 and 1: a fraction of nine
    // places ends in at most eight.
    int32_t digits = places;
    // 0.5 with nine places gives fraction 500000000, which passes the step of 8, leaving 5 with
    // one digit and the text "0.5".
    if (fraction % 100000000u == 0u) {
      fraction /= 100000000u;
      digits -= 8;
    }
    if (fraction % 10000u == 0u) {
      fraction /= 10000u;
      digits -= 4;
    }
    if (fraction % 100u == 0u) {
      fraction /= 100u;
      digits -= 2;
    }
    if (fraction % 10u == 0u) {
      fraction /= 10u;
      --digits;
    }
    // Writes exactly digits characters, so leading zeros of the fraction survive: 0.05 with two
    // places gives fraction 5 and digits 2, written as "50" and reversed into "0.05".
    for (int32_t i = 0; i < digits; ++i) {
      *p++ = static_cast<char>('0' + fraction % 10u);
      fraction /= 10u;
    }
    *p++ = '.';
  }
  // The do-while writes "0" when the whole part is zero.
  do {
    *p++ = static_cast<char>('0' + whole % 10u);
    whole /= 10u;
  } while (whole != 0);
  if (negative) *p++ = '-';
  *p = '\0';
  ReverseChars(buffer, p - 1);
  return static_cast<uint32_t>(p - buffer);
}

// ---- Printers -------------------------------------------------------------------

std::string qxStringHelper::GetAsString(bool value) { return value ? "TRUE" : "FALSE"; }

// A char is printed as its number, so 'A' gives "65".
std::string qxStringHelper::GetAsString(char value) { return GetAsString(static_cast<int>(value)); }

std::string qxStringHelper::GetAsString(unsigned char value) { return GetAsString(static_cast<unsigned int>(value)); }

std::string qxStringHelper::GetAsString(short value) { return GetAsString(static_cast<int>(value)); }

std::string qxStringHelper::GetAsString(unsigned short value) { return GetAsString(static_cast<unsigned int>(value)); }

std::string qxStringHelper::GetAsString(int value) {
  char buffer[FORMAT_BUFFER_SIZE];
  return std::string(buffer, FormatInt32(value, buffer));
}

std::string qxStringHelper::GetAsString(unsigned int value) {
  char buffer[FORMAT_BUFFER_SIZE];
  return std::string(buffer, FormatUInt32(value, buffer));
}

std::string qxStringHelper::GetAsString(int64_t value) {
  char buffer[FORMAT_BUFFER_SIZE];
  return std::string(buffer, FormatInt64(value, buffer));
}

std::string qxStringHelper::GetAsString(uint64_t value) {
  char buffer[FORMAT_BUFFER_SIZE];
  return std::string(buffer, FormatUInt64(value, buffer));
}

std::string qxStringHelper::GetAsString(double value) {
  char buffer[FORMAT_BUFFER_SIZE];
  // Nine places, the most FormatDouble writes, with trailing zeros dropped.
  return std::string(buffer, FormatDouble(value, buffer, 9));
}

std::string qxStringHelper::GetAsString(double value, unsigned int places) {
  char buffer[FORMAT_BUFFER_SIZE];
  return std::string(buffer, FormatDouble(value, buffer, static_cast<int32_t>(places)));
}

// The float is widened first, so its binary error shows: 0.1f gives "0.100000001".
std::string qxStringHelper::GetAsString(float value) { return GetAsString(static_cast<double>(value)); }

std::string qxStringHelper::GetAsString(const qxEnum& value) { return value.GetShortDescription(); }

std::string qxStringHelper::GetAsString(const std::string& value) { return value; }

// A qxDecimal is always written with '.' as its point.
std::string qxStringHelper::GetAsString(const qxDecimal& value) { return value.GetAsString('.'); }

std::string qxStringHelper::GetAsString(const qxDate& value) { return value.GetAsString(); }

std::string qxStringHelper::GetAsString(const qxTime& value) { return value.GetAsString(); }

std::string qxStringHelper::GetAsString(const qxDateTime& value) { return value.GetAsString(); }

void qxStringHelper::AppendAsString(std::string& text, bool value) { text.append(value ? "TRUE" : "FALSE"); }

void qxStringHelper::AppendAsString(std::string& text, char value) { AppendAsString(text, static_cast<int>(value)); }

void qxStringHelper::AppendAsString(std::string& text, unsigned char value) {
  AppendAsString(text, static_cast<unsigned int>(value));
}

void qxStringHelper::AppendAsString(std::string& text, short value) { AppendAsString(text, static_cast<int>(value)); }

void qxStringHelper::AppendAsString(std::string& text, unsigned short value) {
  AppendAsString(text, static_cast<unsigned int>(value));
}

void qxStringHelper::AppendAsString(std::string& text, int value) {
  char buffer[FORMAT_BUFFER_SIZE];
  text.append(buffer, FormatInt32(value, buffer));
}

void qxStringHelper::AppendAsString(std::string& text, unsigned int value) {
  char buffer[FORMAT_BUFFER_SIZE];
  text.append(buffer, FormatUInt32(value, buffer));
}

void qxStringHelper::AppendAsString(std::string& text, int64_t value) {
  char buffer[FORMAT_BUFFER_SIZE];
  text.append(buffer, FormatInt64(value, buffer));
}

void qxStringHelper::AppendAsString(std::string& text, uint64_t value) {
  char buffer[FORMAT_BUFFER_SIZE];
  text.append(buffer, FormatUInt64(value, buffer));
}

void qxStringHelper::AppendAsString(std::string& text, double value) {
  char buffer[FORMAT_BUFFER_SIZE];
  text.append(buffer, FormatDouble(value, buffer, 9));
}

void qxStringHelper::AppendAsString(std::string& text, double value, unsigned int places) {
  char buffer[FORMAT_BUFFER_SIZE];
  text.append(buffer, FormatDouble(value, buffer, static_cast<int32_t>(places)));
}

void qxStringHelper::AppendAsString(std::string& text, float value) {
  AppendAsString(text, static_cast<double>(value));
}

void qxStringHelper::AppendAsString(std::string& text, const qxEnum& value) {
  text.append(value.GetShortDescription());
}

void qxStringHelper::AppendAsString(std::string& text, const std::string& value) { text.append(value); }

void qxStringHelper::AppendAsString(std::string& text, const qxDecimal& value) { value.AppendAsString(text, '.'); }

void qxStringHelper::AppendAsString(std::string& text, const qxDate& value) { value.AppendAsString(text); }

void qxStringHelper::AppendAsString(std::string& text, const qxTime& value) { text.append(value.GetAsString()); }

void qxStringHelper::AppendAsString(std::string& text, const qxDateTime& value) { value.AppendAsString(text); }

// A null pointer appends nothing.
void qxStringHelper::AppendAsString(std::string& text, const char* value) {
  if (value != nullptr) text.append(value);
}

// ---- Text utilities -------------------------------------------------------------

void qxStringHelper::LeftTrim(std::string& text) {
  const size_t first = text.find_first_not_of(BLANKS);
  // Text made only of blanks becomes empty.
  if (first == std::string::npos) {
    text.clear();
  } else if (first > 0) {
    text.erase(0, first);
  }
}

void qxStringHelper::RightTrim(std::string& text) {
  size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  text.resize(end);
}

void qxStringHelper::RightTrim(std::string& text, const std::string& characters) {
  // Trims any of the given characters; text made only of them becomes empty.
  const size_t last = text.find_last_not_of(characters);
  text.resize(last == std::string::npos ? 0 : last + 1);
}

std::string qxStringHelper::GetLeftTrimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(BLANKS);
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string qxStringHelper::GetRightTrimmed(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return text.substr(0, end);
}

void qxStringHelper::ToUpper(std::string& text) {
  // The C library changes each byte on its own under the current locale, so multi-byte UTF-8
  // characters are not mapped as units.
  for (char& c : text) c = static_cast<char>(ToUpperByte(c));
}

void qxStringHelper::ToLower(std::string& text) {
  for (char& c : text) c = static_cast<char>(ToLowerByte(c));
}

bool qxStringHelper::IsUppercase(char c) { return c >= 'A' && c <= 'Z'; }

bool qxStringHelper::IsLowercase(char c) { return c >= 'a' && c <= 'z'; }

std::string qxStringHelper::GetUppercaseAndUnderscoreFormatted(const std::string& text) {
  std::string result;
  result.reserve(text.size() + text.size() / 2);
  for (size_t i = 0; i < text.size(); ++i) {
    // An underscore goes before each upper-case letter that follows a lower-case one: "myValueX"
    // gives "MY_VALUE_X", while "HTTPServer" gives "HTTPSERVER" and "v2Id" gives "V2ID".
    if (i > 0 && IsUppercase(text[i]) && IsLowercase(text[i - 1])) result.push_back('_');
    result.push_back(text[i]);
  }
  ToUpper(result);
  return result;
}

void qxStringHelper::Replace(std::string& text, const std::string& find, const std::string& replacement) {
  // An empty find would match at every position, so the text is left unchanged.
  if (find.empty()) return;
  // When find or replacement is the text itself, a copy is searched for or inserted instead,
  // because replacing changes the text they alias.
  if (&find == &text || &replacement == &text) {
    // The text changes as it is replaced in: search and insert what it was.
    const std::string original(text);
    Replace(text, &find == &text ? original : find, &replacement == &text ? original : replacement);
    return;
  }
  size_t position = 0;
  while (position < text.size()) {
    const size_t found = text.find(find, position);
    if (found == std::string::npos) break;
    text.replace(found, find.size(), replacement);
    // Searching resumes after the inserted text, so a replacement that holds find is not replaced
    // again: replacing "a" with "aa" in "aa" gives "aaaa" and ends.
    position = found + replacement.size();
  }
}

void qxStringHelper::Strip(std::string& text, char c) {
  size_t out = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Kept characters are moved forward in place, and the rest is cut off once at the end.
    if (text[i] != c) text[out++] = text[i];
  }
  text.resize(out);
}

void qxStringHelper::PadLeft(std::string& text, const uint32_t width, const char fill) {
  // Text as wide as width or wider is left unchanged.
  if (text.size() < width) text.insert(0, width - text.size(), fill);
}

void qxStringHelper::PadRight(std::string& text, const uint32_t width, const char fill) {
  if (text.size() < width) text.append(width - text.size(), fill);
}

bool qxStringHelper::Compare(const std::string& a, const std::string& b, const qxCaseSensitivityEnum& sensitivity) {
  // Any sensitivity other than the two known ones compares as unequal.
  if (sensitivity == QX_CASE_SENSITIVITY_CASE_SENSITIVE) return a == b;
  if (sensitivity != QX_CASE_SENSITIVITY_CASE_INSENSITIVE) return false;
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Compared byte by byte after upper-casing; texts of different lengths never match.
    if (ToUpperByte(a[i]) != ToUpperByte(b[i])) return false;
  }
  return true;
}

int qxStringHelper::CompareAlphabetically(const std::string& a, const std::string& b,
                                          const qxCaseSensitivityEnum& sensitivity) {
  // Both texts are read as C texts: the comparison ends at the first NUL.
  const char* pa = a.c_str();
  const char* pb = b.c_str();
  if (sensitivity == QX_CASE_SENSITIVITY_CASE_SENSITIVE) {
    for (;; ++pa, ++pb) {
      const unsigned char ca = static_cast<unsigned char>(*pa);
      const unsigned char cb = static_cast<unsigned char>(*pb);
      // Bytes compare as unsigned, so characters above 127 sort after ASCII; the result is -1, 0
      // or 1.
      if (ca != cb) return ca < cb ? -1 : 1;
      if (ca == 0) return 0;
    }
  }
  if (sensitivity == QX_CASE_SENSITIVITY_CASE_INSENSITIVE) {
    for (;; ++pa, ++pb) {
      const int ca = ToLowerByte(*pa);
      const int cb = ToLowerByte(*pb);
      // Returns the difference of the lower-cased bytes, so only its sign carries meaning, unlike
      // the -1 or 1 of the case-sensitive path.
      if (ca != cb || ca == 0) return ca - cb;
    }
  }
  // Any other sensitivity counts the texts as equal.
  return 0;
}
