/*
 * Measures elapsed seconds as the difference of two monotonic counts divided by the counter
 * frequency, per object from its own start count and process-wide from a shared atomic start
 * count.
 */
#include "qxElapsedTimeCounter.h"

#include "qxClock.h"

// Constant-initialised: ready before any other static of the library runs.
std::atomic<int64_t> qxElapsedTimeCounter::_countsPerSecond{qxClock::GetMonotonicFrequency()};
std::atomic<int64_t> qxElapsedTimeCounter::_globalStartTime{0};

int64_t qxElapsedTimeCounter::_Now() {
  int64_t count = 0;
  (void)qxClock::GetMonotonicCount(count);  // a refused read counts as 0
  return count;
}

qxElapsedTimeCounter::qxElapsedTimeCounter() : _startCount(_Now()) {}

// The copy keeps the same start count, so it measures from the same moment as the original.
qxElapsedTimeCounter::qxElapsedTimeCounter(const qxElapsedTimeCounter& other) : _startCount(other._startCount) {}

qxElapsedTimeCounter& qxElapsedTimeCounter::operator=(const qxElapsedTimeCounter& other) {
  _startCount = other._startCount;
  return *this;
}

qxElapsedTimeCounter::~qxElapsedTimeCounter() = default;

void qxElapsedTimeCounter::Reset() { _startCount = _Now(); }

// With 10,000,000 counts per second, a difference of 25,000,000 counts gives 2.5 seconds.
double qxElapsedTimeCounter::GetElapsedTimeInSeconds() const {
  return static_cast<double>(_Now() - _startCount) /
         static_cast<double>(_countsPerSecond.load(std::memory_order_relaxed));
}

// Relaxed loads and stores keep each value whole without ordering any other memory.
void qxElapsedTimeCounter::ResetGlobalTime() { _globalStartTime.store(_Now(), std::memory_order_relaxed); }

double qxElapsedTimeCounter::GetGlobalElapsedTimeInSeconds() {
  return static_cast<double>(_Now() - _globalStartTime.load(std::memory_order_relaxed)) /
         static_cast<double>(_countsPerSecond.load(std::memory_order_relaxed));
}
