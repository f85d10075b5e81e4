// An unnamed counting semaphore, process-private or in shared memory.
#pragma once

#include <cstdint>

#include <semaphore.h>

#include "qxCoreExport.h"
#include "qxErrorEnum.h"

class QX_CORE_API qxSemaphore {
 public:
  // On failure prints "sem_init err -1, <errno>" to standard output.
  explicit qxSemaphore(unsigned int initialCount);
  ~qxSemaphore();

  // Waits for a count: QX_ERR_THR_INTERRUPTED when a signal ended the wait,
  // QX_ERR_THR_UNSUPPORTED, QX_ERR_THR_DEADLOCK, else QX_ERR_UNSPECIFIED.
  qxErrorEnum Wait();
  // As Wait, and QX_ERR_THR_LOCKED when the count is 0.
  [[nodiscard]] qxErrorEnum TryWait();
  // Waits at most the given time: QX_ERR_THR_TIMEDOUT when it passed (and for
  // any unlisted failure), QX_ERR_INVALID_PARAMETER, QX_ERR_THR_DEADLOCK,
  // QX_ERR_THR_INTERRUPTED.
  [[nodiscard]] qxErrorEnum TimedWait(double seconds);
  [[nodiscard]] qxErrorEnum TimedWait_Microseconds(const uint64_t& microseconds);
  // QX_ERR_UNSPECIFIED on failure.
  qxErrorEnum Post();
  // The count; 0 when it cannot be read.
  int GetValue();
  // Rebuilds the semaphore for memory shared by processes with that count;
  // QX_ERR_THR_UNSUPPORTED on failure (logged).
  qxErrorEnum InitialiseAsShared(unsigned int initialCount);

 private:
  qxSemaphore(const qxSemaphore&) = delete;
  qxSemaphore& operator=(const qxSemaphore&) = delete;

  qxErrorEnum _TimedWait(uint32_t seconds, uint32_t nanoseconds);

  sem_t _semaphore;
};
