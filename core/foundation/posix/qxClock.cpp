/*
 * Reads the system clocks through one function pointer held in an atomic; it starts as
 * clock_gettime and tests can swap it. Each read loads the pointer once, and leaves its outputs
 * untouched when the call fails.
 */
#include "qxClock.h"

#include <atomic>

namespace {

std::atomic<qxClock::ClockFunction>& ClockCall() {
  static std::atomic<qxClock::ClockFunction> call{&::clock_gettime};
  return call;
}

}  // namespace

bool qxClock::GetRealTime(int64_t& epochSeconds, uint32_t& nanoseconds) {
  timespec now{};
  if (ClockCall().load(std::memory_order_relaxed)(CLOCK_REALTIME, &now) != 0) return false;
  epochSeconds = static_cast<int64_t>(now.tv_sec);
  nanoseconds = static_cast<uint32_t>(now.tv_nsec);
  return true;
}

bool qxClock::GetMonotonicCount(int64_t& count) {
  timespec now{};
  if (ClockCall().load(std::memory_order_relaxed)(CLOCK_MONOTONIC, &now) != 0) return false;
  // Seconds are scaled to nanoseconds and the remainder is added: tv_sec 2 and tv_nsec 500 give
  // 2000000500.
  count = static_cast<int64_t>(now.tv_sec) * GetMonotonicFrequency() + static_cast<int64_t>(now.tv_nsec);
  return true;
}

void qxClock::SetClockFunction(ClockFunction function) {
  ClockCall().store(function != nullptr ? function : &::clock_gettime, std::memory_order_relaxed);
}
