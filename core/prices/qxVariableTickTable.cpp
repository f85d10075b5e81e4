/*
 * Keeps a tick table as an ordered list of bands, each an upper bound and the tick used up to it,
 * plus a process-wide container of tables registered by name and id. Appends run under a mutex
 * and, for up to _kLookupBands bands, also store per place count the largest mantissa within each
 * bound, published by a release store so that unlocked lookups of non-negative prices count
 * thresholds instead of comparing decimals. Prices are placed by magnitude; single steps try exact
 * integer sums first, then qxDecimal arithmetic, changing band at a bound and taking that band's
 * tick places.
 */
#include "qxVariableTickTable.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <atomic>

#include "qxLog.h"

// Constants, so that tables built by any load-time object find them set.
constinit const qxDecimal qxVariableTickTable::_maxPositiveValue =
    qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MAX, 0);
// Returned as the tick wherever no band holds the price, and by GetMinimumTickIncrement for an
// empty table.
constinit const qxDecimal qxVariableTickTable::_defaultMinimumTickIncrement = QX_DECIMAL_ONE;

namespace {
// The source the tables' and the container's log lines name.
constexpr const char* kSourceFile = "qxVariableTickTable";
// 0 with 4 places: the floor of bounds and ticks in the constraint check.
constexpr qxDecimal kZero = qxDecimal::ConstructFromValueAndDecimalPlaces(0, 4);
}  // namespace

namespace {

__extension__ typedef __int128 int128;

// a + b or a - b of two VALID decimals, exactly as qxDecimal's += and -=
// answer, on integers where that is exact: equal places always (an overflow
// gives NULL there too); mixed places go through doubles in the decimal,
// whose result rounds back to the exact sum while both operands, at the finer
// place count of at most 15, stay within 2^49 units. False: only the
// decimal's own arithmetic gives its answer.
constexpr unsigned char kExactMixedPlaces = 15;
constexpr int64_t kExactMixedUnits = int64_t{1} << 49;

// Powers of ten up to the mixed-place limit, for the integer paths.
constexpr int64_t kTens[] = {1,
                             10,
                             100,
                             1000,
                             10000,
                             100000,
                             1000000,
                             10000000,
                             100000000,
                             1000000000,
                             10000000000,
                             100000000000,
                             1000000000000,
                             10000000000000,
                             100000000000000,
                             1000000000000000};
// The mixed-place path indexes kTens with place differences of at most kExactMixedPlaces, so the
// table needs one entry for each power from 0 to that limit.
static_assert(sizeof(kTens) / sizeof(kTens[0]) == kExactMixedPlaces + 1);

// The integer form of ExactSum: false when it does not apply; overflow set
// (the decimal's answer is NULL) or sum and places set.
inline bool ExactIntegerSum(int64_t ma, unsigned char pa, int64_t mb, unsigned char pb, bool subtract,
                            bool& overflow, int64_t& sum, unsigned char& places) {
  // Equal places add the mantissas directly; the overflow flag tells the caller the decimal's own
  // answer would be NULL.
  if (pa == pb) {
    overflow = subtract ? __builtin_sub_overflow(ma, mb, &sum) : __builtin_add_overflow(ma, mb, &sum);
    places = pa;
    return true;
  }
  // Mixed places scale both mantissas to the finer count: 1.5 (15, 1 place) and 0.25 (25, 2
  // places) become 150 and 25, which add to 175, that is 1.75.
  places = pa > pb ? pa : pb;
  if (places > kExactMixedPlaces) return false;
  // A scaling overflow already lies beyond the exact range, so the decimal's own arithmetic is
  // left to decide.
  if (__builtin_mul_overflow(ma, kTens[places - pa], &ma) || __builtin_mul_overflow(mb, kTens[places - pb], &mb)) {
    return false;
  }
  if (ma <= -kExactMixedUnits || ma >= kExactMixedUnits || mb <= -kExactMixedUnits || mb >= kExactMixedUnits) return false;
  const int64_t ua = ma < 0 ? -ma : ma;
  const int64_t ub = mb < 0 ? -mb : mb;
  // The sum of the magnitudes bounds the result as well, so operands and answer all stay inside
  // the range where the double rule is exact.
  if (ua + ub > kExactMixedUnits) return false;
  overflow = false;
  sum = subtract ? ma - mb : ma + mb;
  return true;
}

bool ExactSum(const qxDecimal& a, const qxDecimal& b, bool subtract, qxDecimal& result) {
  bool overflow = false;
  int64_t sum = 0;
  unsigned char places = 0;
  if (!ExactIntegerSum(a.GetValue(), a.GetDecimalPlaces(), b.GetValue(), b.GetDecimalPlaces(), subtract, overflow, sum,
                       places)) {
    return false;
  }
  // An equal-place overflow becomes the NULL decimal, matching what += and -= give.
  result = overflow ? qxDecimal::GetNullDecimal() : qxDecimal::ConstructFromValueAndDecimalPlaces(sum, places);
  return true;
}

// A mantissa re-expressed from one place count to another as
// SetDecimalPlaces(to, false) does: cut toward zero, or scaled up (false on
// overflow, where the decimal becomes NULL).
inline bool ToPlaces(int64_t& mantissa, unsigned char from, unsigned char to) {
  // C++ integer division truncates toward zero: 1234 at 3 places taken to 1 place is 1234 / 100 =
  // 12, that is 1.2, and -1234 gives -12.
  if (to < from) {
    mantissa /= kTens[from - to];
    return true;
  }
  // Scaling up fails on overflow, which the integer step reports as a failed step.
  if (to > from) return !__builtin_mul_overflow(mantissa, kTens[to - from], &mantissa);
  return true;
}

// Takes the integer path when it applies and the decimal's own + otherwise, including for a NULL
// operand; both give the same value.
qxDecimal Sum(const qxDecimal& a, const qxDecimal& b) {
  qxDecimal result;
  if (a.IsValid() && b.IsValid() && ExactSum(a, b, false, result)) return result;
  return a + b;
}

qxDecimal Difference(const qxDecimal& a, const qxDecimal& b) {
  qxDecimal result;
  if (a.IsValid() && b.IsValid() && ExactSum(a, b, true, result)) return result;
  return a - b;
}

}  // namespace

