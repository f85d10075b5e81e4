// Test support for the date and time types: a fixed time zone for the life
// of a fixture, and a stand-in clock whose readings the test chooses.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "qxCalendar.h"
#include "qxClock.h"

// Sets TZ (POSIX form, no zone files needed) and restores the previous value.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* previous = std::getenv("TZ")) _previous = previous;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~ScopedTimeZone() {
    if (_previous) {
      ::setenv("TZ", _previous->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> _previous;
};

// Replaces the system clock: the real-time clock reads `realTime`, the
// monotonic counter `monotonic`; `fail` makes every read refuse.
class ScopedFakeClock {
 public:
  ScopedFakeClock() { qxClock::SetClockFunction(&Read); }
  ~ScopedFakeClock() {
    qxClock::SetClockFunction(nullptr);
    realTime = timespec{};
    monotonic = timespec{};
    fail = false;
  }
  ScopedFakeClock(const ScopedFakeClock&) = delete;
  ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;

  static inline timespec realTime{};
  static inline timespec monotonic{};
  static inline bool fail = false;

 private:
  static int Read(clockid_t clock, timespec* now) {
    if (fail) return -1;
    *now = clock == CLOCK_MONOTONIC ? monotonic : realTime;
    return 0;
  }
};

// Makes the calendar conversion to epoch seconds (and, when asked, the
// conversion to local time) fail; restores the run-time's calls.
class ScopedFailingCalendar {
 public:
  explicit ScopedFailingCalendar(bool failLocalTime = false) {
    _calls = {failLocalTime ? &FailLocalTime : &::localtime_r, &::gmtime_r, &FailMakeTime};
    qxCalendar::SetCalls(&_calls);
  }
  ~ScopedFailingCalendar() { qxCalendar::SetCalls(nullptr); }
  ScopedFailingCalendar(const ScopedFailingCalendar&) = delete;
  ScopedFailingCalendar& operator=(const ScopedFailingCalendar&) = delete;

 private:
  static tm* FailLocalTime(const time_t*, tm*) { return nullptr; }
  static time_t FailMakeTime(tm*) { return static_cast<time_t>(-1); }
  qxCalendar::Calls _calls{};
};

// Makes the conversion to GMT fail; the other conversions are the run-time's.
class ScopedFailingGmTime {
 public:
  ScopedFailingGmTime() { qxCalendar::SetCalls(&_calls); }
  ~ScopedFailingGmTime() { qxCalendar::SetCalls(nullptr); }
  ScopedFailingGmTime(const ScopedFailingGmTime&) = delete;
  ScopedFailingGmTime& operator=(const ScopedFailingGmTime&) = delete;

 private:
  static tm* FailGmTime(const time_t*, tm*) { return nullptr; }
  qxCalendar::Calls _calls{&::localtime_r, &FailGmTime, &::mktime};
};

// Epoch seconds of a UTC wall-clock time, independent of TZ.
inline int64_t UtcSeconds(int year, int month, int day, int hour, int minute, int second) {
  tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  return static_cast<int64_t>(::timegm(&fields));
}

// Zones used by the tests: no daylight saving, and central Europe's rules.
inline constexpr const char* kUtc = "UTC0";
inline constexpr const char* kOneHourEast = "XXX-1";
inline constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
