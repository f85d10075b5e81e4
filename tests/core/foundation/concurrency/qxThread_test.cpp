// qxThread start and join with their error mapping, Sleep, the thread index
// and the thread-specific buffer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

#include "qxMutex.h"
#include "qxPosixSeam.h"
#include "qxPosixThread.h"
#include "qxThread.h"
#include "qxThreadIndex.h"
#include "qxThreadSpecificMemoryBuffer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Run counts its calls. With joinItself set, it calls Wait on its own thread and keeps the result,
// which the test reads after the real join.
class CountingThread : public qxThread {
 public:
  qxErrorEnum Run() override {
    ++runs;
    if (joinItself) selfJoin = Wait();
    return qxErrorEnum();
  }
  std::atomic<int> runs{0};
  bool joinItself = false;
  qxErrorEnum selfJoin;
};

// The running state is cleared only by a successful Wait. After Run has ended, Create is still
// refused until the join; after the join the same object can start again, which brings runs to 2.
TEST(qxThreadTest, CreateAndWaitFollowTheRunningState) {
  CountingThread thread;
  EXPECT_EQ(thread.Wait(), QX_ERR_THR_NOT_RUNNING);
  ASSERT_TRUE(thread.Create().IsOK());
  // Run ends by itself, yet the thread counts as running until joined.
  auto start = Clock::now();
  while (thread.runs == 0 && Clock::now() - start < std::chrono::seconds(5)) qxThread::Sleep(1000);
  EXPECT_EQ(thread.Create(), QX_ERR_THR_ALREADY_STARTED);
  EXPECT_TRUE(thread.Wait().IsOK());
  EXPECT_EQ(thread.Wait(), QX_ERR_THR_NOT_RUNNING);
  ASSERT_TRUE(thread.Create().IsOK());
  EXPECT_TRUE(thread.Wait().IsOK());
  EXPECT_EQ(thread.runs, 2);
}

// Wait from inside Run tries to join the calling thread itself, and the test expects that reported
// as QX_ERR_THR_DEADLOCK. The outer Wait still joins normally.
TEST(qxThreadTest, WaitFromInsideRunIsDeadlock) {
  CountingThread thread;
  thread.joinItself = true;
  ASSERT_TRUE(thread.Create().IsOK());
  ASSERT_TRUE(thread.Wait().IsOK());
  EXPECT_EQ(thread.selfJoin, QX_ERR_THR_DEADLOCK);
}

// Each case stores a system error code in FakeResult before calling Create: EAGAIN maps to
// resource, EPERM to permission and EINVAL to mismatch.
TEST(qxThreadTest, SystemFailuresAreMapped) {
  CountingThread thread;
  {
    ScopedPosixCalls sys;
    sys->thread_create = &FakeError<pthread_t*, const pthread_attr_t*, void* (*)(void*), void*>;
    const struct {
      int systemResult;
      qxEnumValue expected;
    } createCases[] = {{EAGAIN, QX_ERR_THR_RESOURCE}, {EPERM, QX_ERR_THR_PERMISSION}, {EINVAL, QX_ERR_THR_MISMATCH}};
    for (const auto& c : createCases) {
      SCOPED_TRACE(c.systemResult);
      FakeResult = c.systemResult;
      EXPECT_EQ(thread.Create().GetValue(), static_cast<uint32_t>(c.expected));
      EXPECT_EQ(thread.Wait(), QX_ERR_THR_NOT_RUNNING);  // a failed Create leaves it idle
    }
  }
  ASSERT_TRUE(thread.Create().IsOK());
  // The table is swapped only after the thread made its last call through it.
  auto start = Clock::now();
  while (thread.runs == 0 && Clock::now() - start < std::chrono::seconds(5)) std::this_thread::yield();
  {
    ScopedPosixCalls sys;
    sys->thread_join = &FakeError<pthread_t, void**>;
    // Join errors map as follows: EDEADLK to deadlock, and both EINVAL and ESRCH to mismatch. The
    // thread stays marked running after each failure.
    const struct {
      int systemResult;
      qxEnumValue expected;
    } joinCases[] = {{EDEADLK, QX_ERR_THR_DEADLOCK}, {EINVAL, QX_ERR_THR_MISMATCH}, {ESRCH, QX_ERR_THR_MISMATCH}};
    for (const auto& c : joinCases) {
      SCOPED_TRACE(c.systemResult);
      FakeResult = c.systemResult;
      EXPECT_EQ(thread.Wait().GetValue(), static_cast<uint32_t>(c.expected));
      EXPECT_EQ(thread.Create(), QX_ERR_THR_ALREADY_STARTED);  // a failed Wait leaves it running
    }
  }
  // The real call table is back once the scope ends, so this Wait actually joins the still-running
  // thread.
  EXPECT_TRUE(thread.Wait().IsOK());
}

