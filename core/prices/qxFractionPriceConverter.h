// The machinery of the fraction price notations ("101-16" for 101 and 16/32):
// qxFractionPriceConverter ('-' as sign and separator) and
// qxModifiedFractionPriceConverter (a separator of its own; '+' reads as 5 and
// ' ' as 0), their parsers with the hooks each notation fills in, and the
// building blocks of their texts. The notations themselves are in
// qxFractionPriceConverters.h.
#pragma once

#include <cstdint>
#include <string>

#include "qxPriceConverter.h"

// Building blocks shared by the fraction notations' texts; internal to core.
class qxFractionText {
 public:
  // The largest magnitude whose whole part fits the signed 64-bit text; a
  // price beyond it (or not finite) has no fraction text.
  static bool IsPrintable(double price);
  // Replaces text with the whole part (truncated toward zero; "-0" for a
  // negative price above -1) and the separator. A fraction within 1e-8 of a
  // whole unit moves to that unit. Answers whether a fraction remains.
  static bool _AppendWholePart(const double& price, std::string& text, const char& separator);
  // The fraction of |price| in steps of 1/denominator, rounded to the nearest
  // step (an exact half down); may equal the denominator.
  static uint16_t _RoundNumerator(const double& price, const uint32_t& denominator);
  // The fraction of |price| as whole steps of 1/denominator and the rounded
  // count of 1/subDenominator steps inside the last one; the sub-numerator may
  // reach subDenominator / denominator.
  static void _SplitFraction(const double& price, const uint32_t& denominator, const uint32_t& subDenominator,
                             uint16_t& numerator, uint16_t& subNumerator);
  // "%02u" and "%03u" of the number, appended.
  static void _AppendTwoDigits(std::string& text, const uint16_t& number);
  static void _AppendThreeDigits(std::string& text, const uint16_t& number);
  // A digit gives its value; '-' is the sign at position 0 and the separator
  // elsewhere; anything else answers false.
  static bool _ParseFractionChar(const char* character, const uint16_t& position, uint16_t& digit, bool& negative,
                                 bool& separator);
  // 1 / max(denominator, subDenominator) rounded to the places (half up);
  // NULL when both are 0.
  static qxDoubleValueWrapper _MinimumTick(uint16_t denominator, uint16_t subDenominator, unsigned int places);
  // v - x < 1e-8 and x - v < 1e-8.
  static bool _IsWithin(double v, double x) { return v - x < 1e-8 && x - v < 1e-8; }
};

class QX_CORE_API qxFractionPriceConverter : public qxPriceConverter {
 public:
  // The minimum tick comes from the denominators: answers true and stores
  // nothing.
  bool SetMinimumTickIncrement(const qxDecimal& tick) override;
  // A text of the notation: an optional leading '-', the whole part, and after
  // the separator the notation's fraction characters. An empty text (or no
  // minimum tick) answers false and leaves the price; any other refused text
  // leaves the price NULL. The result is not tested against the tick grid.
  bool SetPriceFromString(const std::string& text) override;

  // Whether the notation takes that many characters after the separator.
  virtual bool IsValidFractionLength(uint16_t count);
  // One character after the separator each (the first to the fourth): check
  // the digit, fold it into the accumulator and add to value what is read.
  virtual bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value);
  virtual bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value);
  virtual bool ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator, double& value);
  virtual bool ParseFraction4Digits(const uint16_t& digit, uint16_t& accumulator, double& value);
  // Bracket one parse.
  virtual void BeginParse(const std::string& text);
  virtual void EndParse(uint16_t& accumulator, double& value);
  // Classifies the character at position: a digit, the sign or the separator.
  virtual bool ClassifyChar(const char* character, const uint16_t& position, uint16_t& digit, bool& negative,
                            bool& separator);

 protected:
  // Minimum tick 1 / max(denominator, subDenominator) at 9 places.
  qxFractionPriceConverter(const uint16_t& denominator, const uint16_t& subDenominator);
};

class QX_CORE_API qxModifiedFractionPriceConverter : public qxPriceConverter {
 public:
  bool SetMinimumTickIncrement(const qxDecimal& tick) override;
  // As the fraction parser, with the converter's own separator; '+' and ' '
  // read as the digits 5 and 0, and at most three fraction characters.
  bool SetPriceFromString(const std::string& text) override;

  virtual bool IsValidFractionLength(uint16_t count);
  virtual bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value);
  virtual bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value);
  virtual bool ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator, double& value);
  virtual void BeginParse(const std::string& text);
  virtual void EndParse(uint16_t& accumulator, double& value);

 protected:
  // Minimum tick 1 / max(denominator, subDenominator) at 7 places.
  qxModifiedFractionPriceConverter(const uint16_t& denominator, const uint16_t& subDenominator, char separator);

  char _separator;
};
