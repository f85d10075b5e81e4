/*
 * Checks the system's nullable value types: integer wrappers that reserve two raw values for NULL
 * and NO_CHANGE, a double wrapper with tolerant comparisons and fixed text formats, a string
 * value, and a ratio of two unsigned numbers. Each test builds values through constructors, the
 * qxNullInit and qxNoChangeInit tags or setters. It then checks the state queries, the plain text
 * (empty for NULL and NO_CHANGE) against the log text (which names those states), parsing from
 * strings, and comparison. The typed suite runs the same integer checks on all four integer
 * wrapper instances.
 */
#include "qxValueWrapper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "qxDoubleValueWrapper.h"
#include "qxRatio.h"
#include "qxStringValue.h"

namespace {

// The instances the system uses, written as their users write them.
using qxUInt32Wrapper = qxValueWrapper<unsigned int, -1, -2>;
using qxUInt64Wrapper = qxValueWrapper<uint64_t, -1, -2>;
using qxInt32Wrapper = qxValueWrapper<int, 2147483647, 2147483646>;
using qxInt64Wrapper = qxValueWrapper<int64_t, 9223372036854775807, 9223372036854775806>;

// The wrapper adds no storage: its state lives only in the reserved raw values, so each wrapper is
// exactly the size of its raw type.
static_assert(sizeof(qxUInt32Wrapper) == sizeof(unsigned int));
static_assert(sizeof(qxUInt64Wrapper) == sizeof(uint64_t));
static_assert(sizeof(qxInt32Wrapper) == sizeof(int));
static_assert(sizeof(qxInt64Wrapper) == sizeof(int64_t));
static_assert(sizeof(qxDoubleValueWrapper) == sizeof(double));
// For unsigned types the template arguments -1 and -2 convert to the largest and next-largest
// value, so NULL and NO_CHANGE sit at the top of the range.
static_assert(qxUInt32Wrapper::NULL_VALUE == 4294967295u && qxUInt32Wrapper::NO_CHANGE_VALUE == 4294967294u);
static_assert(qxUInt64Wrapper::NULL_VALUE == UINT64_MAX && qxUInt64Wrapper::NO_CHANGE_VALUE == UINT64_MAX - 1);

// Empty fixture: the typed suite only needs TypeParam, the wrapper instance under test.
template <typename W>
class qxValueWrapperTest : public ::testing::Test {};
using WrapperTypes = ::testing::Types<qxUInt32Wrapper, qxUInt64Wrapper, qxInt32Wrapper, qxInt64Wrapper>;
TYPED_TEST_SUITE(qxValueWrapperTest, WrapperTypes);

TYPED_TEST(qxValueWrapperTest, StatesAndLogText) {
  using W = TypeParam;
  // A default-constructed wrapper starts as NULL.
  W w;
  EXPECT_TRUE(w.IsNull());
  EXPECT_EQ(w.GetAsLogString(), "NULL");
  w = W::NO_CHANGE_VALUE;
  EXPECT_TRUE(w.IsNoChange());
  EXPECT_FALSE(w.IsValid());
  EXPECT_EQ(w.GetAsLogString(), "NO_CHANGE");
  w = 0;
  EXPECT_TRUE(w.IsValid());
  EXPECT_EQ(w.GetAsLogString(), "0");
  // Only the two reserved values are special; for the unsigned 32-bit wrapper this is 4294967293,
  // which is valid and logs as its digits.
  w = W::NO_CHANGE_VALUE - 1;  // the largest ordinary number
  EXPECT_TRUE(w.IsValid());
  EXPECT_EQ(w.GetAsLogString(), std::to_string(W::NO_CHANGE_VALUE - 1));
  w.SetNull();
  EXPECT_EQ(w.GetValue(), W::NULL_VALUE);
  w.SetNoChange();
  // The conversion to the raw type yields the reserved number itself, so NO_CHANGE reads back as
  // NO_CHANGE_VALUE.
  EXPECT_EQ(static_cast<decltype(W::NULL_VALUE)>(w), W::NO_CHANGE_VALUE);
}

TYPED_TEST(qxValueWrapperTest, ComparesByRawValue) {
  using W = TypeParam;
  const W five(5);
  const W seven(7);
  const W null;
  // Comparisons use the raw numbers and accept both wrappers and plain numbers, so NULL and
  // NO_CHANGE take part in ordering as their reserved values.
  EXPECT_TRUE(five == W(5));
  EXPECT_TRUE(five != seven);
  EXPECT_TRUE(five < seven);
  EXPECT_TRUE(seven < null);  // NULL is the largest number
  EXPECT_TRUE(five == 5);
  EXPECT_TRUE(five < 6);
}

TEST(qxValueWrapper, SignedLogText) {
  // Signed wrappers reserve values at the top, so negative numbers down to the type's minimum are
  // valid and are logged with their sign.
  EXPECT_EQ(qxInt32Wrapper(-42).GetAsLogString(), "-42");
  EXPECT_EQ(qxInt64Wrapper(INT64_MIN).GetAsLogString(), "-9223372036854775808");
}

TEST(qxDoubleValueWrapper, States) {
  // NULL can come from the default constructor, the qxNullInit tag or the shared null instance;
  // GetStatus reports the same three states as the predicates.
  EXPECT_TRUE(qxDoubleValueWrapper().IsNull());
  EXPECT_TRUE(qxDoubleValueWrapper(qxNullInit).IsNull());
  EXPECT_TRUE(qxDoubleValueWrapper(qxNoChangeInit).IsNoChange());
  EXPECT_TRUE(qxDoubleValueWrapper::GetNullInstance().IsNull());
  EXPECT_TRUE(qxDoubleValueWrapper::GetNoChangeInstance().IsNoChange());
  EXPECT_EQ(qxDoubleValueWrapper().GetStatus(), QX_VALUE_STATUS_NULL);
  EXPECT_EQ(qxDoubleValueWrapper(qxNoChangeInit).GetStatus(), QX_VALUE_STATUS_NOCHANGE);
  EXPECT_EQ(qxDoubleValueWrapper(1.0).GetStatus(), QX_VALUE_STATUS_VALID);
  // Exact tests: a number next to the reserved one is valid.
  EXPECT_TRUE(qxDoubleValueWrapper(4503599627370495.5).IsValid());
  // Arithmetic does not look at the state.
  EXPECT_EQ(qxDoubleValueWrapper() + 1.0, 4503599627370496.0);
  // Compound assignments change the raw value in place: 2 * 3 - 1 = 5.
  qxDoubleValueWrapper w(2.0);
  w *= 3.0;
  w -= 1.0;
  EXPECT_EQ(w.GetValue(), 5.0);
}

// Each case compares 1.0 with a nearby number: offsets of 5e-9 count as equal and 1.5e-8 do not,
// so the tolerance lies between them; within it, < and > are both false while <= and >= are both
// true.
TEST(qxDoubleValueWrapper, ComparisonsWithTolerance) {
  struct Case {
    double other;
    bool eq, lt, gt, le, ge;
  } cases[] = {
      {1.000000005, true, false, false, true, true},
      {0.999999995, true, false, false, true, true},
      {1.000000015, false, true, false, true, false},
      {1.00000002, false, true, false, true, false},
      {0.99999998, false, false, true, false, true},
  };
  const qxDoubleValueWrapper one(1.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.other);
    EXPECT_EQ(one == c.other, c.eq);
    EXPECT_EQ(one != c.other, !c.eq);
    EXPECT_EQ(one < c.other, c.lt);
    EXPECT_EQ(one > c.other, c.gt);
    EXPECT_EQ(one <= c.other, c.le);
    EXPECT_EQ(one >= c.other, c.ge);
  }
  // NULL is stored as the raw number 4503599627370495.0, so comparing against that number reports
  // equality.
  EXPECT_TRUE(qxDoubleValueWrapper() == 4503599627370495.0);
}

