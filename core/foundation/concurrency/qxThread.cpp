/*
 * Create and Wait bracket one run. Create refuses while the running flag is set, and Wait clears
 * it only after a successful join, so one object can start Run again after each join.
 */
#include "qxThread.h"

#include <cerrno>

#include "qxPosixCalls.h"
#include "qxPosixThread.h"

qxThread::qxThread() : _attributes(), _thread(), _running(false), _attributesInitialised(false) {}

qxThread::~qxThread() {
  if (_attributesInitialised) qxPosixCalls::Current().attr_destroy(&_attributes);
}

qxErrorEnum qxThread::Create() {
  if (_running.load(std::memory_order_acquire)) return QX_ERR_THR_ALREADY_STARTED;
  qxPosixCalls& sys = qxPosixCalls::Current();
  // Default attributes, kept from the first Create on.
  if (!_attributesInitialised) _attributesInitialised = sys.attr_init(&_attributes) == 0;
  int result = 0;
  {
    qxMutexGuard started(_startMutex);
    pthread_t thread{};
    result = sys.thread_create(&thread, _attributesInitialised ? &_attributes : nullptr, &_ThreadProc, this);
    if (result == 0) {
      _thread = thread;
      _running.store(true, std::memory_order_release);
    }
  }
  if (result == 0) return qxErrorEnum();
  if (result == EAGAIN) return QX_ERR_THR_RESOURCE;
  if (result == EPERM) return QX_ERR_THR_PERMISSION;
  // Any other system answer becomes QX_ERR_THR_MISMATCH.
  return QX_ERR_THR_MISMATCH;
}

qxErrorEnum qxThread::Wait() {
  if (!_running.load(std::memory_order_acquire)) return QX_ERR_THR_NOT_RUNNING;
  // The system answers EDEADLK too, but not every thread checker copes with a self-join.
  if (pthread_equal(_thread, pthread_self()) != 0) return QX_ERR_THR_DEADLOCK;
  int result = qxPosixCalls::Current().thread_join(_thread, nullptr);
  if (result == 0) {
    // A failed join leaves the flag set, so Create keeps refusing until a join succeeds.
    _running.store(false, std::memory_order_release);
    return qxErrorEnum();
  }
  if (result == EDEADLK) return QX_ERR_THR_DEADLOCK;
  if (result == EINVAL || result == ESRCH) return QX_ERR_THR_MISMATCH;
  return QX_ERR_UNSPECIFIED;
}

void* qxThread::_ThreadProc(void* self) {
  auto* thread = static_cast<qxThread*>(self);
  { qxMutexGuard started(thread->_startMutex); }
  (void)thread->Run();
  // Run's result is dropped and the thread exits with a null value, which Wait does not collect.
  return nullptr;
}

void qxThread::Sleep(unsigned int microseconds) { qxPosixSleepMilliseconds(microseconds / 1000u); }

std::string qxThread::GetThreadIDAsString() { return std::to_string(qxPosixCurrentThreadId()); }
