/*
 * Tests the variable tick table through tables built from text bands. It checks worked results of
 * stepping, lookup and rounding, the refusal of unusable bands, the tick 1 and Fatal log lines of
 * an empty table, and negative, NULL, NO_CHANGE and extreme mantissas. A Reference model redoes
 * each lookup and single step with the decimal's own operators, and a randomised test requires the
 * table to match it price by price. Each test builds its own tables; in the threaded tests one
 * shared table and its cached band carry state from call to call.
 */
#include "qxVariableTickTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "qxLog.h"
#include "qxCapturedLogDevice.h"
#include "qxPriceTestSupport.h"

using namespace qxPriceTest;

namespace {

// The worked rows: one operation on one price of the table
// (0.99, 0.01), (9.95, 0.05), (max, 0.10).
TEST(qxVariableTickTable, WorkedResults) {
  std::unique_ptr<TestTable> table(NewWorkedTable());
  ASSERT_TRUE(table->_CheckConstraints());
  // Each case parses its price afresh and applies one operation; the method field is read only by
  // ROUND.
  enum Op { INC, DEC, INCREMENT_FOR, TICK_AT, ROUND };
  struct Case {
    Op op;
    const char* price;
    qxEnumValue method;
    const char* result;
  } cases[] = {
      {INC, "0.99", UNDEFINED_VALUE, "1.00"},
      {INC, "9.95", UNDEFINED_VALUE, "10.00"},
      {DEC, "10.00", UNDEFINED_VALUE, "9.95"},
      {DEC, "1.00", UNDEFINED_VALUE, "0.99"},
      {INC, "-1.00", UNDEFINED_VALUE, "-0.99"},
      {DEC, "-0.99", UNDEFINED_VALUE, "-1.00"},
      {DEC, "0", UNDEFINED_VALUE, "-0.01"},
      {INC, "1.003", UNDEFINED_VALUE, "1.05"},
      {INCREMENT_FOR, "0.995", UNDEFINED_VALUE, "0.01"},
      {TICK_AT, "0.995", UNDEFINED_VALUE, "0.05"},
      {INCREMENT_FOR, "9.97", UNDEFINED_VALUE, "0.05"},
      {ROUND, "9.97", QX_ROUNDING_METHOD_DOWN, "9.95"},
      {ROUND, "9.97", QX_ROUNDING_METHOD_UP, "10.00"},
      {ROUND, "0.995", QX_ROUNDING_METHOD_DOWN, "0.99"},
      {ROUND, "0.995", QX_ROUNDING_METHOD_NEAREST, "1.00"},
      {ROUND, "0.995", QX_ROUNDING_METHOD_MODIFIED_NEAREST, "0.99"},
      {ROUND, "-0.995", QX_ROUNDING_METHOD_NEAREST, "-1.00"},
  };
  // Traced on the worked table: 1.003 lies above 0.99, so it steps by 0.05 to 1.053 and is cut to
  // that tick's two places, giving 1.05. 10.00 steps down by the lower band's 0.05 because 10.00 -
  // 0.10 = 9.90 is not above 9.95. -1.00 steps up by 0.01 because its magnitude 1.00 - 0.05 = 0.95
  // fits under 0.99. At 0.995 the two lookups differ: the stepping increment is 0.01 and the tick
  // is 0.05.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.price) + " op " + std::to_string(c.op));
    qxDecimal price = D(c.price);
    switch (c.op) {
      case INC: EXPECT_TRUE(table->Increment(price)); break;
      case DEC: EXPECT_TRUE(table->Decrement(price)); break;
      case INCREMENT_FOR: price = table->_GetIncrementForPrice(price); break;
      case TICK_AT: price = table->GetTickIncrement(price); break;
      case ROUND: table->RoundToValidTick(Method(c.method), price); break;
    }
    EXPECT_EQ(T(price), c.result);
  }
  // 5 lies in the band bounded by 9.95, whose tick 0.05 has two places.
  EXPECT_EQ(table->NumberOfDecimalPlaces(D("5")), 2);
}

}  // namespace

