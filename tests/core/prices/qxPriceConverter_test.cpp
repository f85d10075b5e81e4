#include "qxPriceConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "qxPriceTestSupport.h"
#include "qxVariableTickTable.h"

using namespace qxPriceTest;

namespace {

// The decimal notation with its ratio reachable, as the helper sets it.
class RatioConverter : public qxDecimalPriceConverter {
 public:
  explicit RatioConverter(const char* ratio = nullptr) {
    if (ratio != nullptr) {
      EXPECT_TRUE(_SetPriceRatio(D(ratio)));
    }
  }
  bool SetRatio(const char* ratio) { return _SetPriceRatio(D(ratio)); }
  double Ratio() const { return _priceRatio.GetValue(); }
};

const qxVariableTickTable* Registered(const std::string& name) {
  return qxVariableTickTableContainer::GetVariableTickTable(qxVariableTickTableContainer::GetVariableTickTableID(name));
}

TEST(qxDecimalPriceConverter, FixedMinimumTick) {
  qxDecimalPriceConverter converter;
  ASSERT_TRUE(converter.SetMinimumTickIncrement(D("0.25")));
  EXPECT_EQ(converter.GetMinimumTickIncrement().GetValue(), 0.25);
  EXPECT_TRUE(converter.SetPrice(101.5, true));
  EXPECT_EQ(converter.GetPriceText(), "101.50");
  EXPECT_FALSE(converter.SetPrice(101.6, true));
  EXPECT_TRUE(converter.GetPrice().IsNull());
  EXPECT_EQ(converter.GetPriceText(), "");
}

TEST(qxDecimalPriceConverter, RefusedMinimumTicks) {
  for (const char* tick : {"0", "0.000000001", "NULL", "NO_CHANGE", "-0.25"}) {
    SCOPED_TRACE(tick);
    qxDecimalPriceConverter converter;
    ASSERT_TRUE(converter.SetMinimumTickIncrement(D("0.01")));
    EXPECT_FALSE(converter.SetMinimumTickIncrement(D(tick)));
    EXPECT_TRUE(converter.GetMinimumTickIncrement().IsNull());
    EXPECT_FALSE(converter.SetPrice(1.0, true));
    EXPECT_TRUE(converter.GetPrice().IsNull());
    EXPECT_TRUE(converter.SetPrice(1.37, false));
    EXPECT_EQ(converter.GetPrice().GetValue(), 1.37);
    // The places of a refused tick are not taken.
    EXPECT_EQ(converter.GetPriceText(), "1.37");
    EXPECT_FALSE(converter.ChangePrice(1));
  }
}

TEST(qxDecimalPriceConverter, GridWithoutATable) {
  struct Case {
    const char* tick;
    double price;
    bool onGrid;
  } cases[] = {
      {"0.25", 101.5, true},          {"0.25", 101.6, false},
      {"0.5", -101.5, true},          {"0.5", 101.499999999995, true},  // quotient 202.99999999999
      {"5", 7, false},                {"5", 10, true},
      {"0.01", 0.07, true},           {"0.01", 0.075, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tick) + " " + std::to_string(c.price));
    qxDecimalPriceConverter converter;
    ASSERT_TRUE(converter.SetMinimumTickIncrement(D(c.tick)));
    EXPECT_EQ(converter.SetPrice(c.price, true), c.onGrid);
    if (c.onGrid) {
      EXPECT_EQ(converter.GetPrice().GetValue(), c.price);  // the caller's value, not a rounded one
    } else {
      EXPECT_TRUE(converter.GetPrice().IsNull());
    }
  }
}

// A fixed tick of the manipulator is a second grid only when it is usable.
TEST(qxDecimalPriceConverter, FixedTickOfTheManipulatorAsSecondGrid) {
  qxDecimalPriceConverter converter;
  ASSERT_TRUE(converter.SetMinimumTickIncrement(D("5")));
  EXPECT_TRUE(converter.SetPriceManipulator(qxPriceManipulator()));
  EXPECT_FALSE(converter.SetPrice(7, true));
  EXPECT_TRUE(converter.SetPriceManipulator(qxPriceManipulator(D("1"))));
  EXPECT_TRUE(converter.SetPrice(7, true));
  EXPECT_TRUE(converter.SetPriceManipulator(qxPriceManipulator(D("NULL"))));
  EXPECT_FALSE(converter.SetPrice(7, true));
}

