// Mutexes over POSIX threads: qxMutex (optionally recursive, or process-shared
// and robust in shared memory) and its scope guards. Operations return
// qxErrorEnum (0 is success) and never throw; the guards ignore the results.
#pragma once

#include <pthread.h>

#include "qxCoreExport.h"
#include "qxErrorEnum.h"

class QX_CORE_API qxMutex {
 public:
  qxMutex();
  // true: the holder may lock it again and needs as many unlocks.
  explicit qxMutex(bool recursive);
  ~qxMutex();

  // QX_ERR_THR_OWNER_DEAD: the holder of a robust mutex died and the caller now
  // holds it; call Consistent before Unlock. Other failures: QX_ERR_UNSPECIFIED.
  qxErrorEnum Lock();
  // QX_ERR_THR_LOCKED when held elsewhere; QX_ERR_THR_OWNER_DEAD as for Lock.
  [[nodiscard]] qxErrorEnum TryLock();
  // QX_ERR_THR_MISMATCH when the caller does not hold it.
  qxErrorEnum Unlock();
  // Marks a robust mutex whose holder died usable again; QX_ERR_UNSPECIFIED on failure.
  qxErrorEnum Consistent();
  // Rebuilds the mutex for memory shared by processes (the caller placed this
  // object there), robust when asked; QX_ERR_UNSPECIFIED on failure (logged).
  qxErrorEnum InitialiseAsShared(bool robust);

  // A copy would be a second, unrelated lock over copied system state.
  qxMutex(const qxMutex&) = delete;
  qxMutex& operator=(const qxMutex&) = delete;

 protected:
  pthread_mutex_t* _Native() { return &_mutex; }

 private:
  friend class qxConditionRaw;

  pthread_mutex_t _mutex;
};

// Holds the mutex from construction to destruction.
class QX_CORE_API qxMutexGuard {
 public:
  explicit qxMutexGuard(qxMutex& mutex) : _mutex(&mutex) { (void)_mutex->Lock(); }
  ~qxMutexGuard() { (void)_mutex->Unlock(); }

  qxMutexGuard(const qxMutexGuard&) = delete;
  qxMutexGuard& operator=(const qxMutexGuard&) = delete;

 private:
  qxMutexGuard() : _mutex(nullptr) {}

  qxMutex* _mutex;
};

// Locks and unlocks only when told to at construction.
class QX_CORE_API qxConditionalMutexGuard {
 public:
  qxConditionalMutexGuard(qxMutex& mutex, bool lock) : _mutex(&mutex), _locked(lock) {
    if (_locked) (void)_mutex->Lock();
  }
  ~qxConditionalMutexGuard() {
    if (_locked) (void)_mutex->Unlock();
  }

  qxConditionalMutexGuard(const qxConditionalMutexGuard&) = delete;
  qxConditionalMutexGuard& operator=(const qxConditionalMutexGuard&) = delete;

 private:
  qxConditionalMutexGuard() : _mutex(nullptr), _locked(false) {}

  qxMutex* _mutex;
  bool _locked;
};