// Unwritten threshold slots hold the largest value; reserving _kLookupBands entries keeps the list
// from reallocating while it holds no more bands than the unlocked lookups index into.
qxVariableTickTable::qxVariableTickTable() {
  for (auto& row : _thresholds) row.fill(INT64_MAX);
  for (auto& row : _shortThresholds) row.fill(INT32_MAX);
  _rangeData.reserve(_kLookupBands);
}

qxVariableTickTable::~qxVariableTickTable() = default;

// Answers the largest mantissa at this place count whose decimal is not above bound, found with
// the decimal's own comparison so threshold tests agree with it. For bound 1.5: at 0 places the
// guess 15 / 10 = 1 is not above and 2 is, so 1; at 2 places the guess 150 is not above and 151
// is, so 150.
int64_t qxVariableTickTable::_Threshold(const qxDecimal& bound, unsigned char places) {
  // "Above the bound" rises with the mantissa (the doubles of the mixed-place
  // rule rise with it too), so the answer is the last mantissa below the
  // first one above. Starts from the exact answer, which the double rule
  // rarely moves, and widens from there.
  const auto above = [&](int64_t mantissa) {
    return bound < qxDecimal::ConstructFromValueAndDecimalPlaces(mantissa, places);
  };
  // A bound below zero lies under every non-negative mantissa, so -1 puts each of them past the
  // band.
  if (above(0)) return -1;
  // Nothing at this place count exceeds the bound, as for the last band's INT64_MAX at 0 places.
  if (!above(INT64_MAX)) return INT64_MAX;
  int128 guess = 0;
  // The guess is the bound re-expressed at these places, cut toward zero when the bound is finer;
  // a bound that is not positive starts the search at 0.
  if (bound.IsValid() && bound.GetValue() > 0) {
    const unsigned char boundPlaces = bound.GetDecimalPlaces();
    guess = boundPlaces <= places
                ? static_cast<int128>(bound.GetValue()) * static_cast<int128>(GetPowerOfTen(static_cast<unsigned char>(places - boundPlaces)))
                : static_cast<int128>(bound.GetValue() / static_cast<int64_t>(GetPowerOfTen(static_cast<unsigned char>(boundPlaces - places))));
  }
  // Kept below INT64_MAX so the searches' casts and step sums stay in range.
  if (guess > INT64_MAX - 1) guess = INT64_MAX - 1;
  // notAbove: a mantissa known not above; isAbove: one known above.
  int128 notAbove = 0;
  int128 isAbove = INT64_MAX;
  if (above(static_cast<int64_t>(guess))) {
    isAbove = guess;
    // Gallops down by doubling steps until a mantissa is not above; if it reaches 0 instead, the
    // check at the top already showed 0 not above.
    for (int128 step = 1; guess - step > 0; step *= 2) {
      if (!above(static_cast<int64_t>(guess - step))) {
        notAbove = guess - step;
        break;
      }
      isAbove = guess - step;
    }
  } else {
    notAbove = guess;
    // Gallops up the same way; INT64_MAX is known above from the check at the top.
    for (int128 step = 1; guess + step < INT64_MAX; step *= 2) {
      if (above(static_cast<int64_t>(guess + step))) {
        isAbove = guess + step;
        break;
      }
      notAbove = guess + step;
    }
  }
  // Bisects, keeping notAbove not above and isAbove above, until the two are adjacent.
  while (isAbove - notAbove > 1) {
    const int128 middle = notAbove + (isAbove - notAbove) / 2;
    if (above(static_cast<int64_t>(middle))) {
      isAbove = middle;
    } else {
      notAbove = middle;
    }
  }
  return static_cast<int64_t>(notAbove);
}

