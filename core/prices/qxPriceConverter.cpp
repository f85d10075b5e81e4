#include "qxPriceConverter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "qxStringHelper.h"
#include "qxVariableTickTable.h"

namespace {

constexpr double kTolerance = qxDoubleValueWrapper::TOLERANCE;

bool Within(double v, double x) { return v - x < kTolerance && x - v < kTolerance; }

// A stored price or a minimum tick that stands for a value.
bool HasValue(const qxDoubleValueWrapper& value) { return value.IsValid(); }

// Places at which a price finds its band: enough for the table's finest tick.
constexpr unsigned char kLookupPlaces = 4;

}  // namespace

qxPriceConverter::~qxPriceConverter() = default;

bool qxPriceConverter::SetMinimumTickIncrement(const qxDecimal& tick) {
  const double value = _ToDouble(tick);
  if (!tick.IsValid() || Within(value, 0.0) || tick.IsNegative()) {
    _minimumTick.SetNull();
    return false;
  }
  _minimumTick = value;
  return true;
}

bool qxPriceConverter::SetPriceManipulator(const qxPriceManipulator& manipulator) {
  _priceManipulator = manipulator;
  return true;
}

bool qxPriceConverter::_SetPriceRatio(const qxDecimal& ratio) {
  if (!ratio.IsValid() || ratio == QX_DECIMAL_ZERO || ratio < QX_DECIMAL_ZERO) return false;
  _priceRatio = _ToDouble(ratio);
  return true;
}

bool qxPriceConverter::_IsOnGrid(double price) const {
  const qxVariableTickTable* table = _priceManipulator._variableTickTable;
  if (table != nullptr) {
    // The nearest tick the table gives at the price must be the price.
    qxDecimal d = _ToDecimal(price, _priceManipulator.GetMinimumTickIncrement().GetDecimalPlaces());
    if (d.IsValid()) d.Round(_priceManipulator, qxRoundingMethodEnum(QX_ROUNDING_METHOD_NEAREST));
    return qxDoubleValueWrapper(d.IsValid() ? _ToDouble(d) : 0.0) == price;
  }
  // Fraction notations count in their own steps (x 12 for twelfths), which
  // a rounded tick such as 0.083333333 does not divide exactly.
  const uint16_t steps = _denominator > _subDenominator ? _denominator : _subDenominator;
  const double quotient = steps != 0 ? price * steps : price / _minimumTick.GetValue();
  const double fraction = quotient - std::trunc(quotient);
  // Past some 10^7 steps a double's own spacing at the quotient passes the
  // tolerance, and whether a price on the grid divides to a whole number
  // becomes luck: a price's own text could then be refused. The tolerance
  // grows with the spacing there.
  const double spacing = std::fabs(quotient) * 8.0 * DBL_EPSILON;
  // Once that spacing reaches a quarter of the finest step a text can show,
  // a double no longer tells a price on the grid from one a fraction of a
  // tick beside it, and a price taken there could write a text that is
  // refused (or name another price). Such prices are refused as off the grid.
  if (spacing > 0.25 / _GetTextStepsPerGridStep()) return false;
  const double tolerance = std::max(kTolerance, spacing);
  const auto near = [&](double x) { return fraction - x < tolerance && x - fraction < tolerance; };
  if (near(0.0) || near(-1.0) || near(1.0)) return true;
  // A fixed tick of its own may still put the price on a grid; a zero or
  // invalid one proves nothing.
  const qxDecimal& fixed = _priceManipulator._minimumTickIncrement;
  if (!fixed.IsValid() || fixed.GetValue() == 0) return false;
  qxDecimal d = _ToDecimal(price, fixed.GetDecimalPlaces());
  if (d.IsValid()) d.Round(_priceManipulator, qxRoundingMethodEnum(QX_ROUNDING_METHOD_NEAREST));
  return qxDoubleValueWrapper(d.IsValid() ? _ToDouble(d) : 0.0) == price;
}

