/*
 * Implements each concrete fraction notation. Each converter's GetPriceText turns the stored price
 * into text, and its parse hooks read the characters after the separator for the shared parser of
 * qxFractionPriceConverter or qxModifiedFractionPriceConverter. Text is built in a fixed order.
 * BeginText first clears the text of a price that has none. Then WholeAndRound (one level) or
 * WholeAndSplit (a step plus a sub-step) writes the whole part and the separator, and the notation
 * appends its own digits or map character. Among the hooks, only the one for the last character,
 * or EndParse when an optional third character is absent, adds the fraction to value; the earlier
 * hooks only check a character and fold it into the accumulator.
 */
#include "qxFractionPriceConverters.h"

#include <cmath>

#include "qxStringHelper.h"

namespace {

// The fraction characters of the notations whose last character stands for
// quarters or eighths, indexed by the count of sub-steps.
constexpr char kQuarters0246[] = "0246";
// Index q stands for q quarters of the step. The quarter, 40ths and quarter-32nds converters use
// it both to write text and, through IndexOf, to read it.
constexpr char kQuarters0257[] = "0257";
// ' ' and '+' can never match in IndexOf, which only looks for '0' to '9'. The modified converters
// therefore read their third character with explicit digit tests and use this map only for text.
constexpr char kQuartersModified[] = " 2+6";
// Eight sub-steps written without '4' and '9': index 4 is '5', so "5" means 4/8. Parsing goes
// through IndexOf, so a digit 4 or 9 is refused.
constexpr char kEighthsModified[] = "01235678";
// ' ' and '+' sit at indexes 0 and 4. The Alt converter's ClassifyChar turns them into digits 0
// and 4, so its third character is read as the index itself and this map is used only for text.
constexpr char kEighthsAlt[] = " 123+567";

// Index of a digit in a character map, or -1.
int IndexOf(const char* map, uint16_t digit) {
  // The loop ends at the literal's terminating NUL, so no map length is needed.
  for (int i = 0; map[i] != '\0'; ++i) {
    // A digit above 9 would give a character past '9', which no map holds, so the answer is -1.
    if (map[i] == static_cast<char>('0' + digit)) return i;
  }
  return -1;
}

// Clears the text of a price that has none: NULL, NO_CHANGE, or a magnitude
// whose whole part does not fit the text. Answers whether a text is due.
bool BeginText(const qxDoubleValueWrapper& price, std::string& text) {
  if (price.IsValid() && qxFractionText::IsPrintable(price.GetValue())) return true;
  // On false, the cleared _priceText is what GetPriceText returns.
  text.clear();
  return false;
}

// The whole part and the separator, then the numerator and sub-numerator of a
// two-level notation. Nothing is carried: a price off the grid whose
// remainder rounds up to a whole step keeps its numerator, and the
// sub-numerator may reach subDenominator / denominator; each notation writes
// that as its top sub-step.
void WholeAndSplit(const double& price, uint16_t denominator, uint16_t subDenominator, char separator,
                   std::string& text, uint16_t& numerator, uint16_t& subNumerator) {
  // Zeroed first so that a price with no fraction left writes zero digits; for example, 101.0 in
  // 32nds becomes "101-00".
  numerator = 0;
  subNumerator = 0;
  // _AppendWholePart replaces the text, so nothing from an earlier GetPriceText survives. On
  // false, the text ends at the separator and both counts stay 0.
  if (!qxFractionText::_AppendWholePart(price, text, separator)) return;
  qxFractionText::_SplitFraction(price, denominator, subDenominator, numerator, subNumerator);
}

// A sub-numerator held at the index of the notation's top sub-step character.
uint16_t AtMost(uint16_t subNumerator, uint16_t last) { return subNumerator < last ? subNumerator : last; }

// The whole part and the separator, then the numerator rounded to 1/denominator.
uint16_t WholeAndRound(const double& price, uint32_t denominator, std::string& text) {
  // The separator is always '-', since only notations built on qxFractionPriceConverter call this.
  if (!qxFractionText::_AppendWholePart(price, text, '-')) return 0;
  // The rounded count may equal the denominator. In quarters, 0.9 gives 3.6, which rounds to 4, so
  // each caller must clamp the count or write it as it is.
  return qxFractionText::_RoundNumerator(price, denominator);
}

// First and second digit of a count of 32nds (00 to 31).
bool First32nd(uint16_t digit, uint16_t& accumulator) {
  // Tens digit of a 32nds count: 00 to 31 allows at most 3.
  if (digit > 3) return false;
  accumulator = digit;
  return true;
}
bool Second32nd(uint16_t digit, uint16_t& accumulator) {
  // The accumulator holds the tens from First32nd. With tens 3, a units digit above 1 would pass
  // 31.
  if (accumulator == 3 && digit > 1) return false;
  accumulator = static_cast<uint16_t>(accumulator * 10 + digit);
  return true;
}

// A number of at least two digits after the first: both any digit.
bool AnyDigit(uint16_t digit, uint16_t& accumulator) {
  // Always true; used where every digit is allowed, as in the 100ths, 200ths and quarter-100ths
  // notations.
  accumulator = static_cast<uint16_t>(accumulator * 10 + digit);
  return true;
}

}  // namespace

