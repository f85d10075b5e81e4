#include "qxPriceManipulator.h"

#include <cfloat>
#include <cmath>

#include "qxVariableTickTable.h"

namespace {

__extension__ typedef __int128 int128;

// The most places at which the jumps below work; table bounds and ticks have
// far fewer, and a finer scale would bring steps near the doubles' tolerance.
constexpr unsigned char kMaxJumpPlaces = 9;
// Mixed place counts add through doubles; below this many units they are exact.
constexpr int128 kExactDoubleUnits = int128{1} << 50;

int128 Scaled(const qxDecimal& d, unsigned char scale) {
  return static_cast<int128>(d.GetValue()) * static_cast<int128>(GetPowerOfTen(static_cast<unsigned char>(scale - d.GetDecimalPlaces())));
}

unsigned char MaxPlaces(unsigned char a, unsigned char b) { return a > b ? a : b; }

int128 Abs128(int128 v) { return v < 0 ? -v : v; }

// Steps of size tick from working until target is reached or passed.
int128 StepsToReach(const qxDecimal& working, const qxDecimal& target, const qxDecimal& tick) {
  const unsigned char scale = MaxPlaces(MaxPlaces(working.GetDecimalPlaces(), target.GetDecimalPlaces()), tick.GetDecimalPlaces());
  const int128 distance = Scaled(target, scale) - Scaled(working, scale);
  const int128 step = Scaled(tick, scale);
  return (distance + step - 1) / step;
}

}  // namespace

bool qxPriceManipulator::IsValid() const { return _variableTickTable != nullptr || _HasUsableFixedTick(); }

const qxDecimal& qxPriceManipulator::GetMinimumTickIncrement() const {
  return _variableTickTable != nullptr ? _variableTickTable->GetMinimumTickIncrement() : _minimumTickIncrement;
}

unsigned char qxPriceManipulator::NumberOfDecimalPlaces(const qxDecimal& price) const {
  if (_variableTickTable != nullptr) return _variableTickTable->NumberOfDecimalPlaces(price);
  return _minimumTickIncrement.GetDecimalPlaces();
}

bool qxPriceManipulator::Increment(qxDecimal& price) const {
  if (_variableTickTable != nullptr) return _variableTickTable->Increment(price);
  if (!price.IsValid()) return false;
  qxDecimal result(price);
  if (_HasUsableFixedTick()) {
    result += _minimumTickIncrement;
  } else {
    result += qxDecimal::ConstructFromValueAndDecimalPlaces(static_cast<int64_t>(GetPowerOfTen(price.GetDecimalPlaces())),
                                                            price.GetDecimalPlaces());
  }
  if (!result.IsValid()) return false;
  price = result;
  return true;
}

bool qxPriceManipulator::Decrement(qxDecimal& price) const {
  if (_variableTickTable != nullptr) return _variableTickTable->Decrement(price);
  if (!price.IsValid()) return false;
  qxDecimal result(price);
  if (_HasUsableFixedTick()) {
    result -= _minimumTickIncrement;
  } else {
    result -= qxDecimal::ConstructFromValueAndDecimalPlaces(static_cast<int64_t>(GetPowerOfTen(price.GetDecimalPlaces())),
                                                            price.GetDecimalPlaces());
  }
  if (!result.IsValid()) return false;
  price = result;
  return true;
}

bool qxPriceManipulator::Increment(qxDecimal& price, int32_t count) const {
  if (_variableTickTable != nullptr) return _variableTickTable->Increment(price, count);
  if (!price.IsValid()) return false;
  qxDecimal step;
  if (_HasUsableFixedTick()) {
    step = _minimumTickIncrement * qxDecimal::ConstructFromValueAndDecimalPlaces(count, 0);
  } else {
    // count whole units at the price's places.
    int64_t mantissa = 0;
    if (__builtin_mul_overflow(static_cast<int64_t>(count), static_cast<int64_t>(GetPowerOfTen(price.GetDecimalPlaces())),
                               &mantissa)) {
      return false;
    }
    step = qxDecimal::ConstructFromValueAndDecimalPlaces(mantissa, price.GetDecimalPlaces());
  }
  if (!step.IsValid()) return false;
  qxDecimal result(price);
  result += step;
  if (!result.IsValid()) return false;
  price = result;
  return true;
}

void qxPriceManipulator::RoundToValidPrice(const qxRoundingMethodEnum& method, qxDecimal& price) const {
  if (_variableTickTable != nullptr) {
    _variableTickTable->RoundToValidTick(method, price);
    return;
  }
  qxDecimal rounded(price);
  rounded.Round(_minimumTickIncrement, method);
  if (rounded.IsValid()) price = rounded;
}

void qxDecimal::Round(const qxPriceManipulator& manipulator, const qxRoundingMethodEnum& method) {
  manipulator.RoundToValidPrice(method, *this);
}