TEST(qxDoubleValueWrapper, MinAndMax) {
  // The receiver plays no part in these results, shown by calling the methods on a NULL object.
  const qxDoubleValueWrapper any;
  const qxDoubleValueWrapper null;
  const qxDoubleValueWrapper noChange(qxNoChangeInit);
  // A NULL argument loses to a valid one on either side, but NO_CHANGE wins over NULL.
  EXPECT_EQ(any.GetMax(null, 3.0).GetValue(), 3.0);
  EXPECT_EQ(any.GetMax(3.0, null).GetValue(), 3.0);
  EXPECT_TRUE(any.GetMax(null, noChange).IsNoChange());
  // Arguments equal within tolerance give back the first one: 3.0 from GetMax, 3.000000001 from
  // GetMin.
  EXPECT_EQ(any.GetMax(3.0, 3.000000001).GetValue(), 3.0);
  EXPECT_EQ(any.GetMin(3.000000001, 3.0).GetValue(), 3.000000001);
  EXPECT_EQ(any.GetMax(2.0, 3.0).GetValue(), 3.0);
  EXPECT_EQ(any.GetMin(2.0, 3.0).GetValue(), 2.0);
  // GetMin also passes over NO_CHANGE when the other argument is valid.
  EXPECT_EQ(any.GetMin(noChange, -1.0).GetValue(), -1.0);
}

