/*
 * Checks the fraction price converters that qxPriceConverterHelper builds for each fraction
 * notation: the minimum tick each notation derives, the text written for a price, which texts are
 * accepted or refused when read, the grid test, and that written texts read back. Every test
 * builds converters through Make. Most writing goes through TextOf, which is SetPrice with false
 * followed by GetPriceText. Reading is SetPriceFromString followed by GetPrice. kNotations drives
 * the loops that cover each notation except whole ticks, while table-driven cases pin single
 * worked texts. Several tests first set a price of 7.0, so a refused read can be told apart from
 * one that kept the previous price.
 */
#include "qxFractionPriceConverters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "qxPriceConverterHelper.h"

namespace {

// Wraps the converter the helper creates in a unique_ptr, so the calling test owns it and it is
// freed at scope end; some tests assert the result is non-null before using it.
std::unique_ptr<qxPriceConverter> Make(qxEnumValue format) {
  return std::unique_ptr<qxPriceConverter>(qxPriceConverterHelper::CreatePriceConverter(qxPriceFormatEnum(format)));
}

// Writes a price and returns its text; with false as the second argument, even the off-grid prices
// in OffGridPricesWriteTheTopSubStep are accepted.
std::string TextOf(qxPriceConverter& converter, double price) {
  // "<refused>" matches no expected text, so a SetPrice failure shows up as a plain mismatch in
  // EXPECT_EQ rather than as a text left over from an earlier price.
  if (!converter.SetPrice(qxDoubleValueWrapper(price), false)) return "<refused>";
  return converter.GetPriceText();
}

// Every fraction notation but whole ticks, with its denominators.
struct Notation {
  qxEnumValue format;
  // Count of numerator steps per whole unit, written before any sub-step; in the 40ths row it is
  // 10, whose tenths are then split into quarters.
  uint16_t denominator;
  // Total count of the smallest steps per whole unit for two-level notations, 0 for one-level
  // ones; half 32nds has 64, so each 32nd splits into 64 / 32 = 2 sub-steps.
  uint16_t subDenominator;
  // Expected GetMinimumTickIncrement, 1 over the larger denominator: 1 / 128 = 0.0078125 for
  // quarter 32nds, and for 12ths 1/12 cut to the nine places 0.083333333.
  double minimumTick;
};
// Covers each fraction format except QX_PRICE_FORMAT_FRACTION_FULL_TICK, whose tick is null until
// the caller sets one; the loops below take their denominators and step sizes from here.
const Notation kNotations[] = {
    {QX_PRICE_FORMAT_FRACTION_HALF_TICK, 2, 0, 0.5},
    {QX_PRICE_FORMAT_FRACTION_QUARTER_TICK, 4, 0, 0.25},
    {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_TICK, 4, 0, 0.25},
    {QX_PRICE_FORMAT_FRACTION_8THS_TICK, 8, 0, 0.125},
    {QX_PRICE_FORMAT_FRACTION_10THS_TICK, 10, 0, 0.1},
    {QX_PRICE_FORMAT_FRACTION_12THS_TICK, 12, 0, 0.083333333},
    {QX_PRICE_FORMAT_FRACTION_16THS_TICK, 16, 0, 0.0625},
    {QX_PRICE_FORMAT_FRACTION_20THS_TICK, 20, 0, 0.05},
    {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, 32, 0, 0.03125},
    {QX_PRICE_FORMAT_FRACTION_40THS_TICK, 10, 40, 0.025},
    {QX_PRICE_FORMAT_FRACTION_64THS_TICK, 64, 0, 0.015625},
    {QX_PRICE_FORMAT_FRACTION_100THS_TICK, 100, 0, 0.01},
    {QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK, 32, 64, 0.015625},
    {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, 32, 128, 0.0078125},
    {QX_PRICE_FORMAT_FRACTION_HALF_64THS_TICK, 64, 128, 0.0078125},
    {QX_PRICE_FORMAT_FRACTION_FIVE_1000THS_TICK, 200, 0, 0.005},
    {QX_PRICE_FORMAT_FRACTION_TENTH_32NDS_TICK, 32, 320, 0.003125},
    {QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK, 32, 256, 0.00390625},
    {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, 32, 256, 0.00390625},
    {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT, 32, 256, 0.00390625},
    {QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK, 32, 512, 0.001953125},
    {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, 32, 64, 0.015625},
    {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_32NDS_TICK, 32, 128, 0.0078125},
    {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, 100, 400, 0.0025},
};

TEST(qxFractionPriceConverterTest, MinimumTicksComeFromTheDenominators) {
  for (const Notation& n : kNotations) {
    SCOPED_TRACE(n.format);
    auto converter = Make(n.format);
    ASSERT_NE(converter, nullptr);
    // EXPECT_DOUBLE_EQ allows only a few ULPs, so the 12ths row shows the converter's tick is the
    // truncated 0.083333333 and not 1/12.
    EXPECT_DOUBLE_EQ(converter->GetMinimumTickIncrement().GetValue(), n.minimumTick);
    // The caller's tick is ignored and the answer is true.
    EXPECT_TRUE(converter->SetMinimumTickIncrement(qxDecimal(int64_t{0}, 0)));
    // A null decimal is accepted just like zero and still leaves the notation's own tick, as the
    // next check shows.
    EXPECT_TRUE(converter->SetMinimumTickIncrement(qxDecimal::GetNullDecimal()));
    EXPECT_DOUBLE_EQ(converter->GetMinimumTickIncrement().GetValue(), n.minimumTick);
    // Sixteenth 32nds needs nine places because its tick 1/512 = 0.001953125 has nine decimals;
    // each other notation here, 12ths included, reports 8.
    EXPECT_EQ(converter->GetMaxFractionDecimalPlaces(),
              n.format == QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK ? 9 : 8);
  }
  // Whole ticks have no denominator to derive a tick from, so their tick stays null;
  // WholeTicksNeedAMinimumTick builds on this.
  auto whole = Make(QX_PRICE_FORMAT_FRACTION_FULL_TICK);
  EXPECT_TRUE(whole->GetMinimumTickIncrement().IsNull());
}

// One expected text for one price in one notation.
struct TextCase {
  qxEnumValue format;
  double price;
  const char* text;
};

TEST(qxFractionPriceConverterTest, TextsOfTheWorkedExamples) {
  // Quarter 32nds, 101.5078125: .5078125 × 32 = 16.25 32nds, so numerator 16 and the quarter digit
  // 2 give "101-162". Half 32nds, 101.515625: .515625 × 32 = 16.5 gives the half digit 5,
  // "101-165". Sub-step characters differ by notation: eighth 32nds writes that same half as 4,
  // sixteenth 32nds as "08", and the modified half forms write it as "+" and a whole 32nd as a
  // trailing space.
  const TextCase cases[] = {
      // 32nds
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, 101.0, "101-00"},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, 101.5, "101-16"},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, -0.5, "-0-16"},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, -101.5, "-101-16"},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, 101.9999999999, "102-00"},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, -101.9999999999, "-102-00"},
      // Half 32nds
      {QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK, 101.0, "101-000"},
      {QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK, 101.5, "101-160"},
      {QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK, 101.515625, "101-165"},
      {QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK, -0.5, "-0-160"},
      // Quarter 32nds
      {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, 101.0, "101-000"},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, 101.5, "101-160"},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, 101.515625, "101-165"},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, 101.5078125, "101-162"},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, -0.5, "-0-160"},
      // Eighth 32nds
      {QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK, 101.0, "101-000"},
      {QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK, 101.5, "101-160"},
      {QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK, 101.515625, "101-164"},
      {QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK, 101.5078125, "101-162"},
      {QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK, -0.5, "-0-160"},
      // Modified eighth 32nds
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, 101.0, "101-000"},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, 101.5, "101-160"},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, 101.515625, "101-165"},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, 101.5078125, "101-162"},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, 101.52734375, "101-168"},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, -0.5, "-0-160"},
      // Modified eighth 32nds (alt.)
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT, 101.0, "101-00 "},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT, 101.5, "101-16 "},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT, 101.515625, "101-16+"},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT, 101.5078125, "101-162"},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT, -0.5, "-0-16 "},
      // Sixteenth 32nds
      {QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK, 101.0, "101-0000"},
      {QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK, 101.5, "101-1600"},
      {QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK, 101.515625, "101-1608"},
      {QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK, 101.5078125, "101-1604"},
      {QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK, -0.5, "-0-1600"},
      // Modified half 32nds
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, 101.0, "101-00 "},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, 101.5, "101-16 "},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, 101.515625, "101-16+"},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, -0.5, "-0-16 "},
      // Modified quarter 32nds and 100ths
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_32NDS_TICK, 101.5078125, "101-162"},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_32NDS_TICK, 101.515625, "101-16+"},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_32NDS_TICK, 101.5234375, "101-166"},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, 101.0, "101.00 "},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, 101.5, "101.50 "},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, -0.5, "-0.50 "},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, 101.125, "101.12+"},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, 101.1225, "101.122"},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, 101.1275, "101.126"},
      // 101.5 in the other notations
      {QX_PRICE_FORMAT_FRACTION_HALF_TICK, 101.5, "101-5"},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_TICK, 101.5, "101-4"},
      {QX_PRICE_FORMAT_FRACTION_8THS_TICK, 101.5, "101-4"},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_TICK, 101.5, "101-5"},
      {QX_PRICE_FORMAT_FRACTION_10THS_TICK, 101.5, "101-5"},
      {QX_PRICE_FORMAT_FRACTION_12THS_TICK, 101.5, "101-06"},
      {QX_PRICE_FORMAT_FRACTION_16THS_TICK, 101.5, "101-08"},
      {QX_PRICE_FORMAT_FRACTION_20THS_TICK, 101.5, "101-50"},
      {QX_PRICE_FORMAT_FRACTION_40THS_TICK, 101.5, "101-50"},
      {QX_PRICE_FORMAT_FRACTION_100THS_TICK, 101.5, "101-50"},
      {QX_PRICE_FORMAT_FRACTION_64THS_TICK, 101.5, "101-32"},
      {QX_PRICE_FORMAT_FRACTION_HALF_64THS_TICK, 101.5, "101-320"},
      {QX_PRICE_FORMAT_FRACTION_FIVE_1000THS_TICK, 101.5, "101-500"},
      {QX_PRICE_FORMAT_FRACTION_TENTH_32NDS_TICK, 101.5, "101-160"},
      {QX_PRICE_FORMAT_FRACTION_FIVE_1000THS_TICK, 101.125, "101-125"},
      {QX_PRICE_FORMAT_FRACTION_40THS_TICK, 101.25, "101-25"},
      {QX_PRICE_FORMAT_FRACTION_40THS_TICK, 101.275, "101-27"},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_TICK, 101.25, "101-2"},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_TICK, 101.75, "101-6"},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_TICK, 101.75, "101-7"},
      {QX_PRICE_FORMAT_FRACTION_20THS_TICK, 101.05, "101-05"},
      {QX_PRICE_FORMAT_FRACTION_100THS_TICK, 101.07, "101-07"},
      // One-level notations keep the full denominator above the last step...
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, 101.999, "101-32"},
      {QX_PRICE_FORMAT_FRACTION_8THS_TICK, 101.999, "101-8"},
      {QX_PRICE_FORMAT_FRACTION_100THS_TICK, 101.999, "101-100"},
      {QX_PRICE_FORMAT_FRACTION_FIVE_1000THS_TICK, 101.999, "101-1000"},
      {QX_PRICE_FORMAT_FRACTION_12THS_TICK, 101.999, "101-12"},
      // ...and tenths of a 32nd stop at 9.
      {QX_PRICE_FORMAT_FRACTION_TENTH_32NDS_TICK, 101.999, "101-319"},
      {QX_PRICE_FORMAT_FRACTION_TENTH_32NDS_TICK, 101.03, "101-009"},
      // Whole ticks truncate.
      {QX_PRICE_FORMAT_FRACTION_FULL_TICK, 101.9, "101"},
      {QX_PRICE_FORMAT_FRACTION_FULL_TICK, -0.25, "0"},
      {QX_PRICE_FORMAT_FRACTION_FULL_TICK, -12.0, "-12"},
  };
  // Each row gets a fresh converter, so no price or text carries over from the row before.
  for (const TextCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.format << " " << c.price);
    auto converter = Make(c.format);
    ASSERT_NE(converter, nullptr);
    EXPECT_EQ(TextOf(*converter, c.price), c.text);
  }
}

