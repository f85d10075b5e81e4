/*
 * Tests qxDecimal, a fixed-point value held as a signed 64-bit mantissa with a count of decimal
 * places (value = mantissa / 10^places) plus NULL and NO_CHANGE states. It also tests the
 * qxOStream and qxSimpleAsciiStringWriter pair that qxDecimal writes to. The helpers D and T let
 * table cases be written as texts: D parses an input and T shows a result's state, digits and
 * places in one string. Most tests therefore compare a single text per case. Tests cover the text
 * rule, printing, construction, the encoded form, double conversion, arithmetic, comparisons,
 * rounding to an increment and place changes.
 */
#include "qxDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "qxOStream.h"

namespace {

// "NULL" and "NO_CHANGE" stand for the states; anything else is read by the
// text rule with '.'.
qxDecimal D(const std::string& text) {
  // The state words are checked before parsing, because SetFromString refuses "NULL" as a number.
  if (text == "NULL") return qxDecimal::GetNullDecimal();
  if (text == "NO_CHANGE") return qxDecimal::GetNoChangeDecimal();
  qxDecimal d;
  // The expectation sits inside the helper, so a mistyped table input fails at the case that uses
  // it.
  EXPECT_TRUE(d.SetFromString(text, '.').IsOK()) << text;
  return d;
}

// The log text shows state, digits and places at once.
std::string T(const qxDecimal& d) { return d.GetAsLogString('.'); }

// Tables can then hold plain qxEnumValue numbers, including a value that names no rounding method.
qxRoundingMethodEnum Method(qxEnumValue value) { return qxRoundingMethodEnum(value); }

// The rule takes an optional sign, digits on either side of the separator with at least one digit
// in all, and places equal to the digits after the separator. So "-0.50" gives -50 with 2 places,
// and "5." gives 5 with 0 places. Leading zeros add no size, which is why the 27-character text
// still fits.
TEST(qxDecimal, TextRuleAccepts) {
  struct Case {
    const char* text;
    char separator;
    int64_t mantissa;
    unsigned int places;
  } cases[] = {
      {"12.34", '.', 1234, 2},
      {".5", '.', 5, 1},
      {"5.", '.', 5, 0},
      {"007", '.', 7, 0},
      {"-0.50", '.', -50, 2},
      {"+1", '.', 1, 0},
      {"+.5", '.', 5, 1},
      {"1,5", ',', 15, 1},
      {"9223372036854775807", '.', INT64_MAX, 0},
      {"-9223372036854775807", '.', -INT64_MAX, 0},
      // The most negative mantissa prints this text, so it must read back.
      {"-9223372036854775808", '.', INT64_MIN, 0},
      {"-922337203685477580.8", '.', INT64_MIN, 1},
      {"922337203685477580.7", '.', INT64_MAX, 1},
      {"0.000000000000000001", '.', 1, 18},
      {"000000000000000000000000001", '.', 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Parsing into a NULL decimal also makes it valid.
    qxDecimal d(qxNullInit);
    ASSERT_TRUE(d.SetFromString(std::string(c.text), c.separator).IsOK());
    EXPECT_TRUE(d.IsValid());
    EXPECT_EQ(d.GetValue(), c.mantissa);
    EXPECT_EQ(d.GetDecimalPlaces(), c.places);
    // The text constructor must reach the same mantissa as SetFromString.
    const qxDecimal constructed(std::string(c.text), c.separator);
    EXPECT_EQ(constructed.GetValue(), c.mantissa);
  }
}

// Every refused text leaves the earlier 42.42 with its 2 places, while the text constructor gives
// NULL. The overflow cases include "92233720368547758.080", whose mantissa 92233720368547758080 is
// above INT64_MAX.
TEST(qxDecimal, TextRuleRefusesAndKeepsTheValue) {
  struct Case {
    const char* text;
    char separator;
  } cases[] = {
      {"", '.'},       {".", '.'},          {"-", '.'},      {"+", '.'},     {"-.", '.'},
      {"1.2.3", '.'},  {" 1", '.'},         {"1 ", '.'},     {"1 2", '.'},   {"+-1", '.'},
      {"--1", '.'},    {"1,5", '.'},        {"1.5", ','},    {"abc", '.'},   {"1e5", '.'},
      {"12a", '.'},    {"NULL", '.'},
      // The mantissa would not fit 64 bits; a wrapped mantissa is another number.
      {"9223372036854775808", '.'},
      {"-9223372036854775809", '.'},
      {"-18446744073709551616", '.'},
      {"99999999999999999999999", '.'},
      {"92233720368547758.080", '.'},
      // More than 18 places.
      {"0.0000000000000000001", '.'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    qxDecimal d = D("42.42");
    EXPECT_EQ(d.SetFromString(std::string(c.text), c.separator), QX_ERR_INVALID_PARAMETER);
    EXPECT_EQ(T(d), "42.42");
    EXPECT_EQ(d.GetDecimalPlaces(), 2);
    EXPECT_TRUE(qxDecimal(std::string(c.text), c.separator).IsNull());
  }
}

TEST(qxDecimal, ExtremeMantissasPrintTextsThatReadBack) {
  // INT64_MIN cannot be written as -INT64_MAX, so it is made by subtracting 1. Both operands have
  // 0 places, so the subtraction is exact on the mantissas.
  const qxDecimal minimum = qxDecimal(D("-9223372036854775807")) - qxDecimal(int64_t{1}, 0);
  ASSERT_TRUE(minimum.IsValid());
  ASSERT_EQ(minimum.GetValue(), INT64_MIN);
  // Twelve places is the most a printed fraction keeps, so these are the place counts whose text
  // can read back to the same mantissa and places.
  for (const int64_t mantissa : {INT64_MIN, INT64_MIN + 1, INT64_MAX - 2}) {
    for (const unsigned char places : {0, 1, 12}) {
      SCOPED_TRACE(std::to_string(mantissa) + " places " + std::to_string(places));
      const qxDecimal d = qxDecimal::ConstructFromValueAndDecimalPlaces(mantissa, places);
      qxDecimal back(qxNullInit);
      ASSERT_TRUE(back.SetFromString(d.GetAsString('.'), '.').IsOK());
      EXPECT_EQ(back.GetValue(), mantissa);
      EXPECT_EQ(back.GetDecimalPlaces(), places);
    }
  }
}

// Valid values give the same text from every member. A fraction longer than 12 digits is cut, not
// rounded: 123456789012345678 at 13 places is 12345.6789012345678, printed as "12345.678901234567"
// and not ...568.
TEST(qxDecimal, ValueTextThroughEveryTextMember) {
  struct Case {
    int64_t mantissa;
    unsigned char places;
    const char* text;
  } cases[] = {
      {1234, 2, "12.34"},
      {5, 3, "0.005"},
      {-1250, 3, "-1.250"},
      {0, 2, "0.00"},
      {-5, 1, "-0.5"},
      {-5, 2, "-0.05"},
      {-7, 0, "-7"},
      {1, 14, "0.000000000000"},  // the 13th and 14th digits are cut
      {123456789012345678, 13, "12345.678901234567"},
      {INT64_MAX, 0, "9223372036854775807"},
      {INT64_MIN, 0, "-9223372036854775808"},
      {INT64_MIN, 1, "-922337203685477580.8"},
      {INT64_MIN, 18, "-9.223372036854"},
      {123, 30, "0.000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const qxDecimal d = qxDecimal::ConstructFromValueAndDecimalPlaces(c.mantissa, c.places);
    EXPECT_EQ(d.GetAsString('.'), c.text);
    EXPECT_EQ(d.GetAsLogString('.'), c.text);
    std::string text = "old";
    // The std::string overloads of GetAsString and GetAsLogString overwrite the string ("old" is
    // gone), while AppendAsString keeps the "<" before it.
    d.GetAsString(text, '.');
    EXPECT_EQ(text, c.text);
    text = "<";
    d.AppendAsString(text, '.');
    EXPECT_EQ(text, std::string("<") + c.text);
    d.GetAsLogString(text, '.');
    EXPECT_EQ(text, c.text);
    // The buffer form stays inside its 22 characters.
    char buffer[qxDecimal::STRING_BUFFER_SIZE + 8];
    // Filling with '#' shows any byte written past STRING_BUFFER_SIZE, and the return value must
    // count characters without the terminator.
    std::memset(buffer, '#', sizeof(buffer));
    EXPECT_EQ(d.GetAsString(buffer, '.'), std::strlen(c.text));
    EXPECT_STREQ(buffer, c.text);
    for (size_t i = qxDecimal::STRING_BUFFER_SIZE; i < sizeof(buffer); ++i) EXPECT_EQ(buffer[i], '#');
  }
}

// Trimming cuts digits and does not round: 1.239 to 2 places is "1.23". Asking for more places
// than are held (5 of 3) prints what is held, and -0.05 cut to 1 place keeps its sign as "-0.0".
TEST(qxDecimal, TrimmedTextCutsDigits) {
  const qxDecimal d = qxDecimal::ConstructFromValueAndDecimalPlaces(1239, 3);
  EXPECT_EQ(d.GetAsTrimmedString(2, '.'), "1.23");
  EXPECT_EQ(d.GetAsTrimmedString(0, '.'), "1");
  EXPECT_EQ(d.GetAsTrimmedString(5, ','), "1,239");
  EXPECT_EQ(d.GetAsTrimmedLogString(1, '.'), "1.2");
  EXPECT_EQ(qxDecimal::ConstructFromValueAndDecimalPlaces(-5, 2).GetAsTrimmedString(1, '.'), "-0.0");
}

// For both special states the value texts are empty and the log texts name the state.
// AppendAsString adds nothing, and the buffer form returns 0 with an empty string.
TEST(qxDecimal, SpecialStateTexts) {
  struct Case {
    qxDecimal d;
    const char* log;
  } cases[] = {{qxDecimal(qxNullInit), "NULL"}, {qxDecimal(qxNoChangeInit), "NO_CHANGE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    EXPECT_EQ(c.d.GetAsString('.'), "");
    EXPECT_EQ(c.d.GetAsTrimmedString(3, '.'), "");
    EXPECT_EQ(c.d.GetAsLogString('.'), c.log);
    EXPECT_EQ(c.d.GetAsTrimmedLogString(2, '.'), c.log);
    std::string text = "x";
    c.d.AppendAsString(text, '.');
    EXPECT_EQ(text, "x");
    c.d.AppendAsLogString(text, '.');
    EXPECT_EQ(text, std::string("x") + c.log);
    char buffer[qxDecimal::STRING_BUFFER_SIZE];
    EXPECT_EQ(c.d.GetAsLogString(buffer, '.'), std::strlen(c.log));
    EXPECT_STREQ(buffer, c.log);
    EXPECT_EQ(c.d.GetAsString(buffer, '.'), 0u);
    EXPECT_STREQ(buffer, "");
  }
}

// Write prints every place without the 12-digit cut that GetAsString makes, so 1 at 14 places
// shows all 14 digits. It writes only its own text between what the stream already holds, and a
// NULL decimal writes nothing.
TEST(qxDecimal, WriteAppendsAllPlaces) {
  struct Case {
    int64_t mantissa;
    unsigned char places;
    const char* text;
  } cases[] = {
      {-5, 1, "-0.5"},   {1234, 2, "12.34"}, {-1250, 3, "-1.250"},
      {7, 0, "7"},       {1, 14, "0.00000000000001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    qxOStream<qxSimpleAsciiStringWriter> stream;
    stream << "[";
    qxDecimal::ConstructFromValueAndDecimalPlaces(c.mantissa, c.places).Write(stream, '.');
    stream << "]";
    EXPECT_EQ(stream.GetWriter().GetAsString(), std::string("[") + c.text + "]");
  }
  qxOStream<qxSimpleAsciiStringWriter> stream;
  qxDecimal(qxNullInit).Write(stream, '.');
  EXPECT_EQ(stream.GetWriter().GetLength(), 0u);
}

// The new capacity is the larger of twice the old capacity and the length needed. Needing 4 with
// capacity 3 gives 6, then needing 14 with capacity 6 gives max(12, 14) = 14.
TEST(qxDecimal, StreamBufferGrows) {
  qxSimpleAsciiStringWriter writer;
  writer.Write("abc", 3);
  EXPECT_EQ(writer.GetCapacity(), 3u);
  writer.Write("d", 1);
  EXPECT_EQ(writer.GetCapacity(), 6u);  // twice the old capacity
  writer.Write("0123456789", 10);
  EXPECT_EQ(writer.GetCapacity(), 14u);  // the needed length
  EXPECT_EQ(writer.GetAsString(), "abcd0123456789");
}

// Characters written from the stream's own buffer, when they make it grow,
// are those of an equal copy.
TEST(qxDecimal, StreamWritesFromItsOwnBufferAsFromACopy) {
  struct Case {
    const char* text;
    size_t offset;
    size_t length;
    const char* expected;
  } cases[] = {
      {"abcd", 0, 4, "abcdabcd"},
      {"abcd", 1, 2, "abcdbc"},
      {"0123456789abcdefghijklmnopqrstuvwxyz", 30, 6, "0123456789abcdefghijklmnopqrstuvwxyzuvwxyz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    qxOStream<qxSimpleAsciiStringWriter> own;
    own << c.text;
    // The source pointer lies inside the writer's own storage, which may move when this write
    // makes it grow. The result must still equal writing a separate copy of the same characters.
    own.Write(own.GetWriter().GetData() + c.offset, c.length);
    qxOStream<qxSimpleAsciiStringWriter> copied;
    copied << c.text;
    const std::string part = std::string(c.text).substr(c.offset, c.length);
    copied.Write(part.data(), part.size());
    EXPECT_EQ(own.GetWriter().GetAsString(), copied.GetWriter().GetAsString());
    EXPECT_EQ(own.GetWriter().GetAsString(), c.expected);
  }
}

// The (integer, places) constructor scales, so 5 with 2 places is mantissa 500.
// ConstructFromValueAndDecimalPlaces takes the mantissa as it is. The (numerator, denominator,
// places) form rounds, so 2/3 at 4 places is 0.6667, and the double form gives 1.25 at 1 place as
// 1.3.
TEST(qxDecimal, Construction) {
  EXPECT_EQ(T(qxDecimal()), "0");
  EXPECT_EQ(T(qxDecimal(5, 2)), "5.00");
  EXPECT_EQ(T(qxDecimal(int64_t{-5}, 1)), "-5.0");
  EXPECT_EQ(T(qxDecimal::ConstructFromValueAndDecimalPlaces(500, 2)), "5.00");
  EXPECT_EQ(T(qxDecimal(int64_t{1}, int64_t{100}, 2)), "0.01");
  EXPECT_EQ(T(qxDecimal(int64_t{2}, int64_t{3}, 4)), "0.6667");
  EXPECT_EQ(T(qxDecimal(1.25, 1)), "1.3");
  EXPECT_EQ(T(QX_DECIMAL_ZERO), "0");
  EXPECT_EQ(T(QX_DECIMAL_ONE), "1");
  EXPECT_TRUE(qxDecimal(qxNullInit).IsNull());
  EXPECT_TRUE(qxDecimal(qxNoChangeInit).IsNoChange());
  // The integer with its places must fit the mantissa.
  EXPECT_TRUE(qxDecimal(INT64_MAX / 10, 2).IsNull());
  EXPECT_TRUE(qxDecimal(1, 19).IsNull());
  // A zero denominator gives NULL rather than an undefined mantissa.
  EXPECT_TRUE(qxDecimal(int64_t{1}, int64_t{0}, 2).IsNull());
}

// The NULL source had 3 places set, yet the target reads back 0 places, because a source that is
// not valid passes on only its state.
TEST(qxDecimal, CopyTakesFieldsOnlyFromAValidSource) {
  qxDecimal null(qxNullInit);
  null.SetDecimalPlaces(3, false);  // acts on the fields whatever the state
  qxDecimal copy = D("1.5");
  copy = null;
  EXPECT_TRUE(copy.IsNull());
  int64_t mantissa = 0;
  unsigned char places = 9;
  copy.GetAsEncodedValues(mantissa, places);
  EXPECT_EQ(places, 0);
  EXPECT_TRUE(qxDecimal(null).IsNull());
}

// For -1.75 the integer part keeps the sign while the fractional part is the unsigned digits after
// the point. For 1.05 that part is 5, so the leading zero is not shown. A NULL value is neither
// zero, negative nor positive, and reads as 0. With 25 places, which exceeds the 18 in the power
// table, the parts still come out as 0 and 5.
TEST(qxDecimal, StateAndParts) {
  const qxDecimal d = D("-1.75");
  EXPECT_EQ(d.GetIntegerPart(), -1);
  EXPECT_EQ(d.GetFractionalPart(), 75u);
  EXPECT_EQ(D("1.05").GetFractionalPart(), 5u);
  EXPECT_TRUE(d.IsNegative());
  EXPECT_FALSE(d.IsPositive());
  EXPECT_TRUE(D("0.00").IsZero());
  const qxDecimal null(qxNullInit);
  EXPECT_FALSE(null.IsZero());
  EXPECT_FALSE(null.IsNegative());
  EXPECT_FALSE(null.IsPositive());
  EXPECT_EQ(null.GetAsDouble(), 0.0);
  EXPECT_EQ(null.GetValue(), 0);
  EXPECT_EQ(D("-1.75").GetAsDouble(), -1.75);
  EXPECT_EQ(qxDecimal::ConstructFromValueAndDecimalPlaces(5, 25).GetIntegerPart(), 0);
  EXPECT_EQ(qxDecimal::ConstructFromValueAndDecimalPlaces(5, 25).GetFractionalPart(), 5u);
}

// NULL encodes as mantissa INT64_MAX and NO_CHANGE as INT64_MAX - 1, each with 0 places. Decoding
// recognises those mantissas whatever the places, and turns a place count above 18 into NULL.
TEST(qxDecimal, EncodedForm) {
  int64_t mantissa = 0;
  unsigned char places = 9;
  qxDecimal(qxNullInit).GetAsEncodedValues(mantissa, places);
  EXPECT_EQ(mantissa, 9223372036854775807);
  EXPECT_EQ(places, 0);
  qxDecimal(qxNoChangeInit).GetAsEncodedValues(mantissa, places);
  EXPECT_EQ(mantissa, 9223372036854775806);
  EXPECT_EQ(places, 0);
  D("-12.345").GetAsEncodedValues(mantissa, places);
  EXPECT_EQ(mantissa, -12345);
  EXPECT_EQ(places, 3);

  struct Case {
    int64_t mantissa;
    unsigned char places;
    const char* result;
  } cases[] = {
      {9223372036854775807, 0, "NULL"},
      {9223372036854775807, 4, "NULL"},
      {9223372036854775806, 3, "NO_CHANGE"},
      {-12345, 3, "-12.345"},
      {1, 18, "0.000000000000"},
      {1, 19, "NULL"},  // 10^19 does not fit the mantissa
      {1, 255, "NULL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    qxDecimal d;
    d.SetFromEncodedValues(c.mantissa, c.places);
    EXPECT_EQ(T(d), c.result);
  }
}

// Halves round toward plus infinity, so 2.5 gives 3 and -2.5 gives -2. The value times 10^places
// must fit the mantissa: 1e17 at 2 places is 1e19, above INT64_MAX, so it gives NULL, as do NaN
// and both infinities. 0.1 at 2 places still gives exactly 0.10.
TEST(qxDecimal, DoubleRule) {
  struct Case {
    double value;
    unsigned char places;
    const char* result;
  } cases[] = {
      {1.25, 1, "1.3"},
      {-1.25, 1, "-1.2"},  // halves toward plus infinity
      {-1.26, 1, "-1.3"},
      {2.5, 0, "3"},
      {-2.5, 0, "-2"},
      {0.1, 2, "0.10"},
      {123456.789, 3, "123456.789"},
      {1e15, 3, "1000000000000000.000"},
      {std::numeric_limits<double>::quiet_NaN(), 2, "NULL"},
      {std::numeric_limits<double>::infinity(), 2, "NULL"},
      {-std::numeric_limits<double>::infinity(), 0, "NULL"},
      {1e19, 0, "NULL"},
      {-1e19, 0, "NULL"},
      {1e17, 2, "NULL"},  // 10^19 with the places
      {0.5, 19, "NULL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    qxDecimal d;
    d.SetFromDouble(c.value, c.places);
    EXPECT_EQ(T(d), c.result);
    EXPECT_EQ(T(qxDecimal(c.value, c.places)), c.result);
  }
}

// Each case checks the binary operator and its compound form against one text. Products with
// places round to the larger place count, halves upward: 1.5 * 1.5 = 2.25 gives 2.3. Division does
// the same: -1 / 8.00 = -0.125 gives -0.12.
TEST(qxDecimal, Arithmetic) {
  enum Op { kAdd, kSub, kMul, kDiv };
  struct Case {
    const char* a;
    Op op;
    const char* b;
    const char* result;
  } cases[] = {
      // Equal places: exact on the mantissas.
      {"0.1", kAdd, "0.2", "0.3"},
      {"5", kSub, "7", "-2"},
      {"1.25", kSub, "1.25", "0.00"},
      {"2", kMul, "3", "6"},
      {"-4", kMul, "3", "-12"},
      {"3037000500", kMul, "3037000500", "NULL"},  // the exact product would not fit
      {"9223372036854775807", kAdd, "1", "NULL"},
      {"-9223372036854775807", kSub, "2", "NULL"},
      // Mixed places and products with places: through doubles, larger places.
      {"1.5", kAdd, "0.25", "1.75"},
      {"1.5", kSub, "0.25", "1.25"},
      {"1.5", kMul, "1.5", "2.3"},
      {"2.50", kMul, "0.1", "0.25"},
      {"1", kDiv, "3", "0"},
      {"1.0", kDiv, "3", "0.3"},
      {"10.00", kDiv, "4", "2.50"},
      {"-1", kDiv, "8.00", "-0.12"},
      // A zero divisor gives NULL.
      {"5", kDiv, "0", "NULL"},
      {"5.0", kDiv, "0.00", "NULL"},
      // A non-valid operand leaves the left operand.
      {"NULL", kAdd, "5", "NULL"},
      {"5", kAdd, "NULL", "5"},
      {"5", kMul, "NO_CHANGE", "5"},
      {"NO_CHANGE", kDiv, "0", "NO_CHANGE"},
      {"1.50", kSub, "NULL", "1.50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " op" + std::to_string(c.op) + " " + c.b);
    const qxDecimal a = D(c.a);
    const qxDecimal b = D(c.b);
    // The compound operator works on a copy of a, so a stays the left operand of the binary form.
    qxDecimal compound = a;
    qxDecimal result;
    switch (c.op) {
      case kAdd: result = a + b; compound += b; break;
      case kSub: result = a - b; compound -= b; break;
      case kMul: result = a * b; compound *= b; break;
      case kDiv: result = a / b; compound /= b; break;
    }
    EXPECT_EQ(T(result), c.result);
    EXPECT_EQ(T(compound), c.result);
  }
}

// Unary minus negates the operand in place as well as returning it, and leaves a NULL operand
// NULL. The static Abs returns a new value, while the member Abs changes the object.
TEST(qxDecimal, UnaryMinusChangesItsOperand) {
  qxDecimal x = D("1.5");
  const qxDecimal y = -x;
  EXPECT_EQ(T(y), "-1.5");
  EXPECT_EQ(T(x), "-1.5");
  qxDecimal null(qxNullInit);
  -null;
  EXPECT_TRUE(null.IsNull());
  EXPECT_EQ(T(qxDecimal::Abs(D("-2.50"))), "2.50");
  qxDecimal a = D("-3");
  a.Abs();
  EXPECT_EQ(T(a), "3");
}

// Equality compares values, not representations, so 1.5 equals 1.50. The states sort below every
// valid value, with NULL below NO_CHANGE. The other four operators are derived from equal and less
// here, so all six operators must agree.
TEST(qxDecimal, Comparisons) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
    bool less;
  } cases[] = {
      {"1.5", "1.50", true, false},
      {"1.50", "1.5", true, false},
      {"1.5", "1.6", false, true},
      {"1.51", "1.5", false, false},
      {"-2", "1.5", false, true},
      {"0.1", "0.10000000000000001", true, false},  // within DBL_EPSILON
      {"NULL", "NULL", true, false},
      {"NO_CHANGE", "NO_CHANGE", true, false},
      {"NULL", "NO_CHANGE", false, true},
      {"NO_CHANGE", "NULL", false, false},
      {"NO_CHANGE", "-1000", false, true},
      {"NULL", "0", false, true},
      {"0", "NULL", false, false},
      {"0", "NO_CHANGE", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    const qxDecimal a = D(c.a);
    const qxDecimal b = D(c.b);
    EXPECT_EQ(a == b, c.equal);
    EXPECT_EQ(a != b, !c.equal);
    EXPECT_EQ(a < b, c.less);
    EXPECT_EQ(a <= b, c.equal || c.less);
    EXPECT_EQ(a > b, !c.equal && !c.less);
    EXPECT_EQ(a >= b, !c.less);
  }
}

// A NULL operand gives way to a valid one. When neither operand is valid, both GetMin and GetMax
// return the second argument. Equal values return the first argument, so its places are kept:
// "1.5" against "1.50" gives "1.5".
TEST(qxDecimal, MinAndMax) {
  struct Case {
    const char* a;
    const char* b;
    const char* min;
    const char* max;
  } cases[] = {
      {"NULL", "3", "3", "3"},
      {"3", "NULL", "3", "3"},
      {"NO_CHANGE", "NULL", "NULL", "NULL"},
      {"NULL", "NO_CHANGE", "NO_CHANGE", "NO_CHANGE"},
      {"1.5", "1.50", "1.5", "1.5"},  // equal values give the first
      {"1.50", "1.5", "1.50", "1.50"},
      {"2", "-1.0", "-1.0", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + ", " + c.b);
    EXPECT_EQ(T(qxDecimal::GetMin(D(c.a), D(c.b))), c.min);
    EXPECT_EQ(T(qxDecimal::GetMax(D(c.a), D(c.b))), c.max);
  }
}

// down moves toward minus infinity and up toward plus infinity. nearest takes halves away from
// zero (1.225 gives 1.25), while modified nearest takes them toward zero (1.225 gives 1.20, and
// 7.5 by 5 gives 5). The result carries the increment's places, as 3 by 0.25 giving "3.00" shows.
// For 4999.9 by 5 the exact quotient 999.98 gives 999 steps down, which is 4995.
TEST(qxDecimal, RoundToIncrement) {
  const qxEnumValue down = QX_ROUNDING_METHOD_DOWN;
  const qxEnumValue up = QX_ROUNDING_METHOD_UP;
  const qxEnumValue nearest = QX_ROUNDING_METHOD_NEAREST;
  const qxEnumValue modified = QX_ROUNDING_METHOD_MODIFIED_NEAREST;
  struct Case {
    const char* value;
    const char* increment;
    qxEnumValue method;
    const char* result;
  } cases[] = {
      {"1.2345", "0.05", nearest, "1.25"},
      {"1.2345", "0.05", modified, "1.25"},
      {"1.2345", "0.05", down, "1.20"},
      {"1.2345", "0.05", up, "1.25"},
      {"-1.2345", "0.05", down, "-1.25"},
      {"-1.2345", "0.05", up, "-1.20"},
      {"-1.2345", "0.05", nearest, "-1.25"},
      // Both sides of a half and the half itself.
      {"1.2249", "0.05", nearest, "1.20"},
      {"1.2249", "0.05", modified, "1.20"},
      {"1.225", "0.05", nearest, "1.25"},
      {"1.225", "0.05", modified, "1.20"},
      {"1.2251", "0.05", nearest, "1.25"},
      {"1.2251", "0.05", modified, "1.25"},
      {"-1.225", "0.05", nearest, "-1.25"},
      {"-1.225", "0.05", modified, "-1.20"},
      {"-1.2249", "0.05", nearest, "-1.20"},
      {"7.5", "5", nearest, "10"},
      {"7.5", "5", modified, "5"},
      // On the grid already.
      {"1.20", "0.05", up, "1.20"},
      {"1.20", "0.05", down, "1.20"},
      {"-1.20", "0.05", up, "-1.20"},
      // The number of steps is the exact quotient, not a rounded one.
      {"4999.9", "5", down, "4995"},
      {"4999.9", "5", up, "5000"},
      {"24.9", "25", down, "0"},
      {"24.9", "25", up, "25"},
      {"2.9999", "0.5", down, "2.5"},
      {"-4999.9", "5", up, "-4995"},
      {"-4999.9", "5", down, "-5000"},
      // Whole numbers: integer division.
      {"8", "5", down, "5"},
      {"8", "5", up, "10"},
      {"-8", "5", down, "-10"},
      {"-8", "5", up, "-5"},
      // Zero takes the increment's places; a result of zero has no sign.
      {"0", "0.05", nearest, "0.00"},
      {"-0.01", "0.05", up, "0.00"},
      // Finer increment than the value.
      {"3", "0.25", up, "3.00"},
      // Any other method value rounds to nearest.
      {"1.225", "0.05", static_cast<qxEnumValue>(0), "1.25"},
      {"9223372036854775807", "10", up, "NULL"},  // the next step does not fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " to " + c.increment + " by " + std::to_string(c.method));
    qxDecimal d = D(c.value);
    d.Round(D(c.increment), Method(c.method));
    EXPECT_EQ(T(d), c.result);
  }
}

// A zero or non-valid increment leaves the value unchanged, and a non-valid value keeps its state.
TEST(qxDecimal, RoundLeavesUnusableInputsAlone) {
  struct Case {
    const char* value;
    const char* increment;
    const char* result;
  } cases[] = {
      {"1.2345", "0", "1.2345"},
      {"1.2345", "0.00", "1.2345"},
      {"1.2345", "NULL", "1.2345"},
      {"1.2345", "NO_CHANGE", "1.2345"},
      {"NULL", "0.05", "NULL"},
      {"NO_CHANGE", "0.05", "NO_CHANGE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " to " + c.increment);
    qxDecimal d = D(c.value);
    d.Round(D(c.increment), Method(QX_ROUNDING_METHOD_NEAREST));
    EXPECT_EQ(T(d), c.result);
  }
}

// Lowering places without keepDigits cuts toward zero: -1.239 gives -1.23 and 1.999 gives 1. With
// keepDigits only trailing zeros are dropped, so 1.2340 to 2 places stops at 1.234. Raising places
// pads with zeros. 922337203685477580 scaled by 100 would overflow, so it becomes NULL.
TEST(qxDecimal, SetDecimalPlacesAndNormalise) {
  struct Case {
    const char* value;
    unsigned char places;
    bool keepDigits;
    const char* result;
  } cases[] = {
      {"1.239", 2, false, "1.23"},
      {"-1.239", 2, false, "-1.23"},
      {"1.239", 2, true, "1.239"},
      {"1.239", 5, false, "1.23900"},
      {"1.239", 5, true, "1.23900"},
      {"1.2300", 2, true, "1.23"},
      {"1.2340", 2, true, "1.234"},
      {"1.2300", 0, true, "1.23"},
      {"1.999", 0, false, "1"},
      {"12.5", 1, false, "12.5"},
      {"0.000", 0, true, "0"},
      {"922337203685477580", 2, false, "NULL"},  // the scaled mantissa would not fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " to " + std::to_string(c.places));
    qxDecimal d = D(c.value);
    d.SetDecimalPlaces(c.places, c.keepDigits);
    EXPECT_EQ(T(d), c.result);
  }

  struct NormaliseCase {
    const char* value;
    unsigned char minimum;
    const char* result;
  } normalise[] = {
      {"1.500", 0, "1.5"}, {"0.000", 0, "0"}, {"1.500", 2, "1.50"}, {"100", 0, "100"}, {"-2.0", 0, "-2"},
  };
  // Normalise drops trailing fraction zeros down to the minimum places. It never touches integer
  // zeros, as 100 shows.
  for (const NormaliseCase& c : normalise) {
    SCOPED_TRACE(c.value);
    qxDecimal d = D(c.value);
    d.Normalise(c.minimum);
    EXPECT_EQ(T(d), c.result);
  }
}

// GetPowerOfTen returns 10^n for the place counts 0 to 18 used by the decimal code.
TEST(qxDecimal, PowerOfTen) {
  EXPECT_EQ(GetPowerOfTen(0), 1u);
  EXPECT_EQ(GetPowerOfTen(5), 100000u);
  EXPECT_EQ(GetPowerOfTen(6), 1000000u);
  EXPECT_EQ(GetPowerOfTen(18), 1000000000000000000u);
}

// Both checks run at compile time: qxDecimal has no virtual table and can be destroyed without
// code running.
TEST(qxDecimal, HasNoVirtualMembers) {
  static_assert(!std::is_polymorphic_v<qxDecimal>);
  static_assert(std::is_trivially_destructible_v<qxDecimal>);
}

}  // namespace