TEST(qxDoubleValueWrapper, Texts) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {1.0, "1"},        {-2.5, "-2.5"},       {123.456, "123.456"}, {1.0 / 3.0, "0.333333333"},
      {0.1, "0.1"},      {-0.0000000001, "-0"}, {3000000000.0, "3.000000e+09"},
      {0.9999999999, "1"},
  };
  // Valid values print the same in both texts: at most nine decimal places with trailing zeros
  // dropped, so 0.9999999999 rounds to 1 and -0.0000000001 to -0 with its sign kept, while
  // 3000000000.0 switches to exponent form with six places.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(qxDoubleValueWrapper(c.value).GetAsString(), c.text);
    EXPECT_EQ(qxDoubleValueWrapper(c.value).GetAsLogString(), c.text);
  }
  // Only the states differ between the two texts: plain text is empty for NULL and NO_CHANGE, log
  // text names them.
  EXPECT_EQ(qxDoubleValueWrapper().GetAsString(), "");
  EXPECT_EQ(qxDoubleValueWrapper().GetAsLogString(), "NULL");
  EXPECT_EQ(qxDoubleValueWrapper(qxNoChangeInit).GetAsString(), "");
  EXPECT_EQ(qxDoubleValueWrapper(qxNoChangeInit).GetAsLogString(), "NO_CHANGE");
}

// Accepted input is digits with at most one point and an optional leading minus, with a digit on
// at least one side of the point; a plus, an exponent, a comma, whitespace or a second point is
// refused.
TEST(qxDoubleValueWrapper, SetFromString) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"1.25", true, 1.25}, {"-1.25", true, -1.25}, {".5", true, 0.5}, {"5.", true, 5.0},
      {"1,5", false, 0},    {"", false, 0},         {"-", false, 0},   {"+1", false, 0},
      {"1e5", false, 0},    {" 1", false, 0},       {"1.2.3", false, 0}, {".", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starting each case from 7.0 shows that a refused string does not keep the old value: the
    // wrapper becomes NULL and QX_ERR_INVALID_PARAMETER is returned.
    qxDoubleValueWrapper w(7.0);
    const qxErrorEnum result = w.SetFromString(c.text);
    if (c.ok) {
      EXPECT_TRUE(result.IsOK());
      EXPECT_EQ(w.GetValue(), c.value);
    } else {
      EXPECT_EQ(result, QX_ERR_INVALID_PARAMETER);
      EXPECT_TRUE(w.IsNull());
    }
  }
}

TEST(qxStringValue, StatesAndTexts) {
  // The cast picks the const char* constructor; a null pointer gives a NULL value whose plain text
  // is empty.
  const qxStringValue fromNull(static_cast<const char*>(nullptr));
  EXPECT_TRUE(fromNull.IsNull());
  EXPECT_EQ(fromNull.GetAsLogString(), "NULL");
  EXPECT_EQ(fromNull.GetAsString(), "");

  qxStringValue v(qxNoChangeInit);
  EXPECT_TRUE(v.IsNoChange());
  EXPECT_EQ(v.GetAsLogString(), "NO_CHANGE");
  // An empty string is a valid value, distinct from NULL, and its log text is empty rather than
  // NULL.
  EXPECT_TRUE(v.SetFromString("").IsOK());
  EXPECT_TRUE(v.IsValid());
  EXPECT_EQ(v.GetAsLogString(), "");

  qxStringValue text("abc");
  std::string out = "x";
  text.AppendAsString(out);
  text.AppendAsLogString(out);
  EXPECT_EQ(out, "xabcabc");
  // After SetNull, GetValue returns an empty string.
  text.SetNull();
  EXPECT_EQ(text.GetValue(), "");
  // The Get forms with an out parameter replace its content, the Append forms add to it: a NULL
  // value clears out, appends nothing, and its log form leaves just NULL.
  text.GetAsString(out);
  EXPECT_EQ(out, "");
  text.AppendAsString(out);
  EXPECT_EQ(out, "");
  text.GetAsLogString(out);
  EXPECT_EQ(out, "NULL");

  qxStringValue copy(qxStringValue(std::string("kept")));
  const qxStringValue& self = copy;
  // Self-assignment through a const reference must keep the text rather than losing it.
  copy = self;  // self-assignment
  EXPECT_EQ(copy.GetAsString(), "kept");
  EXPECT_TRUE(qxStringValue::GetNullInstance().IsNull());
  EXPECT_TRUE(qxStringValue::GetNoChangeInstance().IsNoChange());
  // GetNullInstance hands out the same object on every call.
  EXPECT_EQ(&qxStringValue::GetNullInstance(), &qxStringValue::GetNullInstance());
}