// Prices off the grid whose sub-step rounds up to the next numerator keep
// their numerator and write the notation's top sub-step; nothing is carried
// into the numerator or the whole part. Each text reads back in its own
// notation (price 0 marks a text the notation refuses).
struct OffGridCase {
  qxEnumValue format;
  double price;
  const char* text;
  // Price the written text reads back to in the same notation, or 0.0 when reading must refuse it;
  // quarter 32nds "101-317" reads as 101 + 31.75 / 32 = 101.9921875.
  double readBack;
};

TEST(qxFractionPriceConverterTest, OffGridPricesWriteTheTopSubStep) {
  const OffGridCase cases[] = {
      {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, 101.999, "101-317", 101.9921875},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, -101.999, "-101-317", -101.9921875},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, -0.999, "-0-317", -0.9921875},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, 101.499, "101-157", 101.4921875},
      {QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK, 101.999, "101-315", 101.984375},
      {QX_PRICE_FORMAT_FRACTION_40THS_TICK, 101.999, "101-97", 101.975},
      {QX_PRICE_FORMAT_FRACTION_40THS_TICK, 101.099, "101-07", 101.075},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, 101.999, "101-31+", 101.984375},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_32NDS_TICK, 101.999, "101-316", 101.9921875},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, 101.999, "101.996", 101.9975},
      {QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK, 101.9995, "101-3116", 102.0},
      {QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK, 101.999, "101-3115", 101.998046875},
      // Where no row gives the character, the notation's top sub-step.
      {QX_PRICE_FORMAT_FRACTION_HALF_64THS_TICK, 101.999, "101-635", 101.9921875},
      {QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK, 101.999, "101-317", 101.99609375},
      {QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK, 101.499, "101-157", 101.49609375},
      {QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK, 101.995, "101-317", 101.99609375},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT, 101.999, "101-317", 101.99609375},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT, 101.499, "101-157", 101.49609375},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, 101.999, "101-318", 101.99609375},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, 101.499, "101-158", 101.49609375},
      // Unchanged: tenths of a 32nd stop at 9, one-level notations keep the
      // full denominator (refused when read, but for 12ths).
      {QX_PRICE_FORMAT_FRACTION_TENTH_32NDS_TICK, 101.999, "101-319", 101.996875},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, 101.999, "101-32", 0.0},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_TICK, 101.999, "101-6", 101.75},
      {QX_PRICE_FORMAT_FRACTION_12THS_TICK, 101.999, "101-12", 101.999999996},
  };
  for (const OffGridCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.format << " " << c.price);
    // Printer and reader are separate converters, so a refused read can't be confused with the
    // price the printer still holds.
    auto printer = Make(c.format);
    EXPECT_EQ(TextOf(*printer, c.price), c.text);
    auto reader = Make(c.format);
    // 0.0 can mark refusal because no row expects a real read-back of zero.
    if (c.readBack == 0.0) {
      EXPECT_FALSE(reader->SetPriceFromString(c.text));
    } else {
      ASSERT_TRUE(reader->SetPriceFromString(c.text));
      // The 1e-9 tolerance admits 12ths, whose "101-12" reads as 101 + 12 × 0.083333333 =
      // 101.999999996 from the truncated tick.
      EXPECT_NEAR(reader->GetPrice().GetValue(), c.readBack, 1e-9);
    }
  }
}

