// The system clocks: the real-time (wall) clock as epoch seconds and
// nanoseconds, and a monotonic counter in nanoseconds for elapsed times.
// Every clock read goes through one replaceable function so tests can make
// it fail.
#pragma once

#include <cstdint>
#include <ctime>

#include "qxCoreExport.h"

class QX_CORE_API qxClock {
 public:
  // The call every clock read goes through; clock_gettime unless replaced.
  using ClockFunction = int (*)(clockid_t, timespec*);

  // Reads the real-time clock. Returns false (outputs untouched) when the
  // system refuses.
  static bool GetRealTime(int64_t& epochSeconds, uint32_t& nanoseconds);

  // Reads the monotonic counter in counts of GetMonotonicFrequency per
  // second. Returns false (output untouched) when the system refuses.
  static bool GetMonotonicCount(int64_t& count);

  // Counts per second of GetMonotonicCount: nanoseconds.
  static constexpr int64_t GetMonotonicFrequency() { return 1000000000; }

  // Replaces the clock call (tests); nullptr restores clock_gettime.
  static void SetClockFunction(ClockFunction function);
};
