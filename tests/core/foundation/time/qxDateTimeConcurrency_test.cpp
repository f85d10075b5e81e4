// The GMT conversions, the clock and the process-wide elapsed-time start are
// used from many threads at once (every log entry takes a time stamp).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "qxDateTime.h"
#include "qxElapsedTimeCounter.h"
#include "qxTimeStamp.h"

namespace {

TEST(DateTimeConcurrencyTest, ConversionsAgreeAcrossThreads) {
  const qxDateTime reference(2024, 6, 1, 12, 0, 0, 0);
  const int expectedOffset = qxDateTime::GetTimezoneOffsetFromGMT();
  const int expectedGmtHour = reference.GetAsGMT().GetHour();
  std::atomic<int> mismatches{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        const qxDateTime local(reference);  // a copy per thread: const reads rebuild no shared cache
        if (local.GetAsGMT().GetHour() != expectedGmtHour) ++mismatches;
        if (qxDateTime::GetTimezoneOffsetFromGMT() != expectedOffset) ++mismatches;
        if (qxDateTime::GetCurrentTimeAsGMT().GetAsTimeValue() <= 1) ++mismatches;
        char buffer[25];
        if (qxTimeStamp().GetAsStringFast(buffer, sizeof buffer) != 25) ++mismatches;
        qxElapsedTimeCounter::ResetGlobalTime();
        if (qxElapsedTimeCounter::GetGlobalElapsedTimeInSeconds() < -1.0) ++mismatches;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
