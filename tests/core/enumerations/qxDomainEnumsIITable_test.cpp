// Walks every row of the price and market-data, synthetic-order and algorithm,
// and trading-screen enumeration classes: each class answers its name, each
// value prints its token and description, each token parses back, and the
// numbers at and just outside each block's bounds become 0.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

#include "qxEnumRowWalk.h"
#include "qxDomainEnumsIIRows.h"

namespace {

using domain_enums_2::ClassInfo;
using domain_enums_2::Row;

struct WalkClass {
  std::size_t* classCount;
  std::size_t* rowCount;

  template <typename E, std::size_t N>
  void operator()(const char* /*name*/, const ClassInfo& info, const Row (&rows)[N]) const {
    ++*classCount;
    *rowCount += N;
    WalkEnumRows<E>(info.classNameText, info.minValue, info.maxValue, rows);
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