TEST(qxRatio, States) {
  EXPECT_TRUE(qxRatio().IsNull());
  // The constructor keeps a zero left number valid, while SetValue turns it into NULL yet still
  // stores both numbers.
  EXPECT_TRUE(qxRatio(0, 5).IsValid());
  qxRatio r;
  r.SetValue(0, 5);
  EXPECT_TRUE(r.IsNull());
  EXPECT_EQ(r.GetLHS(), 0u);
  EXPECT_EQ(r.GetRHS(), 5u);
  r.SetValue(3, 2);
  EXPECT_TRUE(r.IsValid());
  EXPECT_EQ(r.GetAsString(), "3:2");
  // SetNoChange zeroes the right number, and the plain text of NO_CHANGE is empty.
  r.SetNoChange();
  EXPECT_EQ(r.GetAsString(), "");
  EXPECT_EQ(r.GetAsLogString(), "NO_CHANGE");
  EXPECT_EQ(r.GetRHS(), 0u);
  EXPECT_EQ(qxRatio().GetAsLogString(), "NULL");
  // The left number spans the full unsigned 32-bit range.
  EXPECT_EQ(qxRatio(4294967295u, 1).GetAsString(), "4294967295:1");
}

TEST(qxRatio, SetFromString) {
  struct Case {
    const char* text;
    unsigned int lhs, rhs;  // 0, 0 when refused
  } cases[] = {
      {"3:2", 3, 2}, {"03:002", 3, 2}, {"0:5", 0, 0}, {"5:0", 0, 0}, {":5", 0, 0},  {"5:", 0, 0},
      {"5", 0, 0},   {"1:2:3", 0, 0},  {"-1:2", 0, 0}, {" 3:2", 0, 0}, {"1.5:2", 0, 0}, {"", 0, 0},
      {":", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case starts from a valid 7:9, so a refused text must clear both numbers to 0 and leave
    // NULL, with QX_ERR_INVALID_PARAMETER returned.
    qxRatio r(7, 9);
    const qxErrorEnum result = r.SetFromString(c.text);
    EXPECT_EQ(r.GetLHS(), c.lhs);
    EXPECT_EQ(r.GetRHS(), c.rhs);
    if (c.lhs != 0) {
      EXPECT_TRUE(result.IsOK());
      EXPECT_TRUE(r.IsValid());
    } else {
      EXPECT_EQ(result, QX_ERR_INVALID_PARAMETER);
      EXPECT_TRUE(r.IsNull());
    }
  }
}

TEST(qxRatio, Comparisons) {
  // The cases order NULL below NO_CHANGE and both below every valid ratio.
  qxRatio noChange;
  noChange.SetNoChange();
  struct Case {
    qxRatio a, b;
    bool eq, lt, le, gt, ge;
  } cases[] = {
      {qxRatio(1, 3), qxRatio(1, 2), false, true, true, false, false},
      {qxRatio(1, 2), qxRatio(1, 2), true, false, true, false, true},
      {qxRatio(1, 2), qxRatio(3, 2), false, true, true, false, false},
      // Equal value, different numbers: neither equal nor less, in both directions.
      {qxRatio(2, 4), qxRatio(1, 2), false, false, false, true, true},
      {qxRatio(1, 2), qxRatio(2, 4), false, false, false, true, true},
      // Cross products beyond 32 bits: 3000000000/2 against 2/1.
      {qxRatio(2, 1), qxRatio(3000000000u, 2), false, true, true, false, false},
      {qxRatio(3000000000u, 2), qxRatio(2, 1), false, false, false, true, true},
      {qxRatio(), qxRatio(), true, false, true, false, true},
      {qxRatio(), noChange, false, true, true, false, false},
      {noChange, qxRatio(1, 1000), false, true, true, false, false},
      {qxRatio(1, 1000), qxRatio(), false, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a.GetAsLogString() + " vs " + c.b.GetAsLogString());
    // The cases show == comparing the two numbers exactly and < comparing values by cross
    // products, with <= as == or <, > as not <=, and >= as not <, which is why 2:4 against 1:2 is
    // greater in both directions.
    EXPECT_EQ(c.a == c.b, c.eq);
    EXPECT_EQ(c.a != c.b, !c.eq);
    EXPECT_EQ(c.a < c.b, c.lt);
    EXPECT_EQ(c.a <= c.b, c.le);
    EXPECT_EQ(c.a > c.b, c.gt);
    EXPECT_EQ(c.a >= c.b, c.ge);
  }
}

}  // namespace