TEST(qxFractionPriceConverterTest, PricesWithoutATextGiveTheEmptyText) {
  for (const Notation& n : kNotations) {
    SCOPED_TRACE(n.format);
    auto converter = Make(n.format);
    // qxNoChangeInit is refused by SetPrice, and the text it leaves is empty.
    EXPECT_FALSE(converter->SetPrice(qxDoubleValueWrapper(qxNoChangeInit), false));
    EXPECT_EQ(converter->GetPriceText(), "");
    // Beyond the 64-bit whole part there is no text (and no undefined cast).
    EXPECT_TRUE(converter->SetPrice(qxDoubleValueWrapper(1e19), false));
    // 1e19 is above the int64 maximum of about 9.22e18, yet SetPrice returns true, so only the
    // text is withheld; -1e300 checks the negative side.
    EXPECT_EQ(converter->GetPriceText(), "");
    EXPECT_TRUE(converter->SetPrice(qxDoubleValueWrapper(-1e300), false));
    EXPECT_EQ(converter->GetPriceText(), "");
  }
}

struct ParseCase {
  qxEnumValue format;
  const char* text;
  // Whether SetPriceFromString must return true for the text.
  bool accepted;
  double price;  // when accepted
};

// 32nds "101-31" reads as 101 + 31 / 32 = 101.96875. A numerator must stay below its denominator,
// so "101-32" is refused even though 32nds writes that text for 101.999. Steps matter too:
// five-thousandths accept "101-125" but not "101-124", and 20ths accept "101-55" but not "101-56".
// Shape is strict: a two-digit numerator, no leading "+", the notation's own separator, and the
// exact count of sub-step characters.
TEST(qxFractionPriceConverterTest, ParsesAndRefusesTexts) {
  const ParseCase cases[] = {
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "101-16", true, 101.5},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "-0-16", true, -0.5},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "-101-16", true, -101.5},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "101", true, 101.0},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "101-31", true, 101.96875},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "-", true, 0.0},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, "-", true, 0.0},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "101-32", false, 0},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "101-", false, 0},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "101-1", false, 0},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "101-161", false, 0},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "101-16-", false, 0},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "1-01-16", false, 0},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "101-1+", false, 0},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "101-1 ", false, 0},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "101.16", false, 0},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "+101-16", false, 0},
      {QX_PRICE_FORMAT_FRACTION_8THS_TICK, "101-8", false, 0},
      {QX_PRICE_FORMAT_FRACTION_8THS_TICK, "101-7", true, 101.875},
      {QX_PRICE_FORMAT_FRACTION_100THS_TICK, "101-100", false, 0},
      {QX_PRICE_FORMAT_FRACTION_100THS_TICK, "101-99", true, 101.99},
      {QX_PRICE_FORMAT_FRACTION_FIVE_1000THS_TICK, "101-1000", false, 0},
      {QX_PRICE_FORMAT_FRACTION_FIVE_1000THS_TICK, "101-125", true, 101.125},
      {QX_PRICE_FORMAT_FRACTION_FIVE_1000THS_TICK, "101-124", false, 0},
      {QX_PRICE_FORMAT_FRACTION_12THS_TICK, "101-12", true, 101.999999996},
      {QX_PRICE_FORMAT_FRACTION_12THS_TICK, "101-06", true, 101.499999998},
      {QX_PRICE_FORMAT_FRACTION_12THS_TICK, "101-13", false, 0},
      {QX_PRICE_FORMAT_FRACTION_16THS_TICK, "101-15", true, 101.9375},
      {QX_PRICE_FORMAT_FRACTION_16THS_TICK, "101-16", false, 0},
      {QX_PRICE_FORMAT_FRACTION_64THS_TICK, "101-63", true, 101.984375},
      {QX_PRICE_FORMAT_FRACTION_64THS_TICK, "101-64", false, 0},
      {QX_PRICE_FORMAT_FRACTION_20THS_TICK, "101-55", true, 101.55},
      {QX_PRICE_FORMAT_FRACTION_20THS_TICK, "101-56", false, 0},
      {QX_PRICE_FORMAT_FRACTION_40THS_TICK, "101-97", true, 101.975},
      {QX_PRICE_FORMAT_FRACTION_40THS_TICK, "101-94", false, 0},
      {QX_PRICE_FORMAT_FRACTION_HALF_TICK, "101-5", true, 101.5},
      {QX_PRICE_FORMAT_FRACTION_HALF_TICK, "101-4", false, 0},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_TICK, "101-6", true, 101.75},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_TICK, "101-5", false, 0},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_TICK, "101-7", true, 101.75},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_TICK, "101-4", false, 0},
      {QX_PRICE_FORMAT_FRACTION_10THS_TICK, "101-9", true, 101.9},
      {QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK, "101-165", true, 101.515625},
      {QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK, "101-162", false, 0},
      {QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK, "101-320", false, 0},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, "101-162", true, 101.5078125},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, "101-317", true, 101.9921875},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, "101-164", false, 0},
      {QX_PRICE_FORMAT_FRACTION_HALF_64THS_TICK, "101-635", true, 101.9921875},
      {QX_PRICE_FORMAT_FRACTION_HALF_64THS_TICK, "101-640", false, 0},
      {QX_PRICE_FORMAT_FRACTION_TENTH_32NDS_TICK, "101-319", true, 101.996875},
      {QX_PRICE_FORMAT_FRACTION_TENTH_32NDS_TICK, "101-320", false, 0},
      {QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK, "101-164", true, 101.515625},
      {QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK, "101-168", false, 0},
      {QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK, "101-355", false, 0},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, "101-355", false, 0},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, "101-165", true, 101.515625},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, "101-168", true, 101.52734375},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, "101-164", false, 0},
      {QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK, "101-1619", true, 101.537109375},
      {QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK, "101-1620", false, 0},
      // Texts of the wrong length.
      {QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK, "101-16", false, 0},
      {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, "101-16", false, 0},
      {QX_PRICE_FORMAT_FRACTION_HALF_64THS_TICK, "101-16", false, 0},
      {QX_PRICE_FORMAT_FRACTION_TENTH_32NDS_TICK, "101-16", false, 0},
      {QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK, "101-16", false, 0},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, "101-16", false, 0},
      {QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK, "101-16", false, 0},
      {QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK, "101-160", false, 0},
      // The optional third character.
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT, "101-16", true, 101.5},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT, "101-16+", true, 101.515625},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT, "101-16 ", true, 101.5},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT, "101-167", true, 101.52734375},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT, "101-168", false, 0},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT, "101-31", true, 101.96875},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, "101-16", true, 101.5},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, "101-16+", true, 101.515625},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, "101-165", true, 101.515625},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, "101-16 ", true, 101.5},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, "101-163", false, 0},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, "101-1650", false, 0},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, "101-1", false, 0},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_32NDS_TICK, "101-16", true, 101.5},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_32NDS_TICK, "101-162", true, 101.5078125},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_32NDS_TICK, "101-16+", true, 101.515625},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_32NDS_TICK, "101-166", true, 101.5234375},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_32NDS_TICK, "101-167", false, 0},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, "101.16", true, 101.16},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, "101.25+", true, 101.255},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, "101.50 ", true, 101.5},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, "-0.50 ", true, -0.5},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, "101-16", false, 0},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, "101.16-", false, 0},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, "101.161", false, 0},
      // Whole parts too large to print again are refused.
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, "99999999999999999999-16", false, 0},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.format << " \"" << c.text << "\"");
    auto converter = Make(c.format);
    // A known 7.0 is set first, so the checks below can show that refusal nulls the price rather
    // than keeping the old one.
    ASSERT_TRUE(converter->SetPrice(qxDoubleValueWrapper(7.0), false));
    EXPECT_EQ(converter->SetPriceFromString(c.text), c.accepted);
    if (c.accepted) {
      // 12ths "101-06" gives 101 + 6 × 0.083333333 = 101.499999998, within 1e-12 of its listed
      // price but not of 101.5.
      EXPECT_NEAR(converter->GetPrice().GetValue(), c.price, 1e-12);
    } else {
      // A refused text leaves the price null, unlike the empty text in EmptyAndOverlongTexts,
      // which keeps the previous price.
      EXPECT_TRUE(converter->GetPrice().IsNull());
    }
  }
}