// ---- whole ticks ---------------------------------------------------------------

qxFractionWholeTickPriceConverter::qxFractionWholeTickPriceConverter() : qxFractionPriceConverter(0, 0) {}

// Unlike the fraction base, which stores nothing, the whole-tick notation takes its tick from the
// caller. Its denominators (0, 0) give no minimum tick of its own.
bool qxFractionWholeTickPriceConverter::SetMinimumTickIncrement(const qxDecimal& tick) {
  return qxPriceConverter::SetMinimumTickIncrement(tick);
}

// Its own parser: an optional '-' and digits only, with no separator and no fraction.
bool qxFractionWholeTickPriceConverter::SetPriceFromString(const std::string& text) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) i = 1;
  // An empty text or a lone "-" answers false without touching the price. So does any refused
  // character below, whereas the fraction parser leaves the price NULL.
  if (i >= text.size()) return false;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    // A number beyond the 64-bit whole part has no text; refused like a bad character.
    if (__builtin_mul_overflow(value, int64_t{10}, &value) ||
        __builtin_add_overflow(value, static_cast<int64_t>(c - '0'), &value)) {
      return false;
    }
  }
  // value is never negative and is at most INT64_MAX, so negating it cannot overflow.
  // "-9223372036854775808" is already refused above, because its magnitude is built as a positive
  // number.
  const double price = static_cast<double>(negative ? -value : value);
  return SetPrice(qxDoubleValueWrapper(price), true);
}

const std::string& qxFractionWholeTickPriceConverter::GetPriceText() {
  // The cast truncates toward zero (101.7 gives "101", -2.5 gives "-2"). BeginText has already
  // checked that the whole part fits.
  if (BeginText(_price, _priceText)) _priceText = qxStringHelper::GetAsString(static_cast<int64_t>(_price.GetValue()));
  return _priceText;
}

// ---- one fraction character ------------------------------------------------------

qxFractionHalfTickPriceConverter::qxFractionHalfTickPriceConverter() : qxFractionPriceConverter(2, 0) {}

const std::string& qxFractionHalfTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    const uint16_t n = WholeAndRound(_price.GetValue(), 2, _priceText);
    // n runs from 0 to 2, and any nonzero count writes '5'. For example, 101.8 gives 1.6, which
    // rounds to 2 and prints as "101-5".
    _priceText += n != 0 ? '5' : '0';
  }
  return _priceText;
}

bool qxFractionHalfTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 1; }

bool qxFractionHalfTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                           double& value) {
  if (digit != 0 && digit != 5) return false;
  // The accumulator counts halves: '5' is one half, '0' none.
  accumulator = digit == 5 ? 1 : 0;
  value += accumulator * 0.5;
  return true;
}

qxFractionQuarterTickPriceConverter::qxFractionQuarterTickPriceConverter() : qxFractionPriceConverter(4, 0) {}

const std::string& qxFractionQuarterTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    const uint16_t n = WholeAndRound(_price.GetValue(), 4, _priceText);
    // The clamp turns a count of 4 (from rounding up) into index 3, so 101.9 prints "101-6".
    _priceText += kQuarters0246[n < 3 ? n : 3];
  }
  return _priceText;
}

bool qxFractionQuarterTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 1; }

bool qxFractionQuarterTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                              double& value) {
  // The map index is the count of quarters: "101-4" has q = 2 and reads as 101.5.
  const int q = IndexOf(kQuarters0246, digit);
  if (q < 0) return false;
  accumulator = static_cast<uint16_t>(q);
  value += q * 0.25;
  return true;
}

qxFractionModifiedQuarterTickPriceConverter::qxFractionModifiedQuarterTickPriceConverter()
    : qxFractionPriceConverter(4, 0) {}

const std::string& qxFractionModifiedQuarterTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    const uint16_t n = WholeAndRound(_price.GetValue(), 4, _priceText);
    // Same clamp as the plain quarters, with the 0257 map: 101.9 prints "101-7".
    _priceText += kQuarters0257[n < 3 ? n : 3];
  }
  return _priceText;
}

bool qxFractionModifiedQuarterTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 1; }

bool qxFractionModifiedQuarterTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                                      double& value) {
  // "101-5" has q = 2 and adds 0.5; the digits 4 and 6 are refused here.
  const int q = IndexOf(kQuarters0257, digit);
  if (q < 0) return false;
  accumulator = static_cast<uint16_t>(q);
  value += q * 0.25;
  return true;
}

qxFraction8thsTickPriceConverter::qxFraction8thsTickPriceConverter() : qxFractionPriceConverter(8, 0) {}

const std::string& qxFraction8thsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    const uint16_t n = WholeAndRound(_price.GetValue(), 8, _priceText);
    // Eighths 0 to 7 give one digit, so 0.375 prints "101-3".
    _priceText += qxStringHelper::GetAsString(n);
  }
  return _priceText;
}

bool qxFraction8thsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 1; }

bool qxFraction8thsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                           double& value) {
  // The digit is the count of eighths: "101-3" adds 0.375.
  if (digit > 7) return false;
  accumulator = digit;
  value += digit * 0.125;
  return true;
}

qxFraction10thsTickPriceConverter::qxFraction10thsTickPriceConverter() : qxFractionPriceConverter(10, 0) {}

