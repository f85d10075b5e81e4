/*
 * Reads and writes prices in fraction notation, where the digits after a separator count parts of
 * a denominator. Both converters feed their text through ReadFractionText, which splits it into a
 * sign, whole digits and fraction digits and hands each fraction digit, by its place, to the
 * converter's hooks before EndParse and a range check. Only then is _price set, and a failed read
 * makes it NULL. qxFractionText holds the pieces for writing a price back and derives the minimum
 * tick each converter keeps.
 */
#include "qxFractionPriceConverter.h"

#include <cmath>
#include <cstdio>

#include "qxStringHelper.h"

namespace {

// Positions are 16-bit and 65535 marks "no separator yet", so a longer text
// could wrap; no price text comes near this length.
constexpr size_t kMaxTextLength = 65534;
constexpr uint16_t kNoSeparator = 65535;

// 2^63: the first magnitude whose whole part no longer fits a signed 64-bit
// number.
constexpr double kTwoToThe63 = 9223372036854775808.0;

// A parsed value is a price only when its whole part can be written again.
// One digit of the whole part. The digits are summed as an integer and the
// value is its nearest double: a sum of doubles drifts once it passes 2^53,
// and the text of a large price would read back as another price. A whole
// part beyond 64 bits is infinite, which no price can store.
void AddWholeDigit(uint16_t digit, uint64_t& whole, double& value) {
  // Refuses the digit when whole * 10 + digit would pass UINT64_MAX. Once value is HUGE_VAL, every
  // later digit keeps it there, so one overflow fails the whole read at IsStorable.
  if (value == HUGE_VAL || whole > (UINT64_MAX - digit) / 10u) {
    value = HUGE_VAL;
    return;
  }
  whole = whole * 10u + digit;
  value = static_cast<double>(whole);
}

// Both bounds are open, so 2^63 itself fails. Values that pass stay within the range the int64_t
// cast in _AppendWholePart takes.
bool IsStorable(double value) { return std::isfinite(value) && value < kTwoToThe63 && value > -kTwoToThe63; }

double PowerOfTen(unsigned int places) {
  double p = 1.0;
  for (unsigned int i = 0; i < places; ++i) p *= 10.0;
  return p;
}

// The reading both fraction families share: whole digits, at most one
// separator (the converter judges how many digits may follow it), then the
// fraction digits by their place after it. classify(position, digit,
// negative, separator) reads the byte at position; fraction(place, digit,
// accumulator, value) takes the digit at that place. False when any step
// refuses or the value cannot be stored.
template <typename Converter, typename Classify, typename Fraction>
bool ReadFractionText(Converter& converter, const std::string& text, Classify classify, Fraction fraction,
                      double& value, bool& negative) {
  // An over-long text fails here, before its size is cast to 16 bits.
  bool ok = text.size() <= kMaxTextLength;
  value = 0.0;
  negative = false;
  uint64_t whole = 0;
  uint16_t accumulator = 0;
  uint16_t separatorPosition = kNoSeparator;
  const uint16_t length = ok ? static_cast<uint16_t>(text.size()) : 0;
  for (uint16_t i = 0; ok && i < length; ++i) {
    uint16_t digit = 0;
    bool separator = false;
    ok = classify(i, digit, negative, separator);
    if (!ok) break;
    if (separator) {
      // A second separator fails the read, so "1-2-3" is refused where '-' separates.
      if (separatorPosition != kNoSeparator) {
        ok = false;
      } else {
        separatorPosition = i;
        // The count is the bytes after the separator: in "12-25" the separator is at 2, and 5 - 2
        // - 1 = 2 digits follow.
        ok = converter.IsValidFractionLength(static_cast<uint16_t>(length - i - 1));
      }
    } else if (separatorPosition == kNoSeparator) {
      // A sign byte also arrives here, with digit 0, which leaves whole unchanged (0 * 10 + 0).
      AddWholeDigit(digit, whole, value);
    } else {
      ok = fraction(i - separatorPosition, digit, accumulator, value);
    }
  }
  if (ok) {
    // EndParse runs only after every byte was accepted and may fold the accumulator into value.
    // The range check follows it, so the finished value is what gets judged.
    converter.EndParse(accumulator, value);
    ok = IsStorable(value);
  }
  return ok;
}

}  // namespace

// ---- building blocks ---------------------------------------------------------

bool qxFractionText::IsPrintable(double price) { return IsStorable(price); }

bool qxFractionText::_AppendWholePart(const double& price, std::string& text, const char& separator) {
  // Truncates toward zero: -2.75 gives whole -2 and fraction -0.75, so the negative cases below
  // mirror the positive ones.
  int64_t whole = static_cast<int64_t>(price);
  const double fraction = price - static_cast<double>(whole);
  bool hasFraction = true;
  // A fraction that _IsWithin counts as 1.0, 0.0 or -1.0 is folded into the whole part, and no
  // fraction digits are to be written.
  if (_IsWithin(fraction, 1.0)) {
    whole += 1;
    hasFraction = false;
  } else if (_IsWithin(fraction, 0.0)) {
    hasFraction = false;
  } else if (_IsWithin(fraction, -1.0)) {
    whole -= 1;
    hasFraction = false;
  }
  // A negative price whose whole part is 0 would otherwise print as "0"; "-0" keeps the sign.
  if (price < 0.0 && !_IsWithin(price, 0.0) && whole == 0) {
    text = "-0";
  } else {
    text = qxStringHelper::GetAsString(whole);
  }
  // The separator follows even when there is no fraction; the return value tells the caller
  // whether fraction digits are to follow.
  text += separator;
  return hasFraction;
}

