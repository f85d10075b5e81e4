// A barrier for a fixed number of threads: each Wait blocks until that many
// threads are waiting.
#pragma once

#include <pthread.h>

#include "qxCoreExport.h"
#include "qxErrorEnum.h"

class QX_CORE_API qxBarrier {
 public:
  // A count of 0 is taken as 1 (every Wait returns at once): the system has no
  // barrier for no threads, and waiting on one that failed to build is undefined.
  explicit qxBarrier(unsigned int count);
  ~qxBarrier();

  // Always 0, also for the thread the system picks as the serial one.
  qxErrorEnum Wait();

 private:
  qxBarrier(const qxBarrier&) = delete;
  qxBarrier& operator=(const qxBarrier&) = delete;

  pthread_barrier_t _barrier;
};
