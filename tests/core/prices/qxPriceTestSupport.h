// Helpers of the price tests: decimals from text, their log text, and a tick
// table filled from text with its protected operations opened up.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// Reaches the protected lookups of any table and builds containers apart
// from the library's own.
class qxPriceTestAccess {
 public:
  static const qxDecimal& IncrementFor(const qxVariableTickTable& table, const qxDecimal& price) {
    return table._GetIncrementForPrice(price);
  }
  static bool CheckConstraints(const qxVariableTickTable& table) { return table._CheckConstraints(); }
  static const qxDecimal& MaxPositiveValue() { return qxVariableTickTable::_maxPositiveValue; }

  // A container of its own, empty until tables are registered.
  class Container {
   public:
    Container() : _container(new qxVariableTickTableContainer()) {}
    bool Register(const std::string& name, const std::string& id, qxVariableTickTable* table) {
      return _container->_Register(name, id, std::unique_ptr<qxVariableTickTable>(table));
    }
    bool RegisterExchangeTables() {
      _container->_RegisterExchangeTables();
      return true;
    }
    const qxVariableTickTable* Table(const std::string& id) const {
      const auto found = _container->_idToTable.find(id);
      return found == _container->_idToTable.end() ? nullptr : found->second.get();
    }
    std::string ID(const std::string& name) const {
      const auto found = _container->_nameToID.find(name);
      return found == _container->_nameToID.end() ? std::string() : found->second;
    }
    size_t Names() const { return _container->_nameToID.size(); }
    std::vector<std::string> NameList() const {
      std::vector<std::string> names;
      for (const auto& entry : _container->_nameToID) names.push_back(entry.first);
      return names;
    }
    size_t Tables() const { return _container->_idToTable.size(); }

   private:
    std::unique_ptr<qxVariableTickTableContainer> _container;
  };
};
