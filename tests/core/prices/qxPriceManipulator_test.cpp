/*
 * Tests qxPriceManipulator, which steps decimal prices by a fixed tick or by a variable tick
 * table, counts ticks between two prices, rounds to a valid price and reports decimal places. A
 * manipulator without a usable tick is invalid but still steps by one. A step that would overflow
 * the decimal is refused and the price stays. Tick counts are checked against repeated single
 * Increment calls over many tables and prices, and counts above a limit are NULL.
 */
#include "qxPriceManipulator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "qxPriceTestSupport.h"
#include "qxVariableTickTable.h"

using namespace qxPriceTest;

namespace {

// Renders a count as its log string so that counts compare as text, with "NULL" when there is no
// count.
std::string Count(const qxPriceManipulator::TickCount& count) { return count.GetAsLogString(); }

// Stepping keeps places that are off the grid: 1.005 becomes 1.055 rather than being rounded to a
// multiple of 0.05.
TEST(qxPriceManipulator, FixedTickWorkedResults) {
  const qxPriceManipulator m(D("0.05"));
  EXPECT_TRUE(m.IsValid());
  EXPECT_FALSE(m.IsVariableTick());
  qxDecimal price = D("1.00");
  EXPECT_TRUE(m.Increment(price));
  EXPECT_EQ(T(price), "1.05");
  price = D("1.00");
  EXPECT_TRUE(m.Increment(price, -3));
  EXPECT_EQ(T(price), "0.85");
  price = D("1.005");
  EXPECT_TRUE(m.Increment(price));
  EXPECT_EQ(T(price), "1.055");
  price = D("1.00");
  EXPECT_TRUE(m.Decrement(price));
  EXPECT_EQ(T(price), "0.95");
  // The count is the number of steps needed to reach or pass the higher price: 1.00, 1.05, 1.10 is
  // 2 steps for a distance of 0.07, in either order. A NULL end gives NULL.
  EXPECT_EQ(Count(m.GetPriceDifferenceInTicks(D("1.00"), D("1.07"))), "2");
  EXPECT_EQ(Count(m.GetPriceDifferenceInTicks(D("1.07"), D("1.00"))), "2");
  EXPECT_EQ(Count(m.GetPriceDifferenceInTicks(D("1.00"), D("1.00"))), "0");
  EXPECT_EQ(Count(m.GetPriceDifferenceInTicks(D("1.00"), D("NULL"))), "NULL");
}

TEST(qxPriceManipulator, WithoutAUsableTickStepsByOne) {
  struct Case {
    const char* what;
    qxPriceManipulator manipulator;
  } cases[] = {
      {"default", qxPriceManipulator()},
      {"negative tick", qxPriceManipulator(D("-0.05"))},
      {"NULL tick", qxPriceManipulator(D("NULL"))},
      {"null table", qxPriceManipulator(static_cast<const qxVariableTickTable*>(nullptr))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(c.manipulator.IsValid());
    qxDecimal price = D("5.25");
    EXPECT_TRUE(c.manipulator.Increment(price));
    EXPECT_EQ(T(price), "6.25");
    price = D("5.25");
    EXPECT_TRUE(c.manipulator.Decrement(price));
    EXPECT_EQ(T(price), "4.25");
    price = D("5.25");
    EXPECT_TRUE(c.manipulator.Increment(price, -7));
    EXPECT_EQ(T(price), "-1.75");
    EXPECT_EQ(Count(c.manipulator.GetPriceDifferenceInTicks(D("1.5"), D("3.2"))), "2");
    // A NULL price cannot be stepped; the call returns false and the price stays NULL.
    price = D("NULL");
    EXPECT_FALSE(c.manipulator.Increment(price));
    EXPECT_EQ(T(price), "NULL");
  }
}

TEST(qxPriceManipulator, TableWorkedResults) {
  std::unique_ptr<TestTable> table(NewWorkedTable());
  const qxPriceManipulator m(table.get());
  EXPECT_TRUE(m.IsValid());
  EXPECT_TRUE(m.IsVariableTick());
  EXPECT_EQ(Count(m.GetPriceDifferenceInTicks(D("0.98"), D("1.05"))), "3");
  qxDecimal price = D("9.97");
  m.RoundToValidPrice(Method(QX_ROUNDING_METHOD_DOWN), price);
  EXPECT_EQ(T(price), "9.95");
  price = D("9.97");
  price.Round(m, Method(QX_ROUNDING_METHOD_UP));
  EXPECT_EQ(T(price), "10.00");
  EXPECT_EQ(m.NumberOfDecimalPlaces(D("0.50")), 2);
  EXPECT_EQ(T(m.GetMinimumTickIncrement()), "0.01");
  price = D("NULL");
  price.Round(m, Method(QX_ROUNDING_METHOD_NEAREST));
  EXPECT_EQ(T(price), "NULL");
  EXPECT_FALSE(m.Increment(price));
  EXPECT_EQ(T(price), "NULL");

  // A table with no bands still counts as valid.
  TestTable empty({});
  EXPECT_TRUE(qxPriceManipulator(&empty).IsValid());
}

TEST(qxPriceManipulator, InitSwitchesBetweenTickAndTable) {
  std::unique_ptr<TestTable> table(NewWorkedTable());
  qxPriceManipulator m(D("0.25"));
  EXPECT_EQ(m.NumberOfDecimalPlaces(D("1000")), 2);
  m.Init(table.get());
  EXPECT_TRUE(m.IsVariableTick());
  // After Init with a table, the minimum tick is the table's own object, at the same address, not
  // a copy of it.
  EXPECT_EQ(&m.GetMinimumTickIncrement(), &table->GetMinimumTickIncrement());
  m.Init(D("0.250"));
  EXPECT_FALSE(m.IsVariableTick());
  EXPECT_EQ(T(m.GetMinimumTickIncrement()), "0.250");
  // Places come from the tick and not from the price: 0.250 gives 3 even for 7, 0.25 gives 2 for
  // 1000, and a NULL tick gives 0.
  EXPECT_EQ(m.NumberOfDecimalPlaces(D("7")), 3);
  EXPECT_EQ(qxPriceManipulator(D("NULL")).NumberOfDecimalPlaces(D("7")), 0);
}

TEST(qxPriceManipulator, RoundingWithAFixedTick) {
  qxDecimal price = D("1.07");
  price.Round(qxPriceManipulator(D("0.05")), Method(QX_ROUNDING_METHOD_NEAREST));
  EXPECT_EQ(T(price), "1.05");
  price = D("1.075");
  // At the exact midpoint 1.075, modified-nearest rounding goes down to 1.05.
  price.Round(qxPriceManipulator(D("0.05")), Method(QX_ROUNDING_METHOD_MODIFIED_NEAREST));
  EXPECT_EQ(T(price), "1.05");
  price = D("1.07");
  // With no tick, rounding leaves the price unchanged.
  price.Round(qxPriceManipulator(), Method(QX_ROUNDING_METHOD_UP));
  EXPECT_EQ(T(price), "1.07");
}

// Steps past the decimal's range are refused and the price stays.
TEST(qxPriceManipulator, SteppingNeverOverflows) {
  // INT64_MAX with no places: one step of one from either manipulator would overflow, so each step
  // is refused.
  const qxDecimal top = qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MAX, 0);
  for (const qxPriceManipulator& m : {qxPriceManipulator(), qxPriceManipulator(D("1"))}) {
    qxDecimal price = top;
    EXPECT_FALSE(m.Increment(price));
    EXPECT_EQ(price.GetValue(), INT64_MAX);
    EXPECT_FALSE(m.Increment(price, 2));
    EXPECT_EQ(price.GetValue(), INT64_MAX);
    price = qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MIN, 0);
    EXPECT_FALSE(m.Decrement(price));
    EXPECT_EQ(price.GetValue(), INT64_MIN);
  }
  // With two places, one whole unit is 100 in the mantissa, which is more than the 50 left below
  // INT64_MAX.
  qxDecimal cents = qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MAX - 50, 2);
  EXPECT_FALSE(qxPriceManipulator().Increment(cents));
  EXPECT_EQ(cents.GetValue(), INT64_MAX - 50);
}