const std::string& qxFraction10thsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    const uint16_t n = WholeAndRound(_price.GetValue(), 10, _priceText);
    _priceText += qxStringHelper::GetAsString(n);
  }
  return _priceText;
}

bool qxFraction10thsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 1; }

bool qxFraction10thsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                            double& value) {
  // Every digit is a tenth: "101-7" adds 0.7.
  accumulator = digit;
  value += digit * 0.1;
  return true;
}

// ---- two fraction characters ------------------------------------------------------

qxFraction12thsTickPriceConverter::qxFraction12thsTickPriceConverter() : qxFractionPriceConverter(12, 0) {}

const std::string& qxFraction12thsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    const uint16_t n = WholeAndRound(_price.GetValue(), 12, _priceText);
    // Twelfths as two digits 00 to 11: 5/12 prints "101-05".
    qxFractionText::_AppendTwoDigits(_priceText, n);
  }
  return _priceText;
}

bool qxFraction12thsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 2; }

bool qxFraction12thsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                            double& /*value*/) {
  // Tens digit of 00 to 11: only 0 or 1.
  if (digit > 1) return false;
  accumulator = digit;
  return true;
}

bool qxFraction12thsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator,
                                                             double& value) {
  if (accumulator == 1 && digit > 2) return false;
  // For example, "1" then "1" makes 11. That adds 11 × 0.083333333 = 0.916666663, not exactly
  // 11/12.
  accumulator = static_cast<uint16_t>(accumulator * 10 + digit);
  // Twelfths are counted in the stored 9-place tick.
  value += accumulator * _minimumTick.GetValue();
  return true;
}

qxFraction16thsTickPriceConverter::qxFraction16thsTickPriceConverter() : qxFractionPriceConverter(16, 0) {}

const std::string& qxFraction16thsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    const uint16_t n = WholeAndRound(_price.GetValue(), 16, _priceText);
    // Sixteenths as two digits 00 to 15.
    qxFractionText::_AppendTwoDigits(_priceText, n);
  }
  return _priceText;
}

bool qxFraction16thsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 2; }

bool qxFraction16thsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                            double& /*value*/) {
  // Tens digit of 00 to 15: only 0 or 1.
  if (digit > 1) return false;
  accumulator = digit;
  return true;
}

bool qxFraction16thsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator,
                                                             double& value) {
  // With tens 1, a units digit above 5 would pass 15.
  if (accumulator == 1 && digit > 5) return false;
  accumulator = static_cast<uint16_t>(accumulator * 10 + digit);
  // 0.0625 is 1/16: "101-12" adds 0.75.
  value += accumulator * 0.0625;
  return true;
}

qxFraction20thsTickPriceConverter::qxFraction20thsTickPriceConverter() : qxFractionPriceConverter(20, 0) {}

const std::string& qxFraction20thsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    const uint16_t n = WholeAndRound(_price.GetValue(), 20, _priceText);
    // Twentieths are written as hundredths in steps of 5: 7/20 prints "35".
    qxFractionText::_AppendTwoDigits(_priceText, static_cast<uint16_t>(5 * n));
  }
  return _priceText;
}

bool qxFraction20thsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 2; }

bool qxFraction20thsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                            double& /*value*/) {
  // The tens digit of the hundredths may be any digit; the units digit carries the limit.
  accumulator = digit;
  return true;
}

bool qxFraction20thsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator,
                                                             double& value) {
  // A multiple of 5 hundredths is a whole twentieth, so only 0 or 5 is taken.
  if (digit != 0 && digit != 5) return false;
  accumulator = static_cast<uint16_t>(accumulator * 10 + digit);
  // "35" adds 0.35 (7/20), and "95" adds 0.95 (19/20).
  value += accumulator * 0.01;
  return true;
}

qxFraction32ndsTickPriceConverter::qxFraction32ndsTickPriceConverter() : qxFractionPriceConverter(32, 0) {}

const std::string& qxFraction32ndsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    const uint16_t n = WholeAndRound(_price.GetValue(), 32, _priceText);
    // Thirty-seconds as two digits: 0.5 prints "101-16".
    qxFractionText::_AppendTwoDigits(_priceText, n);
  }
  return _priceText;
}

bool qxFraction32ndsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 2; }

bool qxFraction32ndsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                            double& /*value*/) {
  return First32nd(digit, accumulator);
}

bool qxFraction32ndsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator,
                                                             double& value) {
  if (!Second32nd(digit, accumulator)) return false;
  // 0.03125 is 1/32: "101-16" adds 0.5.
  value += accumulator * 0.03125;
  return true;
}

// Tenths of a unit, each split into quarters (1/40).
qxFraction40thsTickPriceConverter::qxFraction40thsTickPriceConverter() : qxFractionPriceConverter(10, 40) {}

const std::string& qxFraction40thsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    uint16_t n = 0;
    uint16_t s = 0;
    // 0.375 gives n = 3 tenths, and the remaining 0.075 gives s = 3 fortieths.
    WholeAndSplit(_price.GetValue(), 10, 40, '-', _priceText, n, s);
    _priceText += qxStringHelper::GetAsString(n);
    // s = 3 writes '7', so 0.375 prints "101-37".
    _priceText += kQuarters0257[AtMost(s, 3)];
  }
  return _priceText;
}