TEST(qxDecimalPriceConverter, PricesThatCannotBeStored) {
  qxDecimalPriceConverter converter;
  ASSERT_TRUE(converter.SetMinimumTickIncrement(D("0.01")));
  ASSERT_TRUE(converter.SetPrice(1.5, false));
  EXPECT_FALSE(converter.SetPrice(qxDoubleValueWrapper::GetNoChangeInstance(), false));
  EXPECT_TRUE(converter.GetPrice().IsNull());
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(converter.SetPrice(bad, false));
    EXPECT_TRUE(converter.GetPrice().IsNull());
    EXPECT_FALSE(converter.SetPrice(bad, true));
    EXPECT_EQ(converter.GetPriceText(), "");
  }
  // Beyond what a decimal of two places holds: stored, but no text.
  EXPECT_TRUE(converter.SetPrice(1e300, false));
  EXPECT_EQ(converter.GetPriceText(), "");
  EXPECT_FALSE(converter.SetPriceFromString(std::string(400, '9')));
  EXPECT_TRUE(converter.GetPrice().IsNull());
}

TEST(qxDecimalPriceConverter, ChangePriceWithoutATable) {
  qxDecimalPriceConverter converter;
  ASSERT_TRUE(converter.SetMinimumTickIncrement(D("0.25")));
  ASSERT_TRUE(converter.SetPrice(101.5, true));
  EXPECT_TRUE(converter.ChangePrice(3));
  EXPECT_EQ(converter.GetPrice().GetValue(), 102.25);
  EXPECT_TRUE(converter.ChangePrice(-1));
  EXPECT_EQ(converter.GetPrice().GetValue(), 102.0);
  EXPECT_FALSE(converter.ChangePrice(qxPriceConverter::TickCount()));
  EXPECT_FALSE(converter.ChangePrice(qxPriceConverter::TickCount(2147483646)));
  EXPECT_EQ(converter.GetPrice().GetValue(), 102.0);
  qxDecimalPriceConverter empty;
  ASSERT_TRUE(empty.SetMinimumTickIncrement(D("0.25")));
  EXPECT_FALSE(empty.ChangePrice(1));
  EXPECT_TRUE(empty.GetPrice().IsNull());
}

TEST(qxDecimalPriceConverter, ChangePriceThroughATable) {
  std::unique_ptr<TestTable> table(NewWorkedTable());
  qxDecimalPriceConverter converter;
  ASSERT_TRUE(converter.SetMinimumTickIncrement(D("0.01")));
  ASSERT_TRUE(converter.SetPriceManipulator(qxPriceManipulator(table.get())));
  ASSERT_TRUE(converter.SetPrice(0.98, true));
  EXPECT_TRUE(converter.ChangePrice(3));
  EXPECT_DOUBLE_EQ(converter.GetPrice().GetValue(), 1.05);
  EXPECT_EQ(converter.GetPriceText(), "1.05");
  EXPECT_TRUE(converter.ChangePrice(-4));
  EXPECT_DOUBLE_EQ(converter.GetPrice().GetValue(), 0.97);
  // Stepping past the decimal's range is refused and changes nothing.
  const qxVariableTickTable* fine = Registered("CHIX_tck_0001");
  ASSERT_NE(fine, nullptr);
  ASSERT_TRUE(converter.SetPriceManipulator(qxPriceManipulator(fine)));
  ASSERT_TRUE(converter.SetPrice(922337203685477.0, false));
  EXPECT_FALSE(converter.ChangePrice(10000));
  EXPECT_EQ(converter.GetPrice().GetValue(), 922337203685477.0);
  ASSERT_TRUE(converter.SetPrice(1e300, false));
  EXPECT_FALSE(converter.ChangePrice(1));
  EXPECT_EQ(converter.GetPrice().GetValue(), 1e300);
}

