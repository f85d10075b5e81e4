// Walks every row of the instrument, order and trade, and exchange, FIX and
// MiFID enumeration classes: each value prints its token and description,
// each token parses back, and the numbers just outside each block become 0.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "qxEnumRowWalk.h"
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
    ++*classCount;
    WalkEnumRows<E>(name, bounds[0], bounds[1], rows);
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
