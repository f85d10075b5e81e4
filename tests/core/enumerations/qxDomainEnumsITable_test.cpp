// Walks every row of the instrument, order and trade, and exchange, FIX and
// MiFID enumeration classes: each value prints its token and description,
// each token parses back, and the numbers just outside each block become 0.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "qxDomainEnumsIRows.h"
#include "qxExchangeFIXEnums.h"
#include "qxInstrumentEnums.h"
#include "qxOrderTradeEnums.h"

namespace {

using domain_enums_1::Row;

struct WalkClass {
  std::size_t* classCount;

  template <typename E, std::size_t N>
  void operator()(const char* name, const uint32_t (&bounds)[2], const Row (&rows)[N]) const {
    SCOPED_TRACE(name);
    ++*classCount;
    const uint32_t lo = bounds[0];
    const uint32_t hi = bounds[1];

    EXPECT_EQ(E().GetClassNameA(), name);

    std::set<qxEnumValue> expected;
    for (const Row& row : rows) {
      SCOPED_TRACE(row.token);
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
    if (lo > 2) {
      EXPECT_EQ(E(static_cast<qxEnumValue>(lo - 1)).GetValue(), 0u);
    }

    // The base values: 0 and 2 kept, 1 dropped.
    EXPECT_EQ(E(UNDEFINED_VALUE).GetAsString(), "UNDEFINED");
    EXPECT_EQ(E(NO_CHANGE_VALUE).GetAsString(), "NO_CHANGE");
    EXPECT_EQ(E(NOT_REGISTERED_VALUE).GetValue(), 0u);
  }
};

TEST(DomainEnumerationsI, EveryRowPrintsAndParsesBack) {
  std::size_t classes = 0;
  domain_enums_1::ForEachClass(WalkClass{&classes});
  EXPECT_EQ(classes, 60u);
}

// The one block with a hole: 8404 is kept but has no texts of its own.
TEST(DomainEnumerationsI, UnregisteredNumberInsideBlockPrintsNotRegistered) {
  const qxProfitAndLossCalculationPriceTypeEnum e(static_cast<qxEnumValue>(8404));
  EXPECT_EQ(e.GetValue(), 8404u);
  EXPECT_EQ(e.GetAsString(), "NOT_REGISTERED");
  EXPECT_EQ(e.GetLongDescription(), "not registered");
}

// Misspelt and mixed-case tokens are matched only exactly as registered.
TEST(DomainEnumerationsI, TokensMatchOnlyExactly) {
  struct Case {
    const char* token;
    bool known;
  } cases[] = {
      {"AWAITNG_USER_APPROVAL", true},
      {"AWAITING_USER_APPROVAL", false},
      {"PRICE_REASONABILITY_FALIED", true},
      {"PRICE_REASONABILITY_FAILED", false},
      {"QX_FIX_MESSAGE_HEARBEAT", true},
      {"QX_FIX_MESSAGE_HEARTBEAT", false},
      {"QX_SERIES_NAMING_METHOD_BLOOKBERG_CODE", true},
      {"QX_SERIES_NAMING_METHOD_BLOOMBERG_CODE", false},
      {"QX_PRODUCT_SEARCH_TYPE_CASE_INSENSITVE_EXACT_PRODUCT_ID", true},
      {"2x1", true},
      {"2X1", false},
      {"CSvP", true},
      {"CSVP", false},
      {"TSPRrt", true},
      {"tsprrt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    qxGenericEnum e;
    EXPECT_EQ(e.SetFromString(c.token), c.known);
    EXPECT_EQ(e.GetAsString(), c.known ? c.token : "UNDEFINED");
  }
}

}  // namespace