TEST(qxDecimalPriceConverter, PriceRatio) {
  RatioConverter converter("0.01");
  ASSERT_TRUE(converter.SetMinimumTickIncrement(D("1")));
  ASSERT_TRUE(converter.SetPrice(10150, true));
  EXPECT_EQ(converter.GetPriceText(), "101.50");
  EXPECT_TRUE(converter.SetPriceFromString("101.5"));
  EXPECT_DOUBLE_EQ(converter.GetPrice().GetValue(), 10150);
  EXPECT_FALSE(converter.SetRatio("-0.01"));
  EXPECT_FALSE(converter.SetRatio("0"));
  EXPECT_FALSE(converter.SetRatio("NULL"));
  EXPECT_EQ(converter.Ratio(), 0.01);

  RatioConverter tenThousandths("0.0001");
  ASSERT_TRUE(tenThousandths.SetMinimumTickIncrement(D("1")));
  ASSERT_TRUE(tenThousandths.SetPrice(1015000, true));
  EXPECT_EQ(tenThousandths.GetPriceText(), "101.5000");

  // A ratio set after the minimum tick adds no places to the fixed count.
  RatioConverter late;
  ASSERT_TRUE(late.SetMinimumTickIncrement(D("1")));
  ASSERT_TRUE(late.SetRatio("0.01"));
  ASSERT_TRUE(late.SetPrice(10150, true));
  EXPECT_EQ(late.GetPriceText(), "102");
}

TEST(qxDecimalPriceConverter, PlacesFromTheTableBand) {
  TestTable table({{"9.95", "0.05"}, {"499.9", "0.1"}, {"max", "1.0"}});
  qxDecimalPriceConverter converter;
  ASSERT_TRUE(converter.SetMinimumTickIncrement(D("0.05")));
  ASSERT_TRUE(converter.SetPriceManipulator(qxPriceManipulator(&table)));
  struct Case {
    double price;
    const char* text;
  } cases[] = {{5.55, "5.55"}, {100.3, "100.3"}, {1500, "1500.0"}, {-5.55, "-5.55"}, {9.95, "9.95"}, {10, "10.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(converter.SetPrice(c.price, false));
    EXPECT_EQ(converter.GetPriceText(), c.text);
  }
  EXPECT_FALSE(converter.SetPrice(5.57, true));
  EXPECT_TRUE(converter.SetPrice(100.3, true));
  EXPECT_TRUE(converter.SetPriceFromString("500"));
  EXPECT_FALSE(converter.SetPriceFromString("500.5"));
}

// Bands finer than 0.0001 are found with the places of their ticks.
TEST(qxDecimalPriceConverter, FineBandsKeepTheirPlaces) {
  const qxVariableTickTable* table = Registered("CME_02_0_0001");
  ASSERT_NE(table, nullptr);
  qxDecimalPriceConverter converter;
  ASSERT_TRUE(converter.SetMinimumTickIncrement(D("0.00005")));
  ASSERT_TRUE(converter.SetPriceManipulator(qxPriceManipulator(table)));
  ASSERT_TRUE(converter.SetPrice(0.00045, true));
  EXPECT_EQ(converter.GetPriceText(), "0.00045");
  ASSERT_TRUE(converter.SetPrice(0.0005, true));
  EXPECT_EQ(converter.GetPriceText(), "0.0005");
  EXPECT_FALSE(converter.SetPrice(0.00055, true));
}

TEST(qxDecimalPriceConverter, PlacesOfTheText) {
  qxDecimalPriceConverter never;
  ASSERT_TRUE(never.SetPrice(123.45, false));
  EXPECT_EQ(never.GetPriceText(), "123");
  ASSERT_TRUE(never.SetPrice(123.5, false));
  EXPECT_EQ(never.GetPriceText(), "124");
  qxDecimalPriceConverter many;
  ASSERT_TRUE(many.SetMinimumTickIncrement(D("1.00000000000000")));
  ASSERT_TRUE(many.SetPrice(1.5, false));
  EXPECT_EQ(many.GetPriceText(), "1.500000000000");
}

// A price's text reads back to the same price, however many places the tick
// gives it and however many steps of it the price is (found by fuzzing:
// "67515148698.00000000" read as 67515148697.99999237, and "-999999.0130000"
// refused as off the grid of 0.0000650 while the price it came from passed).
TEST(qxDecimalPriceConverter, TextReadsBackToTheSamePrice) {
  const struct {
    const char* tick;
    double price;
  } cases[] = {{"0.00000001", 675151.48698},
               {"0.000002", 67515148.698},
               {"0.00000001", 92233.72036855},
               // 1.5e10 steps: the grid test's tolerance is below a double's spacing
               {"0.0000650", -999999.01299999992}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tick);
    qxDecimalPriceConverter converter;
    ASSERT_TRUE(converter.SetMinimumTickIncrement(D(c.tick)));
    ASSERT_TRUE(converter.SetPrice(c.price, false));
    const std::string text = converter.GetPriceText();
    qxDecimalPriceConverter reader;
    ASSERT_TRUE(reader.SetMinimumTickIncrement(D(c.tick)));
    ASSERT_TRUE(reader.SetPriceFromString(text)) << text;
    // The same double, or the one its shown places name (a hair away).
    EXPECT_DOUBLE_EQ(reader.GetPrice().GetValue(), converter.GetPrice().GetValue()) << text;
    EXPECT_EQ(reader.GetPriceText(), text);
  }
}