TEST(qxFractionPriceConverterTest, EmptyAndOverlongTexts) {
  for (const Notation& n : kNotations) {
    SCOPED_TRACE(n.format);
    auto converter = Make(n.format);
    ASSERT_TRUE(converter->SetPrice(qxDoubleValueWrapper(7.0), false));
    // An empty text leaves the price alone.
    EXPECT_FALSE(converter->SetPriceFromString(""));
    // The empty text is refused yet keeps 7.0, the price set just before.
    EXPECT_DOUBLE_EQ(converter->GetPrice().GetValue(), 7.0);
    // Positions are 16-bit: a text of 65535 characters or more is refused,
    // never read with wrapped positions.
    std::string longText(65535, '0');
    // The second character is the notation's separator, a point only for modified quarter 100ths,
    // so the long text otherwise has the shape of a whole part and a separator.
    longText[1] = n.format == QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK ? '.' : '-';
    EXPECT_FALSE(converter->SetPriceFromString(longText));
    // Unlike the empty text, this refusal nulls the price.
    EXPECT_TRUE(converter->GetPrice().IsNull());
  }
}

TEST(qxFractionPriceConverterTest, SignedZeroAndTheDashAlone) {
  auto converter = Make(QX_PRICE_FORMAT_FRACTION_32NDS_TICK);
  ASSERT_TRUE(converter->SetPriceFromString("-"));
  // EXPECT_EQ passes for -0.0 because -0.0 == 0.0, so the signbit check is what shows the lone "-"
  // kept its sign.
  EXPECT_EQ(converter->GetPrice().GetValue(), 0.0);
  EXPECT_TRUE(std::signbit(converter->GetPrice().GetValue()));
  // The written text drops the minus of a negative zero, giving "0-00" rather than "-0-00".
  EXPECT_EQ(converter->GetPriceText(), "0-00");
}

