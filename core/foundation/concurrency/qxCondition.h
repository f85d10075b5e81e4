// Condition variables with their own mutex: qxConditionMutex (the caller holds
// the mutex around Wait, through the qxMutex it is) and qxCondition (the
// mutex is private and held only inside each call). Nothing is remembered: a
// signal without a waiter is lost, and a waiter may wake spuriously.
#pragma once

#include <pthread.h>

#include "qxCoreExport.h"
#include "qxErrorEnum.h"
#include "qxMutex.h"

// The mutex is this object's qxMutex base: Lock, wait, then Unlock it.
class QX_CORE_API qxConditionMutex : public qxMutex {
 public:
  qxConditionMutex();
  ~qxConditionMutex();

  // Waits with the mutex, which the caller holds. Success: returns holding it.
  // Failure: QX_ERR_UNSPECIFIED, and the mutex is released.
  qxErrorEnum Wait();
  // Lock (its result ignored), then Wait.
  qxErrorEnum LockAndWait();
  // QX_ERR_UNSPECIFIED on failure.
  qxErrorEnum Signal();

 private:
  pthread_cond_t _condition;
};

class QX_CORE_API qxCondition {
 public:
  qxCondition();
  ~qxCondition();

  // Wake one / every waiter; QX_ERR_UNSPECIFIED on any failure.
  qxErrorEnum Signal();
  qxErrorEnum SignalAll();
  // Waits for a signal; QX_ERR_UNSPECIFIED on any failure.
  qxErrorEnum Wait();
  // Waits at most the given seconds, counted from before the private mutex is
  // taken: QX_ERR_THR_TIMEDOUT when the time passed, QX_ERR_UNSPECIFIED on a
  // failure of the lock, the wait or the unlock.
  [[nodiscard]] qxErrorEnum TimedWait(double seconds);

 private:
  qxCondition(const qxCondition&) = delete;
  qxCondition& operator=(const qxCondition&) = delete;

  pthread_cond_t _condition;
  pthread_mutex_t _mutex;
};