bool qxPriceConverter::SetPrice(const qxDoubleValueWrapper& price, const bool& checkTick) {
  const bool accepted = HasValue(price) && std::isfinite(price.GetValue()) &&
                        (!checkTick || (HasValue(_minimumTick) && _IsOnGrid(price.GetValue())));
  if (accepted) {
    _price = price;
  } else {
    _price.SetNull();
  }
  return accepted;
}

bool qxPriceConverter::ChangePrice(const TickCount& ticks) {
  if (!ticks.IsValid() || !HasValue(_price) || !HasValue(_minimumTick)) return false;
  if (_priceManipulator._variableTickTable != nullptr) {
    qxDecimal d = _ToDecimal(_price.GetValue(), _priceManipulator.GetMinimumTickIncrement().GetDecimalPlaces());
    if (!d.IsValid() || !_priceManipulator.Increment(d, ticks.GetValue())) return false;
    _price = _ToDouble(d);
    return true;
  }
  const double moved = _price.GetValue() + static_cast<double>(ticks.GetValue()) * _minimumTick.GetValue();
  if (!std::isfinite(moved) || !qxDoubleValueWrapper(moved).IsValid()) return false;
  _price = moved;
  return true;
}

// The decimal notation.

bool qxDecimalPriceConverter::SetMinimumTickIncrement(const qxDecimal& tick) {
  if (!qxPriceConverter::SetMinimumTickIncrement(tick)) return false;
  _decimalPlaces = static_cast<unsigned char>(tick.GetDecimalPlaces() + (_HasPriceRatio() ? _ratioDecimalPlaces : 0));
  return true;
}

bool qxDecimalPriceConverter::_SetPriceRatio(const qxDecimal& ratio) {
  if (!qxPriceConverter::_SetPriceRatio(ratio)) return false;
  _ratioDecimalPlaces = ratio.GetDecimalPlaces();
  return true;
}

double qxDecimalPriceConverter::_GetTextStepsPerGridStep() const {
  // The text's last place (texts stop at 12), in the stored price's units,
  // against the tick.
  const int places = _decimalPlaces < 12 ? _decimalPlaces : 12;
  double steps = _minimumTick.GetValue() * std::pow(10.0, places);
  if (_HasPriceRatio()) steps *= _priceRatio.GetValue();
  return steps > 1.0 ? steps : 1.0;
}

unsigned char qxDecimalPriceConverter::_GetDecimalPlacesForPrice(double price) const {
  const qxVariableTickTable* table = _priceManipulator._variableTickTable;
  if (table == nullptr) return _decimalPlaces;
  // Looked up with enough places for the finest tick, so that a price in a
  // band of ticks finer than 0.0001 is not moved into another band.
  const unsigned char lookupPlaces =
      table->_GetFinestTickPlaces() > kLookupPlaces ? table->_GetFinestTickPlaces() : kLookupPlaces;
  const qxDecimal d = _ToDecimal(price, lookupPlaces);
  if (!d.IsValid()) return _decimalPlaces;
  const qxVariableTickTable::Position band = table->_FindRange(d);
  if (band == table->GetRangeData().cend()) return _decimalPlaces;
  return static_cast<unsigned char>(band->second.GetDecimalPlaces() + (_HasPriceRatio() ? _ratioDecimalPlaces : 0));
}

const std::string& qxDecimalPriceConverter::GetPriceText() {
  _priceText.clear();
  if (!HasValue(_price)) return _priceText;
  const double price = _price.GetValue();
  const double shown = _HasPriceRatio() ? price * _priceRatio.GetValue() : price;
  _ToDecimal(shown, _GetDecimalPlacesForPrice(price)).GetAsString(_priceText, '.');
  return _priceText;
}

bool qxDecimalPriceConverter::SetPriceFromString(const std::string& text) {
  double value = 0.0;
  if (!qxStringHelper::SetFromString(text, value, '.').IsOK()) return false;
  if (_HasPriceRatio()) value /= _priceRatio.GetValue();
  return SetPrice(qxDoubleValueWrapper(value), true);
}