TEST(qxFractionPriceConverterTest, WholeTicksNeedAMinimumTick) {
  auto converter = Make(QX_PRICE_FORMAT_FRACTION_FULL_TICK);
  ASSERT_TRUE(converter->SetPrice(qxDoubleValueWrapper(7.0), false));
  // With the tick still null, even a plain whole number is refused and the price is nulled.
  EXPECT_FALSE(converter->SetPriceFromString("12"));
  EXPECT_TRUE(converter->GetPrice().IsNull());
  // Unlike the fraction notations, whole ticks refuse a zero tick; a tick of 1 is then accepted.
  EXPECT_FALSE(converter->SetMinimumTickIncrement(qxDecimal(int64_t{0}, 0)));
  ASSERT_TRUE(converter->SetMinimumTickIncrement(qxDecimal(int64_t{1}, 0)));

  struct Case {
    const char* text;
    bool accepted;
    double price;
  };
  // Only digit strings with an optional leading "-" are read: "12.0", "1-2", "+12", a lone "-",
  // the empty text and a whole part too long to write again are refused. Refused rows list 7.0,
  // the value set before each parse, as the expected GetValue.
  const Case cases[] = {
      {"-12", true, -12.0}, {"12", true, 12.0},   {"0", true, 0.0},
      {"12.0", false, 7.0}, {"-", false, 7.0},    {"", false, 7.0},
      {"1-2", false, 7.0},  {"+12", false, 7.0},  {"99999999999999999999", false, 7.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Reset before each row, so every expectation starts from 7.0.
    ASSERT_TRUE(converter->SetPrice(qxDoubleValueWrapper(7.0), false));
    EXPECT_EQ(converter->SetPriceFromString(c.text), c.accepted);
    EXPECT_EQ(converter->GetPrice().GetValue(), c.price);
  }
  // A whole number off the caller's grid is refused by the tick test.
  ASSERT_TRUE(converter->SetMinimumTickIncrement(qxDecimal(int64_t{5}, 0)));
  // 12 is not a multiple of the tick 5, so it is refused with a null price; 15 = 3 × 5 is accepted
  // and writes back as "15".
  EXPECT_FALSE(converter->SetPriceFromString("12"));
  EXPECT_TRUE(converter->GetPrice().IsNull());
  EXPECT_TRUE(converter->SetPriceFromString("15"));
  EXPECT_EQ(converter->GetPriceText(), "15");
}

TEST(qxFractionPriceConverterTest, GridTestCountsInTheNotationsOwnSteps) {
  struct Case {
    qxEnumValue format;
    double price;
    bool onGrid;
  };
  // 12ths: 101 + 1/12 is on the grid although it is not a multiple of the truncated tick
  // 0.083333333, so the grid test counts twelfths instead of dividing by the tick. 32nds:
  // 101.515625 is 16.5 32nds, so it is off; half 32nds count 64ths, where it is 33 steps, so it is
  // on. 40ths: 101.275 is 11/40, on; 101.27 is 10.8 fortieths, off.
  const Case cases[] = {
      {QX_PRICE_FORMAT_FRACTION_12THS_TICK, 101.5, true},
      {QX_PRICE_FORMAT_FRACTION_12THS_TICK, 101.0 + 1.0 / 12.0, true},
      {QX_PRICE_FORMAT_FRACTION_12THS_TICK, -101.0 - 11.0 / 12.0, true},
      {QX_PRICE_FORMAT_FRACTION_12THS_TICK, 101.51, false},
      {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, 101.515625, false},
      {QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK, 101.515625, true},
      {QX_PRICE_FORMAT_FRACTION_40THS_TICK, 101.275, true},
      {QX_PRICE_FORMAT_FRACTION_40THS_TICK, 101.27, false},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, 101.1225, true},
      {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, 101.123, false},
      {QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK, 101.001953125, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.format << " " << c.price);
    auto converter = Make(c.format);
    // With true as the second argument, SetPrice returns whether the price is on the grid; an
    // on-grid price is kept exactly and an off-grid one leaves the price null.
    EXPECT_EQ(converter->SetPrice(qxDoubleValueWrapper(c.price), true), c.onGrid);
    if (c.onGrid) {
      EXPECT_EQ(converter->GetPrice().GetValue(), c.price);
    } else {
      EXPECT_TRUE(converter->GetPrice().IsNull());
    }
  }
}

