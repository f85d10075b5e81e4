// Functor queues. qxFunctorQueue is served by the processor attached with
// Create; qxManuallyDispatchedFunctorQueue has none and its owner runs the
// queued functors with Dispatch or DispatchAll. A queue stops its processor
// and deletes the functors still queued, unrun, when it is destroyed.
#pragma once

#include <cstdint>
#include <deque>

#include "qxCoreExport.h"
#include "qxErrorEnum.h"
#include "qxFunctor.h"
#include "qxMutex.h"
#include "qxSemaphore.h"

class QX_CORE_API qxFunctorQueueBase {
 public:
  // Deletes the processor (stopped by the derived queue's destructor).
  virtual ~qxFunctorQueueBase();

  // Takes ownership of the processor, hands it this queue and starts it. A
  // queue that already has a processor refuses another one: the new processor
  // is deleted unstarted (the same processor again is left alone).
  void Create(qxFunctorProcessor* processor);
  // Stops the processor, if any: its workers finish their current functor and
  // end; queued functors stay queued. Always 0.
  qxErrorEnum Stop();
  // Appends a heap functor, which the queue then owns. Always 0.
  virtual qxErrorEnum Push(qxFunctor* functor) = 0;
  virtual uint32_t Size() const = 0;

  qxFunctorQueueBase(const qxFunctorQueueBase&) = delete;
  qxFunctorQueueBase& operator=(const qxFunctorQueueBase&) = delete;

 protected:
  qxFunctorQueueBase();

  // Takes the front functor into *functor; QX_ERR_NOT_FOUND when empty.
  virtual qxErrorEnum _Pop(qxFunctor** functor) = 0;
  qxErrorEnum _Wait() { return _semaphore.Wait(); }
  qxErrorEnum _Signal() { return _semaphore.Post(); }

 private:
  friend class qxFunctorThread;
  friend class qxFunctorThreadPool;

  qxSemaphore _semaphore;
  qxFunctorProcessor* _processor;  // owned when _ownsProcessor
  bool _ownsProcessor;
};

class QX_CORE_API qxFunctorQueue : public qxFunctorQueueBase {
 public:
  qxFunctorQueue() = default;
  ~qxFunctorQueue() override;

  // Appends and posts the semaphore once.
  qxErrorEnum Push(qxFunctor* functor) override;
  uint32_t Size() const override;

 protected:
  qxErrorEnum _Pop(qxFunctor** functor) override;

 private:
  std::deque<qxFunctor*> _functors;  // owned
  mutable qxMutex _mutex;
};

class QX_CORE_API qxManuallyDispatchedFunctorQueue : public qxFunctorQueueBase {
 public:
  qxManuallyDispatchedFunctorQueue() = default;
  ~qxManuallyDispatchedFunctorQueue() override;

  // Appends; posts nothing.
  qxErrorEnum Push(qxFunctor* functor) override;
  uint32_t Size() const override;

  // Takes the front functor, which the caller then owns; on QX_ERR_NOT_FOUND
  // *functor is null.
  qxErrorEnum Pop(qxFunctor** functor) { return _Pop(functor); }
  // Runs and deletes one functor on the calling thread; QX_ERR_NOT_FOUND when empty.
  qxErrorEnum Dispatch();
  // Dispatches until the queue is empty, also functors pushed meanwhile;
  // returns QX_ERR_NOT_FOUND.
  qxErrorEnum DispatchAll();

 protected:
  qxErrorEnum _Pop(qxFunctor** functor) override;

 private:
  std::deque<qxFunctor*> _functors;  // owned
  mutable qxMutex _mutex;
};
