/*
 * Turns a relative wait in seconds into an absolute CLOCK_REALTIME deadline. The split step clamps
 * the time into whole seconds and nanoseconds. The deadline step then adds those to the current
 * time, which is read through qxPosixCalls and cut down to whole milliseconds.
 */
#include "qxTimedWait.h"

#include <cmath>

#include "qxPosixCalls.h"

void qxTimedWaitSplitSeconds(double seconds, uint32_t& wholeSeconds, uint32_t& nanoseconds) {
  if (!(seconds > 0.0)) {
    wholeSeconds = 0;
    nanoseconds = 0;
    return;
  }
  double whole = std::floor(seconds);
  if (whole >= 4294967295.0) {
    wholeSeconds = 4294967295u;
    nanoseconds = 0;
    return;
  }
  wholeSeconds = static_cast<uint32_t>(whole);
  // The fraction becomes nanoseconds: 1.25 s gives 1 whole second and 250000000 ns; the clamp
  // below guards against rounding up to a full second.
  nanoseconds = static_cast<uint32_t>((seconds - whole) * 1e9);
  if (nanoseconds > 999999999u) nanoseconds = 999999999u;
}

struct timespec qxTimedWaitDeadline(uint32_t wholeSeconds, uint32_t nanoseconds) {
  struct timespec now {};
  qxPosixCalls::Current().clock_gettime(CLOCK_REALTIME, &now);
  // The sub-millisecond part of now is dropped before adding: 123456789 ns becomes 123000000.
  const long milliseconds = now.tv_nsec / 1000000L;
  struct timespec deadline {};
  deadline.tv_sec = now.tv_sec + static_cast<time_t>(wholeSeconds);
  deadline.tv_nsec = milliseconds * 1000000L + static_cast<long>(nanoseconds);
  if (deadline.tv_nsec >= 1000000000L) {
    deadline.tv_nsec -= 1000000000L;
    deadline.tv_sec += 1;
  }
  return deadline;
}
