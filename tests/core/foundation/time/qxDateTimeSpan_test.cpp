/*
 * Tests qxDateTimeSpan as a set of separate calendar fields for qxDateTime arithmetic, and as the
 * result of GetDifference. It also tests qxDateTime's GMT conversions. Each span test runs with TZ
 * pinned to central European rules. When a field overflows its range, the date rolls over.
 * GetDifference gives signed per-field differences plus a whole-second total held within int
 * range. The GMT tests set their own zones, and some also use a fake clock or failing calendar
 * calls that are put back when the test leaves their scope.
 */
#include "qxDateTimeSpan.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "qxDateTime.h"
#include "qxDateTimeTestSupport.h"

namespace {

// The member ScopedTimeZone sets TZ when each test's fixture is built and restores the previous
// value when it is destroyed.
class DateTimeSpanTest : public ::testing::Test {
 protected:
  ScopedTimeZone _zone{kCentralEurope};
};

struct Moment {
  int year, month, day, hour, minute, second;
};

// Microseconds are passed separately so cases can check that arithmetic carries them and that
// differences ignore them.
qxDateTime Make(const Moment& m, unsigned int microseconds = 0) {
  return qxDateTime(m.year, m.month, m.day, m.hour, m.minute, m.second, microseconds);
}

// Only the local wall-clock fields are compared; microseconds are checked separately where they
// matter.
void ExpectMoment(const qxDateTime& value, const Moment& m) {
  EXPECT_EQ(value.GetYear(), m.year);
  EXPECT_EQ(value.GetMonth(), m.month);
  EXPECT_EQ(value.GetDay(), m.day);
  EXPECT_EQ(value.GetHour(), m.hour);
  EXPECT_EQ(value.GetMinute(), m.minute);
  EXPECT_EQ(value.GetSecond(), m.second);
}

TEST_F(DateTimeSpanTest, Fields) {
  const qxDateTimeSpan empty;
  // OR-ing the getters gives 0 only if every field and the total are 0.
  EXPECT_EQ(empty.GetYears() | empty.GetMonths() | empty.GetDays() | empty.GetHours() | empty.GetMinutes() |
                empty.GetSeconds() | empty.GetTotalSeconds(),
            0);
  qxDateTimeSpan span(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(span.GetYears(), 1);
  EXPECT_EQ(span.GetMonths(), 2);
  EXPECT_EQ(span.GetDays(), 3);
  EXPECT_EQ(span.GetHours(), 4);
  EXPECT_EQ(span.GetMinutes(), 5);
  EXPECT_EQ(span.GetSeconds(), 6);
  // A span built from fields reports a total of 0; GetDifference fills in the total.
  EXPECT_EQ(span.GetTotalSeconds(), 0);
  span.SetMinutes(90);
  span.SetDays(-30);
  // Setting one field leaves the others alone, and 90 minutes is not carried into an hour.
  EXPECT_EQ(span.GetMinutes(), 90);  // never normalised
  EXPECT_EQ(span.GetDays(), -30);
}

TEST_F(DateTimeSpanTest, ArithmeticOverMonthEndsAndLeapYears) {
  struct Case {
    const char* name;
    Moment start;
    qxDateTimeSpan span;
    bool subtract;
    Moment expected;
  };
  // Overflowing days roll into the next month. For example, 31 Jan 2023 plus one month is 31 Feb,
  // and with 28 days in February that becomes 3 Mar. In 2024 February has 29 days, so the same
  // step gives 2 Mar.
  const Case cases[] = {
      {"31 Jan 2023 + 1 month", {2023, 1, 31, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, false, {2023, 3, 3, 0, 0, 0}},
      {"31 Jan 2024 + 1 month", {2024, 1, 31, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, false, {2024, 3, 2, 0, 0, 0}},
      {"15 Mar - 90 minutes", {2024, 3, 15, 10, 0, 0}, {0, 0, 0, 0, 90, 0}, true, {2024, 3, 15, 8, 30, 0}},
      {"1 Mar 2024 + -1 day", {2024, 3, 1, 0, 0, 0}, {0, 0, -1, 0, 0, 0}, false, {2024, 2, 29, 0, 0, 0}},
      {"1 Mar 2023 - 1 day", {2023, 3, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, true, {2023, 2, 28, 0, 0, 0}},
      {"29 Feb 2024 + 1 year", {2024, 2, 29, 12, 0, 0}, {1, 0, 0, 0, 0, 0}, false, {2025, 3, 1, 12, 0, 0}},
      {"29 Feb 2024 + 4 years", {2024, 2, 29, 12, 0, 0}, {4, 0, 0, 0, 0, 0}, false, {2028, 2, 29, 12, 0, 0}},
      {"new year by one second", {2024, 12, 31, 23, 59, 59}, {0, 0, 0, 0, 0, 1}, false, {2025, 1, 1, 0, 0, 0}},
      {"31 Mar - 1 month", {2024, 3, 31, 6, 0, 0}, {0, 1, 0, 0, 0, 0}, true, {2024, 3, 2, 6, 0, 0}},
      {"all fields", {2024, 1, 31, 10, 20, 30}, {1, 1, 1, 1, 1, 1}, false, {2025, 3, 4, 11, 21, 31}},
      {"14 months", {2024, 11, 30, 0, 0, 0}, {0, 14, 0, 0, 0, 0}, false, {2026, 1, 30, 0, 0, 0}},
      // Adding a day across the change to summer time keeps the wall-clock time.
      {"across DST", {2024, 3, 30, 12, 0, 0}, {0, 0, 1, 0, 0, 0}, false, {2024, 3, 31, 12, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The 77 microseconds must survive every add and subtract unchanged.
    const qxDateTime start = Make(c.start, 77);
    const qxDateTime result = c.subtract ? start - c.span : start + c.span;
    ExpectMoment(result, c.expected);
    EXPECT_EQ(result.GetMicroseconds(), 77u);
    ExpectMoment(start, c.start);  // operator+ and operator- work on a copy
    qxDateTime inPlace = start;
    if (c.subtract) {
      inPlace -= c.span;
    } else {
      inPlace += c.span;
    }
    // The compound operators must give exactly what the binary operators gave.
    EXPECT_EQ(inPlace, result);
  }
}

TEST_F(DateTimeSpanTest, TotalOfASpanPlaysNoPartInArithmetic) {
  const qxDateTime a = Make({2024, 1, 1, 0, 0, 0});
  const qxDateTime b = Make({2024, 1, 2, 0, 0, 0});
  const qxDateTimeSpan difference = a.GetDifference(b);
  // One day apart gives a total of 86400 seconds and a days field of 1.
  ASSERT_EQ(difference.GetTotalSeconds(), 86400);
  qxDateTimeSpan copy;
  copy = difference;
  EXPECT_EQ(copy.GetTotalSeconds(), 86400);
  // Adding the one-day field gives b, while adding 86400 seconds as well would overshoot to 3 Jan.
  EXPECT_EQ(a + copy, b);  // the fields (one day) count, not the total
}

TEST_F(DateTimeSpanTest, Differences) {
  struct Case {
    const char* name;
    Moment from, to;
    int years, months, days, hours, minutes, seconds, total;
  };
  // Each field is the plain difference of that field, so signs can be mixed. From 31 Jan 10:00 to
  // 1 Feb 09:00 this gives months +1, days 1−31=−30 and hours −1, while the total is 23 hours.
  // Across the change to summer time, one day of fields is only 82800 seconds.
  const Case cases[] = {
      {"31 Jan to 1 Feb", {2024, 1, 31, 10, 0, 0}, {2024, 2, 1, 9, 0, 0}, 0, 1, -30, -1, 0, 0, 82800},
      {"1 Feb back to 31 Jan", {2024, 2, 1, 9, 0, 0}, {2024, 1, 31, 10, 0, 0}, 0, -1, 30, 1, 0, 0, -82800},
      {"over a leap day", {2024, 2, 28, 0, 0, 0}, {2024, 3, 1, 0, 0, 0}, 0, 1, -27, 0, 0, 0, 172800},
      {"no leap day", {2023, 2, 28, 0, 0, 0}, {2023, 3, 1, 0, 0, 0}, 0, 1, -27, 0, 0, 0, 86400},
      {"new year", {2023, 12, 31, 23, 59, 59}, {2024, 1, 1, 0, 0, 0}, 1, -11, -30, -23, -59, -59, 1},
      // The day of the change to summer time has 23 hours.
      {"across DST", {2024, 3, 30, 12, 0, 0}, {2024, 3, 31, 12, 0, 0}, 0, 0, 1, 0, 0, 0, 82800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The start carries 999999 microseconds and the end 0, yet the totals below are whole-second
    // differences.
    const qxDateTimeSpan span = Make(c.from, 999999).GetDifference(Make(c.to, 0));
    EXPECT_EQ(span.GetYears(), c.years);
    EXPECT_EQ(span.GetMonths(), c.months);
    EXPECT_EQ(span.GetDays(), c.days);
    EXPECT_EQ(span.GetHours(), c.hours);
    EXPECT_EQ(span.GetMinutes(), c.minutes);
    EXPECT_EQ(span.GetSeconds(), c.seconds);
    EXPECT_EQ(span.GetTotalSeconds(), c.total);  // microseconds play no part
  }
  const qxDateTimeSpan span = Make({2024, 1, 31, 10, 0, 0}).GetDifference(Make({2024, 2, 1, 9, 0, 0}));
  // 82800 seconds is 1380 minutes and 23 hours, but not a whole day, so the total in days is 0.
  EXPECT_EQ(span.GetTotalMinutes(), 1380);
  EXPECT_EQ(span.GetTotalHours(), 23);
  EXPECT_EQ(span.GetTotalDays(), 0);
  const qxDateTimeSpan back = Make({2024, 2, 3, 9, 0, 0}).GetDifference(Make({2024, 1, 31, 10, 0, 0}));
  // From 3 Feb 09:00 back to 31 Jan 10:00 is 3 days less one hour, which is −71 hours. Dividing by
  // 24 gives −2.96, which truncates to −2 days.
  EXPECT_EQ(back.GetTotalHours(), -71);  // truncated toward zero
  EXPECT_EQ(back.GetTotalDays(), -2);
}

// About 199 years in seconds is well past INT_MAX, so the total is held at the int limit. The
// years field is still the plain difference.
TEST_F(DateTimeSpanTest, DifferenceBeyondIntRangeIsHeldAtItsLimits) {
  const qxDateTime early = Make({1901, 1, 1, 0, 0, 0});
  const qxDateTime late = Make({2100, 1, 1, 0, 0, 0});
  EXPECT_EQ(early.GetDifference(late).GetTotalSeconds(), INT_MAX);
  EXPECT_EQ(late.GetDifference(early).GetTotalSeconds(), INT_MIN);
  EXPECT_EQ(early.GetDifference(late).GetYears(), 199);
}

// ---- GMT ----

class GmtTest : public ::testing::Test {};

TEST_F(GmtTest, OffsetFollowsTheZone) {
  struct Case {
    const char* zone;
    int offset;
  };
  // In POSIX TZ strings the sign is inverted, so "EST5" is five hours west (−18000) and "IST-5:30"
  // is five and a half hours east (+19800).
  const Case cases[] = {{kUtc, 0}, {kOneHourEast, 3600}, {"EST5", -18000}, {"IST-5:30", 19800}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    ScopedTimeZone zone(c.zone);
    EXPECT_EQ(qxDateTime::GetTimezoneOffsetFromGMT(), c.offset);
  }
}

// The offset is taken for the clock's current instant: July falls in summer time (two hours east)
// and January does not (one hour east).
TEST_F(GmtTest, OffsetIncludesDaylightSavingInForceNow) {
  ScopedTimeZone zone(kCentralEurope);
  ScopedFakeClock clock;
  ScopedFakeClock::realTime = {static_cast<time_t>(UtcSeconds(2024, 7, 1, 12, 0, 0)), 0};
  EXPECT_EQ(qxDateTime::GetTimezoneOffsetFromGMT(), 7200);
  ScopedFakeClock::realTime = {static_cast<time_t>(UtcSeconds(2024, 1, 1, 12, 0, 0)), 0};
  EXPECT_EQ(qxDateTime::GetTimezoneOffsetFromGMT(), 3600);
}

TEST_F(GmtTest, ConversionsOneHourEast) {
  ScopedTimeZone zone(kOneHourEast);
  // The object starts empty through qxNullInit and gets its value only from SetFromGMT.
  qxDateTime value(qxNullInit);
  value.SetFromGMT(2024, 1, 15, 10, 0, 0, 250);
  EXPECT_EQ(value.GetHour(), 11);
  EXPECT_EQ(value.GetDay(), 15);
  EXPECT_EQ(value.GetMicroseconds(), 250u);
  EXPECT_EQ(value.GetAsTimeValue(), UtcSeconds(2024, 1, 15, 10, 0, 0));

  const qxDateTime gmt = value.GetAsGMT();
  EXPECT_EQ(gmt.GetHour(), 10);
  EXPECT_EQ(gmt.GetAsTimeValue(), value.GetAsTimeValue());
  EXPECT_EQ(gmt.GetMicroseconds(), 250u);
  // GMT and local forms compare equal because they hold the same epoch seconds; only the field
  // views differ.
  EXPECT_EQ(gmt, value);  // the same instant
  EXPECT_EQ(gmt.GetAsString_Seconds(), "15 Jan 2024 10:00:00");
  EXPECT_EQ(value.GetAsString_Seconds(), "15 Jan 2024 11:00:00");
}

// For each zone and moment, local fields go to GMT and back through SetFromGMT and must give the
// starting instant and fields. The 1969 moment lies before the epoch.
TEST_F(GmtTest, RoundTripsThroughGmtFields) {
  const char* const zones[] = {kUtc, kOneHourEast, "EST5", "IST-5:30"};
  const Moment moments[] = {{2024, 1, 15, 10, 0, 0},
                            {2024, 2, 29, 23, 30, 5},
                            {2023, 12, 31, 23, 59, 59},
                            {2024, 1, 1, 0, 0, 0},
                            {1969, 12, 31, 20, 0, 0}};
  for (const char* zoneName : zones) {
    ScopedTimeZone zone(zoneName);
    for (const Moment& m : moments) {
      SCOPED_TRACE(std::string(zoneName) + " " + std::to_string(m.year) + "-" + std::to_string(m.month) + "-" +
                   std::to_string(m.day) + " " + std::to_string(m.hour));
      const qxDateTime local = Make(m, 42);
      const qxDateTime gmt = local.GetAsGMT();
      qxDateTime back(qxNullInit);
      back.SetFromGMT(gmt.GetYear(), gmt.GetMonth(), gmt.GetDay(), gmt.GetHour(), gmt.GetMinute(), gmt.GetSecond(),
                      gmt.GetMicroseconds());
      EXPECT_EQ(back, local);
      ExpectMoment(back, m);
    }
  }
}

TEST_F(GmtTest, CurrentTimeAsGmt) {
  ScopedTimeZone zone(kOneHourEast);
  ScopedFakeClock clock;
  const int64_t instant = UtcSeconds(2024, 3, 15, 23, 30, 0);
  // 7000 nanoseconds is read back as 7 microseconds.
  ScopedFakeClock::realTime = {static_cast<time_t>(instant), 7000};
  const qxDateTime gmt = qxDateTime::GetCurrentTimeAsGMT();
  EXPECT_EQ(gmt.GetAsTimeValue(), instant);
  EXPECT_EQ(gmt.GetMicroseconds(), 7u);
  ExpectMoment(gmt, {2024, 3, 15, 23, 30, 0});
  // A default-constructed qxDateTime reads the same clock in local time: 23:30 GMT is already
  // 00:30 on the next day one hour east.
  ExpectMoment(qxDateTime(), {2024, 3, 16, 0, 30, 0});
}

// An instant the run-time cannot break down (or whose year has no number in
// an int) has no GMT form: the answer is NULL, the source stays as it is, and
// an equal copy answers the same. Convertible instants convert in every zone.
TEST_F(GmtTest, InstantsWithoutGmtFieldsGiveNull) {
  struct Case {
    const char* name;
    int64_t epochSeconds;
    bool converts;
    int isoDate;
    int hour;
  } cases[] = {
      {"2^62", int64_t{1} << 62, false, 0, 0},
      {"-2^62", -(int64_t{1} << 62), false, 0, 0},
      {"INT64_MAX", INT64_MAX, false, 0, 0},
      {"a year past INT_MAX", int64_t{67767976234396800}, false, 0, 0},
      {"2024-01-15 10:00:00 UTC", int64_t{1705312800}, true, 20240115, 10},
  };
  const char* const zones[] = {kUtc, kOneHourEast, "EST5", "IST-5:30"};
  for (const char* zoneName : zones) {
    ScopedTimeZone zone(zoneName);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(zoneName) + " " + c.name);
      // The epoch seconds are kept as given even when they cannot be broken into fields, as
      // checked just below.
      const qxDateTime source(c.epochSeconds);
      const qxDateTime gmt = source.GetAsGMT();
      // A second object built from the same seconds must convert to the same result.
      const qxDateTime fromCopy = qxDateTime(c.epochSeconds).GetAsGMT();
      EXPECT_EQ(source.GetAsTimeValue(), c.epochSeconds);
      EXPECT_EQ(gmt, fromCopy);
      if (c.converts) {
        EXPECT_EQ(gmt.GetAsTimeValue(), c.epochSeconds);
        EXPECT_EQ(gmt.GetAsISODate(), c.isoDate);
        EXPECT_EQ(gmt.GetHour(), c.hour);
      } else {
        // A failed conversion yields a null value with zero microseconds.
        EXPECT_TRUE(gmt.IsNull());
        EXPECT_EQ(gmt.GetMicroseconds(), 0u);
      }
    }
  }
}

TEST_F(GmtTest, CurrentTimeWithoutGmtFieldsIsNull) {
  ScopedTimeZone zone(kOneHourEast);
  ScopedFakeClock clock;
  ScopedFakeClock::realTime = {static_cast<time_t>(UtcSeconds(2024, 3, 15, 23, 30, 0)), 7000};
  {
    // The failing GMT call lasts only for this block; the check after it shows the normal
    // conversion is back.
    ScopedFailingGmTime failing;
    const qxDateTime gmt = qxDateTime::GetCurrentTimeAsGMT();
    EXPECT_TRUE(gmt.IsNull());
    EXPECT_EQ(gmt.GetMicroseconds(), 0u);
  }
  ExpectMoment(qxDateTime::GetCurrentTimeAsGMT(), {2024, 3, 15, 23, 30, 0});
}

TEST_F(GmtTest, OffsetFailureReleasesItsLock) {
  ScopedTimeZone zone(kOneHourEast);
  {
    ScopedFailingCalendar failing;
    // The calendar's conversion to epoch seconds fails here, and the offset query reports this by
    // throwing qxException.
    EXPECT_THROW(qxDateTime::GetTimezoneOffsetFromGMT(), qxException);
  }
  // This call in the same zone must then succeed normally, so the failed call must have left no
  // state such as a held lock behind.
  EXPECT_EQ(qxDateTime::GetTimezoneOffsetFromGMT(), 3600);
}

}  // namespace
