// Locks, conditions, barrier and unnamed semaphore: the error mapping of each
// operation (through failing system calls), timed waits and the deadline rule,
// and the real behaviour of the primitives.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "qxBarrier.h"
#include "qxCondition.h"
#include "qxConditionRaw.h"
#include "qxMutex.h"
#include "qxPosixSeam.h"
#include "qxReaderWriterLock.h"
#include "qxSemaphore.h"
#include "qxSpinLock.h"
#include "qxTimedWait.h"

namespace {

using Clock = std::chrono::steady_clock;

// Uses steady_clock, so changes to the wall clock cannot distort the timing checks.
double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// One row: the number the faked system call answers, and the error value the wrapper must return
// for it. A successful call is expected as UNDEFINED_VALUE.
struct Mapping {
  int systemResult;
  qxEnumValue expected;
};

// Runs the operation once per row with the system call answering the row's number.
template <typename Operation>
void CheckMapping(const std::vector<Mapping>& rows, Operation operation) {
  // Both FakeResult and FakeErrno get the row's number, so one table works whether a fake returns
  // the error directly or reports it through errno. Both values stay set after the loop.
  for (const Mapping& row : rows) {
    SCOPED_TRACE(testing::Message() << "system result " << row.systemResult);
    FakeResult = row.systemResult;
    FakeErrno = row.systemResult;
    qxErrorEnum result = operation();
    EXPECT_EQ(result.GetValue(), static_cast<uint32_t>(row.expected));
  }
}

// Only the numbers an operation recognises get their own error, and the rest fall to
// QX_ERR_UNSPECIFIED. EBUSY is QX_ERR_THR_LOCKED for TryLock but unspecified for Lock and Unlock,
// while EOWNERDEAD is recognised by both locking calls.
TEST(qxMutexTest, ErrorMappingPerOperation) {
  qxMutex mutex;
  // Assignments through sys replace entries of the current system-call table. The real calls are
  // back once the scope ends, as the later tests that run real primitives after such blocks show.
  ScopedPosixCalls sys;
  sys->mutex_lock = &FakeError<pthread_mutex_t*>;
  sys->mutex_trylock = &FakeError<pthread_mutex_t*>;
  sys->mutex_unlock = &FakeError<pthread_mutex_t*>;
  sys->mutex_consistent = &FakeError<pthread_mutex_t*>;
  CheckMapping({{0, UNDEFINED_VALUE}, {EOWNERDEAD, QX_ERR_THR_OWNER_DEAD}, {EBUSY, QX_ERR_UNSPECIFIED},
                {EINVAL, QX_ERR_UNSPECIFIED}},
               [&] { return mutex.Lock(); });
  CheckMapping({{0, UNDEFINED_VALUE}, {EBUSY, QX_ERR_THR_LOCKED}, {EOWNERDEAD, QX_ERR_THR_OWNER_DEAD},
                {EDEADLK, QX_ERR_UNSPECIFIED}},
               [&] { return mutex.TryLock(); });
  // EPERM, returned when unlocking a mutex this thread does not hold, maps to QX_ERR_THR_MISMATCH.
  CheckMapping({{0, UNDEFINED_VALUE}, {EPERM, QX_ERR_THR_MISMATCH}, {EBUSY, QX_ERR_UNSPECIFIED}},
               [&] { return mutex.Unlock(); });
  CheckMapping({{0, UNDEFINED_VALUE}, {EINVAL, QX_ERR_UNSPECIFIED}}, [&] { return mutex.Consistent(); });
}

TEST(qxMutexTest, TryLockOnHeldMutexIsLocked) {
  qxMutex mutex;
  ASSERT_TRUE(mutex.Lock().IsOK());
  qxErrorEnum result;
  // Tried from a second thread, so the result reflects that this thread holds the mutex.
  std::thread other([&] { result = mutex.TryLock(); });
  other.join();
  EXPECT_EQ(result, QX_ERR_THR_LOCKED);
  EXPECT_TRUE(mutex.Unlock().IsOK());
}

// qxMutex(true) is recursive: after two locks and one unlock, another thread still finds it held,
// and only the second unlock frees it.
TEST(qxMutexTest, RecursiveMutexNeedsAsManyUnlocks) {
  qxMutex mutex(true);
  ASSERT_TRUE(mutex.Lock().IsOK());
  ASSERT_TRUE(mutex.Lock().IsOK());
  ASSERT_TRUE(mutex.Unlock().IsOK());
  qxErrorEnum stillHeld;
  std::thread other([&] { stillHeld = mutex.TryLock(); });
  other.join();
  EXPECT_EQ(stillHeld, QX_ERR_THR_LOCKED);
  ASSERT_TRUE(mutex.Unlock().IsOK());
  EXPECT_TRUE(mutex.TryLock().IsOK());
  EXPECT_TRUE(mutex.Unlock().IsOK());
}

TEST(qxMutexTest, ConditionalGuardWithFalseNeitherLocksNorUnlocks) {
  qxMutex mutex;
  {
    qxConditionalMutexGuard guard(mutex, false);
    ASSERT_TRUE(mutex.TryLock().IsOK());  // free inside the guard
  }
  // Still held by us after the guard ended: the guard did not unlock.
  qxErrorEnum result;
  std::thread other([&] { result = mutex.TryLock(); });
  other.join();
  EXPECT_EQ(result, QX_ERR_THR_LOCKED);
  EXPECT_TRUE(mutex.Unlock().IsOK());
  {
    // With true, the guard locks at construction and unlocks at the end of the scope, so another
    // thread finds the mutex held inside and this thread can take it afterwards.
    qxConditionalMutexGuard guard(mutex, true);
    std::thread held([&] { result = mutex.TryLock(); });
    held.join();
    EXPECT_EQ(result, QX_ERR_THR_LOCKED);
  }
  EXPECT_TRUE(mutex.TryLock().IsOK());
  EXPECT_TRUE(mutex.Unlock().IsOK());
}

// Each case makes one attribute or init step fail with EINVAL (22). It checks that
// InitialiseAsShared returns QX_ERR_UNSPECIFIED and prints that step's text with the number.
TEST(qxMutexTest, SharedInitialisationFailuresAreLogged) {
  struct Case {
    bool robust;
    void (*breakIt)(qxPosixCalls&);
    const char* expectedText;
  };
  const Case cases[] = {
      {false, [](qxPosixCalls& c) { c.mutexattr_setpshared = &FakeError<pthread_mutexattr_t*, int>; },
       "Mutex could not be created in shared memory. Result : 22"},
      {true, [](qxPosixCalls& c) { c.mutexattr_setrobust = &FakeError<pthread_mutexattr_t*, int>; },
       "Set Robust attribute. result: 22"},
      {false, [](qxPosixCalls& c) { c.mutex_init = &FakeError<pthread_mutex_t*, const pthread_mutexattr_t*>; },
       "Mutex could not be created in shared memory. Result : 22"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedText);
    qxMutex mutex;
    std::string output;
    {
      ScopedPosixCalls sys;
      FakeResult = EINVAL;
      c.breakIt(qxPosixCalls::Current());
      testing::internal::CaptureStdout();
      // The message is captured from stdout, so it has to be written to standard output for the
      // find below to succeed.
      EXPECT_EQ(mutex.InitialiseAsShared(c.robust), QX_ERR_UNSPECIFIED);
      output = testing::internal::GetCapturedStdout();
      // Leave a usable mutex for the destructor.
      qxPosixCalls::Defaults().mutex_init(reinterpret_cast<pthread_mutex_t*>(&mutex), nullptr);
    }
    EXPECT_NE(output.find(c.expectedText), std::string::npos) << output;
  }
}

// The mutex lives in an anonymous shared mapping, so the forked child locks the very same object.
// Placement new builds it there, and the explicit destructor call plus munmap undo that.
TEST(qxMutexTest, RobustSharedMutexIsHandedOnWhenItsHolderDies) {
  void* memory = mmap(nullptr, sizeof(qxMutex), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  auto* mutex = new (memory) qxMutex();
  testing::internal::CaptureStdout();
  ASSERT_TRUE(mutex->InitialiseAsShared(true).IsOK());
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Set Robust attribute. result: 0"), std::string::npos);

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    (void)mutex->Lock();
    _exit(0);  // dies holding the lock
  }
  int status = 0;
  // waitpid makes sure the child has exited before the parent tries the lock.
  ASSERT_EQ(waitpid(child, &status, 0), child);

  // The lock is granted but reported as QX_ERR_THR_OWNER_DEAD. Consistent makes the mutex usable
  // again, after which unlock and lock behave normally.
  EXPECT_EQ(mutex->Lock(), QX_ERR_THR_OWNER_DEAD);
  EXPECT_TRUE(mutex->Consistent().IsOK());
  EXPECT_TRUE(mutex->Unlock().IsOK());
  EXPECT_TRUE(mutex->Lock().IsOK());
  EXPECT_TRUE(mutex->Unlock().IsOK());
  mutex->~qxMutex();
  munmap(memory, sizeof(qxMutex));
}

// EDEADLK is QX_ERR_THR_LOCKED for both blocking locks, while EAGAIN, the POSIX limit on read
// locks, has its own value only for ReadLock. Both unlocks map EPERM to QX_ERR_THR_PERMISSION.
TEST(qxReaderWriterLockTest, ErrorMappingPerOperation) {
  qxReaderWriterLock lock;
  ScopedPosixCalls sys;
  sys->rwlock_rdlock = &FakeError<pthread_rwlock_t*>;
  sys->rwlock_wrlock = &FakeError<pthread_rwlock_t*>;
  sys->rwlock_tryrdlock = &FakeError<pthread_rwlock_t*>;
  sys->rwlock_trywrlock = &FakeError<pthread_rwlock_t*>;
  sys->rwlock_unlock = &FakeError<pthread_rwlock_t*>;
  CheckMapping({{0, UNDEFINED_VALUE}, {EDEADLK, QX_ERR_THR_LOCKED}, {EAGAIN, QX_ERR_THR_RESOURCE},
                {EINVAL, QX_ERR_UNSPECIFIED}},
               [&] { return lock.ReadLock(); });
  CheckMapping({{0, UNDEFINED_VALUE}, {EDEADLK, QX_ERR_THR_LOCKED}, {EAGAIN, QX_ERR_UNSPECIFIED}},
               [&] { return lock.WriteLock(); });
  // The try-locks have no row for 0. A number can mean different things per operation: EDEADLK is
  // QX_ERR_THR_LOCKED for WriteLock but unspecified for TryWriteLock.
  CheckMapping({{EBUSY, QX_ERR_THR_LOCKED}, {EAGAIN, QX_ERR_UNSPECIFIED}}, [&] { return lock.TryReadLock(); });
  CheckMapping({{EBUSY, QX_ERR_THR_LOCKED}, {EDEADLK, QX_ERR_UNSPECIFIED}}, [&] { return lock.TryWriteLock(); });
  CheckMapping({{0, UNDEFINED_VALUE}, {EPERM, QX_ERR_THR_PERMISSION}, {EINVAL, QX_ERR_UNSPECIFIED}},
               [&] { return lock.ReadUnlock(); });
  CheckMapping({{EPERM, QX_ERR_THR_PERMISSION}, {EINVAL, QX_ERR_UNSPECIFIED}}, [&] { return lock.WriteUnlock(); });
}

// With a write guard held, another thread's try-locks of both kinds fail. With a read guard,
// another read succeeds and is released at once, while a write still fails.
TEST(qxReaderWriterLockTest, WriteHeldLockRefusesReadersAndWriters) {
  qxReaderWriterLock lock;
  qxErrorEnum read;
  qxErrorEnum write;
  {
    qxReaderWriterLockGuard_Write guard(lock);
    std::thread other([&] {
      read = lock.TryReadLock();
      write = lock.TryWriteLock();
    });
    other.join();
  }
  EXPECT_EQ(read, QX_ERR_THR_LOCKED);
  EXPECT_EQ(write, QX_ERR_THR_LOCKED);
  {
    qxReaderWriterLockGuard_Read guard(lock);
    std::thread other([&] {
      read = lock.TryReadLock();
      if (read.IsOK()) (void)lock.ReadUnlock();
      write = lock.TryWriteLock();
    });
    other.join();
  }
  EXPECT_TRUE(read.IsOK());
  EXPECT_EQ(write, QX_ERR_THR_LOCKED);
}

TEST(qxSpinLockTest, ErrorMappingPerOperation) {
  qxSpinLock lock;
  ScopedPosixCalls sys;
  sys->spin_lock = &FakeError<pthread_spinlock_t*>;
  sys->spin_trylock = &FakeError<pthread_spinlock_t*>;
  sys->spin_unlock = &FakeError<pthread_spinlock_t*>;
  CheckMapping({{0, UNDEFINED_VALUE}, {EDEADLK, QX_ERR_UNSPECIFIED}}, [&] { return lock.Lock(); });
  // TryLock tells EDEADLK (QX_ERR_THR_DEADLOCK) apart from EBUSY (QX_ERR_THR_LOCKED), while Lock
  // maps EDEADLK to unspecified.
  CheckMapping({{0, UNDEFINED_VALUE}, {EDEADLK, QX_ERR_THR_DEADLOCK}, {EBUSY, QX_ERR_THR_LOCKED},
                {EINVAL, QX_ERR_UNSPECIFIED}},
               [&] { return lock.TryLock(); });
  // Unlock gives its own error only for EPERM; every other number here, EINVAL and EBUSY included,
  // is expected as success.
  CheckMapping({{EPERM, QX_ERR_THR_MISMATCH}, {EINVAL, UNDEFINED_VALUE}, {EBUSY, UNDEFINED_VALUE}},
               [&] { return lock.Unlock(); });
}

TEST(qxSpinLockTest, TryLockOnHeldSpinLockIsLocked) {
  qxSpinLock lock;
  qxErrorEnum result;
  {
    qxSpinLockGuard guard(lock);
    std::thread other([&] { result = lock.TryLock(); });
    other.join();
  }
  EXPECT_EQ(result, QX_ERR_THR_LOCKED);
  EXPECT_TRUE(lock.TryLock().IsOK());
  EXPECT_TRUE(lock.Unlock().IsOK());
}

// ENOMEM from spin_init makes InitialiseAsShared return QX_ERR_INTERNAL and write an INF-level
// line to stdout.
TEST(qxSpinLockTest, SharedInitialisationFailureIsInternalAndLogged) {
  qxSpinLock lock;
  std::string output;
  {
    ScopedPosixCalls sys;
    FakeResult = ENOMEM;
    sys->spin_init = &FakeError<pthread_spinlock_t*, int>;
    testing::internal::CaptureStdout();
    EXPECT_EQ(lock.InitialiseAsShared(), QX_ERR_INTERNAL);
    output = testing::internal::GetCapturedStdout();
  }
  // The failed initialisation left no usable spin lock: it reports that
  // instead of spinning.
  EXPECT_EQ(lock.Lock(), QX_ERR_UNSPECIFIED);
  EXPECT_EQ(lock.TryLock(), QX_ERR_UNSPECIFIED);
  // A full console line: level, time, text, source position.
  EXPECT_EQ(output.rfind("[INF][", 0), 0u) << output;
  EXPECT_NE(output.find("] Semaphore error [qxSpinLock:"), std::string::npos) << output;
  // With the real spin_init back after sys left scope, the same call succeeds and the lock becomes
  // usable.
  EXPECT_TRUE(lock.InitialiseAsShared().IsOK());
}

// A spin lock whose construction failed must not be spun on: a lock, a guard
// or a try-lock report the failure and return at once.
TEST(qxSpinLockTest, FailedConstructionReportsInsteadOfSpinning) {
  ScopedPosixCalls sys;
  FakeResult = ENOMEM;
  sys->spin_init = &FakeError<pthread_spinlock_t*, int>;
  // An uninitialised system object that reads as held.
  sys->spin_lock = [](pthread_spinlock_t*) -> int {
    // Reaching this function fails the test, so Lock and TryLock below must answer without calling
    // spin_lock or spin_trylock on the unbuilt lock.
    ADD_FAILURE() << "spin_lock called on a spin lock that was never built";
    return EINVAL;
  };
  sys->spin_trylock = [](pthread_spinlock_t*) -> int {
    ADD_FAILURE() << "spin_trylock called on a spin lock that was never built";
    return EBUSY;
  };
  qxSpinLock lock;
  EXPECT_EQ(lock.Lock(), QX_ERR_UNSPECIFIED);
  EXPECT_EQ(lock.TryLock(), QX_ERR_UNSPECIFIED);
  // Unlocking a lock that was never built gives QX_ERR_THR_MISMATCH, and the guard's scope must
  // end without spinning.
  EXPECT_EQ(lock.Unlock(), QX_ERR_THR_MISMATCH);
  { qxSpinLockGuard guard(lock); }
  // A later successful shared initialisation makes it usable.
  sys->spin_init = qxPosixCalls::Defaults().spin_init;
  sys->spin_lock = qxPosixCalls::Defaults().spin_lock;
  sys->spin_trylock = qxPosixCalls::Defaults().spin_trylock;
  ASSERT_TRUE(lock.InitialiseAsShared().IsOK());
  EXPECT_TRUE(lock.Lock().IsOK());
  // TryLock on the held lock, even from the thread holding it, gives QX_ERR_THR_LOCKED.
  EXPECT_EQ(lock.TryLock(), QX_ERR_THR_LOCKED);
  EXPECT_TRUE(lock.Unlock().IsOK());
}

// The semaphore fakes report through errno. GetValue answers 0 here because sem_getvalue also
// fails.
TEST(qxSemaphoreTest, ErrorMappingPerOperation) {
  qxSemaphore semaphore(0);
  ScopedPosixCalls sys;
  sys->sem_wait = &FakeErrnoFailure<sem_t*>;
  sys->sem_trywait = &FakeErrnoFailure<sem_t*>;
  sys->sem_timedwait = &FakeErrnoFailure<sem_t*, const struct timespec*>;
  sys->sem_post = &FakeErrnoFailure<sem_t*>;
  sys->sem_getvalue = &FakeErrnoFailure<sem_t*, int*>;
  CheckMapping({{ENOSYS, QX_ERR_THR_UNSUPPORTED}, {EDEADLK, QX_ERR_THR_DEADLOCK}, {EINTR, QX_ERR_THR_INTERRUPTED},
                {EINVAL, QX_ERR_UNSPECIFIED}},
               [&] { return semaphore.Wait(); });
  CheckMapping({{EAGAIN, QX_ERR_THR_LOCKED}, {ENOSYS, QX_ERR_THR_UNSUPPORTED}, {EDEADLK, QX_ERR_THR_DEADLOCK},
                {EINTR, QX_ERR_THR_INTERRUPTED}},
               [&] { return semaphore.TryWait(); });
  // ENOSYS is a time-out for both timed waits but QX_ERR_THR_UNSUPPORTED for Wait and TryWait, and
  // EINVAL becomes an invalid parameter only for the timed forms.
  const std::vector<Mapping> timed = {{EINVAL, QX_ERR_INVALID_PARAMETER}, {ETIMEDOUT, QX_ERR_THR_TIMEDOUT},
                                      {EDEADLK, QX_ERR_THR_DEADLOCK},     {EINTR, QX_ERR_THR_INTERRUPTED},
                                      {ENOSYS, QX_ERR_THR_TIMEDOUT},      {EAGAIN, QX_ERR_THR_TIMEDOUT}};
  CheckMapping(timed, [&] { return semaphore.TimedWait(1.0); });
  CheckMapping(timed, [&] { return semaphore.TimedWait_Microseconds(1000000u); });
  // Post has no specific mapping: both EINVAL and EOVERFLOW, the POSIX count limit, give
  // QX_ERR_UNSPECIFIED.
  CheckMapping({{EINVAL, QX_ERR_UNSPECIFIED}, {EOVERFLOW, QX_ERR_UNSPECIFIED}}, [&] { return semaphore.Post(); });
  EXPECT_EQ(semaphore.GetValue(), 0);
}

// Starts at count 2: two TryWaits succeed, the third finds zero and reports QX_ERR_THR_LOCKED, and
// one Post brings the value back to 1.
TEST(qxSemaphoreTest, CountsGrantsAndPosts) {
  qxSemaphore semaphore(2);
  EXPECT_TRUE(semaphore.TryWait().IsOK());
  EXPECT_TRUE(semaphore.TryWait().IsOK());
  EXPECT_EQ(semaphore.TryWait(), QX_ERR_THR_LOCKED);
  EXPECT_TRUE(semaphore.Post().IsOK());
  EXPECT_EQ(semaphore.GetValue(), 1);
}

// sem_init fails with -1 and errno 22. The constructor prints a bare line, while
// InitialiseAsShared writes an ERR-level log line and returns QX_ERR_THR_UNSUPPORTED. sem_destroy
// returns 0 (FakeResult) for the destruction inside the scope.
TEST(qxSemaphoreTest, ConstructorAndSharedInitialisationReportFailures) {
  std::string constructed;
  std::string shared;
  {
    ScopedPosixCalls sys;
    FakeErrno = EINVAL;
    sys->sem_init = &FakeErrnoFailure<sem_t*, int, unsigned int>;
    sys->sem_destroy = &FakeError<sem_t*>;
    FakeResult = 0;
    testing::internal::CaptureStdout();
    {
      qxSemaphore semaphore(1);
      // The constructor's output is collected before a second capture starts, so each string holds
      // the text of one call only.
      constructed = testing::internal::GetCapturedStdout();
      testing::internal::CaptureStdout();
      EXPECT_EQ(semaphore.InitialiseAsShared(1), QX_ERR_THR_UNSUPPORTED);
      shared = testing::internal::GetCapturedStdout();
    }
  }
  EXPECT_EQ(constructed, "sem_init err -1, 22\n");
  EXPECT_EQ(shared.rfind("[ERR][", 0), 0u) << shared;
  EXPECT_NE(shared.find("] Semaphore could not be created in shared memory. Result : -1 [qxSemaphore:"),
            std::string::npos)
      << shared;
}

// The upper bounds are loose so a slow machine does not fail the test; only the lower bounds are
// tight.
TEST(qxSemaphoreTest, TimedWaitTimesOutAfterTheRelativeTime) {
  qxSemaphore semaphore(0);
  auto start = Clock::now();
  EXPECT_EQ(semaphore.TimedWait(0.25), QX_ERR_THR_TIMEDOUT);
  double waited = SecondsSince(start);
  EXPECT_GE(waited, 0.24);  // the deadline counts from now truncated to milliseconds
  EXPECT_LT(waited, 2.0);

  start = Clock::now();
  // 1,500,000 microseconds gives the same 1.5-second wait that TimedWait(1.5) would.
  EXPECT_EQ(semaphore.TimedWait_Microseconds(1500000u), QX_ERR_THR_TIMEDOUT);
  waited = SecondsSince(start);
  EXPECT_GE(waited, 1.49);
  EXPECT_LT(waited, 3.0);
}

// The post comes from another thread after 50 ms, well inside the 10-second limit, so TimedWait
// returns OK early.
TEST(qxSemaphoreTest, TimedWaitIsWokenByAPost) {
  qxSemaphore semaphore(0);
  std::thread poster([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    (void)semaphore.Post();
  });
  auto start = Clock::now();
  EXPECT_TRUE(semaphore.TimedWait(10.0).IsOK());
  EXPECT_LT(SecondsSince(start), 5.0);
  poster.join();
}

// A negative time gives a deadline of now, so the wait ends at once as a time-out.
TEST(qxSemaphoreTest, NegativeTimeoutTimesOutAtOnce) {
  qxSemaphore semaphore(0);
  auto start = Clock::now();
  EXPECT_EQ(semaphore.TimedWait(-2.0), QX_ERR_THR_TIMEDOUT);
  EXPECT_LT(SecondsSince(start), 1.0);
}

// The clock answers a fixed moment, so the deadline is exact.
int FixedClock(clockid_t, struct timespec* now) {
  now->tv_sec = 1000;
  now->tv_nsec = 500'999'999;  // 500 ms and a little more, which is dropped
  return 0;
}

// Trace from the fixed clock, whose base becomes 1000 s + 500 ms: 0.25 s gives 1000 s and
// 750,000,000 ns; 0.75 s gives 1250 ms, which carries to 1001 s and 250,000,000 ns; 2.0 s gives
// 1002 s and 500,000,000 ns.
TEST(qxTimedWaitTest, DeadlineFromWholeMilliseconds) {
  struct Case {
    double seconds;
    time_t deadlineSeconds;
    long deadlineNanoseconds;
  };
  const Case cases[] = {
      {0.5, 1001, 0},                  // exactly the next whole second
      {0.25, 1000, 750000000},
      {2.0, 1002, 500000000},
      {0.75, 1001, 250000000},         // carries into the next second
      {0.0, 1000, 500000000},
      {-1.0, 1000, 500000000},         // negative counts as 0
  };
  ScopedPosixCalls sys;
  // Only clock_gettime is replaced, so each deadline depends on the fixed time and the case alone.
  sys->clock_gettime = &FixedClock;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    uint32_t seconds = 0;
    uint32_t nanoseconds = 0;
    // The time is split into whole seconds and nanoseconds first, and qxTimedWaitDeadline adds
    // those to the clock reading.
    qxTimedWaitSplitSeconds(c.seconds, seconds, nanoseconds);
    struct timespec deadline = qxTimedWaitDeadline(seconds, nanoseconds);
    EXPECT_EQ(deadline.tv_sec, c.deadlineSeconds);
    EXPECT_EQ(deadline.tv_nsec, c.deadlineNanoseconds);
  }
}

