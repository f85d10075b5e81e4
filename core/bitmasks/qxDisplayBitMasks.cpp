/*
 * Registers the three observer option bits with their tokens and texts while core loads.
 */
#include "qxDisplayBitMasks.h"

bool qxDataObjectCacheObserverBitMask::_RegisterValues() {
  _Register(OBSERVE, "OBSERVE", "observe");
  _Register(NOTIFY_SNAPSHOT, "NOTIFY_SNAPSHOT", "notify snapshot");
  _Register(ASYNC, "ASYNC", "async");
  return true;
}

// Initializing this static runs the registration once, on a temporary mask.
bool qxDataObjectCacheObserverBitMask::_registered = qxDataObjectCacheObserverBitMask()._RegisterValues();
