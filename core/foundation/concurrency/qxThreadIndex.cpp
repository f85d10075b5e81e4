/*
 * Each thread's thread_local qxThreadIndex is built on its first call, taking the next number
 * under the never-destroyed mutex.
 */
#include "qxThreadIndex.h"

#include "qxMutex.h"

uint32_t qxThreadIndex::_nextIndex = 0;

qxMutex& qxThreadIndex::_NextIndexMutex() {
  static qxMutex* mutex = new qxMutex();
  return *mutex;
}

qxThreadIndex::qxThreadIndex() : _index(0) {
  qxMutexGuard guard(_NextIndexMutex());
  _index = _nextIndex++;
}

uint32_t qxThreadIndex::GetIndexOfCurrentThread() {
  thread_local const qxThreadIndex index;
  return index._index;
}
