// Test helper: swaps entries of the system-call table for the life of a scope
// and puts the saved table back afterwards. Fakes are plain functions that
// answer with the number stored in FakeResult (and errno = FakeErrno).
#pragma once

#include <cerrno>
#include <cstdlib>

#include "qxLog.h"
#include "qxPosixCalls.h"

// The log of a program that fakes system calls writes every entry in the
// caller's thread (forced flush): no writer thread reads the call table while
// a test swaps it, and a line is on standard output when its statement
// returns. Set before main, ahead of the log manager's creation.
inline const bool kLogForcedFlushForTests = ::setenv("KVX_LOG_FORCE_FLUSH", "YES", 1) == 0;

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
