// Work handed to other threads: a qxFunctor on the heap, owned by its queue
// from Push until it is popped; whoever pops it runs it and deletes it. A
// qxFunctorProcessor (one worker thread or a pool) serves a queue.
#pragma once

#include "qxCoreExport.h"
#include "qxErrorEnum.h"

class qxFunctorQueueBase;

class QX_CORE_API qxFunctor {
 public:
  qxFunctor() = default;
  qxFunctor(const qxFunctor&) = default;
  qxFunctor& operator=(const qxFunctor&) = default;
  virtual ~qxFunctor();

  void operator()() { _Execute(); }

 protected:
  // The work.
  virtual void _Execute() = 0;
};

class QX_CORE_API qxFunctorProcessor {
 public:
  virtual ~qxFunctorProcessor();

 protected:
  qxFunctorProcessor() = default;
  qxFunctorProcessor(const qxFunctorProcessor&) = default;
  qxFunctorProcessor& operator=(const qxFunctorProcessor&) = default;

  // Marks every worker stopped, wakes and joins them.
  virtual qxErrorEnum _Stop() = 0;
  // Starts the workers.
  virtual qxErrorEnum _Start() = 0;
  // The queue the workers serve.
  virtual void _SetFunctorQueueBase(qxFunctorQueueBase* queue) = 0;

 private:
  friend class qxFunctorQueueBase;
  friend class qxFunctorThreadPool;
};
