// Calendar conversions of the C run-time: epoch seconds to broken-down local
// or GMT time, broken-down local time back to epoch seconds, and strftime in
// the C locale, so month and day names are English whatever the process
// locale. Each conversion goes through one replaceable table of calls so
// tests can make it fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>

#include "qxCoreExport.h"

class QX_CORE_API qxCalendar {
 public:
  struct Calls {
    tm* (*localTime)(const time_t*, tm*);
    tm* (*gmTime)(const time_t*, tm*);
    time_t (*makeTime)(tm*);
  };

  // Epoch seconds to local broken-down time (reentrant). Returns false when
  // the conversion fails; the record then holds zeros.
  static bool LocalTime(int64_t epochSeconds, tm& local);

  // Epoch seconds to GMT broken-down time (reentrant). Returns false when the
  // conversion fails; the record then holds zeros.
  static bool GmTime(int64_t epochSeconds, tm& gmt);

  // Broken-down local time to epoch seconds; out-of-range fields carry over
  // and the weekday and day of the year are filled in. Returns false when the
  // time cannot be represented; epochSeconds is then -1. One second before
  // the epoch is a valid answer, told apart from failure.
  static bool MakeTime(tm& local, int64_t& epochSeconds);

  // strftime in the C locale. Returns the length written (without the zero
  // byte), or 0 when the expansion does not fit or is empty.
  static size_t Format(char* buffer, size_t size, const char* format, const tm& fields);

  // Replaces the conversion calls (tests); nullptr restores the run-time's.
  static void SetCalls(const Calls* calls);
};
