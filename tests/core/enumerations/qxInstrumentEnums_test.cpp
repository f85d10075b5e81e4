/*
 * Checks the conversion helpers of the instrument enumerations. Product types are converted to and
 * from short codes and read from the first character of an identifier. Product ID fields map to
 * field numbers, and a fixed set of strategy types counts as vol strategies. Call/put converts to
 * and from single characters, and months convert to and from three-letter texts and month numbers.
 * Ordering by raw number, the naming-method definition rule and the option premium lower bound are
 * also checked.
 */
#include "qxInstrumentEnums.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ProductTypeCode {
  uint32_t value;
  const char* code;
};
// Nine product types with their codes; each pair is tested in both directions.
constexpr ProductTypeCode kProductTypeCodes[] = {
    {QX_PRODUCT_TYPE_WARRANT, "W"},  {QX_PRODUCT_TYPE_FORWARD, "FWD"}, {QX_PRODUCT_TYPE_NDF, "NDF"},
    {QX_PRODUCT_TYPE_EQUITY, "E"},   {QX_PRODUCT_TYPE_FUTURE, "F"},    {QX_PRODUCT_TYPE_OPTION, "O"},
    {QX_PRODUCT_TYPE_STRATEGY, "S"}, {QX_PRODUCT_TYPE_CURRENCY, "C"},  {QX_PRODUCT_TYPE_BOND, "B"},
};

TEST(qxProductTypeEnum, CodesRoundTrip) {
  for (const ProductTypeCode& c : kProductTypeCodes) {
    SCOPED_TRACE(c.code);
    const qxProductTypeEnum type(static_cast<qxEnumValue>(c.value));
    EXPECT_EQ(type.GetAsCode(), c.code);
    EXPECT_EQ(qxProductTypeEnum::GetValueFromCode(c.code), c.value);
    qxProductTypeEnum set;
    EXPECT_TRUE(set.SetFromCode(c.code).IsOK());
    EXPECT_EQ(set.GetValue(), c.value);
  }
  // A value with no code, here 0 or 2, prints "*".
  EXPECT_EQ(qxProductTypeEnum().GetAsCode(), "*");
  EXPECT_EQ(qxProductTypeEnum(NO_CHANGE_VALUE).GetAsCode(), "*");
}

