/*
 * Wraps a pthread mutex and turns its error numbers into qxErrorEnum values; every call goes
 * through qxPosixCalls::Current(). The constructors leave a process-private mutex, which
 * InitialiseAsShared destroys and rebuilds with shared, and optionally robust, attributes.
 */
#include "qxMutex.h"

#include <cerrno>

#include "qxLog.h"
#include "qxPosixCalls.h"

namespace {

// Log entries name their source file without its extension.
constexpr const char* kSourceFile = "qxMutex";

}  // namespace

// Null attributes give the default, non-recursive type; the result of the init is not checked.
qxMutex::qxMutex() { qxPosixCalls::Current().mutex_init(&_mutex, nullptr); }

qxMutex::qxMutex(bool recursive) {
  qxPosixCalls& sys = qxPosixCalls::Current();
  if (!recursive) {
    sys.mutex_init(&_mutex, nullptr);
    return;
  }
  pthread_mutexattr_t attributes;
  sys.mutexattr_init(&attributes);
  sys.mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  sys.mutex_init(&_mutex, &attributes);
  // The mutex keeps its type once built, so the attributes object can be destroyed at once.
  sys.mutexattr_destroy(&attributes);
}

qxMutex::~qxMutex() { qxPosixCalls::Current().mutex_destroy(&_mutex); }

qxErrorEnum qxMutex::Lock() {
  int result = qxPosixCalls::Current().mutex_lock(&_mutex);
  if (result == 0) return qxErrorEnum();
  if (result == EOWNERDEAD) return QX_ERR_THR_OWNER_DEAD;
  return QX_ERR_UNSPECIFIED;
}

qxErrorEnum qxMutex::TryLock() {
  int result = qxPosixCalls::Current().mutex_trylock(&_mutex);
  if (result == 0) return qxErrorEnum();
  if (result == EBUSY) return QX_ERR_THR_LOCKED;
  if (result == EOWNERDEAD) return QX_ERR_THR_OWNER_DEAD;
  return QX_ERR_UNSPECIFIED;
}

qxErrorEnum qxMutex::Unlock() {
  int result = qxPosixCalls::Current().mutex_unlock(&_mutex);
  if (result == 0) return qxErrorEnum();
  if (result == EPERM) return QX_ERR_THR_MISMATCH;
  return QX_ERR_UNSPECIFIED;
}

qxErrorEnum qxMutex::Consistent() {
  if (qxPosixCalls::Current().mutex_consistent(&_mutex) != 0) return QX_ERR_UNSPECIFIED;
  return qxErrorEnum();
}

qxErrorEnum qxMutex::InitialiseAsShared(bool robust) {
  qxPosixCalls& sys = qxPosixCalls::Current();
  pthread_mutexattr_t attributes;
  int result = sys.mutexattr_init(&attributes);
  // Each step runs only while every earlier one succeeded; this flag tells whether the attributes
  // exist and must be destroyed.
  bool attributesMade = result == 0;
  if (result == 0) result = sys.mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
  if (result == 0 && robust) {
    result = sys.mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
    // Logged at info level whether or not setting the attribute succeeded.
    if (qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_INF))) {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), kSourceFile, __LINE__)
          << "Set Robust attribute. result: " << result << qxLog::qxLogTerminator();
    }
  }
  if (result == 0) {
    // The constructor's mutex is replaced, so it is destroyed first.
    sys.mutex_destroy(&_mutex);
    result = sys.mutex_init(&_mutex, &attributes);
  }
  if (attributesMade) {
    int destroyed = sys.mutexattr_destroy(&attributes);
    // A failure to destroy the attributes counts only when nothing earlier failed, so the logged
    // code is the first failure's: a setrobust error skips the rebuild and is what the error entry
    // shows.
    if (result == 0) result = destroyed;
  }
  if (result != 0) {
    if (qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR))) {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), kSourceFile, __LINE__)
          << "Mutex could not be created in shared memory. Result : " << result << qxLog::qxLogTerminator();
    }
    return QX_ERR_UNSPECIFIED;
  }
  return qxErrorEnum();
}