namespace {

// Log lines written while a test runs, recorded in place of the console.
class qxTickTableLogTest : public qxCapturedLogTest {
 protected:
  using Entry = qxCapturedLogEntry;
  // Returns its own vector of the captured entries, so lines logged later do not alter what a test
  // has already read.
  std::vector<Entry> Written() { return Logged(); }
};

// No band holds any price: every operation carries on with the tick 1, and
// the lookups log the Fatal line instead of reading a band that is not there.
TEST_F(qxTickTableLogTest, EmptyTableUsesTheDefaultTickAndLogs) {
  TestTable table({});
  EXPECT_FALSE(table._CheckConstraints());
  EXPECT_EQ(T(table.GetMinimumTickIncrement()), "1");
  // The empty table hands back a reference to the shared default tick itself, so the addresses
  // match.
  EXPECT_EQ(&table._GetIncrementForPrice(D("2.50")), &TestTable::_defaultMinimumTickIncrement);
  EXPECT_EQ(T(table._GetIncrementForPrice(D("2.50"))), "1");
  qxDecimal price = D("2.50");
  // 2.50 + 1 gives 3.50; the decrement brings it back to 2.50.
  EXPECT_TRUE(table.Increment(price));
  EXPECT_EQ(T(price), "3.50");
  EXPECT_TRUE(table.Decrement(price));
  EXPECT_EQ(T(price), "2.50");
  EXPECT_EQ(T(table.GetTickIncrement(D("2.50"))), "1");
  EXPECT_EQ(table.NumberOfDecimalPlaces(D("2.50")), 0);
  // 2.50 rounded to the nearest multiple of tick 1 gives 3, with the tick's zero places.
  table.RoundToValidTick(Method(QX_ROUNDING_METHOD_NEAREST), price);
  EXPECT_EQ(T(price), "3");

  const std::vector<Entry> written = Written();
  ASSERT_EQ(written.size(), 5u);  // two increments asked for, two steps, one rounding
  for (const Entry& entry : written) {
    EXPECT_EQ(entry.source, "qxVariableTickTable");
    EXPECT_EQ(entry.level, qxLogLevelEnum(QX_LOG_LEVEL_FTL).GetValue());
    EXPECT_EQ(entry.text, "Fatal error in variable tick table");
  }
}

}  // namespace