uint16_t qxFractionText::_RoundNumerator(const double& price, const uint32_t& denominator) {
  const double a = std::fabs(price);
  const double f = a - static_cast<double>(static_cast<uint64_t>(a));
  // x is the fraction in units of 1/denominator: 101.25 with denominator 32 gives f = 0.25 and x =
  // 8.
  const double x = f / (1.0 / static_cast<double>(denominator));
  uint16_t n = static_cast<uint16_t>(x);
  // An exact half rounds down.
  if (x - n > 0.5) ++n;
  // The sign of price is dropped through fabs; x = 8.6 returns 9 and x = 8.5 returns 8.
  return n;
}

void qxFractionText::_SplitFraction(const double& price, const uint32_t& denominator, const uint32_t& subDenominator,
                                    uint16_t& numerator, uint16_t& subNumerator) {
  const double a = std::fabs(price);
  const double f = a - static_cast<double>(static_cast<uint64_t>(a));
  const double x = f / (1.0 / static_cast<double>(denominator));
  numerator = static_cast<uint16_t>(x);
  const double r = x - numerator;
  if (_IsWithin(r, 0.0)) {
    subNumerator = 0;
  } else if (_IsWithin(r, 1.0)) {
    ++numerator;
    subNumerator = 0;
  } else {
    // The leftover is scaled by subDenominator / denominator: with 32 and 128, the price 0.1328125
    // gives x = 4.25, numerator 4, r = 0.25 and y = 1, so subNumerator is 1.
    const double y = r / (1.0 / (static_cast<double>(subDenominator) / static_cast<double>(denominator)));
    subNumerator = static_cast<uint16_t>(y);
    if (y - subNumerator > 0.5) ++subNumerator;
  }
}

void qxFractionText::_AppendTwoDigits(std::string& text, const uint16_t& number) {
  char buffer[8];
  // Zero-padded to at least two digits, so 5 becomes "05". The 8-byte buffer holds any uint16_t,
  // whose five digits may pass the width.
  const int length = std::snprintf(buffer, sizeof(buffer), "%02u", static_cast<unsigned int>(number));
  text.append(buffer, static_cast<size_t>(length));
}

void qxFractionText::_AppendThreeDigits(std::string& text, const uint16_t& number) {
  char buffer[8];
  const int length = std::snprintf(buffer, sizeof(buffer), "%03u", static_cast<unsigned int>(number));
  text.append(buffer, static_cast<size_t>(length));
}

bool qxFractionText::_ParseFractionChar(const char* character, const uint16_t& position, uint16_t& digit,
                                        bool& negative, bool& separator) {
  const char c = *character;
  if (c >= '0' && c <= '9') {
    digit = static_cast<uint16_t>(c - '0');
    return true;
  }
  // '-' at position 0 is the sign and elsewhere the separator, so "-1-16" is negative with its
  // separator at 2.
  if (c == '-') {
    if (position == 0) {
      negative = true;
    } else {
      separator = true;
    }
    return true;
  }
  return false;
}

qxDoubleValueWrapper qxFractionText::_MinimumTick(uint16_t denominator, uint16_t subDenominator,
                                                  unsigned int places) {
  // The tick is one part of the larger denominator: 32 and 128 give 1/128 = 0.0078125.
  const uint16_t larger = denominator > subDenominator ? denominator : subDenominator;
  if (larger == 0) return qxDoubleValueWrapper(qxNullInit);
  const double tick = 1.0 / static_cast<double>(larger);
  const double scale = PowerOfTen(places);
  const double whole = static_cast<double>(static_cast<int64_t>(tick));
  // Only the fractional part is scaled and rounded, half up, to the given places; the whole part
  // is added back unscaled.
  const double scaled = (tick - whole) * scale;
  double rounded = std::floor(scaled);
  if (scaled - rounded >= 0.5) rounded += 1.0;
  const double value = (whole * scale + rounded) / scale;
  if (_IsWithin(value, 0.0)) return qxDoubleValueWrapper(qxNullInit);
  return qxDoubleValueWrapper(value);
}

// ---- qxFractionPriceConverter --------------------------------------------------

qxFractionPriceConverter::qxFractionPriceConverter(const uint16_t& denominator, const uint16_t& subDenominator)
    : qxPriceConverter(denominator, subDenominator) {
  _minimumTick = qxFractionText::_MinimumTick(denominator, subDenominator, 9);
}

bool qxFractionPriceConverter::SetMinimumTickIncrement(const qxDecimal& /*tick*/) { return true; }

