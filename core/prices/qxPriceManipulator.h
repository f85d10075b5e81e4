// qxPriceManipulator: steps, counts and rounds prices on the grid of one
// instrument, either a fixed tick or a variable tick table (not owned; the
// registered tables live until the library unloads). A plain value.
#pragma once

#include <cstdint>

#include "qxCoreExport.h"
#include "qxCurrencyEnums.h"
#include "qxDecimal.h"
#include "qxValueWrapper.h"

class qxVariableTickTable;

class QX_CORE_API qxPriceManipulator {
 public:
  // A count of ticks: NULL is all bits set, NO_CHANGE all but the lowest.
  using TickCount = qxValueWrapper<uint32_t, -1, -2>;
  // Largest count GetPriceDifferenceInTicks answers; beyond it NULL.
  static constexpr uint32_t MAX_TICK_COUNT = 4294967293u;

  // Fixed tick VALID 0 with 0 places, no table.
  constexpr qxPriceManipulator() : _variableTickTable(nullptr) {}
  // The table decides every operation; null leaves a manipulator without one.
  qxPriceManipulator(const qxVariableTickTable* table) : _variableTickTable(table) {}
  qxPriceManipulator(const qxDecimal& tick) : _minimumTickIncrement(tick), _variableTickTable(nullptr) {}
  qxPriceManipulator(const qxPriceManipulator& other) = default;
  qxPriceManipulator& operator=(const qxPriceManipulator& other) = default;

  // Sets the table only; the fixed tick keeps its value.
  void Init(const qxVariableTickTable* table) { _variableTickTable = table; }
  // Sets the fixed tick and clears the table.
  void Init(const qxDecimal& tick) {
    _minimumTickIncrement = tick;
    _variableTickTable = nullptr;
  }

  // A table, or a VALID fixed tick above 0.
  bool IsValid() const;
  bool IsVariableTick() const { return _variableTickTable != nullptr; }
  // The table's minimum tick, or the fixed tick whatever its state.
  const qxDecimal& GetMinimumTickIncrement() const;
  // The places of the tick at the price (table), or of a VALID fixed tick; else 0.
  unsigned char NumberOfDecimalPlaces(const qxDecimal& price) const;

  // One step in place: the table's step; else += a usable fixed tick (the
  // larger place count stays); else + 1 keeping the price's places. Returns
  // false, the price unchanged, when the price is not VALID or the result
  // would leave the decimal's range.
  bool Increment(qxDecimal& price) const;
  bool Decrement(qxDecimal& price) const;
  // count steps up (count > 0) or down; one addition of tick x count with a
  // fixed tick. All or nothing, as above.
  bool Increment(qxDecimal& price, int32_t count) const;

  // Rounds in place to the grid: the table's tick at the price, else the
  // fixed tick. Leaves a price that is not VALID, or a grid of no usable
  // tick, unchanged.
  void RoundToValidPrice(const qxRoundingMethodEnum& method, qxDecimal& price) const;

  // The number of steps up from the lower price until the other is reached or
  // passed (a target off the grid counts the step past it); 0 for equal
  // prices; NULL when either is not VALID or the count exceeds MAX_TICK_COUNT.
  // Computed band by band, not one step per tick.
  TickCount GetPriceDifferenceInTicks(const qxDecimal& first, const qxDecimal& second) const;

 private:
  friend class qxPriceConverter;
  friend class qxDecimalPriceConverter;

  bool _HasUsableFixedTick() const { return _minimumTickIncrement.IsValid() && _minimumTickIncrement.GetValue() > 0; }
  // Applies several steps up to the working price at once, exactly as that
  // many single steps would, each starting below the target; answers the
  // number applied (0 where single steps are needed: band edges, the step
  // that reaches the target, mixed places the doubles cannot hold exactly).
  uint64_t _JumpUp(qxDecimal& working, const qxDecimal& target) const;

  qxDecimal _minimumTickIncrement;
  const qxVariableTickTable* _variableTickTable;
};