// Records every requested sleep instead of sleeping.
std::vector<long> RequestedSleeps;
// Records seconds × 1000 plus nanoseconds ÷ 1,000,000, so any sub-millisecond part of the request
// is dropped here.
int RecordSleep(const struct timespec* duration, struct timespec*) {
  RequestedSleeps.push_back(duration->tv_sec * 1000 + duration->tv_nsec / 1000000);
  return 0;
}

TEST(qxThreadTest, SleepTakesWholeMilliseconds) {
  ScopedPosixCalls sys;
  sys->nanosleep = &RecordSleep;
  RequestedSleeps.clear();
  qxThread::Sleep(999);
  qxThread::Sleep(2500);
  qxThread::Sleep(1234567);
  // The arguments 999, 2500 and 1234567 record 0, 2 and 1234 ms, which is each argument divided by
  // 1000 and truncated. For example, 2500 gives 2.5 and records 2.
  EXPECT_EQ(RequestedSleeps, (std::vector<long>{0, 2, 1234}));
}

TEST(qxThreadTest, ThreadIdIsTheSystemIdInDecimal) {
  const std::string mine = qxThread::GetThreadIDAsString();
  EXPECT_EQ(mine, std::to_string(qxPosixCurrentThreadId()));
  // The ID must be digits only: no sign, no hex and no padding.
  EXPECT_EQ(mine.find_first_not_of("0123456789"), std::string::npos);
  std::string other;
  std::thread t([&] { other = qxThread::GetThreadIDAsString(); });
  t.join();
  EXPECT_NE(mine, other);
}

TEST(qxThreadIndexTest, IndexesAreSequentialStableAndNeverReused) {
  const uint32_t first = qxThreadIndex::GetIndexOfCurrentThread();
  EXPECT_EQ(qxThreadIndex::GetIndexOfCurrentThread(), first);

  uint32_t next = 0;
  std::thread t([&] { next = qxThreadIndex::GetIndexOfCurrentThread(); });
  t.join();
  // The index is first + 1 only if no other thread took an index between the two calls.
  EXPECT_EQ(next, first + 1);

  // Concurrent first calls: distinct numbers, the next ones in a row.
  constexpr int kThreads = 8;
  // Eight threads race for their first index. The set must hold eight distinct values forming
  // exactly next + 1 to next + 8; with next at 5, that is 6 to 13.
  std::vector<uint32_t> indexes(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&indexes, i] {
      indexes[i] = qxThreadIndex::GetIndexOfCurrentThread();
      EXPECT_EQ(qxThreadIndex::GetIndexOfCurrentThread(), indexes[i]);
    });
  }
  for (auto& thread : threads) thread.join();
  std::set<uint32_t> distinct(indexes.begin(), indexes.end());
  EXPECT_EQ(distinct.size(), static_cast<size_t>(kThreads));
  EXPECT_EQ(*distinct.begin(), next + 1);
  EXPECT_EQ(*distinct.rbegin(), next + kThreads);
  // The main thread keeps its index after all the other threads have ended.
  EXPECT_EQ(qxThreadIndex::GetIndexOfCurrentThread(), first);
}

// Growth adds the initial 1024 step each time: 1024, then 2048, then 3072. GrowBufferToSize sets
// an exact size even when smaller, here 100, and still counts as a growth. Writing byte 2047 uses
// the last byte of the grown memory.
TEST(qxThreadSpecificMemoryBufferTest, GrowsByStepOrToSizeAndLogs) {
  testing::internal::CaptureStdout();
  {
    qxThreadSpecificMemoryBuffer buffer(1024);
    EXPECT_EQ(buffer.GetSize(), 1024u);
    EXPECT_NE(buffer.GetBuffer(), nullptr);
    buffer.GrowBuffer();
    EXPECT_EQ(buffer.GetSize(), 2048u);
    static_cast<char*>(buffer.GetBuffer())[2047] = 'x';
    buffer.GrowBuffer();
    EXPECT_EQ(buffer.GetSize(), 3072u);
    EXPECT_EQ(buffer.GetGrowCount(), 2u);
    buffer.GrowBufferToSize(100);
    EXPECT_EQ(buffer.GetSize(), 100u);
    EXPECT_EQ(buffer.GetGrowCount(), 3u);
  }
  const std::string output = testing::internal::GetCapturedStdout();
  const std::string expected[] = {
      "] Allocated thread-specific memory buffer. Thread index: " +
          std::to_string(qxThreadIndex::GetIndexOfCurrentThread()) + ", Size: 1024, Address: ",
      "] Growing thread-specific memory buffer. Size: 1024 -> 2048 [qxThreadSpecificMemoryBuffer:",
      "Size: 2048 -> 3072", "Size: 3072 -> 100"};
  // The captured output must begin with the info prefix.
  EXPECT_EQ(output.rfind("[INF][", 0), 0u) << output;
  for (const std::string& text : expected) EXPECT_NE(output.find(text), std::string::npos) << text << "\n" << output;
}

}  // namespace
