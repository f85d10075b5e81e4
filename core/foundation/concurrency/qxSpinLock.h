// A spin lock for very short sections; not recursive.
#pragma once

#include <pthread.h>

#include "qxCoreExport.h"
#include "qxErrorEnum.h"

class QX_CORE_API qxSpinLock {
 public:
  qxSpinLock();  // process-private
  ~qxSpinLock();

  // QX_ERR_UNSPECIFIED on any failure, also when the spin lock could not be
  // initialised (spinning on it would never end).
  qxErrorEnum Lock();
  // QX_ERR_THR_LOCKED when held; QX_ERR_THR_DEADLOCK when the caller holds it.
  [[nodiscard]] qxErrorEnum TryLock();
  // QX_ERR_THR_MISMATCH when the caller does not hold it; other failures are 0.
  qxErrorEnum Unlock();
  // Rebuilds the spin lock for memory shared by processes; QX_ERR_INTERNAL on
  // failure (logged).
  qxErrorEnum InitialiseAsShared();

  qxSpinLock(const qxSpinLock&) = delete;
  qxSpinLock& operator=(const qxSpinLock&) = delete;

 private:
  pthread_spinlock_t _lock;
  bool _initialised = false;  // the system call that built _lock succeeded
};

// Holds the spin lock from construction to destruction.
class QX_CORE_API qxSpinLockGuard {
 public:
  explicit qxSpinLockGuard(qxSpinLock& lock) : _lock(&lock) { (void)_lock->Lock(); }
  ~qxSpinLockGuard() { (void)_lock->Unlock(); }

  qxSpinLockGuard(const qxSpinLockGuard&) = delete;
  qxSpinLockGuard& operator=(const qxSpinLockGuard&) = delete;

 private:
  qxSpinLock* _lock;
};
