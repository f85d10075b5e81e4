#include "qxSpinLock.h"

#include <cerrno>

#include "qxLog.h"
#include "qxPosixCalls.h"

namespace {

// Log entries name their source file without its extension.
constexpr const char* kSourceFile = "qxSpinLock";

}  // namespace

qxSpinLock::qxSpinLock() {
  _initialised = qxPosixCalls::Current().spin_init(&_lock, PTHREAD_PROCESS_PRIVATE) == 0;
}

qxSpinLock::~qxSpinLock() {
  if (_initialised) qxPosixCalls::Current().spin_destroy(&_lock);
}

// A spin lock whose initialisation failed holds no valid state: every
// operation reports the failure instead of touching it.
qxErrorEnum qxSpinLock::Lock() {
  if (!_initialised) return QX_ERR_UNSPECIFIED;
  if (qxPosixCalls::Current().spin_lock(&_lock) != 0) return QX_ERR_UNSPECIFIED;
  return qxErrorEnum();
}

qxErrorEnum qxSpinLock::TryLock() {
  if (!_initialised) return QX_ERR_UNSPECIFIED;
  int result = qxPosixCalls::Current().spin_trylock(&_lock);
  if (result == 0) return qxErrorEnum();
  if (result == EDEADLK) return QX_ERR_THR_DEADLOCK;
  if (result == EBUSY) return QX_ERR_THR_LOCKED;
  return QX_ERR_UNSPECIFIED;
}

qxErrorEnum qxSpinLock::Unlock() {
  if (!_initialised) return QX_ERR_THR_MISMATCH;  // nobody can hold it
  if (qxPosixCalls::Current().spin_unlock(&_lock) == EPERM) return QX_ERR_THR_MISMATCH;
  return qxErrorEnum();
}

qxErrorEnum qxSpinLock::InitialiseAsShared() {
  qxPosixCalls& sys = qxPosixCalls::Current();
  // The constructor's spin lock is replaced, so it is destroyed first.
  if (_initialised) sys.spin_destroy(&_lock);
  _initialised = sys.spin_init(&_lock, PTHREAD_PROCESS_SHARED) == 0;
  if (!_initialised) {
    if (qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_INF))) {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), kSourceFile, __LINE__) << "Semaphore error" << qxLog::qxLogTerminator();
    }
    return QX_ERR_INTERNAL;
  }
  return qxErrorEnum();
}
