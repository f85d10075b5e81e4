// A system-wide named mutex, shared by every process that names it. Its holder
// may take it again; when the holder dies the next locker gets it.
#pragma once

#include <memory>
#include <string>

#include "qxCoreExport.h"
#include "qxErrorEnum.h"
#include "qxNonCopyable.h"

class qxPosixNamedMutex;

class QX_CORE_API qxWindowsMutex : public qxNonCopyable {
 public:
  // Creates the mutex of that name, or opens it when it exists; not taken.
  // When neither works the object holds no mutex and Lock and Unlock do nothing.
  explicit qxWindowsMutex(const std::string& name);
  // Closes this process's handle; the mutex lives on for the others.
  virtual ~qxWindowsMutex();

  // Wait without limit / release; always 0.
  qxErrorEnum Lock();
  qxErrorEnum Unlock();

 private:
  std::unique_ptr<qxPosixNamedMutex> _handle;  // null when creating and opening failed
};
