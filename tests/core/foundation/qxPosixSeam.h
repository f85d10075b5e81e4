// Test helper: swaps entries of the system-call table for the life of a scope
// and puts the saved table back afterwards. Fakes are plain functions that
// answer with the number stored in FakeResult (and errno = FakeErrno).
#pragma once

#include <cerrno>

#include "qxLog.h"
#include "qxLogInCallerThread.h"  // no writer thread reads the call table while a test swaps it
#include "qxPosixCalls.h"

inline int FakeResult = 0;
inline int FakeErrno = 0;

class ScopedPosixCalls {
 public:
  // The log manager is built first, with the real calls: it holds locks of
  // its own, which a faked initialisation would leave unusable.
  ScopedPosixCalls() : _saved(qxPosixCalls::Current()) { (void)qxLogManager::GetInstance(); }
  ~ScopedPosixCalls() { qxPosixCalls::Current() = _saved; }
  qxPosixCalls* operator->() { return &qxPosixCalls::Current(); }

  ScopedPosixCalls(const ScopedPosixCalls&) = delete;
  ScopedPosixCalls& operator=(const ScopedPosixCalls&) = delete;

 private:
  qxPosixCalls _saved;
};

// pthread-style fakes: the result is the error number.
template <typename... Args>
int FakeError(Args...) {
  return FakeResult;
}

// semaphore-style fakes: -1 with errno.
template <typename... Args>
int FakeErrnoFailure(Args...) {
  errno = FakeErrno;
  return -1;
}
