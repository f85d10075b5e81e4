// Test helper: swaps entries of the system-call table for the life of a scope
// and puts the saved table back afterwards. Fakes are plain functions that
// answer with the number stored in FakeResult (and errno = FakeErrno).
#pragma once

#include <cerrno>

#include "qxPosixCalls.h"

inline int FakeResult = 0;
inline int FakeErrno = 0;

class ScopedPosixCalls {
 public:
  ScopedPosixCalls() : _saved(qxPosixCalls::Current()) {}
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
