// A system-wide named mutex: a robust, process-shared, recursive POSIX mutex in
// a shared-memory object created with mode 0600. Like a kernel mutex it may be
// taken again by its holder, and a holder's death hands it to the next locker.
#pragma once

#include <memory>
#include <string>

#include "qxCoreExport.h"

class QX_CORE_API qxPosixNamedMutex {
 public:
  // Creates the object, or opens it when it exists; null when that fails.
  static std::unique_ptr<qxPosixNamedMutex> CreateOrOpen(const std::string& name);
  // Removes the name from the system; open objects stay usable. False on failure.
  static bool Remove(const std::string& name);

  ~qxPosixNamedMutex();  // unmaps; the object itself stays for other openers

  // Waits without limit. True when the caller holds the mutex, also when its
  // previous holder died while holding it (the mutex is then made consistent).
  bool Lock();
  // False when the caller does not hold the mutex.
  bool Unlock();

  qxPosixNamedMutex(const qxPosixNamedMutex&) = delete;
  qxPosixNamedMutex& operator=(const qxPosixNamedMutex&) = delete;

 private:
  struct Shared;
  explicit qxPosixNamedMutex(Shared* shared) : _shared(shared) {}

  Shared* _shared;  // mapping of the shared-memory object
};
