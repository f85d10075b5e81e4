// Helpers of the price tests: decimals from text, their log text, and a tick
// table filled from text with its protected operations opened up.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "qxDecimal.h"
#include "qxVariableTickTable.h"

namespace qxPriceTest {

// "NULL" and "NO_CHANGE" stand for the states; anything else is read by the
// decimal's text rule with '.'.
inline qxDecimal D(const std::string& text) {
  if (text == "NULL") return qxDecimal::GetNullDecimal();
  if (text == "NO_CHANGE") return qxDecimal::GetNoChangeDecimal();
  qxDecimal d;
  EXPECT_TRUE(d.SetFromString(text, '.').IsOK()) << text;
  return d;
}

// The log text shows state, digits and places at once.
inline std::string T(const qxDecimal& d) { return d.GetAsLogString('.'); }

inline qxRoundingMethodEnum Method(qxEnumValue value) { return qxRoundingMethodEnum(value); }

// Bands written "upper:tick" as text; "max" is the top bound.
class TestTable : public qxVariableTickTable {
 public:
  TestTable(std::initializer_list<std::pair<std::string, std::string>> bands) {
    for (const auto& [upper, tick] : bands) _AddRange(upper == "max" ? _maxPositiveValue : D(upper), D(tick));
  }
  void Add(const qxDecimal& upper, const qxDecimal& tick) { _AddRange(upper, tick); }
  using qxVariableTickTable::_CheckConstraints;
  using qxVariableTickTable::_FindRange;
  using qxVariableTickTable::_GetIncrementForPrice;
  using qxVariableTickTable::_maxPositiveValue;
  using qxVariableTickTable::_defaultMinimumTickIncrement;
};

// The table of the worked examples: (0.99, 0.01), (9.95, 0.05), (max, 0.10).
inline TestTable* NewWorkedTable() { return new TestTable({{"0.99", "0.01"}, {"9.95", "0.05"}, {"max", "0.10"}}); }

}  // namespace qxPriceTest
