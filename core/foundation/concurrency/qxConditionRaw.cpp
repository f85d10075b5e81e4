/*
 * Implements qxConditionRaw through qxPosixCalls::Current(), waiting on the native mutex of a
 * qxMutex that the caller passes and holds. Wait and TimedWait map the system results to
 * qxErrorEnum values. InitialiseAsShared replaces the condition built by the constructor with one
 * marked for sharing between processes.
 */
#include "qxConditionRaw.h"

#include <cerrno>

#include "qxLog.h"
#include "qxPosixCalls.h"
#include "qxTimedWait.h"

namespace {

// Log entries name their source file without its extension.
constexpr const char* kSourceFile = "qxConditionRaw";

}  // namespace

qxConditionRaw::qxConditionRaw() { qxPosixCalls::Current().cond_init(&_condition, nullptr); }

qxConditionRaw::~qxConditionRaw() { qxPosixCalls::Current().cond_destroy(&_condition); }

qxErrorEnum qxConditionRaw::Wait(qxMutex& mutex) {
  if (qxPosixCalls::Current().cond_wait(&_condition, mutex._Native()) != 0) return QX_ERR_UNSPECIFIED;
  return qxErrorEnum();
}

qxErrorEnum qxConditionRaw::TimedWait(qxMutex& mutex, double seconds) {
  uint32_t wholeSeconds = 0;
  uint32_t nanoseconds = 0;
  qxTimedWaitSplitSeconds(seconds, wholeSeconds, nanoseconds);
  const struct timespec deadline = qxTimedWaitDeadline(wholeSeconds, nanoseconds);
  // The mutex is neither locked nor unlocked here: the caller holds it before the call and holds
  // it again after, a timeout included.
  int result = qxPosixCalls::Current().cond_timedwait(&_condition, mutex._Native(), &deadline);
  if (result == 0) return qxErrorEnum();
  if (result == ETIMEDOUT) return QX_ERR_THR_TIMEDOUT;
  return QX_ERR_UNSPECIFIED;
}

qxErrorEnum qxConditionRaw::Signal() {
  if (qxPosixCalls::Current().cond_signal(&_condition) != 0) return QX_ERR_UNSPECIFIED;
  return qxErrorEnum();
}

qxErrorEnum qxConditionRaw::SignalAll() {
  if (qxPosixCalls::Current().cond_broadcast(&_condition) != 0) return QX_ERR_UNSPECIFIED;
  return qxErrorEnum();
}

qxErrorEnum qxConditionRaw::InitialiseAsShared() {
  qxPosixCalls& sys = qxPosixCalls::Current();
  pthread_condattr_t attributes;
  int result = sys.condattr_init(&attributes);
  // Remembered so the attributes are destroyed only if they were initialised, even when a later
  // step fails.
  bool attributesMade = result == 0;
  if (result == 0) result = sys.condattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
  if (result == 0) {
    // The constructor's condition is replaced, so it is destroyed first.
    sys.cond_destroy(&_condition);
    result = sys.cond_init(&_condition, &attributes);
  }
  if (attributesMade) {
    int destroyed = sys.condattr_destroy(&attributes);
    // A failed attribute destroy counts only when every earlier step succeeded, so the logged
    // result is that of the first failure.
    if (result == 0) result = destroyed;
  }
  if (result != 0) {
    if (qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR))) {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), kSourceFile, __LINE__)
          << "Condition could not be created in shared memory. Result : " << result << qxLog::qxLogTerminator();
    }
    return QX_ERR_UNSPECIFIED;
  }
  return qxErrorEnum();
}