bool qxFraction40thsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 2; }

bool qxFraction40thsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                            double& /*value*/) {
  // First character: the tenths digit, any of 0 to 9.
  accumulator = digit;
  return true;
}

bool qxFraction40thsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator,
                                                             double& value) {
  const int q = IndexOf(kQuarters0257, digit);
  if (q < 0) return false;
  // The accumulator becomes a count of fortieths: "37" gives 4 × 3 + 3 = 15, which adds 15 × 0.025
  // = 0.375.
  accumulator = static_cast<uint16_t>(4 * accumulator + q);
  value += accumulator * 0.025;
  return true;
}

qxFraction64thsTickPriceConverter::qxFraction64thsTickPriceConverter() : qxFractionPriceConverter(64, 0) {}

const std::string& qxFraction64thsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    const uint16_t n = WholeAndRound(_price.GetValue(), 64, _priceText);
    // Sixty-fourths as two digits 00 to 63.
    qxFractionText::_AppendTwoDigits(_priceText, n);
  }
  return _priceText;
}

bool qxFraction64thsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 2; }

bool qxFraction64thsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                            double& /*value*/) {
  // Tens digit of 00 to 63: at most 6.
  if (digit > 6) return false;
  accumulator = digit;
  return true;
}

bool qxFraction64thsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator,
                                                             double& value) {
  // With tens 6, a units digit above 3 would pass 63.
  if (accumulator == 6 && digit > 3) return false;
  accumulator = static_cast<uint16_t>(accumulator * 10 + digit);
  // 0.015625 is 1/64: "101-48" adds 0.75.
  value += accumulator * 0.015625;
  return true;
}

qxFraction100thsTickPriceConverter::qxFraction100thsTickPriceConverter() : qxFractionPriceConverter(100, 0) {}

const std::string& qxFraction100thsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    const uint16_t n = WholeAndRound(_price.GetValue(), 100, _priceText);
    // Hundredths as two digits: 0.07 prints "101-07".
    qxFractionText::_AppendTwoDigits(_priceText, n);
  }
  return _priceText;
}

bool qxFraction100thsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 2; }

bool qxFraction100thsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                             double& /*value*/) {
  accumulator = digit;
  return true;
}

bool qxFraction100thsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator,
                                                              double& value) {
  // The result is not checked, since AnyDigit always answers true. "07" adds 0.07.
  AnyDigit(digit, accumulator);
  value += accumulator * 0.01;
  return true;
}

// ---- three and four fraction characters ------------------------------------------

qxFractionHalf32ndsTickPriceConverter::qxFractionHalf32ndsTickPriceConverter() : qxFractionPriceConverter(32, 64) {}

const std::string& qxFractionHalf32ndsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    uint16_t n = 0;
    uint16_t s = 0;
    // n counts 32nds, and s counts 64ths inside the last one. s is normally 0 or 1, and 2 also
    // writes '5'; 101.515625 prints "101-165".
    WholeAndSplit(_price.GetValue(), 32, 64, '-', _priceText, n, s);
    qxFractionText::_AppendTwoDigits(_priceText, n);
    _priceText += s != 0 ? '5' : '0';
  }
  return _priceText;
}

bool qxFractionHalf32ndsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 3; }

bool qxFractionHalf32ndsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                                double& /*value*/) {
  return First32nd(digit, accumulator);
}

bool qxFractionHalf32ndsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator,
                                                                 double& /*value*/) {
  return Second32nd(digit, accumulator);
}

bool qxFractionHalf32ndsTickPriceConverter::ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator,
                                                                 double& value) {
  if (digit != 0 && digit != 5) return false;
  // The accumulator becomes a count of 64ths: "165" gives 2 × 16 + 1 = 33, which adds 0.515625.
  accumulator = static_cast<uint16_t>(2 * accumulator + (digit == 5 ? 1 : 0));
  value += accumulator * 0.015625;
  return true;
}

qxFractionQuarter32ndsTickPriceConverter::qxFractionQuarter32ndsTickPriceConverter()
    : qxFractionPriceConverter(32, 128) {}

const std::string& qxFractionQuarter32ndsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    uint16_t n = 0;
    uint16_t s = 0;
    // s counts quarters of a 32nd (1/128); AtMost keeps it at index 3. For example, 16.75/32
    // prints "101-167".
    WholeAndSplit(_price.GetValue(), 32, 128, '-', _priceText, n, s);
    qxFractionText::_AppendTwoDigits(_priceText, n);
    _priceText += kQuarters0257[AtMost(s, 3)];
  }
  return _priceText;
}

bool qxFractionQuarter32ndsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 3; }

bool qxFractionQuarter32ndsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                                   double& /*value*/) {
  return First32nd(digit, accumulator);
}

bool qxFractionQuarter32ndsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator,
                                                                    double& /*value*/) {
  return Second32nd(digit, accumulator);
}

bool qxFractionQuarter32ndsTickPriceConverter::ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator,
                                                                    double& value) {
  const int q = IndexOf(kQuarters0257, digit);
  if (q < 0) return false;
  // The accumulator becomes a count of 128ths: "167" gives 4 × 16 + 3 = 67, which adds 0.5234375.
  accumulator = static_cast<uint16_t>(4 * accumulator + q);
  value += accumulator * 0.0078125;
  return true;
}

