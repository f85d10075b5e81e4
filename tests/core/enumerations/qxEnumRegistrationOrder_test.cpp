// Every class of the registration list is registered at load with all its
// rows, and no number or token is registered twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "qxApplicationEnums.h"
#include "qxBaseEnums.h"
#include "qxCurrencyEnums.h"
#include "qxDataEnums.h"
#include "qxEnumTable.h"
#include "qxErrorEnum.h"
#include "qxExchangeFIXEnums.h"
#include "qxFunctionEnum.h"
#include "qxInstrumentEnums.h"
#include "qxLimitEnums.h"
#include "qxMessagingEnums.h"
#include "qxOrderTradeEnums.h"
#include "qxPriceMarketDataEnums.h"
#include "qxSyntheticOrderEnums.h"
#include "qxTradingScreenEnums.h"

namespace {

std::vector<qxEnumTable::Row> RowsOf(std::string_view className) {
  std::vector<qxEnumTable::Row> rows;
  for (const qxEnumTable::Row& row : qxEnumTable::kRows) {
    if (row.className == className) rows.push_back(row);
  }
  return rows;
}

struct Registered {
  std::vector<std::string> classes;
  std::map<uint32_t, std::string> valueOwner;     // number -> class
  std::map<std::string, std::string> tokenOwner;  // token -> class
  std::vector<std::string> duplicates;
};

// Checks one class against its rows and records what it registered.
template <typename T>
void CheckClass(const char* name, Registered& seen) {
  SCOPED_TRACE(name);
  seen.classes.push_back(name);
  const T probe;
  std::vector<qxEnumValue> registered;
  probe.GetRegisteredEnumValuesForInstance(registered);

  const std::vector<qxEnumTable::Row> rows = RowsOf(name);
  EXPECT_FALSE(rows.empty());
  std::vector<qxEnumValue> expected;
  for (const qxEnumTable::Row& row : rows) {
    SCOPED_TRACE(row.value);
    expected.push_back(static_cast<qxEnumValue>(row.value));
    // A refused registration would leave the number unregistered or the token
    // pointing at another number.
    EXPECT_TRUE(qxEnum::IsRegisteredEnumValue(row.value));
    EXPECT_EQ(T(static_cast<qxEnumValue>(row.value)).GetAsString(), row.token);
    T parsed;
    EXPECT_TRUE(parsed.SetFromShortDescriptionString(std::string(row.token)));
    EXPECT_EQ(parsed.GetValue(), row.value);

    if (!seen.valueOwner.emplace(row.value, name).second) seen.duplicates.push_back(std::to_string(row.value));
    if (!seen.tokenOwner.emplace(std::string(row.token), name).second)
      seen.duplicates.push_back(std::string(row.token));
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(registered, expected);
}

TEST(qxEnumRegistrationOrder, EveryListedClassIsRegisteredOnce) {
  Registered seen;
#define QX_ENUM_REGISTER(X) CheckClass<X>(#X, seen);
#include "enum_registration_order.def"
#undef QX_ENUM_REGISTER

  EXPECT_EQ(seen.classes.size(), 148u);
  EXPECT_EQ(std::set<std::string>(seen.classes.begin(), seen.classes.end()).size(), seen.classes.size());
  EXPECT_TRUE(seen.duplicates.empty()) << seen.duplicates.front();

  // The list holds every class of the tables, and every row belongs to a listed class.
  std::set<std::string> tableClasses;
  for (const qxEnumTable::ClassInfo& info : qxEnumTable::kClasses) tableClasses.emplace(info.name);
  EXPECT_EQ(tableClasses, std::set<std::string>(seen.classes.begin(), seen.classes.end()));
  EXPECT_EQ(seen.valueOwner.size(), qxEnumTable::kRowCount);
  EXPECT_EQ(seen.tokenOwner.size(), qxEnumTable::kRowCount);

  // The base values stay apart from every class.
  for (uint32_t base : {0u, 1u, 2u}) EXPECT_EQ(seen.valueOwner.count(base), 0u);
  EXPECT_EQ(seen.tokenOwner.count("UNDEFINED"), 0u);
  EXPECT_EQ(seen.tokenOwner.count("NOT_REGISTERED"), 0u);
  EXPECT_EQ(seen.tokenOwner.count("NO_CHANGE"), 0u);
}

TEST(qxEnumRegistrationOrder, BlocksDoNotOverlap) {
  std::vector<qxEnumTable::ClassInfo> blocks(std::begin(qxEnumTable::kClasses), std::end(qxEnumTable::kClasses));
  std::sort(blocks.begin(), blocks.end(),
            [](const qxEnumTable::ClassInfo& a, const qxEnumTable::ClassInfo& b) { return a.minValue < b.minValue; });
  // Owned numbers lie strictly inside the bounds, so a shared bound is no overlap.
  uint32_t highestUpperBound = blocks.front().maxValue;
  for (std::size_t i = 1; i < blocks.size(); ++i) {
    SCOPED_TRACE(std::string(blocks[i].name));
    EXPECT_LE(highestUpperBound, blocks[i].minValue + 1);
    highestUpperBound = std::max(highestUpperBound, blocks[i].maxValue);
  }
}

}  // namespace
