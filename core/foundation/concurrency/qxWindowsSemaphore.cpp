/*
 * Wraps a named POSIX semaphore that is opened or created at construction. Each operation does
 * nothing when no semaphore is held. Only TimedWait reports a result, after converting seconds to
 * whole milliseconds for the handle.
 */
#include "qxWindowsSemaphore.h"

#include "qxPosixNamedSemaphore.h"

qxWindowsSemaphore::qxWindowsSemaphore(const std::string& name, unsigned int initialCount, unsigned int maximumCount)
    : _handle(qxPosixNamedSemaphore::OpenOrCreate(name, initialCount, maximumCount)) {}

qxWindowsSemaphore::~qxWindowsSemaphore() = default;

qxErrorEnum qxWindowsSemaphore::Wait() {
  if (_handle) (void)_handle->Wait();
  return qxErrorEnum();
}

qxErrorEnum qxWindowsSemaphore::Post() {
  if (_handle) (void)_handle->Post();
  return qxErrorEnum();
}

qxErrorEnum qxWindowsSemaphore::TimedWait(double seconds) {
  if (!_handle) return qxErrorEnum();
  double milliseconds = seconds * 1000.0;
  uint32_t whole = 0;
  // 2.5 s gives 2500 ms; anything at or beyond the 32-bit maximum is capped there, and a negative
  // or NaN time stays 0.
  if (milliseconds >= 4294967295.0) {
    whole = 4294967295u;
  } else if (milliseconds > 0.0) {
    whole = static_cast<uint32_t>(milliseconds);
  }
  if (_handle->TimedWait(whole) == qxPosixNamedSemaphore::WaitResult::TimedOut) return QX_ERR_THR_TIMEDOUT;
  return qxErrorEnum();
}