qxFractionHalf64thsTickPriceConverter::qxFractionHalf64thsTickPriceConverter() : qxFractionPriceConverter(64, 128) {}

const std::string& qxFractionHalf64thsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    uint16_t n = 0;
    uint16_t s = 0;
    // n counts 64ths, and s the half of one (1/128): 63.5/64 prints "101-635".
    WholeAndSplit(_price.GetValue(), 64, 128, '-', _priceText, n, s);
    qxFractionText::_AppendTwoDigits(_priceText, n);
    _priceText += s != 0 ? '5' : '0';
  }
  return _priceText;
}

bool qxFractionHalf64thsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 3; }

bool qxFractionHalf64thsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                                double& /*value*/) {
  // Tens digit of a 64ths count 00 to 63: at most 6.
  if (digit > 6) return false;
  accumulator = digit;
  return true;
}

bool qxFractionHalf64thsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator,
                                                                 double& /*value*/) {
  // With tens 6, a units digit above 3 would pass 63.
  if (accumulator == 6 && digit > 3) return false;
  accumulator = static_cast<uint16_t>(accumulator * 10 + digit);
  return true;
}

bool qxFractionHalf64thsTickPriceConverter::ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator,
                                                                 double& value) {
  if (digit != 0 && digit != 5) return false;
  // The accumulator becomes a count of 128ths: "635" gives 127, which adds 0.9921875.
  accumulator = static_cast<uint16_t>(2 * accumulator + (digit == 5 ? 1 : 0));
  value += accumulator * 0.0078125;
  return true;
}

qxFractionFive1000thsTickPriceConverter::qxFractionFive1000thsTickPriceConverter()
    : qxFractionPriceConverter(200, 0) {}

const std::string& qxFractionFive1000thsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    // n counts 200ths, written as thousandths in steps of 5: n = 37 prints "185".
    const uint16_t n = WholeAndRound(_price.GetValue(), 200, _priceText);
    qxFractionText::_AppendThreeDigits(_priceText, static_cast<uint16_t>(5 * n));
  }
  return _priceText;
}

bool qxFractionFive1000thsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 3; }

bool qxFractionFive1000thsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                                  double& /*value*/) {
  // The first two digits take any value; only the third is limited.
  accumulator = digit;
  return true;
}

bool qxFractionFive1000thsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator,
                                                                   double& /*value*/) {
  return AnyDigit(digit, accumulator);
}

bool qxFractionFive1000thsTickPriceConverter::ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator,
                                                                   double& value) {
  // Only a multiple of 5 thousandths is a whole 200th, so the third digit must be 0 or 5.
  if (digit != 0 && digit != 5) return false;
  accumulator = static_cast<uint16_t>(accumulator * 10 + digit);
  // "185" builds 1, 18, then 185, which adds 0.185 (37/200).
  value += accumulator * 0.001;
  return true;
}

qxFractionTenth32ndsTickPriceConverter::qxFractionTenth32ndsTickPriceConverter()
    : qxFractionPriceConverter(32, 320) {}

const std::string& qxFractionTenth32ndsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    uint16_t n = 0;
    uint16_t s = 0;
    // The tenth digit stops at 9 ("101-319" for 101.999).
    WholeAndSplit(_price.GetValue(), 32, 320, '-', _priceText, n, s);
    // Then the tenths of a 32nd as one digit.
    qxFractionText::_AppendTwoDigits(_priceText, n);
    _priceText += static_cast<char>('0' + AtMost(s, 9));
  }
  return _priceText;
}

bool qxFractionTenth32ndsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 3; }

bool qxFractionTenth32ndsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                                 double& /*value*/) {
  return First32nd(digit, accumulator);
}

bool qxFractionTenth32ndsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator,
                                                                  double& /*value*/) {
  return Second32nd(digit, accumulator);
}

bool qxFractionTenth32ndsTickPriceConverter::ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator,
                                                                  double& value) {
  // The accumulator becomes a count of 320ths: "319" is 31 32nds and 9 tenths, which adds 319 ×
  // 0.003125 = 0.996875.
  accumulator = static_cast<uint16_t>(10 * accumulator + digit);
  value += accumulator * 0.003125;
  return true;
}

qxFractionEighth32ndsTickPriceConverter::qxFractionEighth32ndsTickPriceConverter()
    : qxFractionPriceConverter(32, 256) {}

const std::string& qxFractionEighth32ndsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    uint16_t n = 0;
    uint16_t s = 0;
    WholeAndSplit(_price.GetValue(), 32, 256, '-', _priceText, n, s);
    qxFractionText::_AppendTwoDigits(_priceText, n);
    // The eighth of a 32nd as one digit 0 to 7: 16.5/32 prints "101-164".
    _priceText += static_cast<char>('0' + AtMost(s, 7));
  }
  return _priceText;
}

bool qxFractionEighth32ndsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 3; }

bool qxFractionEighth32ndsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                                  double& /*value*/) {
  return First32nd(digit, accumulator);
}

bool qxFractionEighth32ndsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator,
                                                                   double& /*value*/) {
  return Second32nd(digit, accumulator);
}