// Every on-grid price prints to a text that parses back to it (12ths within
// the few billionths of its 9-place tick), and prices just inside half a step
// either side of a grid price print as that grid price. Off the grid just
// below a numerator's edge, a two-level notation keeps the lower numerator and
// writes its top sub-step.
TEST(qxFractionPriceConverterTest, GridPricesReadBackAndRoundToTheNearestStep) {
  for (const Notation& n : kNotations) {
    SCOPED_TRACE(n.format);
    auto printer = Make(n.format);
    auto reader = Make(n.format);
    // Count of the smallest steps per whole unit: 40 for 40ths, 64 for half 32nds, 200 for
    // five-thousandths, and the denominator for one-level notations.
    const uint16_t steps = n.subDenominator > n.denominator ? n.subDenominator : n.denominator;
    // Sub-steps per numerator: 40 / 10 = 4 for 40ths, 128 / 32 = 4 for quarter 32nds, and 0 for
    // one-level notations, so the edge branches below never run for those.
    const uint16_t subSteps = n.subDenominator != 0 ? static_cast<uint16_t>(n.subDenominator / n.denominator) : 0;
    const double step = 1.0 / steps;
    // The text of a price just below a numerator's edge: that of the grid
    // price below the edge, except in sixteenths of a 32nd, which write the
    // sixteenth 16 and so read back as the grid price at the edge.
    const auto expectBelowEdge = [&](double price, double below, double edge) {
      const std::string text = TextOf(*printer, price);
      // Sixteenth 32nds rounds a sub-step of 15.5 or more to 16 and writes it, so its text differs
      // from the grid price below; only the value read back can be compared.
      if (n.format == QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK) {
        ASSERT_TRUE(reader->SetPriceFromString(text)) << text;
        EXPECT_NEAR(reader->GetPrice().GetValue(), edge, 1e-8) << text;
      } else {
        // In other notations, the text must equal that of the grid price below the edge: the lower
        // numerator with its top sub-step.
        EXPECT_EQ(text, TextOf(*printer, below));
      }
    };
    // Bases cover both signs, zero and a five-digit whole part; negative bases step away from
    // zero, so the fraction adds to the magnitude as in "-101-16".
    for (const double base : {-101.0, -1.0, 0.0, 1.0, 101.0, 12345.0}) {
      for (uint16_t k = 0; k < steps; ++k) {
        const double sign = base < 0 ? -1.0 : 1.0;
        const double price = base + sign * k * step;
        // k - 1.0 is computed in double, so k = 0 gives -1 and not a wrapped unsigned value;
        // previous is only used when k > 0.
        const double previous = base + sign * (k - 1.0) * step;
        const double next = base + sign * (k + 1) * step;
        SCOPED_TRACE(testing::Message() << price);
        const std::string text = TextOf(*printer, price);
        ASSERT_TRUE(reader->SetPriceFromString(text)) << text;
        // 1e-8 admits 12ths, where the truncated tick is off from 1/12 by about 3.3e-10 per step,
        // or at most 3.7e-9 over 11 steps.
        EXPECT_NEAR(reader->GetPrice().GetValue(), price, 1e-8) << text;
        // The grid test agrees.
        EXPECT_TRUE(printer->SetPrice(qxDoubleValueWrapper(price), true));

        // 0.49 of a step away from zero must still round back to this grid price's text.
        EXPECT_EQ(TextOf(*printer, price + sign * 0.49 * step), text);
        if (k > 0) {
          // k % subSteps == 0 means the price starts a numerator, and 0.49 below rounds up into
          // it; in quarter 32nds at k = 4 (1/32 past the base), that price is numerator 0 plus
          // 3.51 quarters, so the lower numerator and its top quarter are written, the same text
          // as k = 3.
          if (subSteps != 0 && k % subSteps == 0) {
            expectBelowEdge(price - sign * 0.49 * step, previous, price);
          } else {
            // Inside a numerator, 0.49 of a step below this grid price still rounds to this
            // price's own text.
            EXPECT_EQ(TextOf(*printer, price - sign * 0.49 * step), text);
          }
        }
        // (k + 1) % subSteps == 0 means the next grid price starts a new numerator, so 0.51 above
        // crosses the edge and the lower numerator is kept. Otherwise the check is skipped on the
        // last step, because one-level notations write the full denominator there rather than the
        // next whole number.
        if (subSteps != 0 && (k + 1) % subSteps == 0) {
          expectBelowEdge(price + sign * 0.51 * step, price, next);
        } else if (k + 1 < steps) {
          // (One-level notations write the full denominator above the last step.)
          EXPECT_EQ(TextOf(*printer, price + sign * 0.51 * step), TextOf(*printer, next));
        }
      }
    }
  }
}