// Under the mutex, writes the band's thresholds and tick, then the list entry, then publishes the
// new count with a release store, so an unlocked reader that acquires the count sees every entry
// it covers. The published word keeps the count below bit 8 and, from bit 8, one flag per place
// count whose thresholds stop ascending.
void qxVariableTickTable::_AddRange(const qxDecimal& upperBound, const qxDecimal& tick) {
  qxMutexGuard guard(_mutex);
  const uint32_t published = _published.load(std::memory_order_relaxed);
  const uint32_t band = _Count(published);
  uint32_t unsortedRows = published >> 8;
  // Past _kLookupBands no thresholds are written and the count stays at _kLookupBands + 1, which
  // sends every later lookup to the locked scan.
  if (band < _kLookupBands) {
    for (unsigned char places = 0; places < _kThresholdPlaces; ++places) {
      _thresholds[places][band] = _Threshold(upperBound, places);
      _shortThresholds[places][band] =
          _thresholds[places][band] > INT32_MAX ? INT32_MAX : static_cast<int32_t>(_thresholds[places][band]);
      // A threshold below the previous band's marks this place count's row unsorted, so lookups
      // scan it in order instead of counting thresholds below the price.
      if (band > 0 && _thresholds[places][band] < _thresholds[places][band - 1]) unsortedRows |= 1u << places;
    }
    _tickMantissa[band] = tick.GetValue();
    // A tick that is not VALID is marked _kNoTick, which makes the integer step give way to the
    // decimal path.
    _tickPlaces[band] = tick.IsValid() ? tick.GetDecimalPlaces() : _kNoTick;
  }
  _rangeData.emplace_back(upperBound, tick);
  if (tick.GetDecimalPlaces() > _finestTickPlaces) _finestTickPlaces = tick.GetDecimalPlaces();
  // Resets the lookup hint to band 0, an index that exists once any band does.
  _cachedBand.store(0, std::memory_order_relaxed);
  const uint32_t count = band < _kLookupBands ? band + 1 : _kLookupBands + 1;
  _published.store(count | (unsortedRows << 8), std::memory_order_release);
}

