// Named kernel mutex and semaphore: shared between objects and between
// processes (fork), created with mode 0600, handed on when a holder dies.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "qxPosixNamedMutex.h"
#include "qxPosixNamedSemaphore.h"
#include "qxPosixObjectName.h"
#include "qxPosixSeam.h"
#include "qxWindowsMutex.h"
#include "qxWindowsSemaphore.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A name of this process's own, removed from the system at the end of the test.
class NamedObjectTest : public testing::Test {
 protected:
  // The name joins the test's own name and the process ID, so separate tests and concurrent runs
  // do not share kernel objects. Its backslash and slash also pass through the name escaping.
  NamedObjectTest()
      : _name("kvx_test\\" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "/" +
              std::to_string(getpid())) {}
  // Both kinds are removed after every test. Otherwise a leftover semaphore count, or a mutex left
  // by a dead holder, would reach the next run that uses the same name.
  ~NamedObjectTest() override {
    qxPosixNamedMutex::Remove(_name);
    qxPosixNamedSemaphore::Remove(_name);
  }

  // Waits at most five seconds for the child; kills it when it hangs.
  static int ReapChild(pid_t child) {
    // Polling with WNOHANG every millisecond, instead of a blocking waitpid, is what lets the
    // five-second limit apply. After SIGKILL, the blocking waitpid reaps the child. A timeout and
    // an abnormal exit both return -1, so a caller comparing with 0 sees either one as failure.
    int status = 0;
    auto start = Clock::now();
    while (waitpid(child, &status, WNOHANG) == 0) {
      if (SecondsSince(start) > 5.0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return -1;
      }
      usleep(1000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // True when one byte arrives on the pipe within the time.
  static bool ByteArrives(int fd, int milliseconds) {
    // poll returns 1 only when the single descriptor is ready. Both a timeout (0) and an error
    // (-1) give false, without reading.
    struct pollfd p = {fd, POLLIN, 0};
    if (poll(&p, 1, milliseconds) != 1) return false;
    char byte = 0;
    return read(fd, &byte, 1) == 1;
  }

  std::string _name;
};

// By these cases, the result is "/kvx." plus the kind plus "." plus the name. Characters other
// than letters, digits, '.', '_' and '-' become "%" and two hex digits: a backslash becomes %5C, a
// slash %2F and a space %20.
TEST(qxPosixObjectNameTest, NamesBecomeValidDistinctPosixNames) {
  struct Case {
    std::string kind;
    std::string name;
    std::string expected;
  };
  const Case cases[] = {
      {"mutex", "Plain.Name_1-x", "/kvx.mutex.Plain.Name_1-x"},
      {"sem", "Global\\Orders/Queue", "/kvx.sem.Global%5COrders%2FQueue"},
      {"mutex", "a b", "/kvx.mutex.a%20b"},
      {"mutex", "a_b", "/kvx.mutex.a_b"},
      {"mutex", "", "/kvx.mutex."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(qxPosixObjectName(c.kind, c.name), c.expected);
  }
  // A name of 301 characters is shortened to at most 200. Two names that differ only in their last
  // character stay distinct, and no slash appears after the leading one.
  const std::string longA = qxPosixObjectName("mutex", std::string(300, 'x') + "A");
  const std::string longB = qxPosixObjectName("mutex", std::string(300, 'x') + "B");
  EXPECT_LE(longA.size(), 200u);
  EXPECT_NE(longA, longB);
  EXPECT_EQ(longA.find('/', 1), std::string::npos);
}

TEST_F(NamedObjectTest, SemaphoreObjectsOfOneNameShareTheFirstCounts) {
  qxWindowsSemaphore first(_name, 1, 5);
  // The second object opens the semaphore the first created, so only one count exists. The second
  // object takes it, and the first then times out until Post puts it back.
  qxWindowsSemaphore second(_name, 3, 5);  // exists already: its counts are ignored
  EXPECT_TRUE(second.TimedWait(0.0).IsOK());
  EXPECT_EQ(first.TimedWait(0.0), QX_ERR_THR_TIMEDOUT);
  EXPECT_TRUE(first.Post().IsOK());
  EXPECT_TRUE(second.TimedWait(0.0).IsOK());
}

TEST_F(NamedObjectTest, SemaphoreTimedWaitTruncatesToMilliseconds) {
  qxWindowsSemaphore semaphore(_name, 0, 1);
  auto start = Clock::now();
  // 0.0004 s is 0.4 ms and truncates to 0 ms. It returns at once, and so does the negative
  // timeout; the two together must finish well under half a second.
  EXPECT_EQ(semaphore.TimedWait(0.0004), QX_ERR_THR_TIMEDOUT);
  EXPECT_EQ(semaphore.TimedWait(-1.0), QX_ERR_THR_TIMEDOUT);
  EXPECT_LT(SecondsSince(start), 0.5);
  start = Clock::now();
  EXPECT_EQ(semaphore.TimedWait(0.1), QX_ERR_THR_TIMEDOUT);
  // A 0.1 s wait must really block. 90 ms is accepted as the lower bound to allow for timer
  // granularity.
  EXPECT_GE(SecondsSince(start), 0.09);
}

TEST_F(NamedObjectTest, SemaphorePostStopsAtTheMaximum) {
  qxWindowsSemaphore semaphore(_name, 1, 1);
  EXPECT_TRUE(semaphore.Post().IsOK());  // refused silently: the count is at its maximum
  EXPECT_TRUE(semaphore.TimedWait(0.0).IsOK());
  // Only the single initial count was there, so this second wait times out. This shows the earlier
  // Post did not raise the count to 2.
  EXPECT_EQ(semaphore.TimedWait(0.0), QX_ERR_THR_TIMEDOUT);
}

TEST_F(NamedObjectTest, SemaphoreWithImpossibleCountsHoldsNothing) {
  // An initial count of 2 above a maximum of 1 leaves the object with no semaphore behind it.
  qxWindowsSemaphore semaphore(_name, 2, 1);
  // No semaphore: every operation returns at once.
  EXPECT_TRUE(semaphore.Wait().IsOK());
  EXPECT_TRUE(semaphore.TimedWait(5.0).IsOK());
  EXPECT_TRUE(semaphore.Post().IsOK());
}

TEST_F(NamedObjectTest, SemaphoreIsSharedWithAnotherProcess) {
  // The semaphore starts at 0. The child opens it with 7, which is ignored because it already
  // exists, and posts once. The parent's wait takes that one count, and the next try times out, so
  // the 7 never applied.
  qxWindowsSemaphore semaphore(_name, 0, 10);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    qxWindowsSemaphore other(_name, 7, 10);
    (void)other.Post();
    _exit(0);
  }
  EXPECT_TRUE(semaphore.TimedWait(5.0).IsOK());
  EXPECT_EQ(ReapChild(child), 0);
  EXPECT_EQ(semaphore.TimedWait(0.0), QX_ERR_THR_TIMEDOUT);
}

TEST_F(NamedObjectTest, ObjectsAreCreatedOwnerOnly) {
  qxWindowsMutex mutex(_name);
  qxWindowsSemaphore semaphore(_name, 0, 1);
  // On Linux, shared memory objects appear in /dev/shm under their own name, and a named semaphore
  // "/x" appears as "sem.x". That is why substr(1) drops the leading slash.
  const std::string files[] = {"/dev/shm" + qxPosixObjectName("mutex", _name),
                               "/dev/shm/sem." + qxPosixObjectName("sem", _name).substr(1)};
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    // Masking with 0077 keeps the group and other permission bits, which must all be clear for
    // mode 0600.
    EXPECT_EQ(status.st_mode & 0077, 0u);
  }
}

TEST_F(NamedObjectTest, MutexExcludesAnotherProcessAndIsRecursiveForItsHolder) {
  qxWindowsMutex mutex(_name);
  EXPECT_TRUE(mutex.Lock().IsOK());
  EXPECT_TRUE(mutex.Lock().IsOK());  // the holder may take it again
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    qxWindowsMutex other(_name);
    (void)other.Lock();
    char byte = 1;
    (void)!write(pipeFds[1], &byte, 1);
    (void)other.Unlock();
    _exit(0);
  }
  EXPECT_TRUE(mutex.Unlock().IsOK());
  // The child writes to the pipe only after its Lock returns. No byte within 100 ms therefore
  // means the child is still shut out after one of the two Unlocks.
  EXPECT_FALSE(ByteArrives(pipeFds[0], 100));  // still held once
  EXPECT_TRUE(mutex.Unlock().IsOK());
  // After the second Unlock the mutex is free, and the child must get it within five seconds.
  EXPECT_TRUE(ByteArrives(pipeFds[0], 5000));
  EXPECT_EQ(ReapChild(child), 0);
  close(pipeFds[0]);
  close(pipeFds[1]);
}

TEST_F(NamedObjectTest, MutexOfADeadHolderIsHandedOn) {
  pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    qxWindowsMutex mutex(_name);
    (void)mutex.Lock();
    _exit(0);  // dies holding it
  }
  // The first child exits normally while still holding the mutex, so ReapChild returns 0.
  ASSERT_EQ(ReapChild(holder), 0);