namespace {

// Each case builds its bands through Add, so decimals such as max and 4.990 go in exactly as
// given. The case "equal through doubles" shows that 4.99 and 4.990 count as equal bounds even
// though their places differ.
TEST(qxVariableTickTable, ConstraintsRefuseUnusableTables) {
  const qxDecimal max = TestTable::_maxPositiveValue;
  struct Case {
    const char* what;
    std::vector<std::pair<qxDecimal, qxDecimal>> bands;
  } cases[] = {
      {"last bound not the largest value", {{D("1"), D("0.01")}, {D("1000"), D("0.1")}}},
      {"first bound zero", {{D("0"), D("0.01")}, {max, D("0.1")}}},
      {"equal bounds", {{D("4.99"), D("0.01")}, {D("4.99"), D("0.05")}, {max, D("0.1")}}},
      {"equal through doubles", {{D("4.99"), D("0.01")}, {D("4.990"), D("0.05")}, {max, D("0.1")}}},
      {"falling bound", {{D("5"), D("0.01")}, {D("4"), D("0.05")}, {max, D("0.1")}}},
      {"zero tick", {{D("5"), D("0")}, {max, D("0.1")}}},
      {"negative tick", {{D("5"), D("-0.01")}, {max, D("0.1")}}},
      {"NULL bound", {{D("NULL"), D("0.01")}, {max, D("0.1")}}},
      {"NULL tick", {{D("5"), D("NULL")}, {max, D("0.1")}}},
      {"NO_CHANGE tick", {{max, D("NO_CHANGE")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestTable table({});
    for (const auto& [upper, tick] : c.bands) table.Add(upper, tick);
    EXPECT_FALSE(table._CheckConstraints());
  }
  // Rising bounds, positive ticks and a last bound of max make the table usable.
  TestTable good({{"4.99", "0.01"}, {"max", "0.05"}});
  EXPECT_TRUE(good._CheckConstraints());
}

TEST(qxVariableTickTable, NegativePricesUseTheBandOfTheirMagnitude) {
  std::unique_ptr<TestTable> table(NewWorkedTable());
  // -5 takes the tick of magnitude 5. -50 lies in the max band, whose tick 0.10 gives two places.
  EXPECT_EQ(T(table->GetTickIncrement(D("-5"))), T(table->GetTickIncrement(D("5"))));
  EXPECT_EQ(T(table->_GetIncrementForPrice(D("-0.995"))), "0.01");
  EXPECT_EQ(table->NumberOfDecimalPlaces(D("-50")), 2);
}

// NULL and NO_CHANGE prices are refused by single and counted steps, rounding leaves them
// unchanged, and both lookups give 0.01, the lowest band's tick here, instead of the default 1.
TEST(qxVariableTickTable, PricesThatAreNotValidStayAsTheyAre) {
  std::unique_ptr<TestTable> table(NewWorkedTable());
  for (const char* state : {"NULL", "NO_CHANGE"}) {
    SCOPED_TRACE(state);
    qxDecimal price = D(state);
    EXPECT_FALSE(table->Increment(price));
    EXPECT_FALSE(table->Decrement(price));
    EXPECT_FALSE(table->Increment(price, 3));
    table->RoundToValidTick(Method(QX_ROUNDING_METHOD_UP), price);
    EXPECT_EQ(T(price), state);
    EXPECT_EQ(T(table->GetTickIncrement(price)), "0.01");
    EXPECT_EQ(T(table->_GetIncrementForPrice(price)), "0.01");
  }
}

// The cached band is only a shortcut: a table that has looked up other bands
// answers as a fresh one.
TEST(qxVariableTickTable, CachedBandNeverChangesAResult) {
  std::unique_ptr<TestTable> used(NewWorkedTable());
  // The used table keeps one cached band across this list. The prices jump between bands and
  // repeat 5.00, so most lookups start from a cached band that does not hold the price.
  const char* prices[] = {"5.00", "0.50", "5.00", "9.96", "0.99", "100", "0.995", "-7", "0"};
  for (const char* text : prices) {
    SCOPED_TRACE(text);
    std::unique_ptr<TestTable> fresh(NewWorkedTable());
    EXPECT_EQ(T(used->GetTickIncrement(D(text))), T(fresh->GetTickIncrement(D(text))));
    EXPECT_EQ(T(used->_GetIncrementForPrice(D(text))), T(fresh->_GetIncrementForPrice(D(text))));
  }
}

// Counted steps on the worked table: -3 from 10.05 goes 10.00 (tick 0.05, because 10.05 - 0.10 =
// 9.95 fits under 9.95), then 9.95, then 9.90. +4 then goes 9.95, 10.00, 10.10, 10.20. A count of
// 0 returns true and leaves the price unchanged.
TEST(qxVariableTickTable, CountedStepsAreSingleStepsInARow) {
  std::unique_ptr<TestTable> table(NewWorkedTable());
  qxDecimal price = D("10.05");
  EXPECT_TRUE(table->Increment(price, 0));
  EXPECT_EQ(T(price), "10.05");
  qxDecimal stepped = price;
  for (int i = 0; i < 3; ++i) table->Decrement(stepped);
  EXPECT_TRUE(table->Increment(price, -3));
  EXPECT_EQ(T(price), T(stepped));
  EXPECT_EQ(T(price), "9.90");
  EXPECT_TRUE(table->Increment(price, 4));
  EXPECT_EQ(T(price), "10.20");
}

TEST(qxVariableTickTable, OneBandTable) {
  // With one band, every price uses tick 0.0005 and keeps four places; 0 steps down to -0.0005.
  TestTable table({{"max", "0.0005"}});
  ASSERT_TRUE(table._CheckConstraints());
  qxDecimal price = D("1.2345");
  EXPECT_TRUE(table.Increment(price));
  EXPECT_EQ(T(price), "1.2350");
  price = D("0");
  EXPECT_TRUE(table.Decrement(price));
  EXPECT_EQ(T(price), "-0.0005");
}

// A step that would leave the decimal's range is refused, whole counted steps
// included, and the price stays as it was.
TEST(qxVariableTickTable, SteppingNeverOverflows) {
  TestTable table({{"max", "1"}});
  qxDecimal top = qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MAX, 0);
  // INT64_MAX + 1 has no mantissa. For INT64_MAX - 2, three steps would overshoot, so the whole
  // count is refused, while two steps land exactly on INT64_MAX.
  EXPECT_FALSE(table.Increment(top));
  EXPECT_EQ(top.GetValue(), INT64_MAX);
  qxDecimal nearTop = qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MAX - 2, 0);
  EXPECT_FALSE(table.Increment(nearTop, 3));
  EXPECT_EQ(nearTop.GetValue(), INT64_MAX - 2);
  EXPECT_TRUE(table.Increment(nearTop, 2));
  EXPECT_EQ(nearTop.GetValue(), INT64_MAX);
  TestTable even({{"max", "2"}});
  qxDecimal bottom = qxDecimal::ConstructFromValueAndDecimalPlaces(-INT64_MAX, 0);
  // -INT64_MAX - 2 would fall below INT64_MIN.
  EXPECT_FALSE(even.Decrement(bottom));
  EXPECT_EQ(bottom.GetValue(), -INT64_MAX);
  // Re-expressed with more places, the mantissa would not fit either.
  TestTable fine({{"max", "0.01"}});
  qxDecimal whole = qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MAX / 10, 0);
  // Tick 0.01 needs two places, and INT64_MAX / 10 times 100 exceeds the mantissa.
  EXPECT_FALSE(fine.Increment(whole));
  EXPECT_EQ(whole.GetValue(), INT64_MAX / 10);
  qxDecimal rounded = qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MAX, 0);
  TestTable coarse({{"max", "10"}});
  // Rounding INT64_MAX up to a multiple of 10 would pass the top, so the price is left as it was.
  coarse.RoundToValidTick(Method(QX_ROUNDING_METHOD_UP), rounded);
  EXPECT_EQ(rounded.GetValue(), INT64_MAX);
}