// A registered table must end with the INT64_MAX bound, have bounds rising strictly from above 0,
// and have ticks above 0; bounds 10 then 10, or a tick of 0, fail.
bool qxVariableTickTable::_CheckConstraints() const {
  if (_rangeData.empty() || !(_rangeData.back().first == _maxPositiveValue)) return false;
  qxDecimal previous = kZero;
  for (const Range& band : _rangeData) {
    if (band.first == previous || band.first < previous) return false;
    if (band.second == kZero || band.second < kZero) return false;
    previous = band.first;
  }
  return true;
}

// INT64_MIN cannot be negated: at 0 places the magnitude is refused, otherwise INT64_MAX at the
// same places is used, one unit of the last place short of the true magnitude.
bool qxVariableTickTable::_Magnitude(const qxDecimal& price, qxDecimal& magnitude) {
  magnitude = price;
  if (price.GetValue() >= 0) return true;
  if (price.GetValue() == INT64_MIN) {
    if (price.GetDecimalPlaces() == 0) return false;
    magnitude = qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MAX, price.GetDecimalPlaces());
    return true;
  }
  magnitude.Abs();
  return true;
}

// A negative price falls in the band of its absolute value; a magnitude that cannot be formed
// gives the end.
qxVariableTickTable::Position qxVariableTickTable::_FindRange(const qxDecimal& price) const {
  if (price.GetValue() >= 0) return _FindRangeOfMagnitude(price);
  qxDecimal magnitude;
  if (!_Magnitude(price, magnitude)) return _rangeData.cend();
  return _FindRangeOfMagnitude(magnitude);
}

// Inlined into the steps: used in this file only.
[[gnu::always_inline]] inline uint32_t qxVariableTickTable::_BandOfMantissa(int64_t mantissa, unsigned char places, uint32_t published) const {
  const uint32_t count = _Count(published);
  const std::array<int64_t, _kLookupBands>& limits = _thresholds[places];
  const uint32_t cached = _cachedBand.load(std::memory_order_relaxed);
  uint32_t band = 0;
  if ((published >> (8 + places) & 1u) == 0) {
    // An ascending row: the band (the first whose bound the price is not
    // above) is the number of bounds below the price, counted without
    // branches over the published bands only (an append may be writing the
    // next entry); the cached band holds the price exactly when it is that
    // band, so it is replaced (and only then) when it differs.
    if (mantissa < INT32_MAX) {
      // The int32 copies are clamped at INT32_MAX, and a mantissa below INT32_MAX exceeds a
      // clamped value exactly when it exceeds the full one, so both loops count alike. With
      // thresholds 1, 9 and INT64_MAX, mantissa 5 exceeds one of them and lands in band 1.
      const int32_t shortMantissa = static_cast<int32_t>(mantissa);
      const int32_t* shortLimits = _shortThresholds[places].data();
      int32_t below = 0;
      for (uint32_t i = 0; i < count; ++i) below += shortMantissa > shortLimits[i] ? 1 : 0;
      band = static_cast<uint32_t>(below);
    } else {
      for (uint32_t i = 0; i < count; ++i) band += mantissa > limits[i] ? 1u : 0u;
    }
    if (band < count && band != cached) _SetCache(_rangeData.cbegin() + band);
    return band;
  }
  // An unsorted row cannot be counted: the hint is checked against its own and the previous
  // threshold, else bands are scanned from the first.
  if (cached < count && mantissa <= limits[cached] && (cached == 0 || mantissa > limits[cached - 1])) return cached;
  while (band < count && mantissa > limits[band]) ++band;
  if (band < count) _SetCache(_rangeData.cbegin() + band);
  return band;
}

