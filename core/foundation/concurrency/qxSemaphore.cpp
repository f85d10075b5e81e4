/*
 * Wraps an unnamed POSIX semaphore, mapping the errno left by each failing call onto qxErrorEnum.
 * The timed waits turn a relative timeout into seconds and nanoseconds, then into the absolute
 * deadline that sem_timedwait takes.
 */
#include "qxSemaphore.h"

#include <cerrno>
#include <cstdio>

#include "qxLog.h"
#include "qxPosixCalls.h"
#include "qxTimedWait.h"

namespace {

// Log entries name their source file without its extension.
constexpr const char* kSourceFile = "qxSemaphore";

}  // namespace

// The semaphore calls report -1 and set errno, which is cleared before each call.

qxSemaphore::qxSemaphore(unsigned int initialCount) {
  errno = 0;
  if (qxPosixCalls::Current().sem_init(&_semaphore, 0, initialCount) != 0) {
    std::printf("sem_init err %d, %d\n", -1, errno);
  }
}

// A failed destroy is ignored.
qxSemaphore::~qxSemaphore() { qxPosixCalls::Current().sem_destroy(&_semaphore); }

namespace {

// Shared by Wait and TryWait; TryWait checks EAGAIN first, so this mapping sees only the other
// errors.
qxErrorEnum WaitFailure(int error) {
  switch (error) {
    case ENOSYS: return QX_ERR_THR_UNSUPPORTED;
    case EDEADLK: return QX_ERR_THR_DEADLOCK;
    case EINTR: return QX_ERR_THR_INTERRUPTED;
    default: return QX_ERR_UNSPECIFIED;
  }
}

}  // namespace

qxErrorEnum qxSemaphore::Wait() {
  errno = 0;
  if (qxPosixCalls::Current().sem_wait(&_semaphore) == 0) return qxErrorEnum();
  return WaitFailure(errno);
}

qxErrorEnum qxSemaphore::TryWait() {
  errno = 0;
  if (qxPosixCalls::Current().sem_trywait(&_semaphore) == 0) return qxErrorEnum();
  int error = errno;
  if (error == EAGAIN) return QX_ERR_THR_LOCKED;
  return WaitFailure(error);
}

qxErrorEnum qxSemaphore::TimedWait(double seconds) {
  uint32_t wholeSeconds = 0;
  uint32_t nanoseconds = 0;
  qxTimedWaitSplitSeconds(seconds, wholeSeconds, nanoseconds);
  return _TimedWait(wholeSeconds, nanoseconds);
}

qxErrorEnum qxSemaphore::TimedWait_Microseconds(const uint64_t& microseconds) {
  const uint64_t wholeSeconds = microseconds / 1000000u;
  // Example: 2,500,000 microseconds gives 2 seconds and 500,000 microseconds, that is 500,000,000
  // nanoseconds. Seconds above the 32-bit maximum are clamped to it, and the remainder stays below
  // one second, so its nanoseconds fit in 32 bits.
  const uint32_t seconds = wholeSeconds > 4294967295u ? 4294967295u : static_cast<uint32_t>(wholeSeconds);
  return _TimedWait(seconds, static_cast<uint32_t>(microseconds % 1000000u) * 1000u);
}

qxErrorEnum qxSemaphore::_TimedWait(uint32_t seconds, uint32_t nanoseconds) {
  // The deadline is computed before errno is cleared, so only sem_timedwait's own failure is read
  // below.
  const struct timespec deadline = qxTimedWaitDeadline(seconds, nanoseconds);
  errno = 0;
  if (qxPosixCalls::Current().sem_timedwait(&_semaphore, &deadline) == 0) return qxErrorEnum();
  switch (errno) {
    case EINVAL: return QX_ERR_INVALID_PARAMETER;
    case ETIMEDOUT: return QX_ERR_THR_TIMEDOUT;
    case EDEADLK: return QX_ERR_THR_DEADLOCK;
    case EINTR: return QX_ERR_THR_INTERRUPTED;
    default: return QX_ERR_THR_TIMEDOUT;
  }
}

qxErrorEnum qxSemaphore::Post() {
  errno = 0;
  if (qxPosixCalls::Current().sem_post(&_semaphore) != 0) return QX_ERR_UNSPECIFIED;
  return qxErrorEnum();
}

// A zero count and a failed read both give 0, so callers cannot tell them apart.
int qxSemaphore::GetValue() {
  int value = 0;
  errno = 0;
  if (qxPosixCalls::Current().sem_getvalue(&_semaphore, &value) != 0) return 0;
  return value;
}

qxErrorEnum qxSemaphore::InitialiseAsShared(unsigned int initialCount) {
  qxPosixCalls& sys = qxPosixCalls::Current();
  // The constructor's semaphore is replaced, so it is destroyed first.
  sys.sem_destroy(&_semaphore);
  errno = 0;
  // The second argument 1 makes the semaphore shared between processes; the logged result is
  // sem_init's return value, not errno.
  int result = sys.sem_init(&_semaphore, 1, initialCount);
  if (result != 0) {
    if (qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR))) {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), kSourceFile, __LINE__)
          << "Semaphore could not be created in shared memory. Result : " << result << qxLog::qxLogTerminator();
    }
    return QX_ERR_THR_UNSUPPORTED;
  }
  return qxErrorEnum();
}
