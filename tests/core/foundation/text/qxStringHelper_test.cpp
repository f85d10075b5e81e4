/*
 * Tests the string helper's parsers, printers and text utilities with case tables, each row giving
 * the input, the expected error value and the value afterwards. Parsers are checked for what they
 * reject, what they leave untouched on rejection, and how integers wrap in their own width.
 * Printers are checked for rounding, the switch to exponent form, and appending. Text utilities
 * are checked for exact trim sets, case rules that leave bytes above 0x7F alone, and operations
 * whose output is also their input. The last tests cover decimal, money, date and time values
 * through the helper.
 */
#include "qxStringHelper.h"

#include <gtest/gtest.h>

#include <cmath>

#include <clocale>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "qxAlgorithm.h"
#include "qxBaseEnums.h"
#include "qxByteArray.h"
#include "qxCurrencyEnums.h"
#include "qxDate.h"
#include "qxDateTime.h"
#include "qxDecimal.h"
#include "qxErrorEnum.h"
#include "qxFileHelper.h"
#include "qxMoney.h"
#include "qxTime.h"

namespace {

// Every rejected input in this file reports this one code.
const uint32_t INVALID = QX_ERR_INVALID_PARAMETER;

// Puts a NUL before the digits. The unsigned parser reads such a text as 0, while the signed
// parser rejects it.
std::string WithNul(const char* rest) { return std::string(1, '\0') + rest; }

// ---- Number parsers ------------------------------------------------------------

TEST(qxStringHelperParse, UnsignedInt) {
  // Only plain digits are accepted. Signs, blanks, group separators and exponents are rejected and
  // leave the value alone. Values past 4294967295 wrap modulo 2^32, so 4294967296 gives 0 and
  // 4294967297 gives 1.
  struct Case {
    std::string text;
    uint32_t result;
    unsigned int value;  // 99 = unchanged
  } cases[] = {
      {"", INVALID, 99},         {"-5", INVALID, 99},       {"+5", INVALID, 99},
      {" 5", INVALID, 99},       {"5 ", INVALID, 99},       {"1,000", INVALID, 99},
      {"1e3", INVALID, 99},      {"NULL", INVALID, 99},     {"007", 0, 7},
      {"0", 0, 0},               {"4294967295", 0, 4294967295u},
      {"4294967296", 0, 0},      {"4294967297", 0, 1},      {WithNul("12"), 0, 0},
      {std::string("1\0002", 3), 0, 1},  // the text ends at the NUL
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    unsigned int value = 99;
    EXPECT_EQ(qxStringHelper::SetFromString(c.text, value).GetValue(), c.result);
    EXPECT_EQ(value, c.value);
  }
}

TEST(qxStringHelperParse, SignedInt) {
  // '-0' gives 0, and a lone or doubled sign is rejected. A NUL right after an optional '-' is
  // also rejected, unlike in the unsigned parser.
  struct Case {
    std::string text;
    uint32_t result;
    int value;  // 99 = unchanged
  } cases[] = {
      {"", INVALID, 99},    {"-", INVALID, 99},          {"--5", INVALID, 99},
      {"-+5", INVALID, 99}, {"+5", INVALID, 99},         {" -5", INVALID, 99},
      {"-0", 0, 0},         {"-12", 0, -12},             {"2147483647", 0, 2147483647},
      {"-2147483648", 0, std::numeric_limits<int>::min()},
      {"2147483648", 0, std::numeric_limits<int>::min()},  // wraps, no overflow test
      {WithNul("1"), INVALID, 99},                         {"-" + WithNul("1"), INVALID, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int value = 99;
    EXPECT_EQ(qxStringHelper::SetFromString(c.text, value).GetValue(), c.result);
    EXPECT_EQ(value, c.value);
  }
}

TEST(qxStringHelperParse, OtherIntegerWidthsWrapInTheirOwnWidth) {
  // Wrapping follows each type's width: 65537 in an unsigned short is 65537 - 65536 = 1, 32768 in
  // a short is -32768, and 18446744073709551617 in a uint64_t is 1.
  unsigned short us = 5;
  EXPECT_TRUE(qxStringHelper::SetFromString("65536", us).IsOK());
  EXPECT_EQ(us, 0);
  EXPECT_TRUE(qxStringHelper::SetFromString("65537", us).IsOK());
  EXPECT_EQ(us, 1);
  EXPECT_EQ(qxStringHelper::SetFromString("-1", us).GetValue(), INVALID);
  EXPECT_EQ(us, 1);

  short s = 5;
  EXPECT_TRUE(qxStringHelper::SetFromString("-32768", s).IsOK());
  EXPECT_EQ(s, -32768);
  EXPECT_TRUE(qxStringHelper::SetFromString("32768", s).IsOK());
  EXPECT_EQ(s, -32768);

  uint64_t u64 = 5;
  EXPECT_TRUE(qxStringHelper::SetFromString("18446744073709551615", u64).IsOK());
  EXPECT_EQ(u64, std::numeric_limits<uint64_t>::max());
  EXPECT_TRUE(qxStringHelper::SetFromString("18446744073709551617", u64).IsOK());
  EXPECT_EQ(u64, 1u);

  int64_t i64 = 5;
  EXPECT_TRUE(qxStringHelper::SetFromString("-9223372036854775808", i64).IsOK());
  EXPECT_EQ(i64, std::numeric_limits<int64_t>::min());
  // A rejected text leaves the earlier minimum in place.
  EXPECT_EQ(qxStringHelper::SetFromString("-", i64).GetValue(), INVALID);
  EXPECT_EQ(i64, std::numeric_limits<int64_t>::min());
}

// The view's length bounds the digits, so '234' is taken out of '123456' without any terminator. A
// NUL inside the view and an empty view are both rejected and keep 234.
TEST(qxStringHelperParse, StringViewReadsExactlyItsLength) {
  const std::string text = "123456";
  unsigned int value = 9;
  EXPECT_TRUE(qxStringHelper::SetFromStringView(std::string_view(text).substr(1, 3), value).IsOK());
  EXPECT_EQ(value, 234u);
  EXPECT_EQ(qxStringHelper::SetFromStringView(std::string_view("1\0002", 3), value).GetValue(), INVALID);
  EXPECT_EQ(qxStringHelper::SetFromStringView(std::string_view(), value).GetValue(), INVALID);
  EXPECT_EQ(value, 234u);
}

TEST(qxStringHelperParse, BoolTakesExactlyTrueOrFalse) {
  // Lower or mixed case, a leading blank, and '1' are all rejected.
  struct Case {
    const char* text;
    uint32_t result;
    bool value;
  } cases[] = {{"TRUE", 0, true},      {"FALSE", 0, false},    {"true", INVALID, false},
               {"True", INVALID, false}, {" TRUE", INVALID, false}, {"1", INVALID, false},
               {"", INVALID, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    bool value = true;  // a rejected text sets false
    EXPECT_EQ(qxStringHelper::SetFromString(c.text, value).GetValue(), c.result);
    EXPECT_EQ(value, c.value);
  }
}

TEST(qxStringHelperParse, Double) {
  // Only digits, one separator and a leading '-' are accepted: no '+', exponent, blank or second
  // separator. A separator alone, or with only '-', fails. The separator is whatever character is
  // passed, so '1,5' parses only with ','.
  struct Case {
    const char* text;
    char separator;
    uint32_t result;
    double value;  // 99 = unchanged
  } cases[] = {
      {".5", '.', 0, 0.5},       {"5.", '.', 0, 5.0},       {"-1.25", '.', 0, -1.25},
      {"007", '.', 0, 7.0},      {"-0", '.', 0, -0.0},      {"1,5", ',', 0, 1.5},
      {"1,5", '.', INVALID, 99}, {"1.5", ',', INVALID, 99}, {"1e5", '.', INVALID, 99},
      {"-.", '.', INVALID, 99},  {".", '.', INVALID, 99},   {"-", '.', INVALID, 99},
      {"", '.', INVALID, 99},    {"1.2.3", '.', INVALID, 99}, {"+1", '.', INVALID, 99},
      {" 1", '.', INVALID, 99},  {"1 000", '.', INVALID, 99}, {"NULL", '.', INVALID, 99},
      {"152", '5', 0, 1.2},  // a digit passed as separator acts as the separator
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " sep " + c.separator);
    double value = 99;
    EXPECT_EQ(qxStringHelper::SetFromString(c.text, value, c.separator).GetValue(), c.result);
    EXPECT_DOUBLE_EQ(value, c.value);
  }
}

// More digits than a double holds: the nearest double to the number written,
// not a sum that drifted digit by digit (found by fuzzing the price texts).
TEST(qxStringHelperParse, DoubleWithManyDigitsIsTheNearestDouble) {
  // Overflow gives HUGE_VAL with the sign kept and underflow gives 0.0, and both still report
  // success.
  struct Case {
    std::string text;
    double value;
  } cases[] = {
      {"67515148698.00000000", 67515148698.0},
      {"0.1000000000000000055511151231257827", 0.1},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"-0.000000000000000000000000000001", -1e-30},
      {"1" + std::string(400, '0'), HUGE_VAL},
      {"-1" + std::string(400, '0') + ".5", -HUGE_VAL},
      {"0." + std::string(400, '0') + "1", 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    double value = 99;
    EXPECT_TRUE(qxStringHelper::SetFromString(c.text, value, '.').IsOK());
    EXPECT_EQ(value, c.value);
  }
}

TEST(qxStringHelperParse, EnumerationByToken) {
  qxCurrencyEnum currency;
  EXPECT_TRUE(qxStringHelper::SetFromString("USD", currency).IsOK());
  EXPECT_EQ(currency.GetValue(), static_cast<uint32_t>(QX_CURRENCY_USD));
  // Unknown token: rejected, value kept.
  EXPECT_EQ(qxStringHelper::SetFromString("usd", currency).GetValue(), INVALID);
  EXPECT_EQ(currency.GetValue(), static_cast<uint32_t>(QX_CURRENCY_USD));
  // Token of another class: rejected, value 0.
  EXPECT_EQ(qxStringHelper::SetFromString("CASE_SENSITIVE", currency).GetValue(), INVALID);
  EXPECT_EQ(currency.GetValue(), 0u);
}

TEST(qxStringHelperParse, StringIsCopied) {
  std::string value = "old";
  // The text is stored exactly as given, blanks included.
  EXPECT_TRUE(qxStringHelper::SetFromString(" any text ", value).IsOK());
  EXPECT_EQ(value, " any text ");
}

// ---- Number printers -----------------------------------------------------------

TEST(qxStringHelperFormat, DoublePlacesAndHalves) {
  // Places caps the decimals, values above 9 act as 9 and negative ones as 0, and trailing zeros
  // are dropped. Exact binary halves such as 0.25, 0.125, 2.5 and 12.5 go to the even digit, while
  // 0.05, 0.95 and 0.995 round up. A result that rounds to zero keeps its '-' unless the input is
  // -0.0. Magnitudes above 2147483647, even 2147483647.6, switch to the printf %e layout with six
  // digits.
  struct Case {
    double value;
    int32_t places;
    const char* text;
  } cases[] = {
      {1.0, 9, "1"},
      {1.10, 2, "1.1"},
      {123.456, 9, "123.456"},
      {0.0001, 3, "0"},
      {-0.001, 2, "-0"},
      {-0.5, 0, "-0"},
      {0.0, 9, "0"},
      {-0.0, 9, "0"},  // -0.0 is not negative
      {0.25, 1, "0.2"},
      {0.75, 1, "0.8"},
      {0.05, 1, "0.1"},
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {2.5, 0, "2"},
      {3.5, 0, "4"},
      {12.5, 0, "12"},
      {-2.5, 0, "-2"},
      {2.6, 0, "3"},
      {0.95, 1, "1"},
      {0.995, 2, "1"},
      {0.9995, 3, "1"},
      {1.05, 2, "1.05"},
      {0.001, 3, "0.001"},
      {1.0 / 3.0, 12, "0.333333333"},
      {2.5, -1, "2"},
      {-1234.5678, 2, "-1234.57"},
      {3000000000.0, 2, "3.000000e+09"},
      {-1e20, 2, "-1.000000e+20"},
      {2147483647.0, 2, "2147483647"},
      {-2147483647.0, 2, "-2147483647"},
      {2147483647.6, 2, "2.147484e+09"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " places " + std::to_string(c.places));
    char buffer[qxStringHelper::FORMAT_BUFFER_SIZE];
    // The returned length equals the printed text's length, so callers need not scan for the
    // terminator.
    const uint32_t length = qxStringHelper::FormatDouble(c.value, buffer, c.places);
    EXPECT_STREQ(buffer, c.text);
    EXPECT_EQ(length, std::string(c.text).size());
  }
}

TEST(qxStringHelperFormat, DoubleOverloads) {
  EXPECT_EQ(qxStringHelper::GetAsString(0.1), "0.1");
  // 0.1f prints as 0.100000001, the float's own value to nine decimals.
  EXPECT_EQ(qxStringHelper::GetAsString(0.1f), "0.100000001");
  // The default rounds to nine decimals and drops trailing zeros.
  EXPECT_EQ(qxStringHelper::GetAsString(1.23456789012), "1.23456789");
  EXPECT_EQ(qxStringHelper::GetAsString(1.256, 2u), "1.26");
  // A count above 2147483647 is negative as a signed number and acts as 0.
  EXPECT_EQ(qxStringHelper::GetAsString(2.75, 4294967295u), "3");
  std::string text = "x=";
  qxStringHelper::AppendAsString(text, 0.5);
  // 1.25 at one place gives 1.2, the even digit. Appends follow each other with no separator.
  qxStringHelper::AppendAsString(text, 1.25, 1u);
  qxStringHelper::AppendAsString(text, 0.5f);
  EXPECT_EQ(text, "x=0.51.20.5");
}

// Infinity is beyond the fixed-point range, so it prints through the exponent path, where it comes
// out as 'inf'.
TEST(qxStringHelperFormat, DoubleInfinityTakesTheExponentPath) {
  const std::string text = qxStringHelper::GetAsString(std::numeric_limits<double>::infinity());
  EXPECT_EQ(text, "inf");
}

TEST(qxStringHelperFormat, Integers) {
  EXPECT_EQ(qxStringHelper::GetAsString(std::numeric_limits<int>::min()), "-2147483648");
  EXPECT_EQ(qxStringHelper::GetAsString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(qxStringHelper::GetAsString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(qxStringHelper::GetAsString(4294967295u), "4294967295");
  EXPECT_EQ(qxStringHelper::GetAsString(0u), "0");
  EXPECT_EQ(qxStringHelper::GetAsString(static_cast<short>(-7)), "-7");
  EXPECT_EQ(qxStringHelper::GetAsString(static_cast<unsigned short>(65535)), "65535");
  // char and unsigned char print as numbers, not characters. A plain char of 0xC8 is expected as
  // -56, so char is signed here.
  EXPECT_EQ(qxStringHelper::GetAsString('A'), "65");
  EXPECT_EQ(qxStringHelper::GetAsString(static_cast<char>(0xC8)), "-56");
  EXPECT_EQ(qxStringHelper::GetAsString(static_cast<unsigned char>(200)), "200");
  // bool prints as the same upper-case words the bool parser accepts.
  EXPECT_EQ(qxStringHelper::GetAsString(true), "TRUE");
  EXPECT_EQ(qxStringHelper::GetAsString(false), "FALSE");
  EXPECT_EQ(qxStringHelper::GetAsString(std::string("same")), "same");
}

TEST(qxStringHelperFormat, AppendAddsToWhatIsThere) {
  std::string text = "v:";
  qxStringHelper::AppendAsString(text, -12);
  qxStringHelper::AppendAsString(text, ',');
  qxStringHelper::AppendAsString(text, true);
  qxStringHelper::AppendAsString(text, static_cast<uint64_t>(7));
  qxStringHelper::AppendAsString(text, std::string("|s"));
  qxStringHelper::AppendAsString(text, "|c");
  // The ',' appended as a char comes out as 44. A null const char* appends nothing.
  qxStringHelper::AppendAsString(text, static_cast<const char*>(nullptr));
  // An enumeration appends its token name.
  qxStringHelper::AppendAsString(text, qxCurrencyEnum(QX_CURRENCY_USD));
  EXPECT_EQ(text, "v:-1244TRUE7|s|cUSD");
  EXPECT_EQ(qxStringHelper::GetAsString(qxCurrencyEnum(QX_CURRENCY_USD)), "USD");
}

TEST(qxStringHelperFormat, NumbersRoundTripThroughTheParsers) {
  const int ints[] = {0, 1, -1, 42, -2147483647 - 1, 2147483647};
  for (int v : ints) {
    int back = 0;
    ASSERT_TRUE(qxStringHelper::SetFromString(qxStringHelper::GetAsString(v), back).IsOK());
    EXPECT_EQ(back, v);
  }
  // These doubles have at most nine decimals, so the printed text parses back to the same value.
  const double doubles[] = {0.5, -1.25, 1234.000001, 0.123456789};
  for (double v : doubles) {
    double back = 0;
    ASSERT_TRUE(qxStringHelper::SetFromString(qxStringHelper::GetAsString(v), back, '.').IsOK());
    EXPECT_DOUBLE_EQ(back, v);
  }
}

// ---- Text utilities ------------------------------------------------------------

TEST(qxStringHelperText, TrimsRemoveExactlyTheFourBlanks) {
  // Only space, tab, CR and LF count as blanks here. Vertical tab and form feed, which isspace
  // would accept, are kept.
  struct Case {
    std::string text, left, right;
  } cases[] = {
      {" \t\r\n", "", ""},
      {"abc\r\n", "abc\r\n", "abc"},
      {" \tabc ", "abc ", " \tabc"},
      {"\vabc\f", "\vabc\f", "\vabc\f"},  // vertical tab and form feed stay
      {"", "", ""},
      {"a b", "a b", "a b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string left = c.text;
    qxStringHelper::LeftTrim(left);
    EXPECT_EQ(left, c.left);
    std::string right = c.text;
    qxStringHelper::RightTrim(right);
    EXPECT_EQ(right, c.right);
    EXPECT_EQ(qxStringHelper::GetLeftTrimmed(c.text), c.left);
    EXPECT_EQ(qxStringHelper::GetRightTrimmed(c.text), c.right);
  }
}

// With a set, RightTrim removes any trailing mix of its characters. An empty set removes nothing,
// not even blanks.
TEST(qxStringHelperText, RightTrimOfGivenCharacters) {
  std::string a = "abcyxy";
  qxStringHelper::RightTrim(a, "xy");
  EXPECT_EQ(a, "abc");
  std::string b = "xyx";
  qxStringHelper::RightTrim(b, "xy");
  EXPECT_EQ(b, "");
  std::string c = "abc ";
  qxStringHelper::RightTrim(c, "");
  EXPECT_EQ(c, "abc ");
}

TEST(qxStringHelperText, CaseRules) {
  // The byte 0xC8 lies above ASCII and passes through both case conversions unchanged.
  std::string text = "Ab1_z\xC8";
  qxStringHelper::ToUpper(text);
  EXPECT_EQ(text, "AB1_Z\xC8");
  qxStringHelper::ToLower(text);
  EXPECT_EQ(text, "ab1_z\xC8");
  EXPECT_TRUE(qxStringHelper::IsUppercase('Q'));
  EXPECT_FALSE(qxStringHelper::IsUppercase('q'));
  EXPECT_TRUE(qxStringHelper::IsLowercase('q'));
  EXPECT_FALSE(qxStringHelper::IsLowercase('1'));
  EXPECT_FALSE(qxStringHelper::IsUppercase(static_cast<char>(0xC0)));
  EXPECT_FALSE(qxStringHelper::IsLowercase(static_cast<char>(0xE0)));

  // An underscore goes before an upper-case letter that follows a lower-case one. Runs of capitals
  // and a letter after a digit get none, so 'XMLParser' becomes 'XMLPARSER' and 'abc1Def' becomes
  // 'ABC1DEF'.
  struct Case {
    const char* text;
    const char* formatted;
  } cases[] = {{"camelCaseName", "CAMEL_CASE_NAME"},
               {"myID", "MY_ID"},
               {"XMLParser", "XMLPARSER"},
               {"abc1Def", "ABC1DEF"},
               {"", ""},
               {"a\xC8" "B", "A\xC8" "B"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(qxStringHelper::GetUppercaseAndUnderscoreFormatted(c.text), c.formatted);
  }
}

TEST(qxStringHelperText, ReplaceStripAndPad) {
  // Replacement scans left to right and continues past each inserted text. So 'aa' to 'a' in
  // 'aaaa' gives 'aa', and 'a' to 'aa' in 'aaa' does not loop. An empty pattern changes nothing.
  struct Case {
    std::string text, find, replacement, result;
  } cases[] = {
      {"aXbXc", "X", "--", "a--b--c"}, {"abc", "", "z", "abc"},    {"aaaa", "aa", "a", "aa"},
      {"aaa", "a", "aa", "aaaaaa"},    {"abc", "abc", "", ""},     {"xabcx", "abc", "abc", "xabcx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + "/" + c.find + "/" + c.replacement);
    std::string text = c.text;
    qxStringHelper::Replace(text, c.find, c.replacement);
    EXPECT_EQ(text, c.result);
  }

  std::string strip = "a-b-c-";
  // Strip removes every occurrence of the character, not only those at the ends.
  qxStringHelper::Strip(strip, '-');
  EXPECT_EQ(strip, "abc");

  std::string pad = "7";
  qxStringHelper::PadLeft(pad, 3, '0');
  EXPECT_EQ(pad, "007");
  qxStringHelper::PadRight(pad, 5, '.');
  EXPECT_EQ(pad, "007..");
  std::string longer = "abcd";
  // Padding never shortens: a text already at or over the width stays as it is.
  qxStringHelper::PadRight(longer, 3, ' ');
  qxStringHelper::PadLeft(longer, 4, ' ');
  EXPECT_EQ(longer, "abcd");
}

// A text operation handed its own output as an input gives what it gives for
// an equal copy of that input. The output has no spare room, so one that
// grows moves.
TEST(qxStringHelperText, OutputThatIsAnInputActsAsOnACopy) {
  using Operation = std::function<void(std::string& output, const std::string& input)>;
  // Hands the text's bytes to the hex helpers as a qxByteArray.
  const auto bytesOf = [](const std::string& text) {
    return qxByteArray{reinterpret_cast<const uint8_t*>(text.data()), text.size()};
  };
  struct Case {
    const char* name;
    std::string text;
    Operation operation;
    std::string expected;
  };
  // Each case runs twice, once on the output as its own input and once with a separate input
  // string, and both results must match the expected text. For example, replacing each 'a' in
  // 'aXa' by 'aXa' gives 'aXaXaXa'.
  const Case cases[] = {
      {"replaced by the text", "aXa",
       [](std::string& output, const std::string& input) { qxStringHelper::Replace(output, "a", input); },
       "aXaXaXa"},
      {"the text replaced", "aXa",
       [](std::string& output, const std::string& input) { qxStringHelper::Replace(output, input, "b"); }, "b"},
      {"suffix into the file name", "dir/report.tar.gz",
       [](std::string& output, const std::string& input) {
         std::string name;
         qxFileHelper::RemoveFileTypeSuffix(input, name, output);
         output = name + " " + output;
       },
       "dir/report.tar .gz"},
      {"name into the file name", "dir/report.tar.gz",
       [](std::string& output, const std::string& input) {
         std::string suffix;
         qxFileHelper::RemoveFileTypeSuffix(input, output, suffix);
         output += " " + suffix;
       },
       "dir/report.tar .gz"},
      {"hex of the text's bytes", "ab",
       [&](std::string& output, const std::string& input) { qxAlgorithm::GetAsHex(bytesOf(input), output); },
       "6162"},
      {"hex of the text's bytes appended", "0123456789ABCDEFGHIJ",
       [&](std::string& output, const std::string& input) { qxAlgorithm::AppendAsHex(bytesOf(input), output); },
       "0123456789ABCDEFGHIJ303132333435363738394142434445464748494A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string own = c.text;
    own.shrink_to_fit();
    c.operation(own, own);
    // input is a distinct string, so this call gives the reference result.
    const std::string input = c.text;
    std::string copied = c.text;
    c.operation(copied, input);
    EXPECT_EQ(own, copied);
    EXPECT_EQ(own, c.expected);
  }
}

TEST(qxStringHelperText, Compare) {
  const qxCaseSensitivityEnum insensitive(QX_CASE_SENSITIVITY_CASE_INSENSITIVE);
  const qxCaseSensitivityEnum sensitive(QX_CASE_SENSITIVITY_CASE_SENSITIVE);
  // A default-constructed sensitivity matches neither mode, and Compare then returns false even
  // for equal strings.
  const qxCaseSensitivityEnum none;
  EXPECT_TRUE(qxStringHelper::Compare("abc", "ABC", insensitive));
  EXPECT_FALSE(qxStringHelper::Compare("abc", "ABC", sensitive));
  EXPECT_FALSE(qxStringHelper::Compare("abc", "ABC", none));
  EXPECT_FALSE(qxStringHelper::Compare("abc", "abc", none));
  EXPECT_TRUE(qxStringHelper::Compare("abc", "abc", sensitive));
  EXPECT_FALSE(qxStringHelper::Compare("abc", "abcd", insensitive));
  EXPECT_FALSE(qxStringHelper::Compare("abc", "abcd", sensitive));
  // 0xC8 is compared as is, while ASCII 'x' and 'X' fold together.
  EXPECT_TRUE(qxStringHelper::Compare("\xC8x", "\xC8X", insensitive));
}

TEST(qxStringHelperText, CompareAlphabetically) {
  const qxCaseSensitivityEnum insensitive(QX_CASE_SENSITIVITY_CASE_INSENSITIVE);
  const qxCaseSensitivityEnum sensitive(QX_CASE_SENSITIVITY_CASE_SENSITIVE);
  // Case-sensitive results are -1, 0 or 1, and bytes compare as unsigned, so 0xC8 sorts after
  // 0x10. The embedded NUL pair gives 0, so comparison stops at the first NUL. With the default
  // sensitivity every pair gives 0.
  struct Case {
    std::string a, b;
    int result;
  } sensitiveCases[] = {
      {"abc", "abd", -1}, {"b", "a", 1},           {"abc", "abc", 0},
      {"ab", "abc", -1},  {"abc", "ab", 1},        {"a\xC8", "a\x10", 1},  // bytes compare unsigned
      {"B", "a", -1},     {std::string("a\0x", 3), std::string("a\0y", 3), 0},
  };
  for (const Case& c : sensitiveCases) {
    SCOPED_TRACE(c.a + " vs " + c.b);
    EXPECT_EQ(qxStringHelper::CompareAlphabetically(c.a, c.b, sensitive), c.result);
    EXPECT_EQ(qxStringHelper::CompareAlphabetically(c.a, c.b, qxCaseSensitivityEnum()), 0);
  }
  EXPECT_EQ(qxStringHelper::CompareAlphabetically("ABC", "abc", insensitive), 0);
  EXPECT_GT(qxStringHelper::CompareAlphabetically("B", "a", insensitive), 0);
  EXPECT_LT(qxStringHelper::CompareAlphabetically("_", "A", insensitive), 0);  // '_' before letters
  // Case-insensitive results are the byte difference after folding, here 'a' - 'c' = -2. '_' lies
  // between the upper- and lower-case letters, so sorting it before 'A' shows that letters fold to
  // lower case.
  EXPECT_EQ(qxStringHelper::CompareAlphabetically("a", "c", insensitive), 'a' - 'c');
}

// Case functions must not change with the process locale beyond the C rules
// for ASCII, and must never see a negative char.
TEST(qxStringHelperText, HighBytesAreSafeUnderAnotherLocale) {
  const char* previous = std::setlocale(LC_CTYPE, nullptr);
  // The locale name is copied before the change, because the pointer setlocale returns may be
  // overwritten by the next call.
  const std::string saved = previous != nullptr ? previous : "C";
  // If C.UTF-8 is unavailable, setlocale fails and the checks run under the previous locale.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  std::string text;
  for (int c = 0x80; c <= 0xFF; ++c) text.push_back(static_cast<char>(c));
  std::string upper = text;
  qxStringHelper::ToUpper(upper);
  // All 128 high bytes go through both conversions, and the size must stay the same.
  qxStringHelper::ToLower(upper);
  EXPECT_EQ(upper.size(), text.size());
  EXPECT_TRUE(qxStringHelper::Compare(text, text, qxCaseSensitivityEnum(QX_CASE_SENSITIVITY_CASE_INSENSITIVE)));
  std::setlocale(LC_CTYPE, saved.c_str());
}

// ---- Value types ----------------------------------------------------------------

TEST(qxStringHelperValues, DecimalAndMoneyFollowTheirOwnRules) {
  // Parsing through the helper and through the decimal's own SetFromString must agree, both in the
  // result and in the value left behind. A leading '+' is accepted, and the written scale is kept,
  // so '+1.50' prints as '1.50'.
  struct Case {
    const char* text;
    char separator;
    uint32_t result;
    const char* printed;  // "unchanged" keeps 9.9
  } cases[] = {
      {"+1.50", '.', 0, "1.50"}, {"-0,25", ',', 0, "-0.25"}, {"7", '.', 0, "7"},
      {"1.2.3", '.', INVALID, "unchanged"}, {"", '.', INVALID, "unchanged"}, {".", '.', INVALID, "unchanged"},
      {"1e5", '.', INVALID, "unchanged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    qxDecimal value(std::string("9.9"), '.');
    qxDecimal direct(std::string("9.9"), '.');
    EXPECT_EQ(qxStringHelper::SetFromString(c.text, value, c.separator).GetValue(), c.result);
    EXPECT_EQ(direct.SetFromString(c.text, c.separator).GetValue(), c.result);
    EXPECT_EQ(qxStringHelper::GetAsString(value), std::string(c.result == 0 ? c.printed : "9.9"));
    EXPECT_EQ(qxStringHelper::GetAsString(value), direct.GetAsString('.'));
  }
  // The null decimal prints as empty text, and the no-change decimal appends nothing.
  EXPECT_EQ(qxStringHelper::GetAsString(qxDecimal::GetNullDecimal()), "");
  std::string text = "p=";
  qxStringHelper::AppendAsString(text, qxDecimal(std::string("123.45"), '.'));
  qxStringHelper::AppendAsString(text, qxDecimal::GetNoChangeDecimal());
  EXPECT_EQ(text, "p=123.45");

  qxMoney money;
  // Money text is an amount followed directly by the currency token.
  EXPECT_TRUE(qxStringHelper::SetFromString("12.5USD", money, '.').IsOK());
  EXPECT_EQ(money.GetAsString('.'), "12.5USD");
  // Rejections leave the money as the money's own parser does.
  for (const char* bad : {"12.5usd", "US", "1.2.3USD"}) {
    SCOPED_TRACE(bad);
    qxMoney viaHelper = money;
    qxMoney direct = money;
    EXPECT_EQ(qxStringHelper::SetFromString(bad, viaHelper, '.').GetValue(), INVALID);
    EXPECT_EQ(direct.SetFromString(bad, '.').GetValue(), INVALID);
    EXPECT_EQ(viaHelper.GetAsString('.'), direct.GetAsString('.'));
  }
}

// The date is parsed as an unsigned number with no calendar check, so an impossible month and day
// are stored as given. The null value prints as empty text, and rejected texts keep the earlier
// date.
TEST(qxStringHelperValues, DateIsStoredUnchecked) {
  struct Case {
    std::string text;
    uint32_t result;
    std::string printed;
  } cases[] = {
      {"20240229", 0, "20240229"},  {"20241399", 0, "20241399"}, {"4294967295", 0, ""},  // the NULL date
      {"NULL", INVALID, "20000101"}, {"", INVALID, "20000101"},   {"-1", INVALID, "20000101"},
      {" 20240101", INVALID, "20000101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    qxDate date(20000101u);
    EXPECT_EQ(qxStringHelper::SetFromString(c.text, date).GetValue(), c.result);
    EXPECT_EQ(qxStringHelper::GetAsString(date), c.printed);
    std::string text = ">";
    qxStringHelper::AppendAsString(text, date);
    EXPECT_EQ(text, ">" + c.printed);
  }
  qxDate date(20000101u);
  ASSERT_TRUE(qxStringHelper::SetFromString("4294967295", date).IsOK());
  EXPECT_TRUE(date.IsNull());
}

TEST(qxStringHelperValues, TimeAndDateTimeTexts) {
  // Seconds are optional and default to 00. Hour 24 is rejected.
  qxTime time;
  EXPECT_TRUE(qxStringHelper::SetFromString("09:05:07", time).IsOK());
  EXPECT_EQ(qxStringHelper::GetAsString(time), "09:05:07");
  EXPECT_TRUE(qxStringHelper::SetFromString("23:59", time).IsOK());
  EXPECT_EQ(qxStringHelper::GetAsString(time), "23:59:00");
  EXPECT_EQ(qxStringHelper::SetFromString("24:00", time).GetValue(), INVALID);
  EXPECT_EQ(qxStringHelper::SetFromString("", time).GetValue(), INVALID);
  std::string text = "t=";
  qxStringHelper::AppendAsString(text, time);
  EXPECT_EQ(text, "t=23:59:00");
  // A null time prints as 'INVALID'.
  EXPECT_EQ(qxStringHelper::GetAsString(qxTime(qxNullInit)), "INVALID");

  const qxDateTime when(2024, 2, 29, 13, 45, 30, 123456);
  // Microseconds are cut to three digits when printed, so 123456 shows as .123.
  EXPECT_EQ(qxStringHelper::GetAsString(when), "29 Feb 2024 13:45:30.123");
  text = "at ";
  qxStringHelper::AppendAsString(text, when);
  EXPECT_EQ(text, "at 29 Feb 2024 13:45:30.123");
  // No test of the state: a NULL date-time prints its epoch value.
  EXPECT_EQ(qxStringHelper::GetAsString(qxDateTime(qxNullInit)), qxDateTime(qxNullInit).GetAsString());
}

}  // namespace