// Counting is done band by band; it must give what single steps give, from
// and to prices on and off the grid, negative ones and ones in other bands.
TEST(qxPriceManipulator, TickCountEqualsSingleSteps) {
  std::unique_ptr<TestTable> worked(NewWorkedTable());
  TestTable mifid({{"0.0995", "0.0005"}, {"0.199", "0.001"}, {"0.498", "0.002"}, {"0.995", "0.005"},
                   {"1.99", "0.01"}, {"4.98", "0.02"}, {"9.95", "0.05"}, {"max", "0.1"}});
  TestTable offGrid({{"499", "5"}, {"max", "10"}});
  TestTable repeated({{"0.0999", "0.0001"}, {"0.1999", "0.0001"}, {"0.4998", "0.0002"}, {"max", "0.5"}});
  struct Case {
    const char* what;
    qxPriceManipulator manipulator;
  } manipulators[] = {
      {"worked table", qxPriceManipulator(worked.get())},
      {"mifid table", qxPriceManipulator(&mifid)},
      {"off-grid table", qxPriceManipulator(&offGrid)},
      {"repeated ticks", qxPriceManipulator(&repeated)},
      {"fixed 0.05", qxPriceManipulator(D("0.05"))},
      {"fixed 0.250", qxPriceManipulator(D("0.250"))},
      {"fixed 3", qxPriceManipulator(D("3"))},
      {"no tick", qxPriceManipulator()},
  };
  const char* prices[] = {"0", "0.98", "1.003", "-1.00", "-12.34", "-0.0005", "9.95", "10.00", "0.0995",
                          "0.1", "0.4999", "495", "499", "500", "504", "1234.5", "-503", "17", "0.12345", "12"};
  for (const Case& c : manipulators) {
    for (const char* from : prices) {
      for (const char* to : prices) {
        SCOPED_TRACE(std::string(c.what) + ": " + from + " to " + to);
        const qxDecimal a = D(from);
        const qxDecimal b = D(to);
        // The walk always runs from the lower price to the higher one, so the count checked is the
        // same in both directions.
        qxDecimal working = b < a ? b : a;
        const qxDecimal target = b < a ? a : b;
        uint32_t steps = 0;
        while (working < target) {
          const qxDecimal before = working;
          c.manipulator.Increment(working);
          // Ends the walk if Increment did not move the price, so a refused step cannot loop
          // forever.
          if (working == before) break;
          ++steps;
        }
        EXPECT_EQ(Count(c.manipulator.GetPriceDifferenceInTicks(a, b)), std::to_string(steps));
      }
    }
  }
}

