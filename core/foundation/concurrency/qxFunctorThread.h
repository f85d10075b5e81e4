// Processors of a functor queue: qxFunctorThread, one worker thread, and
// qxFunctorThreadPool, a fixed number of workers sharing one queue. A worker
// pops, runs and deletes functors in queue order until it is stopped; it
// checks for a stop after each functor and after each wake-up.
#pragma once

#include <memory>
#include <vector>

#include "qxCoreExport.h"
#include "qxErrorEnum.h"
#include "qxFunctor.h"
#include "qxMutex.h"
#include "qxThread.h"

class QX_CORE_API qxFunctorThread : public qxThread, public qxFunctorProcessor {
 public:
  qxFunctorThread();
  // Stops the worker if it still runs, then joins it.
  ~qxFunctorThread() override;

  // The worker's loop. QX_ERR_THR_UNSUPPORTED at once without a queue.
  qxErrorEnum Run() override;

  qxFunctorThread(const qxFunctorThread&) = delete;
  qxFunctorThread& operator=(const qxFunctorThread&) = delete;

 protected:
  void _SetFunctorQueueBase(qxFunctorQueueBase* queue) override { _queue = queue; }
  // Starts the thread; Create's result.
  qxErrorEnum _Start() override { return Create(); }
  // Marks the worker stopped, wakes it and joins it; Wait's result.
  qxErrorEnum _Stop() override;
  bool _HasBeenStopped() const;

 private:
  friend class qxFunctorThreadPool;

  void _MarkStopped();

  qxFunctorQueueBase* _queue;  // not owned
  mutable qxMutex _stopMutex;
  bool _stopped;  // guarded by _stopMutex
};

class QX_CORE_API qxFunctorThreadPool : public qxFunctorProcessor {
 public:
  // Makes that many workers (none for 0); starts nothing.
  explicit qxFunctorThreadPool(unsigned int count);
  // Stops the workers as _Stop does, then deletes them.
  ~qxFunctorThreadPool() override;

  qxFunctorThreadPool(const qxFunctorThreadPool&) = delete;
  qxFunctorThreadPool& operator=(const qxFunctorThreadPool&) = delete;

 protected:
  void _SetFunctorQueueBase(qxFunctorQueueBase* queue) override;
  // Starts every worker; always 0.
  qxErrorEnum _Start() override;
  // Marks every worker stopped, then wakes each, then joins them; always 0.
  qxErrorEnum _Stop() override;

 private:
  qxFunctorThreadPool() = default;

  std::vector<std::unique_ptr<qxFunctorThread>> _workers;
};
