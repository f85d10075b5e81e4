// A system-wide named counting semaphore over POSIX named semaphores, created
// with mode 0600. Opening an existing one keeps its count.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <semaphore.h>

#include "qxCoreExport.h"

class QX_CORE_API qxPosixNamedSemaphore {
 public:
  enum class WaitResult { Acquired, TimedOut, Failed };

  // Opens the semaphore of that name; only when none exists creates it with
  // initialCount. Null when both fail, or when creating and initialCount
  // exceeds maximumCount or maximumCount is 0.
  static std::unique_ptr<qxPosixNamedSemaphore> OpenOrCreate(const std::string& name, uint32_t initialCount,
                                                             uint32_t maximumCount);
  // Removes the name from the system; open semaphores stay usable. False on failure.
  static bool Remove(const std::string& name);

  ~qxPosixNamedSemaphore();  // closes this process's handle

  // Waits without limit; an interrupting signal does not end the wait.
  WaitResult Wait();
  // Waits at most the given milliseconds (0: only takes a free count).
  WaitResult TimedWait(uint32_t milliseconds);
  // Adds one to the count; false when that would pass this object's maximum
  // (checked against the count read just before, as good as POSIX allows).
  bool Post();

  qxPosixNamedSemaphore(const qxPosixNamedSemaphore&) = delete;
  qxPosixNamedSemaphore& operator=(const qxPosixNamedSemaphore&) = delete;

 private:
  qxPosixNamedSemaphore(sem_t* semaphore, uint32_t maximumCount)
      : _semaphore(semaphore), _maximumCount(maximumCount) {}

  sem_t* _semaphore;
  uint32_t _maximumCount;
};