TEST(qxProductTypeEnum, BadCodesAreRefusedAndKeepTheValue) {
  // Codes match only exactly and case-sensitively, so neither the "*" printed for undefined nor a
  // type's name parses back. Unlike the month texts, a refused code leaves the previous value in
  // place.
  for (const char* code : {"fwd", "f", "", "*", "FW", "FWDX", " F", "F ", "A", "UNDEFINED", "FUTURE"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(qxProductTypeEnum::GetValueFromCode(code), UNDEFINED_VALUE);
    qxProductTypeEnum type(QX_PRODUCT_TYPE_OPTION);
    const qxErrorEnum result = type.SetFromCode(code);
    EXPECT_EQ(result.GetValue(), static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
    EXPECT_EQ(type.GetValue(), static_cast<uint32_t>(QX_PRODUCT_TYPE_OPTION));
  }
}

// Only the first character is read, and an identifier of one character alone gives 0. "FWDEURUSD"
// therefore counts as a future, while "NDFKRW" gives 0 because "N" is no one-letter code.
TEST(qxProductTypeEnum, ValueFromIdentifierReadsTheFirstCharacter) {
  struct Case {
    const char* id;
    uint32_t expected;
  } cases[] = {
      {"F", 0},
      {"E", 0},
      {"", 0},
      {"FESX", QX_PRODUCT_TYPE_FUTURE},
      {"FWDEURUSD", QX_PRODUCT_TYPE_FUTURE},
      {"NDFKRW", 0},
      {"EVOD", QX_PRODUCT_TYPE_EQUITY},
      {"OX", QX_PRODUCT_TYPE_OPTION},
      {"S|FESX", QX_PRODUCT_TYPE_STRATEGY},
      {"CEUR", QX_PRODUCT_TYPE_CURRENCY},
      {"BUST", QX_PRODUCT_TYPE_BOND},
      {"WTURBO", QX_PRODUCT_TYPE_WARRANT},
      {"AAPL", 0},
      {"AF", 0},
      {"fESX", 0},
      {"*X", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(qxProductTypeEnum::GetValueFromID(c.id), c.expected);
  }
}

TEST(qxProductTypeEnum, LessComparesRawNumbers) {
  EXPECT_TRUE(qxProductTypeEnum(QX_PRODUCT_TYPE_WARRANT) < qxProductTypeEnum(QX_PRODUCT_TYPE_BOND));
  EXPECT_TRUE(qxProductTypeEnum(NO_CHANGE_VALUE) < qxProductTypeEnum(QX_PRODUCT_TYPE_WARRANT));
  EXPECT_FALSE(qxProductTypeEnum(QX_PRODUCT_TYPE_BOND) < qxProductTypeEnum(QX_PRODUCT_TYPE_BOND));
  EXPECT_TRUE(qxStrategyTypeEnum(static_cast<qxEnumValue>(5501)) < qxStrategyTypeEnum(static_cast<qxEnumValue>(5573)));
  EXPECT_TRUE(qxProductNamingMethodEnum() < qxProductNamingMethodEnum(QX_PRODUCT_NAMING_METHOD_KORVANE));
  EXPECT_TRUE(qxSeriesNamingMethodEnum(static_cast<qxEnumValue>(16001)) <
              qxSeriesNamingMethodEnum(static_cast<qxEnumValue>(16003)));
  EXPECT_FALSE(qxProductSearchTypeEnum(static_cast<qxEnumValue>(15104)) <
               qxProductSearchTypeEnum(static_cast<qxEnumValue>(15101)));
}

TEST(qxProductIDFieldEnum, FieldNumbers) {
  for (uint32_t v = 501; v <= 511; ++v) {
    SCOPED_TRACE(v);
    uint32_t field = 999;
    // The field number is the value minus 501, so 505 gives 4.
    EXPECT_TRUE(qxProductIDFieldEnum(static_cast<qxEnumValue>(v)).GetFieldAsU32(field));
    EXPECT_EQ(field, v - 501);
  }
  uint32_t untouched = 77;
  // An undefined value returns false and leaves the output untouched.
  EXPECT_FALSE(qxProductIDFieldEnum().GetFieldAsU32(untouched));
  EXPECT_EQ(untouched, 77u);
}

TEST(qxStrategyTypeEnum, VolStrategies) {
  std::size_t vol = 0;
  for (uint32_t v = 5501; v <= 5573; ++v) {
    // The expected set has 1 + 16 + 1 = 18 members, checked against the count below.
    const bool expected = v == 5527 || (v >= 5533 && v <= 5548) || v == 5553;
    SCOPED_TRACE(qxStrategyTypeEnum(static_cast<qxEnumValue>(v)).GetAsString());
    EXPECT_EQ(qxStrategyTypeEnum(static_cast<qxEnumValue>(v)).IsVolStrategy(), expected);
    vol += expected ? 1 : 0;
  }
  EXPECT_EQ(vol, 18u);
  EXPECT_FALSE(qxStrategyTypeEnum().IsVolStrategy());
  EXPECT_FALSE(qxStrategyTypeEnum(NO_CHANGE_VALUE).IsVolStrategy());
}

TEST(qxCallPutEnum, CharacterCodes) {
  struct Case {
    char in;
    uint32_t before;
    bool ok;
    uint32_t after;
  } cases[] = {
      {'C', 0, true, QX_CALL_PUT_CALL},
      {'P', QX_CALL_PUT_CALL, true, QX_CALL_PUT_PUT},
      {'c', QX_CALL_PUT_PUT, false, QX_CALL_PUT_PUT},
      {'p', 0, false, 0},
      {'*', QX_CALL_PUT_CALL, false, QX_CALL_PUT_CALL},
      {'\0', 2, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    // Only uppercase 'C' and 'P' are accepted, and a refusal keeps the previous value, including
    // NO_CHANGE (2).
    qxCallPutEnum callPut(static_cast<qxEnumValue>(c.before));
    const qxErrorEnum result = callPut.SetFromSingleCharacterCode(c.in);
    EXPECT_EQ(result.GetValue(), c.ok ? 0u : static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
    EXPECT_EQ(callPut.GetValue(), c.after);
  }
  EXPECT_EQ(qxCallPutEnum(QX_CALL_PUT_CALL).GetAsSingleCharacterCode(), 'C');
  EXPECT_EQ(qxCallPutEnum(QX_CALL_PUT_PUT).GetAsSingleCharacterCode(), 'P');
  EXPECT_EQ(qxCallPutEnum().GetAsSingleCharacterCode(), '*');
  EXPECT_EQ(qxCallPutEnum(NO_CHANGE_VALUE).GetAsSingleCharacterCode(), '*');
}

TEST(qxProductNamingMethodEnum, RequiresProductDefinition) {
  struct Case {
    uint32_t value;
    bool needsDefinition;
  } cases[] = {{15901, false}, {15902, true}, {15903, true}, {15904, true}, {0, false}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(qxProductNamingMethodEnum(static_cast<qxEnumValue>(c.value)).RequiresProductDefinition(),
              c.needsDefinition);
  }
}

TEST(qxOptionPremiumEnum, LowerBoundIsNotAValue) {
  // 551 is the exclusive lower bound, so 552 is the first value of the class.
  qxOptionPremiumEnum premium(static_cast<qxEnumValue>(552));
  EXPECT_EQ(premium.GetAsString(), "PREMIUM_FULL");
  premium = static_cast<qxEnumValue>(551);
  EXPECT_TRUE(premium.IsUndefined());
}

TEST(qxMonthEnum, ThreeLetterTexts) {
  struct Case {
    const char* text;
    uint32_t before;
    uint32_t after;
  } cases[] = {
      {"JAN", 0, QX_MONTH_JANUARY}, {"DEC", 0, QX_MONTH_DECEMBER}, {"MAY", QX_MONTH_JUNE, QX_MONTH_MAY},
      {"dec", QX_MONTH_JUNE, 0},    {"Jan", QX_MONTH_JUNE, 0},     {"DECEMBER", QX_MONTH_JUNE, 0},
      {"", QX_MONTH_JUNE, 0},       {"DE", QX_MONTH_JUNE, 0},      {"UND", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    qxMonthEnum month(static_cast<qxEnumValue>(c.before));
    // Parsing is exact and case-sensitive, and a refused text sets the value to 0 rather than
    // keeping it. Even "UND", the text printed for undefined, clears NO_CHANGE to 0.
    month.SetFrom3DigitString(c.text);
    EXPECT_EQ(month.GetValue(), c.after);
  }

  const char* texts[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  for (uint32_t n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    // Month values are 220 plus the month number, so January is 221.
    const qxMonthEnum month(static_cast<qxEnumValue>(220 + n));
    EXPECT_EQ(month.GetAs3DigitString(), texts[n - 1]);
    qxMonthEnum back;
    back.SetFrom3DigitString(month.GetAs3DigitString());
    EXPECT_TRUE(back == month);
  }
  // The base values print the first three characters of their tokens.
  EXPECT_EQ(qxMonthEnum().GetAs3DigitString(), "UND");
  EXPECT_EQ(qxMonthEnum(NO_CHANGE_VALUE).GetAs3DigitString(), "NO_");
}

TEST(qxMonthEnum, ThreeLetterMapHoldsExactlyTheTwelveMonths) {
  // The map is keyed by the exact uppercase text and holds month numbers 1 to 12, not enum values.
  const auto& map = qxMonthEnum::GetThreeDigitNameMap();
  ASSERT_EQ(map.size(), 12u);
  EXPECT_EQ(map.at("JAN"), 1u);
  EXPECT_EQ(map.at("SEP"), 9u);
  EXPECT_EQ(map.at("DEC"), 12u);
  EXPECT_EQ(map.count("jan"), 0u);
}

TEST(qxMonthEnum, MonthNumbers) {
  qxMonthEnum month(QX_MONTH_MARCH);
  // 221 is January's enum value, not a month number, so it is refused like 0, 13 and the largest
  // number, and March stays.
  for (uint32_t bad : {0u, 13u, 221u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(month.SetFromMonthNumber(bad));
    EXPECT_EQ(month.GetValue(), static_cast<uint32_t>(QX_MONTH_MARCH));
  }
  for (uint32_t n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(month.SetFromMonthNumber(n));
    EXPECT_EQ(month.GetValue(), 220 + n);
    EXPECT_EQ(month.GetAsMonthNumber(), n);
  }
  // No test on the way out: a value that is no month wraps around.
  EXPECT_EQ(qxMonthEnum().GetAsMonthNumber(), 0u - 220u);
  // NO_CHANGE gives 2 - 220, which wraps to 4294967078.
  EXPECT_EQ(qxMonthEnum(NO_CHANGE_VALUE).GetAsMonthNumber(), 2u - 220u);
}

}  // namespace
