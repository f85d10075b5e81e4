// Walks every row of the price and market-data, synthetic-order and algorithm,
// and trading-screen enumeration classes: each class answers its name, each
// value prints its token and description, each token parses back, and the
// numbers at and just outside each block's bounds become 0.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

#include "qxDomainEnumsIIRows.h"

namespace {

using domain_enums_2::ClassInfo;
using domain_enums_2::Row;

struct WalkClass {
  std::size_t* classCount;
  std::size_t* rowCount;

  template <typename E, std::size_t N>
  void operator()(const char* name, const ClassInfo& info, const Row (&rows)[N]) const {
    SCOPED_TRACE(name);
    ++*classCount;
    *rowCount += N;
    const uint32_t lo = info.minValue;
    const uint32_t hi = info.maxValue;

    EXPECT_EQ(E().GetClassNameA(), info.classNameText);

    std::set<qxEnumValue> expected;
    for (const Row& row : rows) {
      SCOPED_TRACE(row.value);
      expected.insert(static_cast<qxEnumValue>(row.value));
      const E e(static_cast<qxEnumValue>(row.value));
      EXPECT_EQ(e.GetValue(), row.value);
      EXPECT_EQ(e.GetAsString(), row.token);
      EXPECT_EQ(e.GetShortDescription(), row.token);
      EXPECT_EQ(e.GetLongDescription(), row.description);
      EXPECT_TRUE(e.IsSpecificTypeForInstance());

      E parsed;
      EXPECT_TRUE(parsed.SetFromString(row.token));
      EXPECT_EQ(parsed.GetValue(), row.value);
      E assigned;
      assigned = static_cast<qxEnumValue>(row.value);
      EXPECT_TRUE(assigned == e);
      EXPECT_FALSE(assigned != e);
      const E copied(e);
      EXPECT_EQ(copied.GetValue(), row.value);
    }

    // The registry holds exactly these rows inside the block.
    std::set<qxEnumValue> registered;
    E().GetRegisteredEnumValuesForInstance(registered);
    EXPECT_EQ(registered, expected);

    // The exclusive bounds themselves belong to no value of the class.
    for (uint32_t outside : {lo, hi, hi + 1}) {
      SCOPED_TRACE(outside);
      EXPECT_EQ(E(static_cast<qxEnumValue>(outside)).GetValue(), 0u);
      E assigned(static_cast<qxEnumValue>(rows[0].value));
      assigned = static_cast<qxEnumValue>(outside);
      EXPECT_EQ(assigned.GetValue(), 0u);
    }
    EXPECT_EQ(E(static_cast<qxEnumValue>(lo - 1)).GetValue(), 0u);

    // The base values: 0 and 2 kept, 1 dropped.
    EXPECT_EQ(E(UNDEFINED_VALUE).GetAsString(), "UNDEFINED");
    EXPECT_EQ(E(NO_CHANGE_VALUE).GetAsString(), "NO_CHANGE");
    EXPECT_EQ(E(NOT_REGISTERED_VALUE).GetValue(), 0u);
  }
};

TEST(DomainEnumerationsII, EveryRowPrintsAndParsesBack) {
  std::size_t classes = 0;
  std::size_t rows = 0;
  domain_enums_2::ForEachClass(WalkClass{&classes, &rows});
  EXPECT_EQ(classes, 43u);
  EXPECT_EQ(rows, 337u);
}

}  // namespace