// Releases the mutex but reports a failure.
int UnlockButReportFailure(pthread_mutex_t* mutex) {
  // The real unlock runs first, so the mutex really is free; only the reported result says it
  // failed.
  qxPosixCalls::Defaults().mutex_unlock(mutex);
  return EPERM;
}

// qxCondition locks a mutex of its own around its waits and signals, so faking mutex_lock or
// mutex_unlock affects it as well as the cond calls.
TEST(qxConditionTest, ErrorMappingPerOperation) {
  qxCondition condition;
  {
    ScopedPosixCalls sys;
    sys->cond_timedwait = &FakeError<pthread_cond_t*, pthread_mutex_t*, const struct timespec*>;
    sys->cond_wait = &FakeError<pthread_cond_t*, pthread_mutex_t*>;
    sys->cond_signal = &FakeError<pthread_cond_t*>;
    sys->cond_broadcast = &FakeError<pthread_cond_t*>;
    // Only ETIMEDOUT has its own value for the timed wait; EPERM falls to QX_ERR_UNSPECIFIED.
    CheckMapping({{0, UNDEFINED_VALUE}, {ETIMEDOUT, QX_ERR_THR_TIMEDOUT}, {EINVAL, QX_ERR_UNSPECIFIED},
                  {EPERM, QX_ERR_UNSPECIFIED}},
                 [&] { return condition.TimedWait(0.01); });
    CheckMapping({{0, UNDEFINED_VALUE}, {EINVAL, QX_ERR_UNSPECIFIED}}, [&] { return condition.Wait(); });
    CheckMapping({{EINVAL, QX_ERR_UNSPECIFIED}}, [&] { return condition.Signal(); });
    CheckMapping({{EINVAL, QX_ERR_UNSPECIFIED}}, [&] { return condition.SignalAll(); });
  }
  {
    // A failing lock ends at once; a failing unlock replaces a time-out.
    ScopedPosixCalls sys;
    FakeResult = EINVAL;
    sys->mutex_lock = &FakeError<pthread_mutex_t*>;
    EXPECT_EQ(condition.TimedWait(5.0), QX_ERR_UNSPECIFIED);
    // Signal goes through the same failing mutex_lock and fails the same way.
    EXPECT_EQ(condition.Signal(), QX_ERR_UNSPECIFIED);
  }
  {
    ScopedPosixCalls sys;
    sys->mutex_unlock = &UnlockButReportFailure;
    EXPECT_EQ(condition.TimedWait(0.01), QX_ERR_UNSPECIFIED);
  }
}

