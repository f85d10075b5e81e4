/*
 * Builds, destroys and waits on one system barrier through qxPosixCalls::Current(); Wait discards
 * the wait's result and reports success.
 */
#include "qxBarrier.h"

#include "qxPosixCalls.h"

qxBarrier::qxBarrier(unsigned int count) {
  qxPosixCalls::Current().barrier_init(&_barrier, nullptr, count == 0 ? 1u : count);
}

qxBarrier::~qxBarrier() { qxPosixCalls::Current().barrier_destroy(&_barrier); }

qxErrorEnum qxBarrier::Wait() {
  (void)qxPosixCalls::Current().barrier_wait(&_barrier);
  return qxErrorEnum();
}
