// qxVariableTickTable: the tick-size regime of one exchange, a list of price
// bands (inclusive upper bound, tick) with stepping and rounding on its grid.
// qxVariableTickTableContainer: the registry of the exchange tables, by name
// and by ID ("VTT_" followed by the name), filled once while core loads.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qxCoreExport.h"
#include "qxCurrencyEnums.h"
#include "qxDecimal.h"
#include "qxMutex.h"
#include "qxNonCopyable.h"

class QX_CORE_API qxVariableTickTable : private qxNonCopyable {
 public:
  // first: inclusive upper bound of the band; second: its tick.
  using Range = std::pair<qxDecimal, qxDecimal>;
  using RangeData = std::vector<Range>;

  qxVariableTickTable();
  // Virtual: the container deletes the exchange tables through this class.
  virtual ~qxVariableTickTable();

  const RangeData& GetRangeData() const { return _rangeData; }

  // The tick of the band the price lies in (by magnitude); the default tick
  // of 1 when no band holds it. Unlike the stepping and rounding increment, a
  // price just above a bound gets the upper band's tick here.
  const qxDecimal& GetTickIncrement(const qxDecimal& price) const;
  // The first band's tick, or the default tick of 1 for an empty table.
  const qxDecimal& GetMinimumTickIncrement() const;
  // Places of the tick of the price's band; 0 when no band holds it.
  unsigned char NumberOfDecimalPlaces(const qxDecimal& price) const;

  // Rounds a VALID price in place to a multiple of the tick that applies at it
  // (DOWN toward minus infinity, UP toward plus infinity, NEAREST halves away
  // from zero, MODIFIED_NEAREST halves toward zero). A price that is not
  // VALID, or whose rounded value would not fit, stays as it was.
  void RoundToValidTick(const qxRoundingMethodEnum& method, qxDecimal& price) const;

  // One tick up or down in place, with the places of the tick of the band the
  // price lands in (cut, not rounded). Returns false, the price unchanged,
  // when it is not VALID or the step would leave the decimal's range.
  bool Increment(qxDecimal& price) const;
  bool Decrement(qxDecimal& price) const;
  // count ticks up (count > 0) or down (count < 0), one lookup per tick. All
  // or nothing: false, the price unchanged, when a step fails.
  bool Increment(qxDecimal& price, int32_t count) const;

 protected:
  using Position = RangeData::const_iterator;

  // Appends one band; nothing is checked here (see _CheckConstraints).
  void _AddRange(const qxDecimal& upperBound, const qxDecimal& tick);
  void _AddTopRange(const qxDecimal& tick) { _AddRange(_maxPositiveValue, tick); }
  // At least one band, bounds strictly rising from above zero up to
  // _maxPositiveValue, every tick above zero.
  bool _CheckConstraints() const;

  // The first band whose upper bound is not below |price|; end when none.
  Position _FindRange(const qxDecimal& price) const;
  // The tick that stepping and rounding use at the price: the previous band's
  // tick while the price is below that band's bound plus its tick. Refers
  // into the band list or to _defaultMinimumTickIncrement.
  const qxDecimal& _GetIncrementForPrice(const qxDecimal& price) const;
  // One step with the given band; false (price unchanged) when it would
  // leave the decimal's range.
  bool _IncreasePrice(qxDecimal& price, Position band) const;
  bool _DecreasePrice(qxDecimal& price, Position band) const;
  virtual void _SetCache(Position band) const;

  // Most places of any tick: enough to tell every band edge apart.
  unsigned char _GetFinestTickPlaces() const { return _finestTickPlaces; }

  // The bound of every top band: the largest mantissa with 0 places.
  static const qxDecimal _maxPositiveValue;
  // 1 with 0 places: the tick where no band holds a price.
  static const qxDecimal _defaultMinimumTickIncrement;

 private:
  friend class qxVariableTickTableContainer;
  friend class qxPriceManipulator;
  friend class qxPriceTestAccess;  // the tests reach the protected lookups
  friend class qxDecimalPriceConverter;

  // |price| for the lookups; a mantissa with no positive counterpart
  // (INT64_MIN) becomes INT64_MAX at the same places, or, with 0 places, a
  // value above every bound (false).
  static bool _Magnitude(const qxDecimal& price, qxDecimal& magnitude);
  Position _FindRangeOfMagnitude(const qxDecimal& magnitude) const;
  // The scan of a table with more bands than the lookup arrays hold: under
  // the mutex, as its appends may move the band list.
  Position _FindRangeLocked(const qxDecimal& magnitude) const;
  // value <= the band's bound, exactly as qxDecimal's operator<= answers.
  bool _NotAboveBound(const qxDecimal& value, Position band) const;
  static void _LogFatal();
  static bool _ToBandPlaces(qxDecimal& price, Position band);

