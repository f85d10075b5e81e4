// A flag that several threads read and set, under its own mutex.
#pragma once

#include "qxMessagingExport.h"
#include "qxMutex.h"

class QX_MESSAGING_API qxSharedFlag {
 public:
  explicit qxSharedFlag(bool flag = false) : _flag(flag) {}
  qxSharedFlag(const qxSharedFlag&) = delete;
  qxSharedFlag& operator=(const qxSharedFlag&) = delete;

  bool GetFlag() {
    qxMutexGuard guard(_mutex);
    return _flag;
  }
  void SetFlag(bool flag) {
    qxMutexGuard guard(_mutex);
    _flag = flag;
  }

 private:
  qxMutex _mutex;
  bool _flag;
};
