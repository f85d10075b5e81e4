/*
 * Forwards Lock and Unlock to the named POSIX mutex created or opened at construction. Its results
 * are ignored, and each call does nothing when no mutex is held.
 */
#include "qxWindowsMutex.h"

#include "qxPosixNamedMutex.h"

qxWindowsMutex::qxWindowsMutex(const std::string& name) : _handle(qxPosixNamedMutex::CreateOrOpen(name)) {}

qxWindowsMutex::~qxWindowsMutex() = default;

qxErrorEnum qxWindowsMutex::Lock() {
  if (_handle) (void)_handle->Lock();
  return qxErrorEnum();
}

qxErrorEnum qxWindowsMutex::Unlock() {
  if (_handle) (void)_handle->Unlock();
  return qxErrorEnum();
}
