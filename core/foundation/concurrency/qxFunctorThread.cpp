/*
 * Runs a functor queue on worker threads. Create on the queue hands each worker the queue and
 * starts it. Each worker's Run pops and runs functors, and sleeps on the queue's semaphore while
 * the queue is empty. Stopping sets the stop flag under its mutex, posts the semaphore once per
 * worker and then joins.
 */
#include "qxFunctorThread.h"

#include "qxFunctorQueue.h"

qxFunctorThread::qxFunctorThread() : _queue(nullptr), _stopped(false) {}

qxFunctorThread::~qxFunctorThread() {
  // Joining alone would wait forever for a worker blocked on an empty queue.
  if (_IsRunning()) (void)_Stop();
  _queue = nullptr;
}

qxErrorEnum qxFunctorThread::Run() {
  if (_queue == nullptr) return QX_ERR_THR_UNSUPPORTED;
  if (_HasBeenStopped()) return qxErrorEnum();
  // A count left over from a functor taken without waiting only makes a later wait return at once,
  // after which the pop is tried again.
  for (;;) {
    qxFunctor* functor = nullptr;
    if (_queue->_Pop(&functor).IsOK()) {
      if (functor != nullptr) {
        (*functor)();
        delete functor;
      }
    } else {
      (void)_queue->_Wait();
    }
    if (_HasBeenStopped()) return qxErrorEnum();
  }
}

bool qxFunctorThread::_HasBeenStopped() const {
  qxMutexGuard guard(_stopMutex);
  return _stopped;
}

void qxFunctorThread::_MarkStopped() {
  qxMutexGuard guard(_stopMutex);
  _stopped = true;
}

qxErrorEnum qxFunctorThread::_Stop() {
  // The flag is set before the post, so the woken worker ends instead of waiting again.
  _MarkStopped();
  if (_queue != nullptr) (void)_queue->_Signal();
  return Wait();
}

qxFunctorThreadPool::qxFunctorThreadPool(unsigned int count) {
  _workers.reserve(count);
  for (unsigned int i = 0; i < count; ++i) _workers.push_back(std::make_unique<qxFunctorThread>());
}

qxFunctorThreadPool::~qxFunctorThreadPool() { (void)_Stop(); }

void qxFunctorThreadPool::_SetFunctorQueueBase(qxFunctorQueueBase* queue) {
  for (auto& worker : _workers) worker->_SetFunctorQueueBase(queue);
}

qxErrorEnum qxFunctorThreadPool::_Start() {
  for (auto& worker : _workers) (void)worker->_Start();
  return qxErrorEnum();
}

qxErrorEnum qxFunctorThreadPool::_Stop() {
  // Every flag is set before any post, so whichever worker takes a post ends.
  for (auto& worker : _workers) worker->_MarkStopped();
  for (auto& worker : _workers) {
    if (worker->_queue != nullptr) (void)worker->_queue->_Signal();
  }
  for (auto& worker : _workers) (void)worker->Wait();
  return qxErrorEnum();
}
