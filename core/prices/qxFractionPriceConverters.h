// The 25 fraction price notations, one class each; qxPriceConverterHelper
// makes them by price format. Each fixes its denominators (and so its minimum
// tick), the characters it reads after the separator and the text it writes.
// Nothing is carried: a one-level fraction that rounds up to a whole unit
// keeps the full denominator ("101-32" in 32nds), and a sub-step that rounds
// up to the next numerator is written as the notation's top sub-step
// ("101-317" for 101.999 in quarter 32nds; tenths of a 32nd stop at 9).
#pragma once

#include <cstdint>
#include <string>

#include "qxFractionPriceConverter.h"

// Whole ticks: the price truncated toward zero ("101"); reads an optional '-'
// and digits, and tests the value against the minimum tick the caller set.
class QX_CORE_API qxFractionWholeTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFractionWholeTickPriceConverter();
  // Stores the tick, as the decimal notation does.
  bool SetMinimumTickIncrement(const qxDecimal& tick) override;
  // An optional '-' and digits; the answer of SetPrice with the tick test. A
  // text of any other form answers false and leaves the price.
  bool SetPriceFromString(const std::string& text) override;
  const std::string& GetPriceText() override;
};

// Halves: "101-5".
class QX_CORE_API qxFractionHalfTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFractionHalfTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// Quarters as 0, 2, 4, 6: "101-4" is 101.5.
class QX_CORE_API qxFractionQuarterTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFractionQuarterTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// Quarters as 0, 2, 5, 7: "101-5" is 101.5.
class QX_CORE_API qxFractionModifiedQuarterTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFractionModifiedQuarterTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// Eighths, one digit: "101-4".
class QX_CORE_API qxFraction8thsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFraction8thsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// Tenths, one digit: "101-5".
class QX_CORE_API qxFraction10thsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFraction10thsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// Twelfths, two digits: "101-06"; read back in steps of the 9-place tick.
class QX_CORE_API qxFraction12thsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFraction12thsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// Sixteenths, two digits: "101-08".
class QX_CORE_API qxFraction16thsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFraction16thsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// Twentieths written as hundredths: "101-50", "101-05".
class QX_CORE_API qxFraction20thsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFraction20thsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// 32nds, two digits: "101-16".
class QX_CORE_API qxFraction32ndsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFraction32ndsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// 40ths as tenths and quarters of a tenth (0, 2, 5, 7): "101-25" is 101.25.
class QX_CORE_API qxFraction40thsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFraction40thsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// 64ths, two digits: "101-32".
class QX_CORE_API qxFraction64thsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFraction64thsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// Hundredths, two digits: "101-50".
class QX_CORE_API qxFraction100thsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFraction100thsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// 32nds and a half (0 or 5): "101-165".
class QX_CORE_API qxFractionHalf32ndsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFractionHalf32ndsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// 32nds and quarters (0, 2, 5, 7): "101-162".
class QX_CORE_API qxFractionQuarter32ndsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFractionQuarter32ndsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// 64ths and a half (0 or 5): "101-320".
class QX_CORE_API qxFractionHalf64thsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFractionHalf64thsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// Thousandths in steps of 5: "101-125".
class QX_CORE_API qxFractionFive1000thsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFractionFive1000thsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// 32nds and tenths of a 32nd: "101-160"; the tenth digit stops at 9.
class QX_CORE_API qxFractionTenth32ndsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFractionTenth32ndsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// 32nds and eighths (0 to 7): "101-164".
class QX_CORE_API qxFractionEighth32ndsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFractionEighth32ndsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// 32nds and eighths written as the cut tenths 0, 1, 2, 3, 5, 6, 7, 8: "101-165".
class QX_CORE_API qxFractionModifiedEighth32ndsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFractionModifiedEighth32ndsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
};

// 32nds and eighths as ' ', 1, 2, 3, '+', 5, 6, 7 ("101-16+"); the eighth may
// be left out ("101-16").
class QX_CORE_API qxFractionModifiedEighth32ndsAltTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFractionModifiedEighth32ndsAltTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  // '+' and ' ' are the digits 4 and 0, also in the whole part.
  bool ClassifyChar(const char* character, const uint16_t& position, uint16_t& digit, bool& negative,
                    bool& separator) override;
  void BeginParse(const std::string& text) override;
  // Adds the two-character value when no third character was read.
  void EndParse(uint16_t& accumulator, double& value) override;

 private:
  bool _thirdCharacterRead;
};

// 32nds and sixteenths, two digits each: "101-1608".
class QX_CORE_API qxFractionSixteenth32ndsTickPriceConverter : public qxFractionPriceConverter {
 public:
  qxFractionSixteenth32ndsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction4Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  // Its step 1/512 needs nine places.
  uint8_t GetMaxFractionDecimalPlaces() const override;
};

// 32nds and an optional half as ' ' or '+' ("101-16+").
class QX_CORE_API qxFractionModifiedHalf32ndsTickPriceConverter : public qxModifiedFractionPriceConverter {
 public:
  qxFractionModifiedHalf32ndsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  void BeginParse(const std::string& text) override;
  // Adds the two-character value when no third character was read.
  void EndParse(uint16_t& accumulator, double& value) override;

 private:
  bool _thirdCharacterRead;
};

// 32nds and an optional quarter as ' ', 2, '+', 6 ("101-16+").
class QX_CORE_API qxFractionModifiedQuarter32ndsTickPriceConverter : public qxModifiedFractionPriceConverter {
 public:
  qxFractionModifiedQuarter32ndsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  void BeginParse(const std::string& text) override;
  // Adds the two-character value when no third character was read.
  void EndParse(uint16_t& accumulator, double& value) override;

 private:
  bool _thirdCharacterRead;
};

// Hundredths after a '.', with an optional quarter as ' ', 2, '+', 6 ("101.12+").
class QX_CORE_API qxFractionModifiedQuarter100thsTickPriceConverter : public qxModifiedFractionPriceConverter {
 public:
  qxFractionModifiedQuarter100thsTickPriceConverter();
  const std::string& GetPriceText() override;
  bool IsValidFractionLength(uint16_t count) override;
  bool ParseFraction1Digit(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction2Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  bool ParseFraction3Digits(const uint16_t& digit, uint16_t& accumulator, double& value) override;
  void BeginParse(const std::string& text) override;
  // Adds the two-character value when no third character was read.
  void EndParse(uint16_t& accumulator, double& value) override;

 private:
  bool _thirdCharacterRead;
};
