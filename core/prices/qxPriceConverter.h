// qxPriceConverter: the base of every price notation's converter: the current
// price, the notation's minimum tick, a price manipulator (fixed tick or
// exchange tick table) and an optional price ratio, with the grid test and
// stepping shared by all notations. qxDecimalPriceConverter: the decimal
// notation, with or without a ratio (prices in 100ths or 10,000ths).
// A converter has no lock: one thread at a time.
#pragma once

#include <cstdint>
#include <string>

#include "qxCoreExport.h"
#include "qxDecimal.h"
#include "qxDoubleValueWrapper.h"
#include "qxPriceManipulator.h"
#include "qxValueWrapper.h"

class QX_CORE_API qxPriceConverter {
 public:
  // A signed count of ticks; NULL 2147483647, NO_CHANGE 2147483646.
  using TickCount = qxValueWrapper<int32_t, 2147483647, 2147483646>;

  virtual ~qxPriceConverter();

  // Stores the tick as a double and answers true; a tick that is not VALID,
  // within 1e-8 of 0 or negative leaves the minimum tick NULL and answers false.
  virtual bool SetMinimumTickIncrement(const qxDecimal& tick);
  // Copies the manipulator (the table is not owned); answers true.
  virtual bool SetPriceManipulator(const qxPriceManipulator& manipulator);
  // Sets the price from a text of the notation; false when refused.
  virtual bool SetPriceFromString(const std::string& text) = 0;
  // Writes the price's text; the reference stays valid until the next call.
  virtual const std::string& GetPriceText() = 0;
  // Most places a price of the notation needs when written as a decimal.
  virtual unsigned char GetMaxFractionDecimalPlaces() const { return 8; }

  // Stores the caller's price. With checkTick only a price on the grid (the
  // table's tick at the price, else the minimum tick, else a usable fixed
  // tick) is kept. A refused price (NULL, NO_CHANGE, not finite, off the
  // grid, or no minimum tick to test against) leaves the price NULL: false.
  bool SetPrice(const qxDoubleValueWrapper& price, const bool& checkTick);
  // Moves the price by whole ticks: through the table band by band, else by
  // ticks x minimum tick. False, nothing changed, for a NULL or NO_CHANGE
  // count, price or minimum tick, or a result outside the decimal's range.
  bool ChangePrice(const TickCount& ticks);

  qxDoubleValueWrapper GetPrice() const { return _price; }
  qxDoubleValueWrapper GetMinimumTickIncrement() const { return _minimumTick; }

 protected:
  constexpr qxPriceConverter(const uint16_t& denominator, const uint16_t& subDenominator)
      : _denominator(denominator), _subDenominator(subDenominator) {}

  // The factor between a stored price and the value its text shows; refused
  // (false, unchanged) when not VALID, zero or negative.
  virtual bool _SetPriceRatio(const qxDecimal& ratio);

  bool _HasPriceRatio() const { return _priceRatio.IsValid(); }
  // How many of the text's finest steps one step of the grid holds (the
  // fractions write whole steps: 1).
  virtual double _GetTextStepsPerGridStep() const { return 1.0; }
  // A double given as a decimal with these places (halves toward plus
  // infinity); NULL when it does not fit.
  static qxDecimal _ToDecimal(double value, unsigned char places) { return qxDecimal(value, places); }
  static double _ToDouble(const qxDecimal& value) { return value._GetAsDouble(); }

  qxDoubleValueWrapper _price;
  uint16_t _denominator;
  uint16_t _subDenominator;
  qxPriceManipulator _priceManipulator;
  qxDoubleValueWrapper _minimumTick;
  qxDoubleValueWrapper _priceRatio;
  std::string _priceText;

 private:
  friend class qxPriceConverterHelper;

  bool _IsOnGrid(double price) const;
};

class QX_CORE_API qxDecimalPriceConverter : public qxPriceConverter {
 public:
  // Only constant values: shared converters are complete before any code runs.
  constexpr qxDecimalPriceConverter() : qxPriceConverter(0, 0), _decimalPlaces(0), _ratioDecimalPlaces(0) {}

  // The base rule; on success the text's places become the tick's (plus the
  // ratio's when a ratio was set first).
  bool SetMinimumTickIncrement(const qxDecimal& tick) override;
  // An optional '-', digits with at most one '.', at least one digit; the
  // value is divided by the ratio and set with the grid test. An unreadable
  // text answers false and leaves the price as it was.
  bool SetPriceFromString(const std::string& text) override;
  // Empty for a NULL or NO_CHANGE price, or one the decimal cannot hold; else
  // the shown value with the places of its band's tick (or of the minimum
  // tick without a table), at most 12 fraction digits.
  const std::string& GetPriceText() override;

 protected:
  bool _SetPriceRatio(const qxDecimal& ratio) override;
  double _GetTextStepsPerGridStep() const override;
  // Places of the text for a stored price.
  unsigned char _GetDecimalPlacesForPrice(double price) const;

  unsigned char _decimalPlaces;
  unsigned char _ratioDecimalPlaces;
};
