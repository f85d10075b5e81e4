/*
 * Exercises qxDateTime in a fixed time zone: fixed-position text parsing, carrying of out-of-range
 * fields through the calendar, failure when normalisation or an int field overflows, ISO numbers
 * and epoch seconds, the null and no-change states, ordering, reading the current time, and every
 * text form. Each test builds values through the public constructors and setters and reads them
 * back through the field getters, mostly via ExpectFields, so a getter fault shows up in many
 * tests. Tests that swap in a failing calendar, a fake clock or another zone do it with Scoped*
 * guard objects local to the test.
 */
#include "qxDateTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "qxDateTimeTestSupport.h"

namespace {

// Every test runs in a fixed zone so that local times are known.
class DateTimeTest : public ::testing::Test {
 protected:
  // Created before each test body and destroyed after it, so every value in this fixture is read
  // in kCentralEurope unless a test declares its own ScopedTimeZone.
  ScopedTimeZone _zone{kCentralEurope};
};

// Expected fields in calendar units as the getters return them, with a full year and months 1 to
// 12, not tm offsets.
struct Fields {
  int year, month, day, hour, minute, second;
  unsigned int microseconds;
};

// Checks each field on its own rather than comparing whole values, so a failure names the one
// wrong getter.
void ExpectFields(const qxDateTime& value, const Fields& expected) {
  EXPECT_EQ(value.GetYear(), expected.year);
  EXPECT_EQ(value.GetMonth(), expected.month);
  EXPECT_EQ(value.GetDay(), expected.day);
  EXPECT_EQ(value.GetHour(), expected.hour);
  EXPECT_EQ(value.GetMinute(), expected.minute);
  EXPECT_EQ(value.GetSecond(), expected.second);
  EXPECT_EQ(value.GetMicroseconds(), expected.microseconds);
}

// ---- parsing ----

TEST_F(DateTimeTest, ParsesByPositionAndNormalises) {
  struct Case {
    const char* text;
    Fields expected;
  };
  // Valid texts are 17 characters, or 24 with a six-digit fraction after any separator, once
  // surrounding whitespace is trimmed; a field may start with a minus and out-of-range fields
  // carry. Month -3 of 2024 steps back through December, November and October 2023 to September
  // 2023; 25:61:61 becomes 02:02:01 on the next day, since 61 seconds add a minute, 62 minutes add
  // an hour and 26 hours add a day.
  const Case cases[] = {
      {"20240315 14:07:09", {2024, 3, 15, 14, 7, 9, 0}},
      {"  20240315 14:07:09.000123\r\n", {2024, 3, 15, 14, 7, 9, 123}},
      {"20240315:14:07:09", {2024, 3, 15, 14, 7, 9, 0}},  // the XML form
      {"20240315T14-07-09", {2024, 3, 15, 14, 7, 9, 0}},  // separators are not examined
      {"20240315 14:07:09x999999", {2024, 3, 15, 14, 7, 9, 999999}},
      {"\t20240315 14:07:09 ", {2024, 3, 15, 14, 7, 9, 0}},
      {"20240229 12:00:00", {2024, 2, 29, 12, 0, 0, 0}},  // leap day
      {"20230229 12:00:00", {2023, 3, 1, 12, 0, 0, 0}},   // no leap day in 2023
      {"20240230 10:00:00", {2024, 3, 1, 10, 0, 0, 0}},
      {"20241301 00:00:00", {2025, 1, 1, 0, 0, 0, 0}},
      {"20240300 00:00:00", {2024, 2, 29, 0, 0, 0, 0}},
      {"21000300 00:00:00", {2100, 2, 28, 0, 0, 0, 0}},  // 2100 is no leap year
      {"20001301 00:00:00", {2001, 1, 1, 0, 0, 0, 0}},
      {"20241231 23:59:60", {2025, 1, 1, 0, 0, 0, 0}},
      {"20240315 25:61:61", {2024, 3, 16, 2, 2, 1, 0}},
      {"2024-315 14:07:09", {2023, 9, 15, 14, 7, 9, 0}},  // month -3 carries back
      {"20240315 14:07:-9", {2024, 3, 15, 14, 6, 51, 0}},
      {"19600101 00:00:00", {1960, 1, 1, 0, 0, 0, 0}},  // before 1970
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts from the no-change value so a pass proves the parser overwrote it.
    qxDateTime result(qxDateTime::GetNoChangeDateTime());
    const qxErrorEnum error = qxDateTime::SetFromString(c.text, result);
    // ASSERT ends the whole test at the first refused case instead of checking fields of an
    // unparsed value.
    ASSERT_TRUE(error.IsOK());
    EXPECT_TRUE(result.IsValid());
    ExpectFields(result, c.expected);
  }
}

TEST_F(DateTimeTest, RefusesBadTextsAndLeavesResultNull) {
  // Refused texts have a wrong length after trimming (16, 19, 23 or 25 characters), a non-digit in
  // a field, a sign anywhere but the front of a field, or a sign on the fraction.
  const char* const texts[] = {
      "",
      "2024031514:07:09",           // 16 characters
      "20240315 14:07:09.1",        // 19
      "20240315 14:07:09.0001234",  // 25
      "20240a15 14:07:09",          // month '0a'
      "x0240315 14:07:09",
      "20240315 14:07:0-",  // sign not in front
      "20240315 14:07:--",
      "20240315 14:07:-",          // trimmed to 16
      "20240315 14:07:09.-00123",  // microseconds take no sign
      "20240315 14:07:09.abcdef",
      "20240315 14:07:09.12345 ",  // trimmed to 23
      "NULL",
      "2024 315 14:07:09",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // Starts valid with 5 microseconds, so the checks below show that a refusal clears both the
    // seconds and the fraction.
    qxDateTime result(2024, 1, 1, 0, 0, 0, 5);
    EXPECT_EQ(qxDateTime::SetFromString(text, result), QX_ERR_INVALID_PARAMETER);
    EXPECT_TRUE(result.IsNull());
    EXPECT_EQ(result.GetMicroseconds(), 0u);
  }
}

TEST_F(DateTimeTest, ParserTurnsNormalisationFailureIntoError) {
  // The parser reports INVALID_PARAMETER instead of letting the exception from normalisation
  // escape, and still leaves the result null.
  ScopedFailingCalendar failing;
  qxDateTime result(qxDateTime::GetNoChangeDateTime());
  EXPECT_EQ(qxDateTime::SetFromString("20240315 14:07:09", result), QX_ERR_INVALID_PARAMETER);
  EXPECT_TRUE(result.IsNull());
}

TEST_F(DateTimeTest, WrittenXmlFormReadsBack) {
  const qxDateTime original(2024, 3, 15, 14, 7, 9, 0);
  qxDateTime back(qxDateTime::GetNullDateTime());
  // Writes with the same colon layout the parser accepts as the XML form; with microseconds 0,
  // equality also covers the fraction.
  ASSERT_TRUE(qxDateTime::SetFromString(original.GetAsString("%Y%m%d:%H:%M:%S"), back).IsOK());
  EXPECT_EQ(back, original);
}

// ---- normalisation failures ----

TEST_F(DateTimeTest, NormalisationFailureThrowsInvalidParameter) {
  // Built before the failing calendar exists, so it stays an ordinary valid value to compare
  // against.
  qxDateTime value(2024, 3, 15, 10, 0, 0, 0);
  const qxDateTime before = value;
  ScopedFailingCalendar failing;
  try {
    // Even in-range fields are normalised, so a plain constructor throws here; the exception
    // carries only the error code and an empty description.
    qxDateTime(2024, 3, 15, 10, 0, 0, 0);
    FAIL() << "no exception";
  } catch (const qxException& exception) {
    EXPECT_EQ(exception.GetError(), QX_ERR_INVALID_PARAMETER);
    EXPECT_TRUE(exception.GetDescription().empty());
  }
  // SetFromISODate, operator+ and SetFromGMT fail without touching the value, while SetDay and +=
  // fail in place and leave epoch seconds -1.
  EXPECT_THROW(value.SetFromISODate(20240101), qxException);
  EXPECT_EQ(value, before);  // built in a temporary
  EXPECT_THROW(value + qxDateTimeSpan(0, 0, 1, 0, 0, 0), qxException);
  EXPECT_EQ(value, before);
  EXPECT_THROW(value.SetFromGMT(2024, 1, 1, 0, 0, 0, 0), qxException);
  EXPECT_EQ(value, before);
  EXPECT_THROW(value.SetDay(3), qxException);
  EXPECT_EQ(value.GetAsTimeValue(), -1);
  qxDateTime added = before;
  EXPECT_THROW(added += qxDateTimeSpan(0, 0, 1, 0, 0, 0), qxException);
  EXPECT_EQ(added.GetAsTimeValue(), -1);
}

TEST_F(DateTimeTest, FieldsBeyondIntFailInsteadOfWrapping) {
  const qxDateTime start(2024, 3, 15, 10, 0, 0, 0);
  // Each case pushes a year, month or second sum past int; the operation must throw and leave
  // epoch seconds -1 rather than store a wrapped value.
  struct Case {
    const char* name;
    void (*apply)(qxDateTime&);
  } cases[] = {
      {"+= INT_MAX years", [](qxDateTime& v) { v += qxDateTimeSpan(INT_MAX, 0, 0, 0, 0, 0); }},
      {"-= INT_MIN years", [](qxDateTime& v) { v -= qxDateTimeSpan(INT_MIN, 0, 0, 0, 0, 0); }},
      {"-= INT_MIN months", [](qxDateTime& v) { v -= qxDateTimeSpan(0, INT_MIN, 0, 0, 0, 0); }},
      {"-= INT_MIN seconds", [](qxDateTime& v) { v -= qxDateTimeSpan(0, 0, 0, 0, 0, INT_MIN); }},
      {"SetYear(INT_MIN)", [](qxDateTime& v) { v.SetYear(INT_MIN); }},
      {"SetMonth(INT_MIN)", [](qxDateTime& v) { v.SetMonth(INT_MIN); }},
      // The year INT_MAX has a tm year in an int, the next one only a tm year
      // (found by fuzzing: GetYear overflowed after such a sum).
      {"year INT_MAX += 1 year",
       [](qxDateTime& v) {
         v.SetYear(INT_MAX);
         v += qxDateTimeSpan(1, 0, 0, 0, 0, 0);
       }},
      {"year INT_MAX, SetMonth(13)",
       [](qxDateTime& v) {
         v.SetYear(INT_MAX);
         v.SetMonth(13);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qxDateTime value = start;
    EXPECT_THROW(c.apply(value), qxException);
    EXPECT_EQ(value.GetAsTimeValue(), -1);
  }
  // The constructor applies the same limits as the setters and throws for these fields.
  EXPECT_THROW(qxDateTime(INT_MIN, INT_MIN, 1, 0, 0, 0, 0), qxException);
  // Far but representable fields still work, INT_MAX years among them.
  qxDateTime farYear = start;
  farYear.SetYear(INT_MAX);
  EXPECT_EQ(farYear.GetYear(), INT_MAX);
  qxDateTime later = start;
  // A 1000-year step from 2024 is far from any limit and lands on 3024.
  later += qxDateTimeSpan(1000, 0, 0, 0, 0, 0);
  EXPECT_EQ(later.GetYear(), 3024);
}

// An instant in a year past INT_MAX is beyond the calendar, like one past
// what the C library converts; the difference of years more than INT_MAX
// apart is held at the limit.
TEST_F(DateTimeTest, InstantsOfYearsPastIntMax) {
  // A value built from epoch seconds is not normalised, so an instant past the last representable
  // year can be held; it must then report itself invalid with ISO date 0.
  qxDateTime lastDay(int64_t{67767976233446400} + 12 * 3600);  // 31 Dec of year INT_MAX, noon UTC
  ASSERT_TRUE(lastDay.IsValid());
  EXPECT_EQ(lastDay.GetYear(), INT_MAX);
  qxDateTime beyond(int64_t{67767976234396800});  // 10 days later
  EXPECT_EQ(beyond.GetAsISODate(), 0);
  EXPECT_FALSE(beyond.IsValid());
  const qxDateTime first(-1000, 1, 1, 0, 0, 0, 0);  // INT_MAX + 1000 years before
  // From year -1000 to year INT_MAX is INT_MAX + 1000 years, so the year difference is clamped to
  // INT_MAX forward and INT_MIN backward.
  EXPECT_EQ(first.GetDifference(lastDay).GetYears(), INT_MAX);
  EXPECT_EQ(lastDay.GetDifference(first).GetYears(), INT_MIN);
}

TEST_F(DateTimeTest, IsoDateOfAFarDateTime) {
  // Year about 223,800: no YYYYMMDD fits an int.
  EXPECT_EQ(qxDateTime(int64_t{7000000000000}).GetAsISODate(), 0);
  EXPECT_EQ(qxDateTime(int64_t{-7000000000000}).GetAsISODate(), 0);
  // Year 200,000 still fits.
  const qxDateTime far(200000, 1, 2, 12, 0, 0, 0);
  // 200000 * 10000 + 1 * 100 + 2 = 2000000102, below INT_MAX 2147483647; the largest year whose
  // YYYYMMDD fits an int is 214748.
  EXPECT_EQ(far.GetAsISODate(), 2000000102);
}

TEST_F(DateTimeTest, OneSecondBeforeTheEpochIsNotAFailure) {
  // In UTC, 23:59:59 on 31 December 1969 is epoch second -1, the number failed operations leave;
  // construction must not take it for a failure and throw.
  ScopedTimeZone utc(kUtc);
  const qxDateTime value(1969, 12, 31, 23, 59, 59, 0);
  EXPECT_EQ(value.GetAsTimeValue(), -1);
}

TEST_F(DateTimeTest, FailedLocalConversionTurnsNull) {
  // Built from epoch seconds before the failing calendar is installed, so only the later local
  // conversion fails; GetYear then gives 1900 and the value turns null.
  qxDateTime value(int64_t{1710511629});
  ScopedFailingCalendar failing(true);
  EXPECT_EQ(value.GetYear(), 1900);
  EXPECT_TRUE(value.IsNull());
  std::string text = "x";
  // Built under the failing calendar, so the date text is dropped and only the millisecond
  // fraction is appended after the existing text.
  qxDateTime(int64_t{1710511629}).AppendAsString(text);  // no date text, fraction only
  EXPECT_EQ(text, "x.000");
}

// ---- construction, setters and fields ----

TEST_F(DateTimeTest, SettersCarryOverMonthEndsAndYears) {
  struct Case {
    const char* name;
    void (*apply)(qxDateTime&);
    Fields expected;
  };
  // Each setter replaces one field of 2024-01-31 10:20:30.000007 and normalises: month 2 with day
  // 31 is 31 February 2024, two days past the 29-day month, so 2 March. Microseconds 1000000 wrap
  // to 0 without adding a second.
  const Case cases[] = {
      {"month 13", [](qxDateTime& d) { d.SetMonth(13); }, {2025, 1, 31, 10, 20, 30, 7}},
      {"month 0", [](qxDateTime& d) { d.SetMonth(0); }, {2023, 12, 31, 10, 20, 30, 7}},
      {"month 2 of day 31", [](qxDateTime& d) { d.SetMonth(2); }, {2024, 3, 2, 10, 20, 30, 7}},
      {"day 0", [](qxDateTime& d) { d.SetDay(0); }, {2023, 12, 31, 10, 20, 30, 7}},
      {"day 32", [](qxDateTime& d) { d.SetDay(32); }, {2024, 2, 1, 10, 20, 30, 7}},
      {"year 2023", [](qxDateTime& d) { d.SetYear(2023); }, {2023, 1, 31, 10, 20, 30, 7}},
      {"hour 24", [](qxDateTime& d) { d.SetHour(24); }, {2024, 2, 1, 0, 20, 30, 7}},
      {"hour -1", [](qxDateTime& d) { d.SetHour(-1); }, {2024, 1, 30, 23, 20, 30, 7}},
      {"minute 60", [](qxDateTime& d) { d.SetMinute(60); }, {2024, 1, 31, 11, 0, 30, 7}},
      {"second -31", [](qxDateTime& d) { d.SetSecond(-31); }, {2024, 1, 31, 10, 19, 29, 7}},
      {"microseconds 999999", [](qxDateTime& d) { d.SetMicroseconds(999999); }, {2024, 1, 31, 10, 20, 30, 999999}},
      {"microseconds 1000000", [](qxDateTime& d) { d.SetMicroseconds(1000000); }, {2024, 1, 31, 10, 20, 30, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qxDateTime value(2024, 1, 31, 10, 20, 30, 7);
    c.apply(value);
    ExpectFields(value, c.expected);
  }
}

TEST_F(DateTimeTest, SetFromISODate) {
  struct Case {
    unsigned int number;
    bool valid;
    Fields expected;
  };
  // The number is read as YYYYMMDD and normalised: 20240000 is day 0 of month 0 of 2024, month 0
  // being December 2023 and its day 0 being 30 November. Numbers that are not eight digits make
  // the value null with no microseconds.
  const Case cases[] = {
      {20240315, true, {2024, 3, 15, 0, 0, 0, 0}},
      {20240000, true, {2023, 11, 30, 0, 0, 0, 0}},
      {20230230, true, {2023, 3, 2, 0, 0, 0, 0}},
      {20240229, true, {2024, 2, 29, 0, 0, 0, 0}},
      {10000000, true, {999, 11, 30, 0, 0, 0, 0}},
      {9999999, false, {}},
      {100000000, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    qxDateTime value(2020, 6, 1, 12, 0, 0, 55);
    value.SetFromISODate(c.number);
    EXPECT_EQ(value.IsValid(), c.valid);
    if (c.valid) {
      ExpectFields(value, c.expected);
    } else {
      EXPECT_TRUE(value.IsNull());
      EXPECT_EQ(value.GetMicroseconds(), 0u);
    }
  }
}

TEST_F(DateTimeTest, DerivedFields) {
  const qxDateTime friday(2024, 3, 15, 14, 7, 9, 123456);
  EXPECT_EQ(friday.GetDayOfWeek(), 5);
  qxDayOfWeekEnum day;
  friday.GetDayOfWeek(day);
  // The int and enum forms of the weekday are checked on the same date, and Sunday with the enum
  // alone.
  EXPECT_EQ(day, QX_DAY_OF_WEEK_FRIDAY);
  qxDateTime(2024, 3, 17, 0, 0, 0, 0).GetDayOfWeek(day);
  EXPECT_EQ(day, QX_DAY_OF_WEEK_SUNDAY);
  EXPECT_EQ(friday.GetAsISODate(), 20240315);
  // Milliseconds are the microseconds divided by 1000 and truncated: 123456 gives 123.
  EXPECT_EQ(friday.GetMilliseconds(), 123u);
  EXPECT_EQ(friday.GetTime().GetAsString(), "14:07:09");

  struct QuarterCase {
    int month;
    unsigned int quarter;
  };
  // Quarters count from 0 in three-month blocks: months 1 to 3 give 0 and 10 to 12 give 3.
  const QuarterCase quarters[] = {{1, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 2}, {9, 2}, {10, 3}, {12, 3}};
  for (const QuarterCase& q : quarters) {
    SCOPED_TRACE(q.month);
    // GetQuarter returns a wrapper that can also hold a null state, so validity is checked before
    // the number is read.
    const qxValueWrapper<unsigned int, -1, -2> quarter = qxDateTime(2024, q.month, 1, 0, 0, 0, 0).GetQuarter();
    EXPECT_TRUE(quarter.IsValid());
    EXPECT_EQ(static_cast<unsigned int>(quarter), q.quarter);
  }
}

TEST_F(DateTimeTest, SpecialStates) {
  const qxDateTime null = qxDateTime::GetNullDateTime();
  const qxDateTime noChange(qxNoChangeInit);
  EXPECT_TRUE(null.IsNull());
  EXPECT_FALSE(null.IsValid());
  EXPECT_TRUE(noChange.IsNoChange());
  // Both special states give a null quarter and ISO date 0.
  EXPECT_TRUE(null.GetQuarter().IsNull());
  EXPECT_TRUE(noChange.GetQuarter().IsNull());
  EXPECT_EQ(null.GetAsISODate(), 0);
  EXPECT_EQ(noChange.GetAsISODate(), 0);
  EXPECT_TRUE(null.GetTime().IsNull());
  // No change converts to epoch second 1, the value of QX_DATE_TIME_NO_CHANGE.
  EXPECT_EQ(static_cast<int64_t>(noChange), qxDateTime::QX_DATE_TIME_NO_CHANGE);
  qxDateTime value(2024, 3, 15, 0, 0, 0, 9);
  // Assigning the raw number 1 gives the no-change state and clears the 9 microseconds, so the
  // state follows from the seconds alone.
  value = int64_t{1};
  EXPECT_TRUE(value.IsNoChange());
  EXPECT_EQ(value.GetMicroseconds(), 0u);
  // A date-time before 1970 holds negative epoch seconds and is still valid.
  EXPECT_TRUE(qxDateTime(1960, 1, 1, 0, 0, 0, 0).IsValid());
}

TEST_F(DateTimeTest, CopyKeepsCacheAndValue) {
  const qxDateTime source(2024, 3, 15, 14, 7, 9, 42);
  // Copy construction and assignment, self-assignment included, must carry the microseconds and
  // fields, not only the epoch seconds.
  qxDateTime copy(source);
  EXPECT_EQ(copy, source);
  ExpectFields(copy, {2024, 3, 15, 14, 7, 9, 42});
  qxDateTime assigned(qxDateTime::GetNullDateTime());
  assigned = source;
  ExpectFields(assigned, {2024, 3, 15, 14, 7, 9, 42});
  const qxDateTime& self = assigned;
  assigned = self;  // self-assignment
  ExpectFields(assigned, {2024, 3, 15, 14, 7, 9, 42});
}

TEST_F(DateTimeTest, LastDayOfMonth) {
  struct Case {
    int month, year, days;
  };
  // Months outside 1 to 12, here 13, 0 and -2, give 31 days; 1900 and 2100 are centuries without a
  // leap day, while 2000 has one.
  const Case cases[] = {{2, 1900, 28},  {2, 2000, 29},  {2, 2024, 29}, {2, 2023, 28},  {2, 2100, 28},
                        {4, 2024, 30},  {6, 2024, 30},  {9, 2024, 30}, {11, 2024, 30}, {1, 2024, 31},
                        {12, 2024, 31}, {13, 2024, 31}, {0, 2024, 31}, {-2, 2024, 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
    EXPECT_EQ(qxDateTime::GetLastDayOfMonth(c.month, c.year), c.days);
  }
}

TEST_F(DateTimeTest, OrdersBySecondsThenMicroseconds) {
  const qxDateTime null(qxNullInit);
  const qxDateTime noChange(qxNoChangeInit);
  const qxDateTime y1990(1990, 1, 1, 0, 0, 0, 0);
  // Null holds epoch 0 and no change epoch 1, so both sort before any ordinary date such as 1990.
  EXPECT_LT(null, noChange);
  EXPECT_LT(noChange, y1990);
  EXPECT_LT(null, y1990);
  const qxDateTime a(2024, 3, 15, 10, 0, 0, 1);
  const qxDateTime b(2024, 3, 15, 10, 0, 0, 2);
  EXPECT_TRUE(a < b);
  EXPECT_TRUE(a <= b);
  EXPECT_TRUE(b > a);
  EXPECT_TRUE(b >= a);
  EXPECT_TRUE(a != b);
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a <= a);
  EXPECT_TRUE(a >= a);
  // Rebuilt from epoch seconds alone, the copy has microsecond 0 and sorts before a, which has
  // microsecond 1 in the same second.
  EXPECT_TRUE(qxDateTime(a.GetAsTimeValue()) < a);
}

// ---- now ----

TEST_F(DateTimeTest, NowComesFromTheRealTimeClock) {
  ScopedFakeClock clock;
  // 27 October 2024, 02:30 local happens twice; both instants must survive.
  const int64_t first = UtcSeconds(2024, 10, 27, 0, 30, 0);   // 02:30 CEST
  const int64_t second = UtcSeconds(2024, 10, 27, 1, 30, 0);  // 02:30 CET
  for (const int64_t instant : {first, second}) {
    SCOPED_TRACE(instant);
    // The seconds become the epoch value unchanged and 123456789 nanoseconds truncate to 123456
    // microseconds, so each of the two ambiguous 02:30 readings keeps its own instant.
    ScopedFakeClock::realTime = {static_cast<time_t>(instant), 123456789};
    const qxDateTime now;
    EXPECT_EQ(now.GetAsTimeValue(), instant);
    EXPECT_EQ(now.GetMicroseconds(), 123456u);
    EXPECT_EQ(now.GetHour(), 2);
    EXPECT_EQ(now.GetMinute(), 30);
  }
}

TEST_F(DateTimeTest, NowFromTheSystemClock) {
  // Reads the real clock, so the result can only be bracketed between two time() calls.
  const int64_t before = static_cast<int64_t>(::time(nullptr));
  const qxDateTime now;
  const int64_t after = static_cast<int64_t>(::time(nullptr));
  EXPECT_GE(now.GetAsTimeValue(), before);
  EXPECT_LE(now.GetAsTimeValue(), after);
  EXPECT_LT(now.GetMicroseconds(), 1000000u);
}

TEST_F(DateTimeTest, NowThrowsWhenTheClockFails) {
  ScopedFakeClock clock;
  ScopedFakeClock::fail = true;
  // Both the default constructor and GetStartOfDay read the clock, and a clock failure reaches the
  // caller as qxException.
  EXPECT_THROW(qxDateTime(), qxException);
  EXPECT_THROW(qxDateTime::GetStartOfDay(), qxException);
}

TEST_F(DateTimeTest, StartAndEndOfDay) {
  ScopedFakeClock clock;
  // 13:07:09 UTC is 14:07:09 in kCentralEurope in March; that local day starts at 00:00:00.000000
  // and ends at 23:59:59.999999.
  ScopedFakeClock::realTime = {static_cast<time_t>(UtcSeconds(2024, 3, 15, 13, 7, 9)), 5000};
  const qxDateTime start = qxDateTime::GetStartOfDay();
  const qxDateTime end = qxDateTime::GetEndOfDay();
  ExpectFields(start, {2024, 3, 15, 0, 0, 0, 0});
  ExpectFields(end, {2024, 3, 15, 23, 59, 59, 999999});
}

// ---- text ----

TEST_F(DateTimeTest, EveryTextForm) {
  const qxDateTime micro(2024, 3, 5, 14, 7, 9, 123456);
  const qxDateTime tiny(2024, 3, 5, 14, 7, 9, 5);
  const std::string fmt = "%Y%m%d:%H:%M:%S";
  struct Case {
    const char* name;
    std::string actual;
    const char* expected;
  };
  // Calls an append method through a member pointer on text starting with '>', showing the methods
  // add to existing text rather than replace it.
  auto append = [](const qxDateTime& d, void (qxDateTime::*f)(std::string&) const) {
    std::string text = ">";
    (d.*f)(text);
    return text;
  };
  std::string withCharFormat = ">";
  micro.AppendAsString(withCharFormat, "%d/%m/%y");
  std::string withStringFormat = ">";
  micro.AppendAsString(withStringFormat, std::string("%a %A %B"));
  std::string logCharFormat = ">";
  micro.AppendAsLogString(logCharFormat, "%H%M");
  std::string logStringFormat = ">";
  micro.AppendAsLogString(logStringFormat, fmt);
  // The default layout ends in milliseconds; with 5 microseconds the millisecond part is .000 and
  // the microsecond part .000005. In the three-argument form milliseconds win when both flags are
  // set, and for valid values the log forms give the same text as the plain ones.
  const Case cases[] = {
      {"GetAsString", micro.GetAsString(), "05 Mar 2024 14:07:09.123"},
      {"GetAsString tiny", tiny.GetAsString(), "05 Mar 2024 14:07:09.000"},
      {"AppendAsString", append(micro, &qxDateTime::AppendAsString), ">05 Mar 2024 14:07:09.123"},
      {"GetAsString_Seconds", micro.GetAsString_Seconds(), "05 Mar 2024 14:07:09"},
      {"AppendAsString_Seconds", append(micro, &qxDateTime::AppendAsString_Seconds), ">05 Mar 2024 14:07:09"},
      {"GetAsString_Microseconds", micro.GetAsString_Microseconds(), "05 Mar 2024 14:07:09.123456"},
      {"GetAsString_Microseconds tiny", tiny.GetAsString_Microseconds(), "05 Mar 2024 14:07:09.000005"},
      {"AppendAsString_Microseconds", append(tiny, &qxDateTime::AppendAsString_Microseconds),
       ">05 Mar 2024 14:07:09.000005"},
      {"GetAsString format", micro.GetAsString(fmt), "20240305:14:07:09"},
      {"AppendAsString char format", withCharFormat, ">05/03/24"},
      {"AppendAsString string format", withStringFormat, ">Tue Tuesday March"},
      {"format ms+us", micro.GetAsString(fmt, true, true), "20240305:14:07:09.123"},
      {"format ms", tiny.GetAsString(fmt, true, false), "20240305:14:07:09.000"},
      {"format us", micro.GetAsString(fmt, false, true), "20240305:14:07:09.123456"},
      {"format us tiny", tiny.GetAsString(fmt, false, true), "20240305:14:07:09.000005"},
      {"format none", micro.GetAsString(fmt, false, false), "20240305:14:07:09"},
      {"GetAsLogString", micro.GetAsLogString(), "05 Mar 2024 14:07:09.123"},
      {"AppendAsLogString", append(micro, &qxDateTime::AppendAsLogString), ">05 Mar 2024 14:07:09.123"},
      {"GetAsLogString format", micro.GetAsLogString(fmt), "20240305:14:07:09"},
      {"AppendAsLogString char format", logCharFormat, ">1407"},
      {"AppendAsLogString string format", logStringFormat, ">20240305:14:07:09"},
      {"GetAsLogString_Seconds", micro.GetAsLogString_Seconds(), "05 Mar 2024 14:07:09"},
      {"AppendAsLogString_Seconds", append(micro, &qxDateTime::AppendAsLogString_Seconds), ">05 Mar 2024 14:07:09"},
      {"GetAsLogString_Microseconds", tiny.GetAsLogString_Microseconds(), "05 Mar 2024 14:07:09.000005"},
      {"AppendAsLogString_Microseconds", append(micro, &qxDateTime::AppendAsLogString_Microseconds),
       ">05 Mar 2024 14:07:09.123456"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST_F(DateTimeTest, SpecialStatesInText) {
  // UTC is needed so the plain forms of the special states give the fixed 1970 texts below.
  ScopedTimeZone utc(kUtc);
  const qxDateTime null(qxNullInit);
  const qxDateTime noChange(qxNoChangeInit);
  const std::string fmt = "%Y%m%d %H:%M:%S";
  struct Case {
    const char* name;
    std::string actual;
    const char* expected;
  };
  const Case cases[] = {
      {"log", null.GetAsLogString(), "NULL"},
      {"log format", null.GetAsLogString(fmt), "NULL"},
      {"log seconds", null.GetAsLogString_Seconds(), "NULL"},
      {"log micro", null.GetAsLogString_Microseconds(), "NULL"},
      {"no change log", noChange.GetAsLogString(), "NO_CHANGE"},
      {"no change log format", noChange.GetAsLogString(fmt), "NO_CHANGE"},
      {"no change log seconds", noChange.GetAsLogString_Seconds(), "NO_CHANGE"},
      {"no change log micro", noChange.GetAsLogString_Microseconds(), "NO_CHANGE"},
      // The plain forms format epoch seconds 0 and 1 like any other value.
      {"plain", null.GetAsString(), "01 Jan 1970 00:00:00.000"},
      {"plain micro", noChange.GetAsString_Microseconds(), "01 Jan 1970 00:00:01.000000"},
      {"plain format", noChange.GetAsString(fmt), "19700101 00:00:01"},
      // ... but the fraction of the three-argument form only for a valid value.
      {"format fraction", null.GetAsString(fmt, true, true), "19700101 00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST_F(DateTimeTest, OverlongExpansionGivesNoDateText) {
  const qxDateTime value(2024, 3, 5, 14, 7, 9, 123456);
  const std::string huge(1100, 'x');
  // A format whose expansion runs to 1100 characters gives an empty string.
  EXPECT_EQ(value.GetAsString(huge), "");
  std::string text;
  // Formatting into an empty string still gives the full default text with microseconds.
  value.AppendAsLogString_Microseconds(text);
  EXPECT_EQ(text, "05 Mar 2024 14:07:09.123456");
}

}  // namespace
