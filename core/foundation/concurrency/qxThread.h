// qxThread: the one way core starts a thread. A subclass supplies Run; Create
// starts it on a new thread and Wait joins it. The owner joins the thread
// before destroying the object: the destructor neither stops nor joins.
#pragma once

#include <atomic>
#include <string>

#include <pthread.h>

#include "qxCoreExport.h"
#include "qxErrorEnum.h"
#include "qxMutex.h"
#include "qxNonCopyable.h"

class QX_CORE_API qxThread : private qxNonCopyable {
 public:
  qxThread();
  virtual ~qxThread();

  // Starts Run on a new thread. QX_ERR_THR_ALREADY_STARTED until a successful
  // Wait; QX_ERR_THR_RESOURCE, QX_ERR_THR_PERMISSION, QX_ERR_THR_MISMATCH when
  // the system refuses.
  qxErrorEnum Create();
  // Joins the thread. QX_ERR_THR_NOT_RUNNING without a Create;
  // QX_ERR_THR_DEADLOCK from the thread itself; QX_ERR_THR_MISMATCH.
  virtual qxErrorEnum Wait();
  // The thread's work; its result is not kept.
  virtual qxErrorEnum Run() = 0;

  // Suspends the caller for microseconds / 1000 whole milliseconds.
  static void Sleep(unsigned int microseconds);
  // The system's id of the calling thread in decimal.
  static std::string GetThreadIDAsString();

 protected:
  // True from a successful Create until a successful Wait.
  bool _IsRunning() const { return _running.load(std::memory_order_acquire); }

 private:
  static void* _ThreadProc(void* self);

  pthread_attr_t _attributes;
  pthread_t _thread;
  // Read by stop paths on other threads than the one that called Create.
  std::atomic<bool> _running;
  bool _attributesInitialised;
  // Held by Create until the handle and the running flag are stored; the new
  // thread takes it before Run, so Run sees both (Wait from Run is a deadlock).
  qxMutex _startMutex;
};