  // Lookups read the bands without the mutex: each band's comparison data is
  // written before the band count that publishes it (release), the list is
  // reserved for this many bands so their appends never move it, and the
  // cached band is an index of its own. The exchange tables hold 1 to 19.
  static constexpr uint32_t _kLookupBands = 19;
  // Prices with fewer places than this are compared through _thresholds.
  static constexpr unsigned char _kThresholdPlaces = 8;
  // _thresholds[places][band]: the largest mantissa m >= 0 for which the
  // decimal (m, places) is not above the band's bound as qxDecimal compares
  // (its double rule for mixed places included); -1 when none is. A
  // non-negative price lies above the bound exactly when its mantissa is
  // above this, so a lookup compares integers only.
  std::array<std::array<int64_t, _kLookupBands>, _kThresholdPlaces> _thresholds;
  static int64_t _Threshold(const qxDecimal& bound, unsigned char places);
  // The same rows clamped to INT32_MAX: for mantissas below INT32_MAX they
  // answer alike, and compare several at a time.
  static constexpr uint32_t _kShortRow = _kLookupBands;
  std::array<std::array<int32_t, _kShortRow>, _kThresholdPlaces> _shortThresholds;
  // Each band's tick as integers; places _kNoTick for a tick that is not VALID.
  static constexpr unsigned char _kNoTick = 0xff;
  std::array<int64_t, _kLookupBands> _tickMantissa{};
  std::array<unsigned char, _kLookupBands> _tickPlaces{};
  // One step of a VALID non-negative price with fewer than _kThresholdPlaces
  // places in a table of at most _kLookupBands bands, on integers: 1 stepped,
  // 0 refused (the price unchanged), -1 when the general rules must answer.
  int _StepOnIntegers(qxDecimal& price, bool up) const;
  // The band of a mantissa at places through the thresholds; count when none.
  uint32_t _BandOfMantissa(int64_t mantissa, unsigned char places, uint32_t published) const;

  RangeData _rangeData;
  mutable qxMutex _mutex;
  // The number of bands appended so far (low byte; _kLookupBands + 1 stands
  // for more) and the threshold rows that do not ascend (one bit per place
  // count, from bit 8), stored last by each append.
  std::atomic<uint32_t> _published{0};
  static uint32_t _Count(uint32_t published) { return published & 0xffu; }
  // The band that the last scan found (an index into the band list).
  mutable std::atomic<uint32_t> _cachedBand{0};
  unsigned char _finestTickPlaces = 0;
};

class QX_CORE_API qxVariableTickTableContainer {
 public:
  ~qxVariableTickTableContainer();

  // The table registered under the ID ("VTT_CHIX_CPH1"); null when none.
  static const qxVariableTickTable* GetVariableTickTable(const std::string& id);
  // The ID registered for the name ("CHIX_CPH1"); empty when none.
  static std::string GetVariableTickTableID(const std::string& name);
  // One Info line per table (ascending name) and one per band.
  static void LogRegisteredEntries();

  qxVariableTickTableContainer(const qxVariableTickTableContainer&) = delete;
  qxVariableTickTableContainer& operator=(const qxVariableTickTableContainer&) = delete;

 private:
  friend class qxPriceTestAccess;  // the tests build containers of their own

  qxVariableTickTableContainer() = default;
  // Built with every exchange table by the first call (the library makes it
  // while it loads), never destroyed, read without a lock afterwards.
  static qxVariableTickTableContainer& _Instance();
  // Creates and registers the exchange tables in catalogue order.
  void _RegisterExchangeTables();
  void _LogRegisteredEntries() const;
  // A table that fails its constraints is dropped; otherwise name -> ID and
  // ID -> table are each inserted unless already present (the first stays).
  // A table that ends up unregistered is deleted. True when the table was
  // stored.
  bool _Register(const std::string& name, const std::string& id, std::unique_ptr<qxVariableTickTable> table);

  std::map<std::string, std::string> _nameToID;
  std::map<std::string, std::unique_ptr<qxVariableTickTable>> _idToTable;
};
