/*
 * Implements both condition classes through qxPosixCalls::Current(). qxConditionMutex waits with
 * the mutex of its own qxMutex base, which the caller locks. qxCondition pairs its condition with
 * a private mutex, and UnderMutex brackets each call with lock and unlock, so nothing is held
 * between calls.
 */
#include "qxCondition.h"

#include <cerrno>

#include "qxPosixCalls.h"
#include "qxTimedWait.h"

qxConditionMutex::qxConditionMutex() { qxPosixCalls::Current().cond_init(&_condition, nullptr); }

qxConditionMutex::~qxConditionMutex() { qxPosixCalls::Current().cond_destroy(&_condition); }

qxErrorEnum qxConditionMutex::Wait() {
  if (qxPosixCalls::Current().cond_wait(&_condition, _Native()) != 0) {
    (void)Unlock();
    return QX_ERR_UNSPECIFIED;
  }
  return qxErrorEnum();
}

qxErrorEnum qxConditionMutex::LockAndWait() {
  (void)Lock();
  return Wait();
}

qxErrorEnum qxConditionMutex::Signal() {
  if (qxPosixCalls::Current().cond_signal(&_condition) != 0) return QX_ERR_UNSPECIFIED;
  return qxErrorEnum();
}

qxCondition::qxCondition() {
  qxPosixCalls& sys = qxPosixCalls::Current();
  sys.cond_init(&_condition, nullptr);
  sys.mutex_init(&_mutex, nullptr);
}

qxCondition::~qxCondition() {
  qxPosixCalls& sys = qxPosixCalls::Current();
  sys.cond_destroy(&_condition);
  sys.mutex_destroy(&_mutex);
}

namespace {

// Locks, runs one call on the condition, unlocks; any failure is QX_ERR_UNSPECIFIED.
template <typename Call>
qxErrorEnum UnderMutex(pthread_mutex_t* mutex, Call call) {
  qxPosixCalls& sys = qxPosixCalls::Current();
  if (sys.mutex_lock(mutex) != 0) return QX_ERR_UNSPECIFIED;
  int result = call();
  // The unlock is attempted even when the call failed, so a mutex this function locked is not left
  // locked.
  int unlocked = sys.mutex_unlock(mutex);
  if (result != 0 || unlocked != 0) return QX_ERR_UNSPECIFIED;
  return qxErrorEnum();
}

}  // namespace

qxErrorEnum qxCondition::Signal() {
  return UnderMutex(&_mutex, [this] { return qxPosixCalls::Current().cond_signal(&_condition); });
}

qxErrorEnum qxCondition::SignalAll() {
  return UnderMutex(&_mutex, [this] { return qxPosixCalls::Current().cond_broadcast(&_condition); });
}

qxErrorEnum qxCondition::Wait() {
  // cond_wait releases the mutex while blocked and takes it back before returning, which is why
  // UnderMutex's unlock still matches its lock.
  return UnderMutex(&_mutex, [this] { return qxPosixCalls::Current().cond_wait(&_condition, &_mutex); });
}

qxErrorEnum qxCondition::TimedWait(double seconds) {
  uint32_t wholeSeconds = 0;
  uint32_t nanoseconds = 0;
  qxTimedWaitSplitSeconds(seconds, wholeSeconds, nanoseconds);
  // The seconds are split into whole seconds and nanoseconds, and qxTimedWaitDeadline turns them
  // into the absolute time that cond_timedwait expects.
  const struct timespec deadline = qxTimedWaitDeadline(wholeSeconds, nanoseconds);

  qxPosixCalls& sys = qxPosixCalls::Current();
  if (sys.mutex_lock(&_mutex) != 0) return QX_ERR_UNSPECIFIED;
  int waited = sys.cond_timedwait(&_condition, &_mutex, &deadline);
  qxErrorEnum result;
  if (waited == ETIMEDOUT) {
    result = QX_ERR_THR_TIMEDOUT;
  } else if (waited != 0) {
    result = QX_ERR_UNSPECIFIED;
  }
  // A failed unlock overrides a timeout, so QX_ERR_UNSPECIFIED wins over QX_ERR_THR_TIMEDOUT.
  if (sys.mutex_unlock(&_mutex) != 0) result = QX_ERR_UNSPECIFIED;
  return result;
}