  // Locked in a child so that a mutex left locked shows as a timeout, not a hang.
  pid_t next = fork();
  ASSERT_GE(next, 0);
  if (next == 0) {
    qxWindowsMutex mutex(_name);
    (void)mutex.Lock();
    (void)mutex.Unlock();
    _exit(0);
  }
  // If the dead holder's mutex were not handed on, this child would block. ReapChild would then
  // kill it after five seconds and return -1, so the test fails instead of hanging.
  EXPECT_EQ(ReapChild(next), 0);
  qxWindowsMutex mutex(_name);
  EXPECT_TRUE(mutex.Lock().IsOK());
  EXPECT_TRUE(mutex.Unlock().IsOK());
}

TEST_F(NamedObjectTest, FailingSystemCallsLeaveObjectsWithoutHandle) {
  // ScopedPosixCalls swaps the POSIX call table for this scope. Both open calls fail with EACCES
  // here, so both factories return nullptr.
  ScopedPosixCalls sys;
  FakeErrno = EACCES;
  sys->shm_open = &FakeErrnoFailure<const char*, int, mode_t>;
  sys->sem_open = [](const char*, int, mode_t, unsigned int) -> sem_t* {
    errno = EACCES;
    return SEM_FAILED;
  };
  EXPECT_EQ(qxPosixNamedMutex::CreateOrOpen(_name), nullptr);
  EXPECT_EQ(qxPosixNamedSemaphore::OpenOrCreate(_name, 0, 1), nullptr);
  // A mutex whose open failed has no handle, so Lock and Unlock succeed without doing anything.
  qxWindowsMutex mutex(_name);
  EXPECT_TRUE(mutex.Lock().IsOK());  // nothing to lock
  EXPECT_TRUE(mutex.Unlock().IsOK());
}

}  // namespace
