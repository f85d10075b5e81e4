/*
 * Tests qxPriceConverterHelper, which builds a new converter for a price format through
 * CreatePriceConverter and writes a price as text through GetPriceAsString. GetPriceAsString has a
 * short form (price, format) and a long form that also takes a tick, a lock flag and a grid check.
 * The long form sets the tick on one converter that is shared per format, and the short form then
 * reuses that converter and its last tick. Formats with no converter give null and false, and the
 * caller's text is left as it was. Locked calls from several threads must each get back the text
 * of their own price.
 */
#include "qxPriceConverterHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "qxFractionPriceConverters.h"

namespace {

// Builds a decimal from an integer mantissa and a count of places: Tick(1, 3) is read as 0.001,
// whose three places show in "1.250" below. Tick(0, 0) is a zero tick.
qxDecimal Tick(int64_t mantissa, unsigned char places) {
  return qxDecimal::ConstructFromValueAndDecimalPlaces(mantissa, places);
}

// Each format must map to exactly the class listed, each call must give a distinct object, and
// that object must start with no price.
TEST(qxPriceConverterHelperTest, CreatesTheClassOfEveryFormat) {
  struct Case {
    qxEnumValue format;
    const std::type_info& type;
  };
  // The two modified-decimals formats use the same class as plain decimals; they differ only by
  // the ratio the helper gives them, as the ratio cases below show.
  const Case cases[] = {
      {QX_PRICE_FORMAT_DECIMALS, typeid(qxDecimalPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_FULL_TICK, typeid(qxFractionWholeTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_HALF_TICK, typeid(qxFractionHalfTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_TICK, typeid(qxFractionQuarterTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_TICK, typeid(qxFractionModifiedQuarterTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_8THS_TICK, typeid(qxFraction8thsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_10THS_TICK, typeid(qxFraction10thsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_16THS_TICK, typeid(qxFraction16thsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_20THS_TICK, typeid(qxFraction20thsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, typeid(qxFraction32ndsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_40THS_TICK, typeid(qxFraction40thsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_64THS_TICK, typeid(qxFraction64thsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_100THS_TICK, typeid(qxFraction100thsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK, typeid(qxFractionHalf32ndsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, typeid(qxFractionQuarter32ndsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_HALF_64THS_TICK, typeid(qxFractionHalf64thsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_FIVE_1000THS_TICK, typeid(qxFractionFive1000thsTickPriceConverter)},
      {QX_PRICE_FORMAT_MODIFIED_DECIMALS_100THS, typeid(qxDecimalPriceConverter)},
      {QX_PRICE_FORMAT_MODIFIED_DECIMALS_10000THS, typeid(qxDecimalPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_TENTH_32NDS_TICK, typeid(qxFractionTenth32ndsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, typeid(qxFractionModifiedHalf32ndsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_32NDS_TICK,
       typeid(qxFractionModifiedQuarter32ndsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK,
       typeid(qxFractionModifiedQuarter100thsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_12THS_TICK, typeid(qxFraction12thsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK, typeid(qxFractionEighth32ndsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK, typeid(qxFractionSixteenth32ndsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, typeid(qxFractionModifiedEighth32ndsTickPriceConverter)},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT,
       typeid(qxFractionModifiedEighth32ndsAltTickPriceConverter)},
  };
  // A format added to or removed from the table must also change this count, so no format can be
  // left out silently.
  static_assert(std::size(cases) == 28);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    // Two calls per format show that the factory allocates a new object each time and does not
    // hand out the shared converter. The unique_ptr takes ownership, so the caller deletes the
    // result.
    const std::unique_ptr<qxPriceConverter> first(qxPriceConverterHelper::CreatePriceConverter(c.format));
    const std::unique_ptr<qxPriceConverter> second(qxPriceConverterHelper::CreatePriceConverter(c.format));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    // typeid of a dereferenced polymorphic object gives its dynamic type, so a subclass of the
    // expected class would fail here.
    EXPECT_EQ(typeid(*first), c.type);
    EXPECT_TRUE(first->GetPrice().IsNull());
  }
}

// These values have no converter. The factory returns null, and both forms of GetPriceAsString
// refuse without touching the text.
TEST(qxPriceConverterHelperTest, FormatsWithoutAConverter) {
  for (const qxEnumValue value : {qxEnumValue(0), qxEnumValue(2), qxEnumValue(4500), qxEnumValue(4529)}) {
    SCOPED_TRACE(value);
    const qxPriceFormatEnum format(value);
    EXPECT_EQ(qxPriceConverterHelper::CreatePriceConverter(format), nullptr);
    // Refusal must not depend on the lock, so both settings take the same path.
    for (const bool lock : {false, true}) {
      std::string text = "old";
      EXPECT_FALSE(qxPriceConverterHelper::GetPriceAsString(101.5, format, text, lock));
      EXPECT_FALSE(qxPriceConverterHelper::GetPriceAsString(101.5, Tick(1, 2), format, text, lock, false));
      EXPECT_EQ(text, "old");
    }
  }
}

TEST(qxPriceConverterHelperTest, ShortAndLongForms) {
  struct Case {
    const char* what;
    bool longForm;
    double price;
    qxDecimal tick;
    qxEnumValue format;
    bool checkTick;
    bool result;
    const char* text;  // "old" when untouched
  };
  // Built once so that the final loop can iterate it next to a NO_CHANGE value.
  const qxDoubleValueWrapper null(qxNullInit);
  // Worked results: 101.5 in 32nds is 101 and 16/32, giving "101-16". In 12ths, 0.5 is 6/12,
  // giving "101-06". 101.125 in quarter 100ths is 12.5 hundredths, shown as "12+". The short form
  // writes 101.51 without a grid check, while the long form with checkTick refuses it. A zero tick
  // is ignored by 32nds but refused by whole ticks. A null tick is refused even when checkTick is
  // false.
  const Case cases[] = {
      {"short 32nds", false, 101.5, Tick(0, 0), QX_PRICE_FORMAT_FRACTION_32NDS_TICK, false, true, "101-16"},
      {"short quarter 100ths", false, 101.125, Tick(0, 0), QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK,
       false, true, "101.12+"},
      {"short off-grid price is still written", false, 101.51, Tick(0, 0), QX_PRICE_FORMAT_FRACTION_32NDS_TICK,
       false, true, "101-16"},
      {"long decimal", true, 101.5, Tick(1, 2), QX_PRICE_FORMAT_DECIMALS, true, true, "101.50"},
      {"long decimal off the grid", true, 101.505, Tick(1, 2), QX_PRICE_FORMAT_DECIMALS, true, false, "old"},
      {"long 32nds off the grid", true, 101.51, Tick(1, 2), QX_PRICE_FORMAT_FRACTION_32NDS_TICK, true, false,
       "old"},
      {"long 32nds ignores a zero tick", true, 101.5, Tick(0, 0), QX_PRICE_FORMAT_FRACTION_32NDS_TICK, true, true,
       "101-16"},
      {"long 12ths on its grid", true, 101.5, Tick(0, 0), QX_PRICE_FORMAT_FRACTION_12THS_TICK, true, true, "101-06"},
      {"long whole ticks refuse a zero tick", true, 101.0, Tick(0, 0), QX_PRICE_FORMAT_FRACTION_FULL_TICK, true,
       false, "old"},
      {"long whole ticks", true, 105.0, Tick(5, 0), QX_PRICE_FORMAT_FRACTION_FULL_TICK, true, true, "105"},
      {"long decimal refuses a null tick", true, 101.5, qxDecimal::GetNullDecimal(), QX_PRICE_FORMAT_DECIMALS,
       false, false, "old"},
      {"long 100ths ratio", true, 10150.0, Tick(1, 0), QX_PRICE_FORMAT_MODIFIED_DECIMALS_100THS, true, true,
       "101.50"},
      {"long 10000ths ratio", true, 1015000.0, Tick(1, 0), QX_PRICE_FORMAT_MODIFIED_DECIMALS_10000THS, true, true,
       "101.5000"},
  };
  // The whole table runs once unlocked and once locked, and every result must be the same both
  // times.
  for (const bool lock : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (lock ? " (locked)" : ""));
      std::string text = "old";
      const qxPriceFormatEnum format(c.format);
      // Only the long form passes a tick and checkTick. The short form uses whatever tick the
      // shared converter of the format already holds.
      const bool result =
          c.longForm ? qxPriceConverterHelper::GetPriceAsString(c.price, c.tick, format, text, lock, c.checkTick)
                     : qxPriceConverterHelper::GetPriceAsString(c.price, format, text, lock);
      EXPECT_EQ(result, c.result);
      EXPECT_EQ(text, c.text);
    }
  }
  // NULL and NO_CHANGE prices are refused by both forms; the text stays.
  for (const qxDoubleValueWrapper& price : {null, qxDoubleValueWrapper(qxNoChangeInit)}) {
    std::string text = "old";
    const qxPriceFormatEnum format(QX_PRICE_FORMAT_FRACTION_32NDS_TICK);
    EXPECT_FALSE(qxPriceConverterHelper::GetPriceAsString(price, format, text, true));
    EXPECT_FALSE(qxPriceConverterHelper::GetPriceAsString(price, Tick(1, 2), format, text, true, false));
    EXPECT_EQ(text, "old");
  }
}

// The order of calls matters here. The locked long call sets three places, so the short call
// prints 2.5 as "2.500". The later call with Tick(1, 1) leaves one place, so the short form then
// prints "2.5".
TEST(qxPriceConverterHelperTest, SharedDecimalConverterKeepsTheLastTick) {
  const qxPriceFormatEnum decimal(QX_PRICE_FORMAT_DECIMALS);
  std::string text;
  ASSERT_TRUE(qxPriceConverterHelper::GetPriceAsString(1.25, Tick(1, 3), decimal, text, true, true));
  EXPECT_EQ(text, "1.250");
  ASSERT_TRUE(qxPriceConverterHelper::GetPriceAsString(2.5, decimal, text, true));
  EXPECT_EQ(text, "2.500");
  ASSERT_TRUE(qxPriceConverterHelper::GetPriceAsString(2.5, Tick(1, 1), decimal, text, false, true));
  ASSERT_TRUE(qxPriceConverterHelper::GetPriceAsString(2.5, decimal, text, false));
  EXPECT_EQ(text, "2.5");
}

// Each created converter keeps its own tick and price. With ratio 0.01, "101.5" is stored as 10150
// and "2" as 200. The second converter prints three places: one from the tick 0.5 and two from the
// ratio.
TEST(qxPriceConverterHelperTest, CreatedRatioConvertersAreIndependent) {
  const qxPriceFormatEnum format(QX_PRICE_FORMAT_MODIFIED_DECIMALS_100THS);
  const std::unique_ptr<qxPriceConverter> first(qxPriceConverterHelper::CreatePriceConverter(format));
  const std::unique_ptr<qxPriceConverter> second(qxPriceConverterHelper::CreatePriceConverter(format));
  ASSERT_TRUE(first->SetMinimumTickIncrement(Tick(1, 0)));
  ASSERT_TRUE(second->SetMinimumTickIncrement(Tick(5, 1)));
  ASSERT_TRUE(first->SetPriceFromString("101.5"));
  ASSERT_TRUE(second->SetPriceFromString("2"));
  EXPECT_DOUBLE_EQ(first->GetPrice().GetValue(), 10150.0);
  EXPECT_DOUBLE_EQ(second->GetPrice().GetValue(), 200.0);
  EXPECT_EQ(first->GetPriceText(), "101.50");
  EXPECT_EQ(second->GetPriceText(), "2.000");
  // The shared converter of the format is a third, separate object.
  std::string text;
  // 12345 with tick 1 in 100ths reads as 123.45. The first converter's text is unchanged
  // afterwards, so the shared converter is a separate object.
  ASSERT_TRUE(qxPriceConverterHelper::GetPriceAsString(12345.0, Tick(1, 0), format, text, true, true));
  EXPECT_EQ(text, "123.45");
  EXPECT_EQ(first->GetPriceText(), "101.50");
}

TEST(qxPriceConverterHelperTest, LockedCallsShareConvertersSafely) {
  // Each thread writes its own prices through the same shared converters; with
  // the lock every text belongs to the caller's price.
  const qxPriceFormatEnum formats[] = {qxPriceFormatEnum(QX_PRICE_FORMAT_FRACTION_32NDS_TICK),
                                       qxPriceFormatEnum(QX_PRICE_FORMAT_MODIFIED_DECIMALS_10000THS)};
  std::vector<std::thread> threads;
  // One counter per thread, and each thread writes only its own slot. The vector is read only
  // after every join, so it needs no lock of its own.
  std::vector<int> mismatches(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t, &formats, &mismatches] {
      // For t = 3 the 32nds price is 103.5, expected as "103-16". The 10000ths price is 40000,
      // read as 4 with four places, expected as "4.0000".
      const double price32nds = 100.0 + t + 0.5;
      const std::string expected32nds = std::to_string(100 + t) + "-16";
      std::string text;
      for (int n = 0; n < 2000; ++n) {
        // A refusal and a text written for another thread's price both count as a mismatch. Each
        // iteration uses both shared converters in turn, and the long call also resets the tick.
        if (!qxPriceConverterHelper::GetPriceAsString(price32nds, formats[0], text, true) || text != expected32nds) {
          ++mismatches[t];
        }
        if (!qxPriceConverterHelper::GetPriceAsString(10000.0 * (t + 1), Tick(1, 0), formats[1], text, true, true) ||
            text != std::to_string(t + 1) + ".0000") {
          ++mismatches[t];
        }
      }
    });
  }
  // Joining first ensures every count is final before it is checked.
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(mismatches[t], 0) << t;
}

}  // namespace