// Uses the thresholds for VALID non-negative prices at few places; otherwise the same
// first-band-not-below search on decimals, trying the hint first.
qxVariableTickTable::Position qxVariableTickTable::_FindRangeOfMagnitude(const qxDecimal& price) const {
  const uint32_t published = _published.load(std::memory_order_acquire);
  const uint32_t count = _Count(published);
  // Past the lookup capacity appends may reallocate the list, so only the locked scan reads it.
  if (count > _kLookupBands) return _FindRangeLocked(price);
  const Position begin = _rangeData.cbegin();
  const unsigned char places = price.GetDecimalPlaces();
  if (price.IsValid() && price.GetValue() >= 0 && places < _kThresholdPlaces) {
    return begin + _BandOfMantissa(price.GetValue(), places, published);
  }
  // The band holds the price when its bound is not below the price and the previous bound is.
  const auto boundBelow = [&](uint32_t index) { return _rangeData[index].first < price; };
  const uint32_t cached = _cachedBand.load(std::memory_order_relaxed);
  if (cached < count && !boundBelow(cached) && (cached == 0 || boundBelow(cached - 1))) return begin + cached;
  uint32_t band = 0;
  while (band < count && boundBelow(band)) ++band;
  // Past the bands this lookup saw: the end of the list.
  if (band < count) _SetCache(begin + band);
  return begin + band;
}

// The mutex keeps an append from moving the list during the scan; answers the first band whose
// bound is not below the price, or the end.
qxVariableTickTable::Position qxVariableTickTable::_FindRangeLocked(const qxDecimal& price) const {
  qxMutexGuard guard(_mutex);
  const Position begin = _rangeData.cbegin();
  const Position end = _rangeData.cend();
  const uint32_t cached = _cachedBand.load(std::memory_order_relaxed);
  const auto boundBelow = [&](Position band) { return band->first < price; };
  if (cached < _rangeData.size()) {
    const Position band = begin + cached;
    if (!boundBelow(band) && (band == begin || boundBelow(band - 1))) return band;
  }
  for (Position band = begin; band != end; ++band) {
    if (!boundBelow(band)) {
      _SetCache(band);
      return band;
    }
  }
  return end;
}

// Uses the threshold where the band is published and the value fits it, which gives the same
// answer as the decimal comparison because of how _Threshold builds it.
bool qxVariableTickTable::_NotAboveBound(const qxDecimal& value, Position band) const {
  const size_t index = static_cast<size_t>(band - _rangeData.cbegin());
  const unsigned char places = value.GetDecimalPlaces();
  if (value.IsValid() && value.GetValue() >= 0 && places < _kThresholdPlaces && index < _kLookupBands &&
      index < _Count(_published.load(std::memory_order_acquire))) {
    return value.GetValue() <= _thresholds[places][index];
  }
  return value <= band->first;
}

// Relaxed store: each use checks the hint against the bounds before trusting it, so a stale value
// only costs a scan.
void qxVariableTickTable::_SetCache(Position band) const {
  _cachedBand.store(static_cast<uint32_t>(band - _rangeData.cbegin()), std::memory_order_relaxed);
}

// Logs only when the fatal level is enabled; callers go on with the default tick of one.
void qxVariableTickTable::_LogFatal() {
  if (qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_FTL))) {
    qxLog(qxLogLevelEnum(QX_LOG_LEVEL_FTL), kSourceFile, __LINE__)
        << "Fatal error in variable tick table" << qxLog::qxLogTerminator();
  }
}

// The tick used for rounding: near the start of a band, a magnitude below the previous bound plus
// the previous tick keeps the previous band's tick. With bands (10, 0.5) and (max, 1), 10.3 lies
// in the second band but is below 10.5, so it rounds on 0.5.
const qxDecimal& qxVariableTickTable::_GetIncrementForPrice(const qxDecimal& price) const {
  qxDecimal magnitude;
  const bool representable = _Magnitude(price, magnitude);
  const Position band = representable ? _FindRangeOfMagnitude(magnitude) : _rangeData.cend();
  if (band == _rangeData.cend()) {
    _LogFatal();
    return _defaultMinimumTickIncrement;
  }
  if (band != _rangeData.cbegin()) {
    const Range& previous = *(band - 1);
    if (magnitude < previous.first + previous.second) return previous.second;
  }
  return band->second;
}

