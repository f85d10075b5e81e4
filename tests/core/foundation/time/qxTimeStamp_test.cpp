/*
 * Tests qxTimeStamp, which holds epoch seconds with nanoseconds and prints them in the local zone,
 * and qxElapsedTimeCounter, which measures intervals on the monotonic clock. The fixture sets a
 * zone one hour east of UTC, so _seconds reads 14:07:09 local. Time-stamp tests cover the fixed
 * 24-character text and its buffer rules, the fall-back when local conversion fails, the accessors
 * and the real-time clock; counter tests drive a fake monotonic clock through elapsed time, copies
 * and resets.
 */
#include "qxTimeStamp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "qxDateTimeTestSupport.h"
#include "qxElapsedTimeCounter.h"

namespace {

class TimeStampTest : public ::testing::Test {
 protected:
  ScopedTimeZone _zone{kOneHourEast};
  // 15 March 2024 14:07:09 local.
  const int64_t _seconds = UtcSeconds(2024, 3, 15, 13, 7, 9);
};

TEST_F(TimeStampTest, Texts) {
  const qxTimeStamp stamp(_seconds, 123456789u);
  char buffer[32];
  std::memset(buffer, '#', sizeof buffer);
  // The text is 24 characters plus a NUL and the returned 25 counts the NUL; buffer[25] keeps its
  // '#', so nothing is written past it. Nanoseconds 123456789 split into .123 milliseconds and
  // .456 microseconds, and the last three digits are dropped.
  EXPECT_EQ(stamp.GetAsStringFast(buffer, sizeof buffer), 25u);
  EXPECT_STREQ(buffer, "15Mar24 14:07:09.123.456");
  EXPECT_EQ(buffer[25], '#');
  EXPECT_EQ(stamp.GetAsString(), "15Mar24 14:07:09.123");

  const qxTimeStamp early(UtcSeconds(2009, 1, 4, 23, 0, 0), 5000u);
  // A buffer of exactly 25 is enough; 23:00 UTC on 4 January is already 00:00 on the 5th one hour
  // east, and 5000 ns give .000.005.
  EXPECT_EQ(early.GetAsStringFast(buffer, 25), 25u);
  EXPECT_STREQ(buffer, "05Jan09 00:00:00.000.005");
  EXPECT_EQ(early.GetAsString(), "05Jan09 00:00:00.000");
}

TEST_F(TimeStampTest, FastTextHonoursTheBufferSize) {
  const qxTimeStamp stamp(_seconds, 0u);
  char buffer[32];
  std::memset(buffer, '#', sizeof buffer);
  // A size below 25, a size of 0 or a null buffer returns 0 and writes nothing, which the '#'
  // check below confirms.
  EXPECT_EQ(stamp.GetAsStringFast(buffer, 24), 0u);
  EXPECT_EQ(stamp.GetAsStringFast(buffer, 0), 0u);
  EXPECT_EQ(stamp.GetAsStringFast(nullptr, 25), 0u);
  for (const char c : buffer) EXPECT_EQ(c, '#');
}

TEST_F(TimeStampTest, FailedLocalTime) {
  const qxTimeStamp stamp(_seconds, 123456789u);
  ScopedFailingCalendar failing(true);
  char buffer[32];
  std::memset(buffer, '#', sizeof buffer);
  // With local conversion failing, the fast form writes nothing and returns 0, while GetAsString
  // still gives the millisecond fraction.
  EXPECT_EQ(stamp.GetAsStringFast(buffer, sizeof buffer), 0u);
  EXPECT_EQ(buffer[0], '#');
  EXPECT_EQ(stamp.GetAsString(), ".123");
}

TEST_F(TimeStampTest, FixedWidthMonthsAndYears) {
  const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char buffer[25];
  for (int month = 0; month < 12; ++month) {
    SCOPED_TRACE(month);
    std::tm local{};
    local.tm_mday = 7;
    local.tm_mon = month;
    local.tm_year = 99;
    // _FormatLocalTime reads tm fields directly: tm_year 99 prints as "99" and tm_mon indexes the
    // month names from 0.
    ASSERT_EQ(qxTimeStamp::_FormatLocalTime(buffer, local, 0), 25u);
    EXPECT_EQ(std::string(buffer), std::string("07") + months[month] + "99 00:00:00.000.000");
  }
  std::tm local{};
  local.tm_mday = 31;
  local.tm_mon = 12;
  local.tm_year = 200;  // 2100
  local.tm_hour = 23;
  local.tm_min = 59;
  local.tm_sec = 60;
  // Out-of-range fields keep the width: tm_year 200 prints "00", month index 12 prints "NIL" and
  // second 60 prints as is.
  ASSERT_EQ(qxTimeStamp::_FormatLocalTime(buffer, local, 999999999u), 25u);
  EXPECT_STREQ(buffer, "31NIL00 23:59:60.999.999");
}

TEST_F(TimeStampTest, Values) {
  const qxTimeStamp stamp(_seconds, 123456789u);
  EXPECT_EQ(stamp.GetAsTimeValue(), _seconds);
  EXPECT_EQ(stamp.GetNanoseconds(), 123456789u);
  EXPECT_EQ(stamp.GetMicroseconds(), 123456u);
  EXPECT_EQ(stamp.GetMilliseconds(), 123u);
  EXPECT_DOUBLE_EQ(stamp.GetTotalSecondsAsDouble(), static_cast<double>(_seconds) + 0.123456789);
  // GetAsDateTime keeps whole seconds only, so its microseconds are 0.
  const qxDateTime dateTime = stamp.GetAsDateTime();
  EXPECT_EQ(dateTime.GetAsTimeValue(), _seconds);
  EXPECT_EQ(dateTime.GetMicroseconds(), 0u);
  EXPECT_EQ(dateTime.GetHour(), 14);

  qxTimeStamp copy(0, 0u);
  copy = stamp;
  EXPECT_EQ(copy.GetAsTimeValue(), _seconds);
  EXPECT_EQ(copy.GetNanoseconds(), 123456789u);
}

TEST_F(TimeStampTest, NowComesFromTheRealTimeClock) {
  ScopedFakeClock clock;
  ScopedFakeClock::realTime = {static_cast<time_t>(_seconds), 123456789};
  const qxTimeStamp now;
  EXPECT_EQ(now.GetAsTimeValue(), _seconds);
  EXPECT_EQ(now.GetNanoseconds(), 123456000u);  // microsecond resolution
  ScopedFakeClock::fail = true;
  EXPECT_THROW(qxTimeStamp(), qxException);
}

TEST_F(TimeStampTest, NowFromTheSystemClock) {
  const int64_t before = static_cast<int64_t>(::time(nullptr));
  const qxTimeStamp now;
  EXPECT_GE(now.GetAsTimeValue(), before);
  EXPECT_LE(now.GetAsTimeValue(), static_cast<int64_t>(::time(nullptr)));
  EXPECT_LT(now.GetNanoseconds(), 1000000000u);
}

// ---- elapsed time ----

TEST(ElapsedTimeCounterTest, MeasuresTheMonotonicCounter) {
  ScopedFakeClock clock;
  ScopedFakeClock::monotonic = {100, 0};
  qxElapsedTimeCounter counter;
  // From the start at 100.0 to the read at 102.5 is 2.5 seconds; copies keep the same start, and
  // Reset at 102.5 makes a later read at 103.0 give 0.5.
  ScopedFakeClock::monotonic = {102, 500000000};
  EXPECT_DOUBLE_EQ(counter.GetElapsedTimeInSeconds(), 2.5);
  const qxElapsedTimeCounter copy(counter);
  qxElapsedTimeCounter assigned;
  assigned = counter;
  EXPECT_DOUBLE_EQ(copy.GetElapsedTimeInSeconds(), 2.5);
  EXPECT_DOUBLE_EQ(assigned.GetElapsedTimeInSeconds(), 2.5);
  counter.Reset();
  EXPECT_DOUBLE_EQ(counter.GetElapsedTimeInSeconds(), 0.0);
  ScopedFakeClock::monotonic = {103, 0};
  EXPECT_DOUBLE_EQ(counter.GetElapsedTimeInSeconds(), 0.5);
}

TEST(ElapsedTimeCounterTest, GlobalTime) {
  ScopedFakeClock clock;
  ScopedFakeClock::monotonic = {50, 0};
  // The global start is set by ResetGlobalTime, apart from any counter object: reset at 50.0 and
  // read at 51.25 gives 1.25.
  qxElapsedTimeCounter::ResetGlobalTime();
  ScopedFakeClock::monotonic = {51, 250000000};
  EXPECT_DOUBLE_EQ(qxElapsedTimeCounter::GetGlobalElapsedTimeInSeconds(), 1.25);
}

TEST(ElapsedTimeCounterTest, RealCounterMovesForward) {
  // Uses the real monotonic clock, so only non-negative, non-decreasing readings can be checked.
  const qxElapsedTimeCounter counter;
  const double first = counter.GetElapsedTimeInSeconds();
  const double second = counter.GetElapsedTimeInSeconds();
  EXPECT_GE(first, 0.0);
  EXPECT_GE(second, first);
}

}  // namespace