// The one mantissa without a positive counterpart: with places it finds the
// band of the largest magnitude; without, no band holds it.
TEST(qxVariableTickTable, MostNegativeMantissa) {
  std::unique_ptr<TestTable> table(NewWorkedTable());
  // INT64_MIN at two places has its magnitude taken as INT64_MAX at two places, which lands in the
  // max band with tick 0.10. At zero places no band applies, so the default tick 1 and zero places
  // are used.
  const qxDecimal withPlaces = qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MIN, 2);
  EXPECT_EQ(T(table->GetTickIncrement(withPlaces)), "0.10");
  EXPECT_EQ(T(table->_GetIncrementForPrice(withPlaces)), "0.10");
  const qxDecimal whole = qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MIN, 0);
  EXPECT_EQ(T(table->GetTickIncrement(whole)), "1");
  EXPECT_EQ(table->NumberOfDecimalPlaces(whole), 0);
}

// Lookups from several threads share one table and its cached band.
TEST(qxVariableTickTable, ConcurrentLookupsAgree) {
  std::unique_ptr<TestTable> table(NewWorkedTable());
  std::vector<std::thread> threads;
  // Each thread counts into its own slot, so the only thing the threads share is the table.
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      const char* prices[] = {"0.50", "5.00", "50.00", "0.995"};
      const char* ticks[] = {"0.01", "0.05", "0.10", "0.01"};
      for (int i = 0; i < 2000; ++i) {
        // Offsetting the index by t makes the threads look up different bands at the same moment,
        // so the cached band keeps changing under them.
        const int k = (i + t) % 4;
        if (T(table->_GetIncrementForPrice(D(prices[k]))) != ticks[k]) ++failures[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int f : failures) EXPECT_EQ(f, 0);
}

// The lookups and steps written plainly with the decimal's own operators,
// band by band, with the cached band (which, for bounds that do not rise,
// can pick a later band than a fresh scan would): the table's integer paths
// must answer exactly as these do.
struct Reference {
  // A reference to the table's own bands; cached is this model's own cached band, which starts at
  // the first band.
  const qxVariableTickTable::RangeData& bands;
  size_t cached = 0;

  // Fails only for INT64_MIN at zero places, whose absolute value has no mantissa. At other place
  // counts it uses INT64_MAX at those places, one unit short of the true magnitude.
  static bool Magnitude(const qxDecimal& price, qxDecimal& magnitude) {
    magnitude = price;
    if (price.GetValue() >= 0) return true;
    if (price.GetValue() == INT64_MIN) {
      if (price.GetDecimalPlaces() == 0) return false;
      magnitude = qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MAX, price.GetDecimalPlaces());
      return true;
    }
    magnitude.Abs();
    return true;
  }
  // Returns bands.size() when no band holds the price. The cached band is used whenever its bound
  // is not below the magnitude and the previous bound is. With the falling bounds 5,
  // 0.000000000000000001, 2.5, a price of 1 with cached band 2 stays in band 2, while a scan would
  // pick band 0.
  size_t Find(const qxDecimal& price) {
    qxDecimal magnitude;
    if (!Magnitude(price, magnitude)) return bands.size();
    if (cached < bands.size() && !(bands[cached].first < magnitude) &&
        (cached == 0 || bands[cached - 1].first < magnitude)) {
      return cached;
    }
    size_t band = 0;
    while (band < bands.size() && bands[band].first < magnitude) ++band;
    // A failed lookup leaves the cached band unchanged.
    if (band < bands.size()) cached = band;
    return band;
  }
  // Adds the band's tick. A positive result that passes the band's bound takes the next band's
  // places, unless this is the last band. Example: 0.99 + 0.01 = 1.00 takes band 1's two places.
  // Both validity checks refuse overflow, the second one after the places are raised.
  bool Increase(qxDecimal& price, size_t band) const {
    qxDecimal result(price);
    result += bands[band].second;
    if (!result.IsValid()) return false;
    if (result.GetValue() > 0 && !(result <= bands[band].first) && band + 1 != bands.size()) ++band;
    result.SetDecimalPlaces(bands[band].second.GetDecimalPlaces(), false);
    if (!result.IsValid()) return false;
    price = result;
    return true;
  }
  // Subtracts the band's tick. A negative result whose magnitude passes the bound, or has no
  // magnitude, takes the next band's places. Example: -0.99 - 0.01 = -1.00 has magnitude above
  // 0.99.
  bool Decrease(qxDecimal& price, size_t band) const {
    qxDecimal result(price);
    result -= bands[band].second;
    if (!result.IsValid()) return false;
    if (result.GetValue() < 0 && band + 1 != bands.size()) {
      qxDecimal magnitude;
      if (!Magnitude(result, magnitude) || !(magnitude <= bands[band].first)) ++band;
    }
    result.SetDecimalPlaces(bands[band].second.GetDecimalPlaces(), false);
    if (!result.IsValid()) return false;
    price = result;
    return true;
  }
  bool Step(qxDecimal& price, bool up) {
    if (!price.IsValid()) return false;
    const size_t band = Find(price);
    // With no band the price steps by 1, as the empty table and INT64_MIN at zero places do.
    if (band == bands.size()) {
      qxDecimal result(price);
      if (up) {
        result += QX_DECIMAL_ONE;
      } else {
        result -= QX_DECIMAL_ONE;
      }
      if (!result.IsValid()) return false;
      price = result;
      return true;
    }
    // Moving a negative price up shrinks its magnitude. If the magnitude minus this band's tick
    // fits under the lower bound, the lower band's tick is used.
    if (up && price.GetValue() < 0 && band != 0) {
      qxDecimal magnitude;
      if (Magnitude(price, magnitude) && magnitude - bands[band].second <= bands[band - 1].first) {
        return Increase(price, band - 1);
      }
    }
    // Moving a non-negative price down: if the price minus this band's tick fits under the lower
    // bound, the lower band's tick is used, as 10.00 steps to 9.95.
    if (!up && price.GetValue() >= 0 && band != 0 && price - bands[band].second <= bands[band - 1].first) {
      return Decrease(price, band - 1);
    }
    return up ? Increase(price, band) : Decrease(price, band);
  }
};