// No band gives the default of one rather than a failure.
const qxDecimal& qxVariableTickTable::GetTickIncrement(const qxDecimal& price) const {
  const Position band = _FindRange(price);
  return band == _rangeData.cend() ? _defaultMinimumTickIncrement : band->second;
}

// The first band's tick, or one for an empty table.
const qxDecimal& qxVariableTickTable::GetMinimumTickIncrement() const {
  return _rangeData.empty() ? _defaultMinimumTickIncrement : _rangeData.front().second;
}

// 0 places when no band holds the price.
unsigned char qxVariableTickTable::NumberOfDecimalPlaces(const qxDecimal& price) const {
  const Position band = _FindRange(price);
  return band == _rangeData.cend() ? 0 : band->second.GetDecimalPlaces();
}

// A NULL price, or a rounding that gives NULL, leaves the price unchanged.
void qxVariableTickTable::RoundToValidTick(const qxRoundingMethodEnum& method, qxDecimal& price) const {
  if (!price.IsValid()) return;
  qxDecimal rounded(price);
  rounded.Round(_GetIncrementForPrice(price), method);
  if (rounded.IsValid()) price = rounded;
}

bool qxVariableTickTable::_ToBandPlaces(qxDecimal& price, Position band) {
  // Cut toward zero to the tick's places, or scaled up to them.
  const unsigned char places = band->second.GetDecimalPlaces();
  if (places != price.GetDecimalPlaces()) price.SetDecimalPlaces(places, false);
  return price.IsValid();
}

// Adds the band's tick; a positive result above the band's bound takes the next band's places
// unless this is the last band. With bands (10, 0.5) and (max, 1), 9.0 gives 9.5, still in the
// first band at 1 place.
bool qxVariableTickTable::_IncreasePrice(qxDecimal& price, Position band) const {
  qxDecimal result = Sum(price, band->second);
  if (!result.IsValid()) return false;
  if (result.GetValue() > 0 && !_NotAboveBound(result, band) && band + 1 != _rangeData.cend()) ++band;
  if (!_ToBandPlaces(result, band)) return false;
  price = result;
  return true;
}

// Subtracts the band's tick; a negative result whose magnitude passes the band's bound, or cannot
// be formed, takes the next band's places, since magnitudes grow away from zero.
bool qxVariableTickTable::_DecreasePrice(qxDecimal& price, Position band) const {
  qxDecimal result = Difference(price, band->second);
  if (!result.IsValid()) return false;
  if (result.GetValue() < 0 && band + 1 != _rangeData.cend()) {
    qxDecimal magnitude;
    if (!_Magnitude(result, magnitude) || !_NotAboveBound(magnitude, band)) ++band;
  }
  if (!_ToBandPlaces(result, band)) return false;
  price = result;
  return true;
}

