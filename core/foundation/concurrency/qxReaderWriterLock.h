// A read-write lock: many readers or one writer, with scope guards.
#pragma once

#include <pthread.h>

#include "qxCoreExport.h"
#include "qxErrorEnum.h"

class QX_CORE_API qxReaderWriterLock {
 public:
  qxReaderWriterLock();
  ~qxReaderWriterLock();

  // QX_ERR_THR_LOCKED when the caller already holds it for writing;
  // QX_ERR_THR_RESOURCE when too many readers hold it.
  qxErrorEnum ReadLock();
  // QX_ERR_THR_LOCKED when the caller already holds it.
  qxErrorEnum WriteLock();
  // QX_ERR_THR_LOCKED when it cannot be taken at once.
  [[nodiscard]] qxErrorEnum TryReadLock();
  [[nodiscard]] qxErrorEnum TryWriteLock();
  // QX_ERR_THR_PERMISSION when the caller does not hold it.
  qxErrorEnum ReadUnlock();
  qxErrorEnum WriteUnlock();

 private:
  qxReaderWriterLock(const qxReaderWriterLock&) = delete;
  qxReaderWriterLock& operator=(const qxReaderWriterLock&) = delete;

  qxErrorEnum _Unlock();

  pthread_rwlock_t _lock;
};

class QX_CORE_API qxReaderWriterLockGuard_Read {
 public:
  explicit qxReaderWriterLockGuard_Read(qxReaderWriterLock& lock) : _lock(&lock) { (void)_lock->ReadLock(); }
  ~qxReaderWriterLockGuard_Read() { (void)_lock->ReadUnlock(); }

 private:
  qxReaderWriterLockGuard_Read() : _lock(nullptr) {}
  qxReaderWriterLockGuard_Read(const qxReaderWriterLockGuard_Read&) = delete;
  qxReaderWriterLockGuard_Read& operator=(const qxReaderWriterLockGuard_Read&) = delete;

  qxReaderWriterLock* _lock;
};

class QX_CORE_API qxReaderWriterLockGuard_Write {
 public:
  explicit qxReaderWriterLockGuard_Write(qxReaderWriterLock& lock) : _lock(&lock) { (void)_lock->WriteLock(); }
  ~qxReaderWriterLockGuard_Write() { (void)_lock->WriteUnlock(); }

 private:
  qxReaderWriterLockGuard_Write() : _lock(nullptr) {}
  qxReaderWriterLockGuard_Write(const qxReaderWriterLockGuard_Write&) = delete;
  qxReaderWriterLockGuard_Write& operator=(const qxReaderWriterLockGuard_Write&) = delete;

  qxReaderWriterLock* _lock;
};