// Prices near every band edge at every place count, and prices of any size,
// through the lookup and both steps, on tables whose bounds and ticks mix
// place counts (the decimal compares and adds those through doubles).
TEST(qxVariableTickTable, IntegerPathsAnswerAsTheDecimalRules) {
  // The four tables: the worked table; a 19-band ladder; bands mixing place counts, with a
  // seven-place tick under a fractional bound; and an unusable table with falling bounds and a
  // NULL tick.
  std::vector<std::unique_ptr<TestTable>> tables;
  tables.emplace_back(NewWorkedTable());
  tables.emplace_back(new TestTable({{"0.0995", "0.0005"}, {"0.199", "0.001"}, {"0.498", "0.002"}, {"0.995", "0.005"},
                                     {"1.99", "0.01"}, {"4.98", "0.02"}, {"9.95", "0.05"}, {"19.9", "0.1"},
                                     {"49.8", "0.2"}, {"99.5", "0.5"}, {"199", "1"}, {"498", "2"}, {"995", "5"},
                                     {"1990", "10"}, {"4980", "20"}, {"9950", "50"}, {"19900", "100"},
                                     {"49800", "200"}, {"max", "500"}}));
  tables.emplace_back(new TestTable({{"4.990", "0.010"}, {"9.950", "0.050"}, {"1000000000000.5", "0.0000001"},
                                     {"max", "100.000"}}));
  // Not usable (falling bounds, a NULL tick), still answered alike.
  tables.emplace_back(
      new TestTable({{"5", "0.5"}, {"0.000000000000000001", "NULL"}, {"2.5", "0.25"}, {"max", "0.000001"}}));
  // The fixed seed makes any mismatch repeat on every run.
  std::mt19937_64 random(20261214);
  const int64_t tens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  for (size_t t = 0; t < tables.size(); ++t) {
    const TestTable& table = *tables[t];
    Reference reference{table.GetRangeData()};
    std::vector<qxDecimal> prices;
    // Each bound is re-expressed at zero to nine places, skipping any that overflow, and gives
    // both signs of the mantissas up to three units on either side of it.
    for (const auto& [bound, tick] : table.GetRangeData()) {
      for (unsigned char places = 0; places <= 9; ++places) {
        qxDecimal edge(bound);
        edge.SetDecimalPlaces(places, false);
        if (!edge.IsValid()) continue;
        for (int64_t k = -3; k <= 3; ++k) {
          int64_t m = 0;
          // The GCC and Clang builtin skips mantissas that would wrap past the int64 range.
          if (__builtin_add_overflow(edge.GetValue(), k, &m)) continue;
          prices.push_back(qxDecimal::ConstructFromValueAndDecimalPlaces(m, places));
          prices.push_back(qxDecimal::ConstructFromValueAndDecimalPlaces(-m, places));
        }
      }
    }
    for (int i = 0; i < 20000; ++i) {
      const unsigned char places = static_cast<unsigned char>(random() % 19);
      // Shifting by a random count spreads the mantissas from small values up to the full 64-bit
      // width.
      const int64_t m = static_cast<int64_t>(random() >> (random() % 64));
      prices.push_back(qxDecimal::ConstructFromValueAndDecimalPlaces(i % 2 ? m : -m, places));
      // Values below two million, scaled by a power of ten over 1000, give round-looking prices at
      // up to nine places.
      prices.push_back(qxDecimal::ConstructFromValueAndDecimalPlaces(
          static_cast<int64_t>(random() % 2000000) * tens[random() % 10] / 1000, places % 10));
    }
    prices.push_back(qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MAX, 0));
    prices.push_back(qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MIN, 3));
    int mismatches = 0;
    for (const qxDecimal& price : prices) {
      // The band from the table's lookup is compared with the model's Find. Both lookups run in
      // the same order, so the two cached bands move together.
      const size_t band = static_cast<size_t>(table._FindRange(price) - table.GetRangeData().cbegin());
      for (const bool up : {true, false}) {
        qxDecimal expected(price);
        qxDecimal actual(price);
        const bool expectedResult = reference.Step(expected, up);
        const bool actualResult = up ? table.Increment(actual) : table.Decrement(actual);
        // Every mismatch is counted, but only the first five are reported.
        if ((band != reference.Find(price) || expectedResult != actualResult || T(expected) != T(actual)) &&
            ++mismatches <= 5) {
          ADD_FAILURE() << "table " << t << " price " << T(price) << (up ? " up: " : " down: ") << T(actual)
                        << " expected " << T(expected);
        }
      }
    }
    EXPECT_EQ(mismatches, 0) << "table " << t;
  }
}