TEST(qxConditionTest, SignalWithoutWaiterIsLost) {
  qxCondition condition;
  EXPECT_TRUE(condition.Signal().IsOK());
  EXPECT_TRUE(condition.SignalAll().IsOK());
  auto start = Clock::now();
  EXPECT_EQ(condition.TimedWait(0.1), QX_ERR_THR_TIMEDOUT);
  EXPECT_GE(SecondsSince(start), 0.09);
}

TEST(qxConditionTest, TimedWaitIsWokenBySignal) {
  qxCondition condition;
  std::atomic<bool> done{false};
  // Seeded with an error, so a TimedWait that never assigned the result would fail IsOK.
  qxErrorEnum result = QX_ERR_INTERNAL;
  std::thread waiter([&] {
    result = condition.TimedWait(10.0);
    done = true;
  });
  // A signal before the waiter waits is lost, so keep signalling until it returns.
  auto start = Clock::now();
  while (!done && SecondsSince(start) < 5.0) {
    (void)condition.Signal();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  waiter.join();
  EXPECT_TRUE(result.IsOK());
  EXPECT_LT(SecondsSince(start), 5.0);
}

// qxConditionRaw waits on a mutex the caller holds. The loop checks ready again after every wake,
// so a spurious wake-up or a time-out just waits again until ready is set or 5 s pass.
TEST(qxConditionRawTest, WaitWithCallersMutexAndMapping) {
  qxMutex mutex;
  qxConditionRaw condition;
  bool ready = false;
  std::thread signaller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // ready is set under the same mutex, so the waiter cannot read ready as false and then miss
    // the SignalAll.
    qxMutexGuard guard(mutex);
    ready = true;
    (void)condition.SignalAll();
  });
  {
    qxMutexGuard guard(mutex);
    auto start = Clock::now();
    while (!ready && SecondsSince(start) < 5.0) {
      qxErrorEnum waited = condition.TimedWait(mutex, 5.0);
      EXPECT_TRUE(waited.IsOK() || waited == QX_ERR_THR_TIMEDOUT);
    }
    EXPECT_TRUE(ready);
  }
  signaller.join();

  {
    qxMutexGuard guard(mutex);
    // With the mutex held and no signaller, a 50 ms wait ends in QX_ERR_THR_TIMEDOUT.
    EXPECT_EQ(condition.TimedWait(mutex, 0.05), QX_ERR_THR_TIMEDOUT);
  }
  ScopedPosixCalls sys;
  sys->cond_timedwait = &FakeError<pthread_cond_t*, pthread_mutex_t*, const struct timespec*>;
  sys->cond_wait = &FakeError<pthread_cond_t*, pthread_mutex_t*>;
  sys->cond_signal = &FakeError<pthread_cond_t*>;
  sys->cond_broadcast = &FakeError<pthread_cond_t*>;
  CheckMapping({{ETIMEDOUT, QX_ERR_THR_TIMEDOUT}, {EINVAL, QX_ERR_UNSPECIFIED}},
               [&] { return condition.TimedWait(mutex, 1.0); });
  CheckMapping({{EINVAL, QX_ERR_UNSPECIFIED}}, [&] { return condition.Wait(mutex); });
  CheckMapping({{EINVAL, QX_ERR_UNSPECIFIED}}, [&] { return condition.Signal(); });
  CheckMapping({{EINVAL, QX_ERR_UNSPECIFIED}}, [&] { return condition.SignalAll(); });
}