// A price with more digits than a double carries at its text's places cannot
// be placed on the grid: it is refused, where the grid test's tolerance used
// to take a price a fifth of a tick off the grid, whose own text was then
// refused (found by fuzzing: "300055.48000001201228" in 10,000ths with a tick
// of 0.000025 was taken, and its text "300055.4800000120" refused).
TEST(qxDecimalPriceConverter, PricesBeyondWhatADoubleResolvesAreRefused) {
  const struct {
    const char* ratio;  // nullptr: none
    const char* tick;
    const char* text;
    bool accepted;
  } cases[] = {
      {"0.0001", "0.000025", "300055.48000001201228", false},
      {"0.0001", "0.000025", "300055.4800000125", false},  // on the grid, but 1.2e14 ticks
      {"0.0001", "0.000025", "3000.5548000125", true},     // the same digits 100 times nearer zero
      {"0.0001", "0.000025", "3000.5548000120", false},    // and a fifth of a tick off it
      {nullptr, "0.00000001", "67515148698.00000000", false},
      {nullptr, "0.00000001", "675151.48698000", true},
      {nullptr, "1", "100000000000001", true},  // whole ticks to some 10^14
      {nullptr, "1", "1000000000000001", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    RatioConverter converter(c.ratio);
    ASSERT_TRUE(converter.SetMinimumTickIncrement(D(c.tick)));
    EXPECT_EQ(converter.SetPriceFromString(c.text), c.accepted);
    if (!c.accepted) continue;
    const std::string printed = converter.GetPriceText();
    RatioConverter reader(c.ratio);
    ASSERT_TRUE(reader.SetMinimumTickIncrement(D(c.tick)));
    ASSERT_TRUE(reader.SetPriceFromString(printed)) << printed;
    EXPECT_EQ(reader.GetPriceText(), printed);
  }
}

TEST(qxDecimalPriceConverter, Texts) {
  struct Case {
    const char* text;
    bool accepted;
    double price;  // after the call; NaN: unchanged from 7
  } cases[] = {
      {"1.2.3", false, 7}, {"1e5", false, 7}, {"-", false, 7},   {"", false, 7},
      {".5", true, 0.5},   {"12.", true, 12}, {"-3", true, -3}, {"+3", false, 7},
      {"0.3", false, qxDoubleValueWrapper::NULL_VALUE},  // readable, off the grid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    qxDecimalPriceConverter converter;
    ASSERT_TRUE(converter.SetMinimumTickIncrement(D("0.5")));
    ASSERT_TRUE(converter.SetPrice(7, true));
    EXPECT_EQ(converter.SetPriceFromString(c.text), c.accepted);
    EXPECT_EQ(converter.GetPrice().GetValue(), c.price);
  }
}

}  // namespace
