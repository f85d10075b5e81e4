// A small sequential number for every thread that asks: the first thread gets
// 0, the next 1, and numbers are never reused.
#pragma once

#include <cstdint>

#include "qxCoreExport.h"

class qxMutex;

class QX_CORE_API qxThreadIndex {
 public:
  // Safe from any thread; only a thread's first call takes the lock.
  static uint32_t GetIndexOfCurrentThread();

  ~qxThreadIndex() {}

  qxThreadIndex(const qxThreadIndex&) = delete;
  qxThreadIndex& operator=(const qxThreadIndex&) = delete;

 private:
  qxThreadIndex();  // takes the next number

  // Built on first use and never destroyed, so a thread that first asks from a
  // static initialiser or destructor still finds it.
  static qxMutex& _NextIndexMutex();

  uint32_t _index;

  static uint32_t _nextIndex;
};