bool qxFractionEighth32ndsTickPriceConverter::ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator,
                                                                   double& value) {
  // Eighths run 0 to 7, so 8 and 9 are refused.
  if (digit > 7) return false;
  // The accumulator becomes a count of 256ths: "164" gives 8 × 16 + 4 = 132, which adds 0.515625.
  accumulator = static_cast<uint16_t>(8 * accumulator + digit);
  value += accumulator * 0.00390625;
  return true;
}

qxFractionModifiedEighth32ndsTickPriceConverter::qxFractionModifiedEighth32ndsTickPriceConverter()
    : qxFractionPriceConverter(32, 256) {}

const std::string& qxFractionModifiedEighth32ndsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    uint16_t n = 0;
    uint16_t s = 0;
    WholeAndSplit(_price.GetValue(), 32, 256, '-', _priceText, n, s);
    qxFractionText::_AppendTwoDigits(_priceText, n);
    // The eighth is written through the map: s = 4 writes '5', so 16.5/32 prints "101-165".
    _priceText += kEighthsModified[AtMost(s, 7)];
  }
  return _priceText;
}

bool qxFractionModifiedEighth32ndsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 3; }

bool qxFractionModifiedEighth32ndsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit,
                                                                          uint16_t& accumulator, double& /*value*/) {
  return First32nd(digit, accumulator);
}

bool qxFractionModifiedEighth32ndsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit,
                                                                           uint16_t& accumulator, double& /*value*/) {
  return Second32nd(digit, accumulator);
}

bool qxFractionModifiedEighth32ndsTickPriceConverter::ParseFraction3Digits(const uint16_t& digit,
                                                                           uint16_t& accumulator, double& value) {
  // The map index is the count of eighths: "165" gives e = 4 and 8 × 16 + 4 = 132, which adds
  // 0.515625.
  const int e = IndexOf(kEighthsModified, digit);
  if (e < 0) return false;
  accumulator = static_cast<uint16_t>(8 * accumulator + e);
  value += accumulator * 0.00390625;
  return true;
}

qxFractionModifiedEighth32ndsAltTickPriceConverter::qxFractionModifiedEighth32ndsAltTickPriceConverter()
    : qxFractionPriceConverter(32, 256), _thirdCharacterRead(false) {}

const std::string& qxFractionModifiedEighth32ndsAltTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    uint16_t n = 0;
    uint16_t s = 0;
    WholeAndSplit(_price.GetValue(), 32, 256, '-', _priceText, n, s);
    qxFractionText::_AppendTwoDigits(_priceText, n);
    // s = 4 writes '+' ("101-16+"), and s = 0 writes a trailing space ("101-16 ").
    _priceText += kEighthsAlt[AtMost(s, 7)];
  }
  return _priceText;
}

bool qxFractionModifiedEighth32ndsAltTickPriceConverter::IsValidFractionLength(uint16_t count) {
  // With two characters the text is read as whole 32nds, and EndParse adds them.
  return count == 2 || count == 3;
}

bool qxFractionModifiedEighth32ndsAltTickPriceConverter::ClassifyChar(const char* character,
                                                                      const uint16_t& position, uint16_t& digit,
                                                                      bool& negative, bool& separator) {
  // These two checks come before the position test of _ParseFractionChar, so they apply wherever
  // the character stands. The digit 4 for '+' matches its index in kEighthsAlt.
  if (*character == '+') {
    digit = 4;
    return true;
  }
  if (*character == ' ') {
    digit = 0;
    return true;
  }
  return qxFractionText::_ParseFractionChar(character, position, digit, negative, separator);
}

bool qxFractionModifiedEighth32ndsAltTickPriceConverter::ParseFraction1Digit(const uint16_t& digit,
                                                                             uint16_t& accumulator,
                                                                             double& /*value*/) {
  return First32nd(digit, accumulator);
}

bool qxFractionModifiedEighth32ndsAltTickPriceConverter::ParseFraction2Digits(const uint16_t& digit,
                                                                              uint16_t& accumulator,
                                                                              double& /*value*/) {
  return Second32nd(digit, accumulator);
}

bool qxFractionModifiedEighth32ndsAltTickPriceConverter::ParseFraction3Digits(const uint16_t& digit,
                                                                              uint16_t& accumulator, double& value) {
  // The flag records that a third character was accepted. It tells EndParse that value already
  // holds the fraction.
  _thirdCharacterRead = digit <= 7;
  if (!_thirdCharacterRead) return false;
  // "16+" gives 8 × 16 + 4 = 132 256ths, which adds 0.515625.
  accumulator = static_cast<uint16_t>(8 * accumulator + digit);
  value += accumulator * 0.00390625;
  return true;
}

void qxFractionModifiedEighth32ndsAltTickPriceConverter::BeginParse(const std::string& /*text*/) {
  // Needed before every parse. A flag left true by an earlier three-character text would otherwise
  // stop EndParse from adding the 32nds of a two-character text.
  _thirdCharacterRead = false;
}

void qxFractionModifiedEighth32ndsAltTickPriceConverter::EndParse(uint16_t& accumulator, double& value) {
  // For two characters only: "101-16" adds 16 × 0.03125 = 0.5. After a third character,
  // ParseFraction3Digits has already added the value, so adding here would count it twice.
  if (!_thirdCharacterRead) value += accumulator * 0.03125;
}

