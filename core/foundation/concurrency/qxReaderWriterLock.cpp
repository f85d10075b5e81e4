/*
 * Wraps a pthread read-write lock with default attributes and maps its error numbers onto
 * qxErrorEnum; unmapped failures become QX_ERR_UNSPECIFIED.
 */
#include "qxReaderWriterLock.h"

#include <cerrno>

#include "qxPosixCalls.h"

qxReaderWriterLock::qxReaderWriterLock() { qxPosixCalls::Current().rwlock_init(&_lock, nullptr); }

qxReaderWriterLock::~qxReaderWriterLock() { qxPosixCalls::Current().rwlock_destroy(&_lock); }

qxErrorEnum qxReaderWriterLock::ReadLock() {
  int result = qxPosixCalls::Current().rwlock_rdlock(&_lock);
  if (result == 0) return qxErrorEnum();
  if (result == EDEADLK) return QX_ERR_THR_LOCKED;
  if (result == EAGAIN) return QX_ERR_THR_RESOURCE;
  return QX_ERR_UNSPECIFIED;
}

// Unlike ReadLock, EAGAIN is not mapped here and falls to QX_ERR_UNSPECIFIED.
qxErrorEnum qxReaderWriterLock::WriteLock() {
  int result = qxPosixCalls::Current().rwlock_wrlock(&_lock);
  if (result == 0) return qxErrorEnum();
  if (result == EDEADLK) return QX_ERR_THR_LOCKED;
  return QX_ERR_UNSPECIFIED;
}

qxErrorEnum qxReaderWriterLock::TryReadLock() {
  int result = qxPosixCalls::Current().rwlock_tryrdlock(&_lock);
  if (result == 0) return qxErrorEnum();
  if (result == EBUSY) return QX_ERR_THR_LOCKED;
  return QX_ERR_UNSPECIFIED;
}

qxErrorEnum qxReaderWriterLock::TryWriteLock() {
  int result = qxPosixCalls::Current().rwlock_trywrlock(&_lock);
  if (result == 0) return qxErrorEnum();
  if (result == EBUSY) return QX_ERR_THR_LOCKED;
  return QX_ERR_UNSPECIFIED;
}

// Both unlock calls reach the same system unlock, which releases whichever mode the caller holds,
// so ReadUnlock also ends a write hold and WriteUnlock a read hold.
qxErrorEnum qxReaderWriterLock::ReadUnlock() { return _Unlock(); }

qxErrorEnum qxReaderWriterLock::WriteUnlock() { return _Unlock(); }

// EPERM is the system's answer when the calling thread holds the lock in neither mode.
qxErrorEnum qxReaderWriterLock::_Unlock() {
  int result = qxPosixCalls::Current().rwlock_unlock(&_lock);
  if (result == 0) return qxErrorEnum();
  if (result == EPERM) return QX_ERR_THR_PERMISSION;
  return QX_ERR_UNSPECIFIED;
}