// Counts above 4294967293 are NULL; large distances are counted at once.
TEST(qxPriceManipulator, TickCountLimit) {
  const qxPriceManipulator one(D("1"));
  EXPECT_EQ(Count(one.GetPriceDifferenceInTicks(D("0"), D("4294967293"))), "4294967293");
  EXPECT_EQ(Count(one.GetPriceDifferenceInTicks(D("0"), D("4294967294"))), "NULL");
  EXPECT_EQ(Count(one.GetPriceDifferenceInTicks(D("-4294967293"), D("0.5"))), "NULL");
  const qxPriceManipulator fine(D("0.0001"));
  EXPECT_EQ(Count(fine.GetPriceDifferenceInTicks(D("0"), D("400000"))), "4000000000");
  EXPECT_EQ(Count(fine.GetPriceDifferenceInTicks(D("0"), D("1000000000000"))), "NULL");
  TestTable table({{"0.9999", "0.0001"}, {"max", "0.0005"}});
  // 10,000 ticks of 0.0001 up to 1, plus 3,999,998,000 ticks of 0.0005 from 1 to 2,000,000, give
  // 4,000,008,000.
  EXPECT_EQ(Count(qxPriceManipulator(&table).GetPriceDifferenceInTicks(D("0"), D("2000000"))), "4000008000");
  const qxDecimal top = qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MAX, 0);
  EXPECT_EQ(Count(qxPriceManipulator(D("1000000000000000000")).GetPriceDifferenceInTicks(D("0"), top)), "9");  // the tenth step would overflow
}

}  // namespace
