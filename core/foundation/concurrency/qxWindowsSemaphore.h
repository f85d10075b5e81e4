// A system-wide named counting semaphore, shared by every process that names
// it; the counts given by the process that creates it hold.
#pragma once

#include <memory>
#include <string>

#include "qxCoreExport.h"
#include "qxErrorEnum.h"
#include "qxNonCopyable.h"

class qxPosixNamedSemaphore;

class QX_CORE_API qxWindowsSemaphore : public qxNonCopyable {
 public:
  // Opens the semaphore of that name; only when none exists creates it with the
  // two counts. When neither works the object holds no semaphore and its
  // operations return at once.
  qxWindowsSemaphore(const std::string& name, unsigned int initialCount, unsigned int maximumCount);
  // Closes this process's handle; the semaphore lives on for the others.
  virtual ~qxWindowsSemaphore();

  // Wait without limit / add one (not past the maximum); always 0.
  qxErrorEnum Wait();
  qxErrorEnum Post();
  // Waits at most the seconds truncated to whole milliseconds (negative: 0);
  // QX_ERR_THR_TIMEDOUT when they passed, otherwise 0.
  [[nodiscard]] qxErrorEnum TimedWait(double seconds);

 private:
  std::unique_ptr<qxPosixNamedSemaphore> _handle;  // null when opening and creating failed
};