uint64_t qxPriceManipulator::_JumpUp(qxDecimal& working, const qxDecimal& target) const {
  // The tick of the coming steps, the place count they leave, and how many
  // of them are certain to be plain additions of that tick.
  qxDecimal tick;
  unsigned char places = working.GetDecimalPlaces();
  if (places > qxDecimal::MAX_DECIMAL_PLACES) return 0;
  int128 safeSteps = 0;
  bool limited = false;
  if (_variableTickTable != nullptr) {
    const qxVariableTickTable& table = *_variableTickTable;
    if (working.GetValue() == INT64_MIN || places > kMaxJumpPlaces) return 0;
    const qxVariableTickTable::Position band = table._FindRange(working);
    if (band == table._rangeData.cend()) return 0;
    tick = band->second;
    if (!tick.IsValid() || tick.GetValue() <= 0 || tick.GetDecimalPlaces() != places) return 0;
    if (working.GetValue() >= 0) {
      // Up within the band while the result stays at or below its bound.
      const qxDecimal& upper = band->first;
      const unsigned char scale = MaxPlaces(places, upper.GetDecimalPlaces());
      if (scale > kMaxJumpPlaces) return 0;
      safeSteps = (Scaled(upper, scale) - Scaled(working, scale)) / Scaled(tick, scale);
    } else {
      // Toward zero: with this band while the magnitude stays above the
      // previous band's bound, in the first band down to zero.
      const int128 magnitude = -static_cast<int128>(working.GetValue());
      if (band == table._rangeData.cbegin()) {
        safeSteps = magnitude / tick.GetValue();
      } else {
        const qxDecimal& lower = (band - 1)->first;
        const unsigned char scale = MaxPlaces(places, lower.GetDecimalPlaces());
        if (scale > kMaxJumpPlaces) return 0;
        const int128 room = magnitude * static_cast<int128>(GetPowerOfTen(static_cast<unsigned char>(scale - places))) -
                            Scaled(lower, scale) - 1;
        if (room < 0) return 0;
        safeSteps = room / Scaled(tick, scale);
      }
    }
    limited = true;
  } else if (_HasUsableFixedTick()) {
    tick = _minimumTickIncrement;
    if (tick.GetDecimalPlaces() != places) {
      // Mixed places go through doubles: only where they are exact.
      places = MaxPlaces(places, tick.GetDecimalPlaces());
      if (Abs128(Scaled(working, places)) >= kExactDoubleUnits || Abs128(Scaled(target, MaxPlaces(places, target.GetDecimalPlaces()))) >= kExactDoubleUnits)
        return 0;
    }
  } else {
    tick = qxDecimal::ConstructFromValueAndDecimalPlaces(static_cast<int64_t>(GetPowerOfTen(places)), places);
  }
  if (places > qxDecimal::MAX_DECIMAL_PLACES || target.GetDecimalPlaces() > qxDecimal::MAX_DECIMAL_PLACES) return 0;
  // Every applied step must start below the target: the last one is left to
  // a single step.
  int128 steps = StepsToReach(working, target, tick) - 1;
  if (working.GetDecimalPlaces() != target.GetDecimalPlaces() || places != target.GetDecimalPlaces()) {
    // Mixed places compare through doubles, which cannot tell prices this
    // close to the target apart: those steps are left to single steps too.
    const double resolution = (std::fabs(target.GetAsDouble()) + std::fabs(working.GetAsDouble()) + 1.0) * 4 * DBL_EPSILON;
    const double closeSteps = std::ceil(resolution / tick.GetAsDouble()) + 1;
    if (closeSteps < 1e6) steps -= static_cast<int128>(closeSteps);
  }
  if (limited && safeSteps < steps) steps = safeSteps;
  if (steps <= 0) return 0;
  const int128 mantissa = Scaled(working, places) + steps * Scaled(tick, places);
  if (mantissa > INT64_MAX || mantissa < INT64_MIN) return 0;
  working = qxDecimal::ConstructFromValueAndDecimalPlaces(static_cast<int64_t>(mantissa), places);
  return steps > static_cast<int128>(UINT64_MAX) ? UINT64_MAX : static_cast<uint64_t>(steps);
}

qxPriceManipulator::TickCount qxPriceManipulator::GetPriceDifferenceInTicks(const qxDecimal& first,
                                                                              const qxDecimal& second) const {
  TickCount result;
  if (!first.IsValid() || !second.IsValid()) return result;
  qxDecimal working = second < first ? second : first;
  const qxDecimal& target = second < first ? first : second;
  uint64_t count = 0;
  while (working < target) {
    count += _JumpUp(working, target);
    if (count > MAX_TICK_COUNT) return result;
    if (!(working < target)) break;
    const qxDecimal before(working);
    if (!Increment(working) || working == before) break;
    if (++count > MAX_TICK_COUNT) return result;
  }
  result = static_cast<uint32_t>(count);
  return result;
}