// These versions refuse every fraction, so through them a text with a separator fails and only
// whole digits parse.
bool qxFractionPriceConverter::IsValidFractionLength(uint16_t /*count*/) { return false; }
bool qxFractionPriceConverter::ParseFraction1Digit(const uint16_t&, uint16_t&, double&) { return false; }
bool qxFractionPriceConverter::ParseFraction2Digits(const uint16_t&, uint16_t&, double&) { return false; }
bool qxFractionPriceConverter::ParseFraction3Digits(const uint16_t&, uint16_t&, double&) { return false; }
bool qxFractionPriceConverter::ParseFraction4Digits(const uint16_t&, uint16_t&, double&) { return false; }
void qxFractionPriceConverter::BeginParse(const std::string& /*text*/) {}
void qxFractionPriceConverter::EndParse(uint16_t& /*accumulator*/, double& /*value*/) {}

bool qxFractionPriceConverter::ClassifyChar(const char* character, const uint16_t& position, uint16_t& digit,
                                            bool& negative, bool& separator) {
  return qxFractionText::_ParseFractionChar(character, position, digit, negative, separator);
}

bool qxFractionPriceConverter::SetPriceFromString(const std::string& text) {
  BeginParse(text);
  // Returning here leaves _price untouched, unlike the failure below, which makes it NULL.
  // BeginParse has already run, even for an empty text.
  if (text.empty() || !_minimumTick.IsValid()) return false;
  const auto classify = [&](uint16_t i, uint16_t& digit, bool& negative, bool& separator) {
    return ClassifyChar(&text[i], i, digit, negative, separator);
  };
  const auto fraction = [&](int place, uint16_t digit, uint16_t& accumulator, double& value) {
    // Places 1 to 4 reach their own hook; a fifth fraction digit fails the read.
    switch (place) {
      case 1:
        return ParseFraction1Digit(digit, accumulator, value);
      case 2:
        return ParseFraction2Digits(digit, accumulator, value);
      case 3:
        return ParseFraction3Digits(digit, accumulator, value);
      case 4:
        return ParseFraction4Digits(digit, accumulator, value);
      default:
        return false;
    }
  };
  double value = 0.0;
  bool negative = false;
  if (!ReadFractionText(*this, text, classify, fraction, value, negative)) {
    _price.SetNull();
    return false;
  }
  _price = negative ? -value : value;
  return true;
}

// ---- qxModifiedFractionPriceConverter ------------------------------------------

qxModifiedFractionPriceConverter::qxModifiedFractionPriceConverter(const uint16_t& denominator,
                                                                   const uint16_t& subDenominator, char separator)
    : qxPriceConverter(denominator, subDenominator), _separator(separator) {
  _minimumTick = qxFractionText::_MinimumTick(denominator, subDenominator, 7);
}

bool qxModifiedFractionPriceConverter::SetMinimumTickIncrement(const qxDecimal& /*tick*/) { return true; }

bool qxModifiedFractionPriceConverter::IsValidFractionLength(uint16_t /*count*/) { return false; }
bool qxModifiedFractionPriceConverter::ParseFraction1Digit(const uint16_t&, uint16_t&, double&) { return false; }
bool qxModifiedFractionPriceConverter::ParseFraction2Digits(const uint16_t&, uint16_t&, double&) { return false; }
bool qxModifiedFractionPriceConverter::ParseFraction3Digits(const uint16_t&, uint16_t&, double&) { return false; }
void qxModifiedFractionPriceConverter::BeginParse(const std::string& /*text*/) {}
void qxModifiedFractionPriceConverter::EndParse(uint16_t& /*accumulator*/, double& /*value*/) {}

bool qxModifiedFractionPriceConverter::SetPriceFromString(const std::string& text) {
  BeginParse(text);
  if (text.empty() || !_minimumTick.IsValid()) return false;
  // '-' first is the sign, later only a separator when it is the notation's;
  // '+' is an eighth of 5 and ' ' one of 0.
  const auto classify = [&](uint16_t i, uint16_t& digit, bool& negative, bool& separator) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digit = static_cast<uint16_t>(c - '0');
    } else if (c == '-' && i == 0) {
      negative = true;
    } else if (c == '-') {
      // When the notation's separator is not '-', a '-' past position 0 is refused: with '.' as
      // the separator, "1-2" fails.
      if (_separator != '-') return false;
      separator = true;
    } else if (c == _separator) {
      separator = true;
    } else if (c == '+') {
      digit = 5;
    } else if (c != ' ') {
      return false;
    }
    return true;
  };
  const auto fraction = [&](int place, uint16_t digit, uint16_t& accumulator, double& value) {
    switch (place) {
      case 1:
        return ParseFraction1Digit(digit, accumulator, value);
      case 2:
        return ParseFraction2Digits(digit, accumulator, value);
      case 3:
        return ParseFraction3Digits(digit, accumulator, value);
      default:
        return false;
    }
  };
  double value = 0.0;
  bool negative = false;
  if (!ReadFractionText(*this, text, classify, fraction, value, negative)) {
    _price.SetNull();
    return false;
  }
  _price = negative ? -value : value;
  return true;
}
