/*
 * Implements the functor queues. A base owns at most one processor and starts it. qxFunctorQueue's
 * Push calls _Signal so workers can pop. qxManuallyDispatchedFunctorQueue's caller runs the
 * functors itself through Dispatch. Each list is guarded by a mutex and holds owned functor
 * pointers; any still queued at destruction are deleted after Stop.
 */
#include "qxFunctorQueue.h"

qxFunctor::~qxFunctor() = default;

qxFunctorProcessor::~qxFunctorProcessor() = default;

qxFunctorQueueBase::qxFunctorQueueBase() : _semaphore(0), _processor(nullptr), _ownsProcessor(false) {}

qxFunctorQueueBase::~qxFunctorQueueBase() {
  if (_ownsProcessor) delete _processor;
}

void qxFunctorQueueBase::Create(qxFunctorProcessor* processor) {
  // A null processor, or the one already set, is ignored, so passing the same pointer twice does
  // not delete it.
  if (processor == nullptr || processor == _processor) return;
  if (_processor != nullptr) {
    // Replacing would orphan the running workers of the first processor.
    delete processor;
    return;
  }
  // From here the queue owns the processor and deletes it in its destructor.
  _processor = processor;
  _ownsProcessor = true;
  _processor->_SetFunctorQueueBase(this);
  (void)_processor->_Start();
}

qxErrorEnum qxFunctorQueueBase::Stop() {
  if (_processor != nullptr) (void)_processor->_Stop();
  return qxErrorEnum();
}

namespace {

void DeleteAll(std::deque<qxFunctor*>& functors) {
  for (qxFunctor* functor : functors) delete functor;
  functors.clear();
}

}  // namespace

// The workers must be gone before the list and its mutex are destroyed.
qxFunctorQueue::~qxFunctorQueue() {
  (void)Stop();
  DeleteAll(_functors);
}

qxErrorEnum qxFunctorQueue::Push(qxFunctor* functor) {
  {
    qxMutexGuard guard(_mutex);
    _functors.push_back(functor);
  }
  (void)_Signal();
  return qxErrorEnum();
}

uint32_t qxFunctorQueue::Size() const {
  qxMutexGuard guard(_mutex);
  return static_cast<uint32_t>(_functors.size());
}

qxErrorEnum qxFunctorQueue::_Pop(qxFunctor** functor) {
  qxMutexGuard guard(_mutex);
  // Unlike the manual queue's _Pop, this leaves *functor untouched when the list is empty.
  if (_functors.empty()) return QX_ERR_NOT_FOUND;
  *functor = _functors.front();
  _functors.pop_front();
  return qxErrorEnum();
}

qxManuallyDispatchedFunctorQueue::~qxManuallyDispatchedFunctorQueue() {
  (void)Stop();
  DeleteAll(_functors);
}

qxErrorEnum qxManuallyDispatchedFunctorQueue::Push(qxFunctor* functor) {
  qxMutexGuard guard(_mutex);
  _functors.push_back(functor);
  return qxErrorEnum();
}

uint32_t qxManuallyDispatchedFunctorQueue::Size() const {
  qxMutexGuard guard(_mutex);
  return static_cast<uint32_t>(_functors.size());
}

qxErrorEnum qxManuallyDispatchedFunctorQueue::_Pop(qxFunctor** functor) {
  qxMutexGuard guard(_mutex);
  if (_functors.empty()) {
    *functor = nullptr;
    return QX_ERR_NOT_FOUND;
  }
  *functor = _functors.front();
  _functors.pop_front();
  return qxErrorEnum();
}

qxErrorEnum qxManuallyDispatchedFunctorQueue::Dispatch() {
  qxFunctor* functor = nullptr;
  qxErrorEnum result = _Pop(&functor);
  if (result.IsOK() && functor != nullptr) {
    (*functor)();
    delete functor;
  }
  return result;
}

qxErrorEnum qxManuallyDispatchedFunctorQueue::DispatchAll() {
  qxErrorEnum result;
  // Repeats until _Pop finds the list empty, which also runs functors pushed meanwhile. The loop
  // ends only on a non-OK result, so DispatchAll never returns success; an empty queue gives
  // QX_ERR_NOT_FOUND.
  do {
    result = Dispatch();
  } while (result.IsOK());
  return result;
}
