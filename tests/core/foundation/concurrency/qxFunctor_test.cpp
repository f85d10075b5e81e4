// Functor queues with one worker, a pool and manual dispatch: order, every
// functor run and deleted exactly once, stopping, and destruction with work
// still queued or running.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "qxFunctorQueue.h"
#include "qxFunctorThread.h"
#include "qxMutex.h"

namespace {

using Clock = std::chrono::steady_clock;

// What happened to the functors of one test: runs per id, deletions, order.
struct Journal {
  // The loops store 0 into every counter. The vectors keep the size set here, since std::atomic
  // cannot be moved and resize would not compile.
  explicit Journal(size_t count) : runs(count), deleted(count) {
    for (auto& r : runs) r = 0;
    for (auto& d : deleted) d = 0;
  }
  std::vector<std::atomic<int>> runs;
  std::vector<std::atomic<int>> deleted;
  qxMutex orderMutex;
  // Appended under orderMutex because pool workers may run functors at the same time; runs,
  // deleted and totalRuns are atomics instead.
  std::vector<size_t> order;
  std::atomic<int> totalRuns{0};

  // Polls every millisecond until totalRuns reaches expected. It returns false after the timeout
  // (10 s by default), so a stuck queue fails the test instead of hanging it.
  bool WaitForRuns(int expected, double seconds = 10.0) {
    auto start = Clock::now();
    while (totalRuns < expected) {
      if (std::chrono::duration<double>(Clock::now() - start).count() > seconds) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
};

class RecordingFunctor : public qxFunctor {
 public:
  RecordingFunctor(Journal& journal, size_t id, int sleepMs = 0) : _journal(journal), _id(id), _sleepMs(sleepMs) {}
  // Counts the deletion, so tests can check that each functor is deleted exactly once, whether it
  // ran or not.
  ~RecordingFunctor() override { ++_journal.deleted[_id]; }

 protected:
  // The optional sleep keeps a worker busy, which lets tests destroy or stop the queue while work
  // is pending. The order entry is written before totalRuns grows, so once WaitForRuns sees N
  // runs, order already holds N entries.
  void _Execute() override {
    if (_sleepMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(_sleepMs));
    {
      qxMutexGuard guard(_journal.orderMutex);
      _journal.order.push_back(_id);
    }
    ++_journal.runs[_id];
    ++_journal.totalRuns;
  }

 private:
  Journal& _journal;
  size_t _id;
  int _sleepMs;
};

// Holds its worker until released.
class GateFunctor : public qxFunctor {
 public:
  GateFunctor(std::atomic<bool>& started, std::atomic<bool>& release) : _started(started), _release(release) {}

 protected:
  // Sets started, then polls until release is set, giving up after 10 seconds so a failing test
  // cannot hold the worker forever.
  void _Execute() override {
    _started = true;
    auto start = Clock::now();
    while (!_release && Clock::now() - start < std::chrono::seconds(10)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  std::atomic<bool>& _started;
  std::atomic<bool>& _release;
};

// Returns the flag's final value, so false means it never became true within 10 seconds.
bool WaitFor(const std::atomic<bool>& flag) {
  auto start = Clock::now();
  while (!flag && Clock::now() - start < std::chrono::seconds(10)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return flag;
}

// A single qxFunctorThread pops in FIFO order, so order must read 0 through 49. Stop is checked
// inside the block, and the queue is destroyed before the counts are read.
TEST(qxFunctorQueueTest, OneWorkerRunsInPushOrderAndDeletesEach) {
  constexpr size_t kCount = 50;
  Journal journal(kCount);
  {
    qxFunctorQueue queue;
    queue.Create(new qxFunctorThread());
    for (size_t i = 0; i < kCount; ++i) EXPECT_TRUE(queue.Push(new RecordingFunctor(journal, i)).IsOK());
    ASSERT_TRUE(journal.WaitForRuns(kCount));
    EXPECT_TRUE(queue.Stop().IsOK());
  }
  // Read after the queue's scope has ended, so any deletions done by its destructor are counted
  // too.
  std::vector<size_t> expected(kCount);
  for (size_t i = 0; i < kCount; ++i) expected[i] = i;
  EXPECT_EQ(journal.order, expected);
  for (size_t i = 0; i < kCount; ++i) {
    EXPECT_EQ(journal.runs[i], 1) << i;
    EXPECT_EQ(journal.deleted[i], 1) << i;
  }
}

// Functors pushed before Create wait in the queue, and Size counts only the ones not yet popped.
TEST(qxFunctorQueueTest, SizeCountsQueuedFunctors) {
  Journal journal(3);
  std::atomic<bool> started{false};
  std::atomic<bool> release{false};
  qxFunctorQueue queue;
  EXPECT_EQ(queue.Size(), 0u);
  EXPECT_TRUE(queue.Push(new GateFunctor(started, release)).IsOK());
  EXPECT_TRUE(queue.Push(new RecordingFunctor(journal, 0)).IsOK());
  EXPECT_TRUE(queue.Push(new RecordingFunctor(journal, 1)).IsOK());
  EXPECT_EQ(queue.Size(), 3u);
  // The worker is attached only now, so the test first sees all three functors queued.
  queue.Create(new qxFunctorThread());
  ASSERT_TRUE(WaitFor(started));
  EXPECT_EQ(queue.Size(), 2u);  // the worker popped the gate
  release = true;
  ASSERT_TRUE(journal.WaitForRuns(2));
  EXPECT_EQ(queue.Size(), 0u);
  (void)queue.Stop();
}

// Four producer threads push while four pool workers pop. The ids p*500+i are all distinct, so
// every id must be run once and deleted once.
TEST(qxFunctorQueueTest, ManyProducersAndWorkersRunEveryFunctorExactlyOnce) {
  constexpr size_t kProducers = 4;
  constexpr size_t kPerProducer = 500;
  constexpr size_t kTotal = kProducers * kPerProducer;
  Journal journal(kTotal);
  {
    qxFunctorQueue queue;
    queue.Create(new qxFunctorThreadPool(4));
    std::vector<std::thread> producers;
    for (size_t p = 0; p < kProducers; ++p) {
      producers.emplace_back([&queue, &journal, p] {
        for (size_t i = 0; i < kPerProducer; ++i) (void)queue.Push(new RecordingFunctor(journal, p * kPerProducer + i));
      });
    }
    // All producers are joined before waiting, so all 2000 functors have been pushed by then.
    for (auto& producer : producers) producer.join();
    ASSERT_TRUE(journal.WaitForRuns(kTotal));
    EXPECT_TRUE(queue.Stop().IsOK());
    EXPECT_EQ(queue.Size(), 0u);
  }
  for (size_t i = 0; i < kTotal; ++i) {
    ASSERT_EQ(journal.runs[i], 1) << i;
    ASSERT_EQ(journal.deleted[i], 1) << i;
  }
}

TEST(qxFunctorQueueTest, StopOnIdlePoolEndsEveryWorker) {
  qxFunctorQueue queue;
  queue.Create(new qxFunctorThreadPool(4));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let the workers block
  auto start = Clock::now();
  EXPECT_TRUE(queue.Stop().IsOK());
  // Stop has to wake workers blocked on an empty queue; the five seconds is only a bound against
  // hanging.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
}

// Runs once with a single qxFunctorThread and once with a pool of one. The gate keeps the only
// worker busy, so the two recording functors stay queued.
TEST(qxFunctorQueueTest, StopWaitsForTheRunningFunctorAndKeepsTheRestQueued) {
  for (unsigned workers : {0u, 1u}) {  // 0: a single qxFunctorThread, 1: a pool of one
    SCOPED_TRACE(workers);
    Journal journal(2);
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    {
      qxFunctorQueue queue;
      queue.Create(workers == 0 ? static_cast<qxFunctorProcessor*>(new qxFunctorThread())
                                : new qxFunctorThreadPool(workers));
      (void)queue.Push(new GateFunctor(started, release));
      (void)queue.Push(new RecordingFunctor(journal, 0));
      (void)queue.Push(new RecordingFunctor(journal, 1));
      ASSERT_TRUE(WaitFor(started));
      // The release has to come from another thread, because this one is blocked inside Stop.
      std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release = true;
      });
      EXPECT_TRUE(queue.Stop().IsOK());
      EXPECT_TRUE(release);  // Stop returned only after the functor ended
      releaser.join();
      // The two recording functors were never popped: Stop ends the worker without running the
      // rest of the queue.
      EXPECT_EQ(queue.Size(), 2u);
      EXPECT_EQ(journal.totalRuns, 0);
    }
    // Destroying the queue deletes what was still queued, unrun.
    EXPECT_EQ(journal.totalRuns, 0);
    EXPECT_EQ(journal.deleted[0], 1);
    EXPECT_EQ(journal.deleted[1], 1);
  }
}

// Each functor sleeps 5 ms and the queue is dropped after 12 ms, so only some can have run. All 40
// must still be deleted exactly once, and none may run twice.
TEST(qxFunctorQueueTest, DestructionWithWorkPendingStopsWorkersAndDeletesTheRest) {
  constexpr size_t kCount = 40;
  for (unsigned workers : {0u, 3u}) {
    SCOPED_TRACE(workers);
    Journal journal(kCount);
    auto start = Clock::now();
    {
      qxFunctorQueue queue;
      queue.Create(workers == 0 ? static_cast<qxFunctorProcessor*>(new qxFunctorThread())
                                : new qxFunctorThreadPool(workers));
      for (size_t i = 0; i < kCount; ++i) (void)queue.Push(new RecordingFunctor(journal, i, 5));
      std::this_thread::sleep_for(std::chrono::milliseconds(12));
      // No Stop: the destructor stops the workers itself.
    }
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    // Fewer than 40 runs shows the destructor did not work through the whole queue before
    // returning.
    EXPECT_LT(journal.totalRuns, static_cast<int>(kCount));
    for (size_t i = 0; i < kCount; ++i) {
      EXPECT_LE(journal.runs[i], 1) << i;
      EXPECT_EQ(journal.deleted[i], 1) << i;
    }
  }
}

TEST(qxFunctorQueueTest, IdleQueueWithoutStopIsDestroyedWithoutHanging) {
  for (unsigned workers : {0u, 2u}) {
    SCOPED_TRACE(workers);
    auto start = Clock::now();
    {
      qxFunctorQueue queue;
      queue.Create(workers == 0 ? static_cast<qxFunctorProcessor*>(new qxFunctorThread())
                                : new qxFunctorThreadPool(workers));
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  }
}

// A processor that only counts what is done to it.
class ProbeProcessor : public qxFunctorProcessor {
 public:
  // Counts starts and its own destruction, so the test can tell whether Create started a processor
  // or deleted it; _Start and _Stop succeed without doing any work.
  explicit ProbeProcessor(std::atomic<int>& destroyed) : _destroyed(destroyed) {}
  ~ProbeProcessor() override { ++_destroyed; }
  int starts = 0;

 protected:
  qxErrorEnum _Stop() override { return qxErrorEnum(); }
  qxErrorEnum _Start() override {
    ++starts;
    return qxErrorEnum();
  }
  // Ignores the queue it is given, so this processor never pops anything.
  void _SetFunctorQueueBase(qxFunctorQueueBase*) override {}

 private:
  std::atomic<int>& _destroyed;
};

// A second Create with a different processor is refused and that processor is deleted. Passing the
// same processor again neither restarts it nor deletes it.
TEST(qxFunctorQueueTest, SecondCreateIsRefused) {
  std::atomic<int> destroyed{0};
  Journal journal(1);
  {
    qxFunctorQueue queue;
    queue.Create(new qxFunctorThreadPool(2));
    auto* second = new ProbeProcessor(destroyed);
    queue.Create(second);  // refused: deleted unstarted
    EXPECT_EQ(destroyed, 1);
    (void)queue.Push(new RecordingFunctor(journal, 0));
    ASSERT_TRUE(journal.WaitForRuns(1));
  }
  EXPECT_EQ(journal.deleted[0], 1);

  qxFunctorQueue queue;
  auto* probe = new ProbeProcessor(destroyed);
  queue.Create(probe);
  queue.Create(probe);  // the same processor again is left alone
  // starts is still 1 and destroyed still holds only the count from the first part.
  EXPECT_EQ(probe->starts, 1);
  EXPECT_EQ(destroyed, 1);
}

// A pool of zero workers runs nothing: the functor stays queued, and Stop still reports success.
TEST(qxFunctorQueueTest, PoolWithoutWorkersDoesNothing) {
  Journal journal(1);
  qxFunctorQueue queue;
  queue.Create(new qxFunctorThreadPool(0));
  (void)queue.Push(new RecordingFunctor(journal, 0));
  EXPECT_TRUE(queue.Stop().IsOK());
  EXPECT_EQ(queue.Size(), 1u);
  EXPECT_EQ(journal.totalRuns, 0);
}

TEST(qxFunctorThreadTest, RunWithoutQueueIsUnsupported) {
  qxFunctorThread worker;
  // A worker that was never given a queue has nothing to pop, and Run reports
  // QX_ERR_THR_UNSUPPORTED.
  EXPECT_EQ(worker.Run(), QX_ERR_THR_UNSUPPORTED);
}

TEST(qxFunctorThreadTest, PoolThatWasNeverAttachedStopsAtOnce) {
  auto start = Clock::now();
  { qxFunctorThreadPool pool(3); }
  // Destroying a pool that was never attached to a queue must not wait for any work.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
}

// Pushes one more functor into its own queue when it runs.
class PushingFunctor : public qxFunctor {
 public:
  // Pushes into the same queue while Dispatch is running it, which checks that DispatchAll picks
  // up work added during dispatch.
  PushingFunctor(qxManuallyDispatchedFunctorQueue& queue, Journal& journal) : _queue(queue), _journal(journal) {}

 protected:
  void _Execute() override { (void)_queue.Push(new RecordingFunctor(_journal, 3)); }

 private:
  qxManuallyDispatchedFunctorQueue& _queue;
  Journal& _journal;
};

// On an empty queue, Dispatch and Pop both answer QX_ERR_NOT_FOUND and Pop writes nullptr. popped
// is seeded with a non-null address so that write can be seen.
TEST(qxManuallyDispatchedFunctorQueueTest, DispatchRunsOnTheCallingThread) {
  Journal journal(4);
  qxManuallyDispatchedFunctorQueue queue;
  EXPECT_EQ(queue.Dispatch(), QX_ERR_NOT_FOUND);
  qxFunctor* popped = reinterpret_cast<qxFunctor*>(&queue);
  EXPECT_EQ(queue.Pop(&popped), QX_ERR_NOT_FOUND);
  EXPECT_EQ(popped, nullptr);

  (void)queue.Push(new RecordingFunctor(journal, 0));
  (void)queue.Push(new PushingFunctor(queue, journal));
  (void)queue.Push(new RecordingFunctor(journal, 1));
  (void)queue.Push(new RecordingFunctor(journal, 2));
  EXPECT_EQ(queue.Size(), 4u);
  EXPECT_TRUE(queue.Dispatch().IsOK());
  EXPECT_EQ(journal.order, (std::vector<size_t>{0}));
  // DispatchAll keeps running functors until the queue is empty, then reports QX_ERR_NOT_FOUND
  // rather than OK.
  EXPECT_EQ(queue.DispatchAll(), QX_ERR_NOT_FOUND);
  EXPECT_EQ(journal.order, (std::vector<size_t>{0, 1, 2, 3}));  // also the one pushed meanwhile
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(journal.deleted[i], 1) << i;

  (void)queue.Push(new RecordingFunctor(journal, 0));
  ASSERT_TRUE(queue.Pop(&popped).IsOK());
  EXPECT_EQ(queue.Size(), 0u);
  delete popped;  // popped functors belong to the caller
  // deleted[0] is 2 because the first functor with id 0 was deleted by Dispatch and this one by
  // the caller.
  EXPECT_EQ(journal.deleted[0], 2);
}

// Functors still queued when the queue is destroyed are deleted without being run.
TEST(qxManuallyDispatchedFunctorQueueTest, DestructionDeletesQueuedFunctorsUnrun) {
  Journal journal(2);
  {
    qxManuallyDispatchedFunctorQueue queue;
    (void)queue.Push(new RecordingFunctor(journal, 0));
    (void)queue.Push(new RecordingFunctor(journal, 1));
  }
  EXPECT_EQ(journal.totalRuns, 0);
  EXPECT_EQ(journal.deleted[0], 1);
  EXPECT_EQ(journal.deleted[1], 1);
}

}  // namespace
