/*
 * Tests qxTime with gtest cases covering strict HH:MM[:SS] parsing, the packed HHMMSS integer
 * form, field setters with range checks, and how the NULL status moves through copies and
 * comparisons. Each test builds its own qxTime, so the tests share no state. Several cases show
 * that status and fields are kept apart: a NULL time still holds fields that setters and
 * assignment can change. GetAsHHMMSS reads those fields, while GetHour, GetMinute and copy
 * construction give zero for a NULL time.
 */
#include "qxTime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each field must be exactly two digits separated by ':', and nothing around the text is trimmed.
// A two-field text such as "07:30" gets seconds of zero, and an hour of 24 or a minute or second
// of 60 is refused.
TEST(TimeTest, SetFromString) {
  struct Case {
    const char* text;
    bool ok;
    const char* expected;  // the time's text afterwards
  };
  const Case cases[] = {
      {"23:59:59", true, "23:59:59"},   {"07:30", true, "07:30:00"},     {"00:00:00", true, "00:00:00"},
      {"24:00:00", false, "11:11:11"},  {"23:60:00", false, "11:11:11"}, {"23:59:60", false, "11:11:11"},
      {"24:00", false, "11:11:11"},     {"7:30:00", false, "11:11:11"},  {"07-30-00", false, "11:11:11"},
      {"07:30-00", false, "11:11:11"},  {"07:30:0", false, "11:11:11"},  {"07:3a", false, "11:11:11"},
      {" 07:30", false, "11:11:11"},  // nothing trimmed
      {"07:30:00 ", false, "11:11:11"}, {"", false, "11:11:11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    qxTime time;
    // 111111 packs to 11:11:11, a marker that shows a refused text leaves the earlier time
    // untouched.
    time.SetFromHHMMSS(111111);
    const qxErrorEnum error = time.SetFromString(c.text);
    EXPECT_EQ(error.IsOK(), c.ok);
    if (!c.ok) {
      // A refusal always reports QX_ERR_INVALID_PARAMETER, not just any error.
      EXPECT_EQ(error, QX_ERR_INVALID_PARAMETER);
    }
    EXPECT_EQ(time.GetAsString(), c.expected);
  }
}

// A successful parse also clears the NULL status, not only the fields.
TEST(TimeTest, StringParseMakesANullTimeValid) {
  qxTime time(qxNullInit);
  ASSERT_TRUE(time.SetFromString("09:05").IsOK());
  EXPECT_FALSE(time.IsNull());
  EXPECT_EQ(time.GetAsString(), "09:05:00");
}

// A NULL time and a no-change time both print "INVALID" as plain text, so only the log text tells
// them apart. SetNull also zeroes the fields: the 93005 set before it reads back as 0.
TEST(TimeTest, NullTime) {
  const qxTime null = qxTime::GetNullInstance();
  EXPECT_TRUE(null.IsNull());
  EXPECT_EQ(null.GetAsString(), "INVALID");
  EXPECT_EQ(null.GetAsLogString(), "NULL");
  EXPECT_EQ(null.GetHour(), 0u);
  EXPECT_EQ(null.GetAsHHMMSS(), 0u);
  const qxTime noChange(qxNoChangeInit);
  EXPECT_EQ(noChange.GetAsString(), "INVALID");
  EXPECT_EQ(noChange.GetAsLogString(), "INVALID");
  qxTime time;
  time.SetFromHHMMSS(93005);
  time.SetNull();
  EXPECT_TRUE(time.IsNull());
  EXPECT_EQ(time.GetAsHHMMSS(), 0u);
}

// The packed form is decimal hhmmss, so 93005 gives 9, 30 and 5. The hour is the digits above the
// last four and has no upper bound: 1234567 gives hour 123, minute 45 and second 67.
TEST(TimeTest, HHMMSS) {
  qxTime time;
  EXPECT_EQ(time.GetAsString(), "00:00:00");
  time.SetFromHHMMSS(93005);
  EXPECT_EQ(time.GetHour(), 9u);
  EXPECT_EQ(time.GetMinute(), 30u);
  EXPECT_EQ(time.GetSecond(), 5u);
  EXPECT_EQ(time.GetAsHHMMSS(), 93005u);
  EXPECT_EQ(time.GetAsString(), "09:30:05");
  time.SetFromHHMMSS(250000);  // no range check
  EXPECT_EQ(time.GetHour(), 25u);
  EXPECT_EQ(time.GetAsString(), "25:00:00");
  time.SetFromHHMMSS(1234567);
  EXPECT_EQ(time.GetAsString(), "123:45:67");
  EXPECT_EQ(qxTime::GetSecondsInADay(), 86400u);
}

// A setter given a value out of range changes nothing, so the time still packs to 101010. On a
// NULL time a setter succeeds but the status stays NULL, and GetMinute reports 0 even though the
// packed fields hold 1500.
TEST(TimeTest, FieldSetters) {
  qxTime time;
  time.SetFromHHMMSS(101010);
  EXPECT_EQ(time.SetHour(24), QX_ERR_INVALID_PARAMETER);
  EXPECT_EQ(time.SetMinute(60), QX_ERR_INVALID_PARAMETER);
  EXPECT_EQ(time.SetSecond(60), QX_ERR_INVALID_PARAMETER);
  EXPECT_EQ(time.GetAsHHMMSS(), 101010u);
  EXPECT_TRUE(time.SetHour(23).IsOK());
  EXPECT_TRUE(time.SetMinute(59).IsOK());
  EXPECT_TRUE(time.SetSecond(0).IsOK());
  EXPECT_EQ(time.GetAsString(), "23:59:00");

  // A time that is not valid stays so; its other fields become 0.
  qxTime null(qxNullInit);
  EXPECT_TRUE(null.SetMinute(15).IsOK());
  EXPECT_TRUE(null.IsNull());
  EXPECT_EQ(null.GetMinute(), 0u);
  EXPECT_EQ(null.GetAsHHMMSS(), 1500u);
}

// Copy construction from a NULL time gives zeroed fields, while assignment takes only the status
// and keeps the target's own fields.
TEST(TimeTest, CopiesCarryFieldsOnlyOfAValidTime) {
  qxTime valid;
  valid.SetFromHHMMSS(123456);
  const qxTime copy(valid);
  EXPECT_EQ(copy.GetAsString(), "12:34:56");

  qxTime null(qxNullInit);
  ASSERT_TRUE(null.SetHour(7).IsOK());  // fields 07:00:00, still NULL
  const qxTime nullCopy(null);
  EXPECT_TRUE(nullCopy.IsNull());
  EXPECT_EQ(nullCopy.GetAsHHMMSS(), 0u);

  qxTime target;
  target.SetFromHHMMSS(111111);
  target = null;  // status only: the target keeps its fields
  EXPECT_TRUE(target.IsNull());
  EXPECT_EQ(target.GetAsHHMMSS(), 111111u);
  target = valid;
  EXPECT_EQ(target.GetAsString(), "12:34:56");
}

// Equality looks only at the left operand's status. null == midnight is false, but midnight ==
// null compares fields, and null's fields are zero. Every ordering operator with a NULL left
// operand is false, even null >= null.
TEST(TimeTest, AsymmetricComparison) {
  const qxTime null(qxNullInit);
  const qxTime midnight;
  qxTime nine;
  nine.SetFromHHMMSS(90000);
  qxTime nineThirty;
  nineThirty.SetFromHHMMSS(93000);
  qxTime nineOhOne;
  nineOhOne.SetFromHHMMSS(90001);

  EXPECT_TRUE(null == qxTime::GetNullInstance());
  EXPECT_FALSE(null == midnight);
  EXPECT_TRUE(midnight == null);  // the other's status is not looked at
  EXPECT_TRUE(null != midnight);
  EXPECT_FALSE(midnight != null);

  EXPECT_FALSE(null < nine);
  EXPECT_FALSE(null > nine);
  EXPECT_FALSE(null >= nine);
  EXPECT_FALSE(null >= null);
  EXPECT_TRUE(midnight < nine);
  EXPECT_TRUE(nine < nineThirty);
  EXPECT_TRUE(nine < nineOhOne);
  EXPECT_TRUE(nineOhOne < nineThirty);
  EXPECT_TRUE(nineThirty > nineOhOne);
  EXPECT_TRUE(nine >= nine);
  EXPECT_FALSE(nine > nine);
  EXPECT_TRUE(nine > null);  // null's fields are 0
}

}  // namespace