// Answers 1 after stepping, 0 when the decimal result would be NULL so the step fails, and -1 when
// the integer path does not apply and the caller must use the decimal path: too many bands, a
// negative price, too many places, no band, a NULL tick, a result below zero, or mixed places
// beyond the exact range.
[[gnu::always_inline]] inline int qxVariableTickTable::_StepOnIntegers(qxDecimal& price, bool up) const {
  const uint32_t published = _published.load(std::memory_order_acquire);
  const uint32_t count = _Count(published);
  const unsigned char places = price.GetDecimalPlaces();
  const int64_t mantissa = price.GetValue();
  if (count > _kLookupBands || mantissa < 0 || places >= _kThresholdPlaces) return -1;
  uint32_t band = _BandOfMantissa(mantissa, places, published);
  if (band == count) return -1;
  bool overflow = false;
  int64_t result = 0;
  unsigned char resultPlaces = 0;
  // Mirrors Decrement: with bands (10, 0.5) and (max, 1), 10.5 less 1 is 9.5, not above 10, so the
  // first band's 0.5 is used and 10.5 becomes 10.0.
  if (!up && band > 0) {
    // Down into the lower band once the step reaches its bound.
    if (_tickPlaces[band] == _kNoTick ||
        !ExactIntegerSum(mantissa, places, _tickMantissa[band], _tickPlaces[band], true, overflow, result, resultPlaces) ||
        overflow || result < 0 || resultPlaces >= _kThresholdPlaces) {
      return -1;
    }
    if (result <= _thresholds[resultPlaces][band - 1]) --band;
  }
  const unsigned char tickPlaces = _tickPlaces[band];
  if (tickPlaces == _kNoTick ||
      !ExactIntegerSum(mantissa, places, _tickMantissa[band], tickPlaces, !up, overflow, result, resultPlaces)) {
    return -1;
  }
  // An equal-place overflow is NULL in the decimal too, so the step fails rather than falling
  // back.
  if (overflow) return 0;
  // Up past the band's bound: the next band's places, as in the general rule.
  if (up && result > 0 && band + 1 < count) {
    if (resultPlaces >= _kThresholdPlaces) return -1;
    if (result > _thresholds[resultPlaces][band]) ++band;
  }
  // Results below zero are left to the decimal path, which places them by magnitude.
  if (!up && result < 0) return -1;
  const unsigned char bandPlaces = _tickPlaces[band];
  if (bandPlaces == _kNoTick) return -1;
  // The result is re-expressed at its band's tick places, cut toward zero as _ToBandPlaces does.
  if (!ToPlaces(result, resultPlaces, bandPlaces)) return 0;
  price = qxDecimal::ConstructFromValueAndDecimalPlaces(result, bandPlaces);
  return 1;
}

// Tries the integer path, then the general band rule; with no band found it logs and adds one.
bool qxVariableTickTable::Increment(qxDecimal& price) const {
  if (!price.IsValid()) return false;
  const int onIntegers = _StepOnIntegers(price, true);
  if (onIntegers >= 0) return onIntegers == 1;
  const Position band = _FindRange(price);
  if (band == _rangeData.cend()) {
    _LogFatal();
    qxDecimal result(price);
    result += _defaultMinimumTickIncrement;
    if (!result.IsValid()) return false;
    price = result;
    return true;
  }
  // Toward zero from a negative price: the lower band once the step leaves b.
  if (price.GetValue() < 0 && band != _rangeData.cbegin()) {
    // From a negative price the magnitude shrinks: with bands (10, 0.5) and (max, 1), -10.5 has
    // magnitude 10.5, and 10.5 less 1 is 9.5, not above 10, so the step uses 0.5 and gives -10.0.
    qxDecimal magnitude;
    if (_Magnitude(price, magnitude) && _NotAboveBound(Difference(magnitude, band->second), band - 1)) {
      return _IncreasePrice(price, band - 1);
    }
  }
  return _IncreasePrice(price, band);
}

bool qxVariableTickTable::Decrement(qxDecimal& price) const {
  if (!price.IsValid()) return false;
  const int onIntegers = _StepOnIntegers(price, false);
  if (onIntegers >= 0) return onIntegers == 1;
  const Position band = _FindRange(price);
  if (band == _rangeData.cend()) {
    _LogFatal();
    qxDecimal result(price);
    result -= _defaultMinimumTickIncrement;
    if (!result.IsValid()) return false;
    price = result;
    return true;
  }
  // The step down takes the lower band's tick once the current tick would bring the price to the
  // lower bound or under it, as the integer path does.
  if (price.GetValue() >= 0 && band != _rangeData.cbegin() &&
      _NotAboveBound(Difference(price, band->second), band - 1)) {
    return _DecreasePrice(price, band - 1);
  }
  return _DecreasePrice(price, band);
}