// Whole parts beyond 2^53: the text of a price reads back to that price, so
// writing and reading again changes nothing (found by fuzzing: the whole
// digits were summed as doubles and "779999999999998976" read 128 lower).
TEST(qxFractionPriceConverterTest, LargeWholePartsReadBackToTheSamePrice) {
  for (const Notation& n : kNotations) {
    SCOPED_TRACE(n.format);
    // All three are above 2^53, where doubles are at least 2 apart: -9007199254740994 is -(2^53 +
    // 2), and 4611686018427387904 is 2^62, still inside int64, so a text is written.
    for (const double price : {779999999999998976.0, -9007199254740994.0, 4611686018427387904.0}) {
      SCOPED_TRACE(testing::Message() << price);
      auto printer = Make(n.format);
      const std::string text = TextOf(*printer, price);
      auto reader = Make(n.format);
      ASSERT_TRUE(reader->SetPriceFromString(text)) << text;
      // Exact equality, not EXPECT_NEAR: at 2^62 neighbouring doubles are 1024 apart, so any error
      // in reading the whole digits lands on a different value.
      EXPECT_EQ(reader->GetPrice().GetValue(), price) << text;
      // Writing the read price again must reproduce the text character for character, so repeated
      // read and write cycles stay stable.
      EXPECT_EQ(reader->GetPriceText(), text);
    }
  }
}

}  // namespace