qxFractionSixteenth32ndsTickPriceConverter::qxFractionSixteenth32ndsTickPriceConverter()
    : qxFractionPriceConverter(32, 512) {}

const std::string& qxFractionSixteenth32ndsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    uint16_t n = 0;
    uint16_t s = 0;
    // s counts sixteenths of a 32nd and is written as a second pair of digits: 16 and 15/16 32nds
    // print "101-1615".
    WholeAndSplit(_price.GetValue(), 32, 512, '-', _priceText, n, s);
    qxFractionText::_AppendTwoDigits(_priceText, n);
    qxFractionText::_AppendTwoDigits(_priceText, s);
  }
  return _priceText;
}

bool qxFractionSixteenth32ndsTickPriceConverter::IsValidFractionLength(uint16_t count) { return count == 4; }

bool qxFractionSixteenth32ndsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                                     double& /*value*/) {
  return First32nd(digit, accumulator);
}

bool qxFractionSixteenth32ndsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator,
                                                                      double& /*value*/) {
  return Second32nd(digit, accumulator);
}

bool qxFractionSixteenth32ndsTickPriceConverter::ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator,
                                                                      double& /*value*/) {
  // The third character is the tens digit of the sixteenths, so only 0 or 1.
  if (digit > 1) return false;
  // The 32nds become tens: 16 followed by 1 gives 161.
  accumulator = static_cast<uint16_t>(10 * accumulator + digit);
  return true;
}

bool qxFractionSixteenth32ndsTickPriceConverter::ParseFraction4Digits(const uint16_t& digit, uint16_t& accumulator,
                                                                      double& value) {
  // The accumulator holds the 32nds and the first sixteenths digit; the
  // sixteenths run to 19 as written.
  const uint16_t n = accumulator / 10;
  const uint16_t s = static_cast<uint16_t>(10 * (accumulator % 10) + digit);
  // "1615" gives n = 16 and s = 15, so 16 × 16 + 15 = 271 512ths, which adds 271 × 0.001953125 =
  // 0.529296875.
  accumulator = static_cast<uint16_t>(16 * n + s);
  value += accumulator * 0.001953125;
  return true;
}

// 1/512 = 0.001953125 needs nine decimal places.
uint8_t qxFractionSixteenth32ndsTickPriceConverter::GetMaxFractionDecimalPlaces() const { return 9; }

// ---- modified notations ------------------------------------------------------------

qxFractionModifiedHalf32ndsTickPriceConverter::qxFractionModifiedHalf32ndsTickPriceConverter()
    : qxModifiedFractionPriceConverter(32, 64, '-'), _thirdCharacterRead(false) {}

// Built with the separator '-'. The half is written as '+' and its absence as ' ' instead of '5'
// and '0'.
const std::string& qxFractionModifiedHalf32ndsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    uint16_t n = 0;
    uint16_t s = 0;
    WholeAndSplit(_price.GetValue(), 32, 64, _separator, _priceText, n, s);
    qxFractionText::_AppendTwoDigits(_priceText, n);
    // 16.5/32 prints "101-16+", and 16/32 prints "101-16 " with a trailing space.
    _priceText += s != 0 ? '+' : ' ';
  }
  return _priceText;
}

bool qxFractionModifiedHalf32ndsTickPriceConverter::IsValidFractionLength(uint16_t count) {
  // The third character may be dropped; EndParse then reads the two digits as whole 32nds.
  return count == 2 || count == 3;
}

bool qxFractionModifiedHalf32ndsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator,
                                                                        double& /*value*/) {
  return First32nd(digit, accumulator);
}

bool qxFractionModifiedHalf32ndsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit,
                                                                         uint16_t& accumulator, double& /*value*/) {
  return Second32nd(digit, accumulator);
}

bool qxFractionModifiedHalf32ndsTickPriceConverter::ParseFraction3Digits(const uint16_t& digit,
                                                                         uint16_t& accumulator, double& value) {
  // ' ' reads as 0 and '+' as 5.
  _thirdCharacterRead = digit == 0 || digit == 5;
  if (!_thirdCharacterRead) return false;
  // "16+" gives 2 × 16 + 1 = 33 64ths, which adds 0.515625.
  accumulator = static_cast<uint16_t>(2 * accumulator + (digit == 5 ? 1 : 0));
  value += accumulator * 0.015625;
  return true;
}

void qxFractionModifiedHalf32ndsTickPriceConverter::BeginParse(const std::string& /*text*/) {
  // Reset for every parse, so a flag left by an earlier three-character text cannot stop EndParse
  // from adding.
  _thirdCharacterRead = false;
}

void qxFractionModifiedHalf32ndsTickPriceConverter::EndParse(uint16_t& accumulator, double& value) {
  // Only when no third character was read: "101-16" adds 0.5. Otherwise the value is already
  // added.
  if (!_thirdCharacterRead) value += accumulator * 0.03125;
}

qxFractionModifiedQuarter32ndsTickPriceConverter::qxFractionModifiedQuarter32ndsTickPriceConverter()
    : qxModifiedFractionPriceConverter(32, 128, '-'), _thirdCharacterRead(false) {}

