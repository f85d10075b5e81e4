// Walks every class of the enumeration tables: its bounds and checked store,
// and every registered row: token and description print, the token parses back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qxApplicationEnums.h"
#include "qxBaseEnums.h"
#include "qxCurrencyEnums.h"
#include "qxDataEnums.h"
#include "qxEnum.h"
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

struct ClassUnderTest {
  std::string_view name;
  // Builds an object of the class through its own checked constructor. The
  // shared pointer deletes it as its own class: qxEnum has no virtual destructor.
  std::function<std::shared_ptr<qxEnum>(qxEnumValue)> make;
};

const std::vector<ClassUnderTest>& AllClasses() {
  static const std::vector<ClassUnderTest> classes = {
#define QX_ENUM_CLASS(cls, lo, hi, text) \
  {#cls, [](qxEnumValue value) { return std::shared_ptr<qxEnum>(std::make_shared<cls>(value)); }},
#include "enum_classes.def"
#undef QX_ENUM_CLASS
  };
  return classes;
}

uint32_t Expected(uint32_t value, const qxEnumTable::ClassInfo& info) {
  if (info.minValue < value && value < info.maxValue) return value;
  return value == 0 || value == 2 ? value : 0;
}

std::vector<const qxEnumTable::Row*> RowsOf(std::string_view className) {
  std::vector<const qxEnumTable::Row*> rows;
  for (const qxEnumTable::Row& row : qxEnumTable::kRows) {
    if (row.className == className) rows.push_back(&row);
  }
  return rows;
}

TEST(qxEnumRegistration, EveryClassIsInTheWalk) {
  EXPECT_EQ(AllClasses().size(), 148u);
  EXPECT_EQ(std::size(qxEnumTable::kClasses), 148u);
}

TEST(qxEnumRegistration, CheckedStoreAtEveryClassBlockEdge) {
  for (const ClassUnderTest& cls : AllClasses()) {
    SCOPED_TRACE(std::string(cls.name));
    const qxEnumTable::ClassInfo& info = qxEnumTable::Find(cls.name);
    std::vector<uint32_t> probes = {0, 1, 2, info.minValue, info.maxValue, info.minValue + 1, info.maxValue - 1};
    // The first number of the block without a row, where there is one.
    for (uint32_t v = info.minValue + 1; v < info.maxValue && v < info.minValue + 100000; ++v) {
      if (!qxEnum::IsRegisteredEnumValue(v)) {
        probes.push_back(v);
        break;
      }
    }
    for (uint32_t v : probes) {
      SCOPED_TRACE(v);
      const uint32_t expected = Expected(v, info);
      auto built = cls.make(static_cast<qxEnumValue>(v));
      EXPECT_EQ(built->GetValue(), expected);
      auto assigned = cls.make(NO_CHANGE_VALUE);  // a refused store must overwrite it
      *assigned = v;  // the base class's checked store, through the virtual bounds
      EXPECT_EQ(assigned->GetValue(), expected);
      EXPECT_EQ(built->IsSpecificTypeForInstance(), expected > 2);
      if (expected > 2 && !qxEnum::IsRegisteredEnumValue(v)) {
        EXPECT_EQ(built->GetAsString(), "NOT_REGISTERED");
        EXPECT_EQ(built->GetLongDescription(), "not registered");
      }
    }
  }
}

TEST(qxEnumRegistration, EveryRowPrintsAndParsesBack) {
  std::size_t walked = 0;
  for (const ClassUnderTest& cls : AllClasses()) {
    SCOPED_TRACE(std::string(cls.name));
    const qxEnumTable::ClassInfo& info = qxEnumTable::Find(cls.name);
    EXPECT_EQ(cls.make(UNDEFINED_VALUE)->GetClassNameA(), info.classNameText);

    // The registry holds exactly the class's rows inside its block: nothing refused.
    const std::vector<const qxEnumTable::Row*> rows = RowsOf(cls.name);
    std::vector<qxEnumValue> listed;
    cls.make(UNDEFINED_VALUE)->GetRegisteredEnumValuesForInstance(listed);
    std::vector<uint32_t> inside;
    for (qxEnumValue v : listed) {
      if (info.minValue < v && v < info.maxValue) inside.push_back(v);
    }
    ASSERT_EQ(inside.size(), rows.size());

    for (const qxEnumTable::Row* row : rows) {
      SCOPED_TRACE(std::string(row->token));
      auto e = cls.make(static_cast<qxEnumValue>(row->value));
      ASSERT_EQ(e->GetValue(), row->value);
      EXPECT_EQ(e->GetAsString(), row->token);
      EXPECT_EQ(e->GetShortDescription(), row->token);
      const std::string_view description = row->open ? qxEnumTable::OpenDescription(row->value) : row->description;
      EXPECT_EQ(e->GetLongDescription(), description);
      EXPECT_FALSE(e->GetLongDescription().empty());

      auto parsed = cls.make(UNDEFINED_VALUE);
      EXPECT_TRUE(parsed->SetFromString(std::string(row->token)));
      EXPECT_EQ(parsed->GetValue(), row->value);

      // The catch-all class carries and prints every number below its bound.
      if (row->value < 999999) {
        EXPECT_EQ(qxGenericEnum(static_cast<qxEnumValue>(row->value)).GetAsString(), row->token);
      }
      ++walked;
    }
  }
  EXPECT_EQ(walked, qxEnumTable::kRowCount);
}

TEST(qxEnumRegistration, RegistryHoldsTheRowsAndTheBaseValuesOnly) {
  std::vector<qxEnumValue> belowGenericBound;
  qxGenericEnum().GetRegisteredEnumValuesForInstance(belowGenericBound);
  std::vector<qxEnumValue> errors;
  qxErrorEnum().GetRegisteredEnumValuesForInstance(errors);
  std::size_t highRows = 0;
  for (const qxEnumTable::Row& row : qxEnumTable::kRows) highRows += row.value > 999999 ? 1 : 0;
  EXPECT_EQ(errors.size(), highRows);
  EXPECT_EQ(belowGenericBound.size() + errors.size(), qxEnumTable::kRowCount + 3);
}

}  // namespace