// Threads share one 19-band table: lookups, steps and the cached band they
// keep replacing give every thread the answers a table of its own gives.
TEST(qxVariableTickTable, ConcurrentStepsOnOneTableAgree) {
  const auto make = [] {
    return std::make_unique<TestTable>(std::initializer_list<std::pair<std::string, std::string>>{
        {"0.0995", "0.0005"}, {"0.199", "0.001"}, {"0.498", "0.002"}, {"0.995", "0.005"}, {"1.99", "0.01"},
        {"4.98", "0.02"},     {"9.95", "0.05"},   {"19.9", "0.1"},    {"49.8", "0.2"},    {"99.5", "0.5"},
        {"199", "1"},         {"498", "2"},       {"995", "5"},       {"1990", "10"},     {"4980", "20"},
        {"9950", "50"},       {"19900", "100"},   {"49800", "200"},   {"max", "500"}});
  };
  // The prices are band bounds, points between bounds, negatives, 0, and prices off the tick grid
  // such as 0.9951 and 7.001.
  const std::vector<qxDecimal> prices = {D("0.0500"), D("0.0995"), D("0.150"), D("0.199"),  D("0.300"),
                                         D("0.995"),  D("1.50"),   D("1.99"),  D("4.98"),   D("9.95"),
                                         D("15.0"),   D("99.5"),   D("150"),   D("995"),    D("1990"),
                                         D("4980"),   D("49800"),  D("60000"), D("-0.199"), D("-9.95"),
                                         D("0.9951"), D("7.001"),  D("0")};
  // One row per price: up, down, tick and stepping increment, as text.
  const auto answers = [&](const qxVariableTickTable& table, const qxDecimal& price) {
    qxDecimal up = price;
    qxDecimal down = price;
    table.Increment(up);
    table.Decrement(down);
    return T(up) + " " + T(down) + " " + T(table.GetTickIncrement(price)) + " " +
           T(qxPriceTestAccess::IncrementFor(table, price));
  };
  // Each expected row comes from a brand-new table, so no cached band from an earlier lookup
  // affects it.
  std::vector<std::string> expected;
  for (const qxDecimal& price : prices) {
    std::unique_ptr<TestTable> own = make();
    expected.push_back(answers(*own, price));
  }
  std::unique_ptr<TestTable> shared = make();
  std::vector<int> failures(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 3000; ++i) {
        // Each thread walks the prices in its own order.
        const size_t k = (static_cast<size_t>(i) * (2 * static_cast<size_t>(t) + 1) + static_cast<size_t>(t)) %
                         prices.size();
        // With 23 prices, a prime count, each odd stride 2t+1 visits every price; for example, t =
        // 1 reads 1, 4, 7 and so on.
        if (answers(*shared, prices[k]) != expected[k]) ++failures[static_cast<size_t>(t)];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int f : failures) EXPECT_EQ(f, 0);
}

}  // namespace