const std::string& qxFractionModifiedQuarter32ndsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    uint16_t n = 0;
    uint16_t s = 0;
    WholeAndSplit(_price.GetValue(), 32, 128, _separator, _priceText, n, s);
    qxFractionText::_AppendTwoDigits(_priceText, n);
    // s = 1 writes '2' (a quarter), s = 2 writes '+' (a half), and s = 3 writes '6'. For example,
    // 16.5/32 prints "101-16+".
    _priceText += kQuartersModified[AtMost(s, 3)];
  }
  return _priceText;
}

bool qxFractionModifiedQuarter32ndsTickPriceConverter::IsValidFractionLength(uint16_t count) {
  return count == 2 || count == 3;
}

bool qxFractionModifiedQuarter32ndsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit,
                                                                           uint16_t& accumulator, double& /*value*/) {
  return First32nd(digit, accumulator);
}

bool qxFractionModifiedQuarter32ndsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit,
                                                                            uint16_t& accumulator, double& /*value*/) {
  return Second32nd(digit, accumulator);
}

bool qxFractionModifiedQuarter32ndsTickPriceConverter::ParseFraction3Digits(const uint16_t& digit,
                                                                            uint16_t& accumulator, double& value) {
  // ' ' reads as 0 and '+' as 5, so the quarters are 0, 2, 5, 6.
  const int q = digit == 0 ? 0 : digit == 2 ? 1 : digit == 5 ? 2 : digit == 6 ? 3 : -1;
  _thirdCharacterRead = q >= 0;
  if (!_thirdCharacterRead) return false;
  // "16+" gives 4 × 16 + 2 = 66 128ths (0.515625), and "162" gives 65 128ths (0.5078125).
  accumulator = static_cast<uint16_t>(4 * accumulator + q);
  value += accumulator * 0.0078125;
  return true;
}

void qxFractionModifiedQuarter32ndsTickPriceConverter::BeginParse(const std::string& /*text*/) {
  // Reset for every parse, as in the other optional-third-character notations.
  _thirdCharacterRead = false;
}

void qxFractionModifiedQuarter32ndsTickPriceConverter::EndParse(uint16_t& accumulator, double& value) {
  // Only when no third character was read: "101-16" adds 16 × 0.03125 = 0.5.
  if (!_thirdCharacterRead) value += accumulator * 0.03125;
}

// Hundredths, each split into quarters (1/400), after a '.' separator.
qxFractionModifiedQuarter100thsTickPriceConverter::qxFractionModifiedQuarter100thsTickPriceConverter()
    : qxModifiedFractionPriceConverter(100, 400, '.'), _thirdCharacterRead(false) {}

const std::string& qxFractionModifiedQuarter100thsTickPriceConverter::GetPriceText() {
  if (BeginText(_price, _priceText)) {
    uint16_t n = 0;
    uint16_t s = 0;
    // 0.255 gives n = 25 and s = 2, which prints "101.25+". 0.2575 prints "101.256".
    WholeAndSplit(_price.GetValue(), 100, 400, _separator, _priceText, n, s);
    qxFractionText::_AppendTwoDigits(_priceText, n);
    _priceText += kQuartersModified[AtMost(s, 3)];
  }
  return _priceText;
}

bool qxFractionModifiedQuarter100thsTickPriceConverter::IsValidFractionLength(uint16_t count) {
  return count == 2 || count == 3;
}

bool qxFractionModifiedQuarter100thsTickPriceConverter::ParseFraction1Digit(const uint16_t& digit,
                                                                            uint16_t& accumulator, double& /*value*/) {
  // Both hundredths digits take any value.
  accumulator = digit;
  return true;
}

bool qxFractionModifiedQuarter100thsTickPriceConverter::ParseFraction2Digits(const uint16_t& digit,
                                                                             uint16_t& accumulator, double& /*value*/) {
  return AnyDigit(digit, accumulator);
}

bool qxFractionModifiedQuarter100thsTickPriceConverter::ParseFraction3Digits(const uint16_t& digit,
                                                                             uint16_t& accumulator, double& value) {
  // Quarters of a hundredth in ten-thousandths: ' ' or 0, 2, '+' or 5, 6.
  const int m = digit == 0 ? 0 : digit == 2 ? 25 : digit == 5 ? 50 : digit == 6 ? 75 : -1;
  _thirdCharacterRead = m >= 0;
  if (!_thirdCharacterRead) return false;
  // The accumulator becomes ten-thousandths: "25+" gives 100 × 25 + 50 = 2550, which adds 0.255.
  // The largest, 9975, fits in uint16_t.
  accumulator = static_cast<uint16_t>(100 * accumulator + m);
  value += accumulator * 0.0001;
  return true;
}

void qxFractionModifiedQuarter100thsTickPriceConverter::BeginParse(const std::string& /*text*/) {
  // Reset for every parse, so EndParse is not skipped on a two-character text after a
  // three-character one.
  _thirdCharacterRead = false;
}

void qxFractionModifiedQuarter100thsTickPriceConverter::EndParse(uint16_t& accumulator, double& value) {
  // Only when no third character was read: "101.25" adds 25 × 0.01 = 0.25.
  if (!_thirdCharacterRead) value += accumulator * 0.01;
}
