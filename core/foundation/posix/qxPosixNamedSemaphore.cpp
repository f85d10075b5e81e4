/*
 * Wraps a POSIX named semaphore, named by qxPosixObjectName and reached through the qxPosixCalls
 * table. The maximum count lives only in this object, and Post checks it before each post.
 */
#include "qxPosixNamedSemaphore.h"

#include <cerrno>
#include <climits>

#include "qxPosixCalls.h"
#include "qxPosixObjectName.h"

std::unique_ptr<qxPosixNamedSemaphore> qxPosixNamedSemaphore::OpenOrCreate(const std::string& name,
                                                                           uint32_t initialCount,
                                                                           uint32_t maximumCount) {
  qxPosixCalls& sys = qxPosixCalls::Current();
  const std::string posixName = qxPosixObjectName("sem", name);
  // Flags 0 opens only a semaphore that already exists. Its count is kept, and it is not checked
  // against initialCount or maximumCount.
  sem_t* semaphore = sys.sem_open(posixName.c_str(), 0, 0, 0);
  if (semaphore == SEM_FAILED) {
    if (maximumCount == 0 || initialCount > maximumCount || initialCount > static_cast<uint32_t>(SEM_VALUE_MAX)) {
      return nullptr;
    }
    // Without O_EXCL a semaphore created meanwhile by another process is opened.
    semaphore = sys.sem_open(posixName.c_str(), O_CREAT, 0600, initialCount);
    if (semaphore == SEM_FAILED) return nullptr;
  }
  return std::unique_ptr<qxPosixNamedSemaphore>(new qxPosixNamedSemaphore(semaphore, maximumCount));
}

bool qxPosixNamedSemaphore::Remove(const std::string& name) {
  return qxPosixCalls::Current().sem_unlink(qxPosixObjectName("sem", name).c_str()) == 0;
}

qxPosixNamedSemaphore::~qxPosixNamedSemaphore() { qxPosixCalls::Current().sem_close(_semaphore); }

qxPosixNamedSemaphore::WaitResult qxPosixNamedSemaphore::Wait() {
  qxPosixCalls& sys = qxPosixCalls::Current();
  for (;;) {
    if (sys.sem_wait(_semaphore) == 0) return WaitResult::Acquired;
    // A signal ends sem_wait with EINTR, and the wait is then made again.
    if (errno != EINTR) return WaitResult::Failed;
  }
}

qxPosixNamedSemaphore::WaitResult qxPosixNamedSemaphore::TimedWait(uint32_t milliseconds) {
  qxPosixCalls& sys = qxPosixCalls::Current();
  struct timespec deadline {};
  // sem_timedwait takes an absolute CLOCK_REALTIME deadline, so the deadline is the current time
  // plus milliseconds.
  if (sys.clock_gettime(CLOCK_REALTIME, &deadline) != 0) return WaitResult::Failed;
  deadline.tv_sec += static_cast<time_t>(milliseconds / 1000);
  deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
  // Carry example: 1500 ms added to tv_nsec 800000000 adds 1 second and 500000000 ns. That gives
  // 1300000000 ns, folded to 300000000 and one more second.
  if (deadline.tv_nsec >= 1000000000L) {
    deadline.tv_nsec -= 1000000000L;
    deadline.tv_sec += 1;
  }
  for (;;) {
    if (sys.sem_timedwait(_semaphore, &deadline) == 0) return WaitResult::Acquired;
    if (errno == ETIMEDOUT) return WaitResult::TimedOut;
    if (errno != EINTR) return WaitResult::Failed;
  }
}

bool qxPosixNamedSemaphore::Post() {
  qxPosixCalls& sys = qxPosixCalls::Current();
  int value = 0;
  // A failed or negative read of the count does not block the post; only a count at or past
  // _maximumCount refuses it.
  if (sys.sem_getvalue(_semaphore, &value) == 0 && value >= 0 && static_cast<uint32_t>(value) >= _maximumCount) {
    return false;
  }
  return sys.sem_post(_semaphore) == 0;
}
