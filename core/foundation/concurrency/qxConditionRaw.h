// A condition variable used with a qxMutex of the caller's, which the caller
// holds around Wait and TimedWait. It can be made to live in shared memory.
#pragma once

#include <pthread.h>

#include "qxCoreExport.h"
#include "qxErrorEnum.h"
#include "qxMutex.h"

class QX_CORE_API qxConditionRaw {
 public:
  qxConditionRaw();
  ~qxConditionRaw();

  // Waits with the held mutex; QX_ERR_UNSPECIFIED on failure.
  qxErrorEnum Wait(qxMutex& mutex);
  // Waits at most the given seconds: QX_ERR_THR_TIMEDOUT when they passed,
  // QX_ERR_UNSPECIFIED on any other failure.
  [[nodiscard]] qxErrorEnum TimedWait(qxMutex& mutex, double seconds);
  qxErrorEnum Signal();
  qxErrorEnum SignalAll();
  // Rebuilds the condition for memory shared by processes; QX_ERR_UNSPECIFIED
  // on failure (logged).
  qxErrorEnum InitialiseAsShared();

  qxConditionRaw(const qxConditionRaw&) = delete;
  qxConditionRaw& operator=(const qxConditionRaw&) = delete;

 private:
  pthread_cond_t _condition;
};