// setpshared failing with ENOMEM (12) makes InitialiseAsShared return QX_ERR_UNSPECIFIED and print
// that number; once the fakes are gone, the same call succeeds.
TEST(qxConditionRawTest, SharedInitialisationFailureIsLogged) {
  qxConditionRaw condition;
  std::string output;
  {
    ScopedPosixCalls sys;
    FakeResult = ENOMEM;
    sys->condattr_setpshared = &FakeError<pthread_condattr_t*, int>;
    testing::internal::CaptureStdout();
    EXPECT_EQ(condition.InitialiseAsShared(), QX_ERR_UNSPECIFIED);
    output = testing::internal::GetCapturedStdout();
  }
  EXPECT_NE(output.find("Condition could not be created in shared memory. Result : 12 [qxConditionRaw:"),
            std::string::npos)
      << output;
  EXPECT_TRUE(condition.InitialiseAsShared().IsOK());
}

// qxConditionMutex carries its own mutex and can be passed to qxMutexGuard. Wait must be called
// with that mutex held.
TEST(qxConditionMutexTest, WaitLeavesMutexHeldOrReleasesItOnFailure) {
  qxConditionMutex condition;
  std::atomic<bool> waiting{false};
  std::atomic<bool> done{false};
  std::thread waiter([&] {
    (void)condition.Lock();
    waiting = true;
    qxErrorEnum result = condition.Wait();  // releases while waiting, holds after
    EXPECT_TRUE(result.IsOK());
    EXPECT_TRUE(condition.Unlock().IsOK());
    done = true;
  });
  auto start = Clock::now();
  while (!done && SecondsSince(start) < 5.0) {
    // Signals every 2 ms while the waiter runs, because a signal sent before Wait starts would be
    // lost. The guard blocks until Wait has released the mutex, so each signal after the first
    // wait begins reaches the waiter.
    if (waiting) {
      qxMutexGuard guard(condition);  // taken only while the waiter waits
      (void)condition.Signal();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  waiter.join();
  EXPECT_TRUE(done);

  ScopedPosixCalls sys;
  FakeResult = EINVAL;
  sys->cond_wait = &FakeError<pthread_cond_t*, pthread_mutex_t*>;
  sys->cond_signal = &FakeError<pthread_cond_t*>;
  // LockAndWait takes the mutex itself; when cond_wait fails with EINVAL it returns
  // QX_ERR_UNSPECIFIED.
  EXPECT_EQ(condition.LockAndWait(), QX_ERR_UNSPECIFIED);
  EXPECT_TRUE(condition.TryLock().IsOK());  // the failed wait released the mutex
  EXPECT_TRUE(condition.Unlock().IsOK());
  EXPECT_EQ(condition.Signal(), QX_ERR_UNSPECIFIED);
}

TEST(qxBarrierTest, ThreeThreadsLeaveTogether) {
  qxBarrier barrier(3);
  std::atomic<int> arrived{0};
  std::atomic<int> left{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 2; ++i) {
    threads.emplace_back([&] {
      ++arrived;
      EXPECT_TRUE(barrier.Wait().IsOK());
      ++left;
    });
  }
  auto start = Clock::now();
  while (arrived < 2 && SecondsSince(start) < 5.0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The pause after both have arrived gives a Wait that does not block time to return, so left
  // staying at 0 shows both helper threads are really held at the barrier.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(left, 0);  // the first two block until the third
  EXPECT_TRUE(barrier.Wait().IsOK());
  for (auto& t : threads) t.join();
  // Both helper threads passed once the third Wait completed the barrier.
  EXPECT_EQ(left, 2);
}

}  // namespace