// Works on a copy so the price changes only when every step succeeds; a count of 0 leaves it as is
// and answers true. Steps are taken one at a time, so the cost grows with the count's size.
bool qxVariableTickTable::Increment(qxDecimal& price, int32_t count) const {
  if (!price.IsValid()) return false;
  qxDecimal result(price);
  if (count > 0) {
    for (int32_t i = 0; i < count; ++i) {
      if (!Increment(result)) return false;
    }
  } else if (count < 0) {
    // Negated in 64 bits so that INT32_MIN does not overflow.
    for (int64_t i = 0; i < -static_cast<int64_t>(count); ++i) {
      if (!Decrement(result)) return false;
    }
  }
  price = result;
  return true;
}

// The container.

qxVariableTickTableContainer::~qxVariableTickTableContainer() = default;

// Built once on first use under thread-safe static initialisation, with the exchange tables
// registered inside the initialiser, and never freed, so table pointers handed out stay valid; the
// lookups below only read the maps.
qxVariableTickTableContainer& qxVariableTickTableContainer::_Instance() {
  static qxVariableTickTableContainer* const instance = [] {
    auto* container = new qxVariableTickTableContainer();
    container->_RegisterExchangeTables();
    return container;
  }();
  return *instance;
}

// A null table or one failing the constraints is refused with no entry made. The name is mapped
// before the id is tried, so a duplicate id answers false and keeps its earlier table while a new
// name still points at it; a name already present keeps its first id.
bool qxVariableTickTableContainer::_Register(const std::string& name, const std::string& id,
                                            std::unique_ptr<qxVariableTickTable> table) {
  if (table == nullptr || !table->_CheckConstraints()) return false;
  _nameToID.emplace(name, id);
  return _idToTable.emplace(id, std::move(table)).second;
}

const qxVariableTickTable* qxVariableTickTableContainer::GetVariableTickTable(const std::string& id) {
  const auto& tables = _Instance()._idToTable;
  const auto found = tables.find(id);
  // Null for an unknown id; the table stays owned by the container.
  return found == tables.end() ? nullptr : found->second.get();
}

std::string qxVariableTickTableContainer::GetVariableTickTableID(const std::string& name) {
  const auto& names = _Instance()._nameToID;
  const auto found = names.find(name);
  // An empty string for an unknown name.
  return found == names.end() ? std::string() : found->second;
}

void qxVariableTickTableContainer::LogRegisteredEntries() { _Instance()._LogRegisteredEntries(); }

// Logs each name whose id has a table, then its bands numbered from 0, printing the INT64_MAX
// bound as NONE; names without a table are skipped.
void qxVariableTickTableContainer::_LogRegisteredEntries() const {
  const qxLogLevelEnum info(QX_LOG_LEVEL_INF);
  for (const auto& [name, id] : _nameToID) {
    const auto found = _idToTable.find(id);
    if (found == _idToTable.end()) continue;
    if (qxLogManager::ShouldLog(info)) {
      qxLog(info, kSourceFile, __LINE__) << "Registered Variable tick table. Name: " << name
                                           << qxLog::qxLogTerminator();
    }
    unsigned int number = 0;
    for (const qxVariableTickTable::Range& band : found->second->GetRangeData()) {
      if (qxLogManager::ShouldLog(info)) {
        if (band.first == qxVariableTickTable::_maxPositiveValue) {
          qxLog(info, kSourceFile, __LINE__) << "Entry #" << number << ". Upper bound: NONE, Delta: " << band.second
                                               << qxLog::qxLogTerminator();
        } else {
          qxLog(info, kSourceFile, __LINE__) << "Entry #" << number << ". Upper bound: " << band.first
                                               << ", Delta: " << band.second << qxLog::qxLogTerminator();
        }
      }
      ++number;
    }
  }
}
