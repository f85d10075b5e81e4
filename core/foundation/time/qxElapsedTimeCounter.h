// qxElapsedTimeCounter: a stopwatch over the monotonic counter, per object
// and process-wide (ResetGlobalTime / GetGlobalElapsedTimeInSeconds).
#pragma once

#include <atomic>
#include <cstdint>

#include "qxCoreExport.h"

class QX_CORE_API qxElapsedTimeCounter {
 public:
  qxElapsedTimeCounter();
  qxElapsedTimeCounter(const qxElapsedTimeCounter& other);
  qxElapsedTimeCounter& operator=(const qxElapsedTimeCounter& other);
  virtual ~qxElapsedTimeCounter();

  void Reset();
  double GetElapsedTimeInSeconds() const;

  // The process-wide start; until the first reset the global elapsed time is
  // measured from the counter's own origin.
  static void ResetGlobalTime();
  static double GetGlobalElapsedTimeInSeconds();

 protected:
  // Counter frequency and the process-wide start count. Atomic, without a
  // lock, so that threads may reset and read the global start at once.
  static std::atomic<int64_t> _countsPerSecond;
  static std::atomic<int64_t> _globalStartTime;

 private:
  static int64_t _Now();

  int64_t _startCount;
};
