#include "qxPosixNamedMutex.h"

#include <atomic>
#include <cerrno>
#include <cstdint>

#include "qxPosixCalls.h"
#include "qxPosixObjectName.h"
#include "qxPosixThread.h"

// The object starts zero-filled. The first process to move state from 0 to 1
// initialises the mutex and then sets 2; the others wait for 2.
struct qxPosixNamedMutex::Shared {
  std::atomic<uint32_t> state;
  pthread_mutex_t mutex;
};

namespace {

constexpr uint32_t kUninitialised = 0;
constexpr uint32_t kInitialising = 1;
constexpr uint32_t kReady = 2;

// Initialisation takes microseconds; a creator that died inside it leaves the
// name unusable, and an opener gives up after about two seconds.
constexpr int kReadyPolls = 2000;

static_assert(std::atomic<uint32_t>::is_always_lock_free, "the state word must work across processes");

bool InitialiseMutex(pthread_mutex_t* mutex) {
  qxPosixCalls& sys = qxPosixCalls::Current();
  pthread_mutexattr_t attributes;
  if (sys.mutexattr_init(&attributes) != 0) return false;
  bool ok = sys.mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED) == 0 &&
            sys.mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST) == 0 &&
            sys.mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE) == 0 &&
            sys.mutex_init(mutex, &attributes) == 0;
  sys.mutexattr_destroy(&attributes);
  return ok;
}

}  // namespace

std::unique_ptr<qxPosixNamedMutex> qxPosixNamedMutex::CreateOrOpen(const std::string& name) {
  qxPosixCalls& sys = qxPosixCalls::Current();
  const std::string posixName = qxPosixObjectName("mutex", name);
  int fd = sys.shm_open(posixName.c_str(), O_RDWR | O_CREAT, 0600);
  if (fd < 0) return nullptr;

  // Every opener sizes the object, so one whose creator died before sizing it still works.
  struct stat status {};
  bool sized = sys.fstat(fd, &status) == 0 &&
               (static_cast<size_t>(status.st_size) >= sizeof(Shared) || sys.ftruncate(fd, sizeof(Shared)) == 0);
  void* mapping = sized ? sys.mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
  sys.close(fd);
  if (mapping == MAP_FAILED) return nullptr;

  auto* shared = static_cast<Shared*>(mapping);
  uint32_t expected = kUninitialised;
  if (shared->state.compare_exchange_strong(expected, kInitialising, std::memory_order_acq_rel)) {
    if (!InitialiseMutex(&shared->mutex)) {
      shared->state.store(kUninitialised, std::memory_order_release);
      sys.munmap(mapping, sizeof(Shared));
      return nullptr;
    }
    shared->state.store(kReady, std::memory_order_release);
  } else {
    int polls = 0;
    while (shared->state.load(std::memory_order_acquire) != kReady && polls++ < kReadyPolls) {
      qxPosixSleepMilliseconds(1);
    }
    if (shared->state.load(std::memory_order_acquire) != kReady) {
      sys.munmap(mapping, sizeof(Shared));
      return nullptr;
    }
  }
  return std::unique_ptr<qxPosixNamedMutex>(new qxPosixNamedMutex(shared));
}

bool qxPosixNamedMutex::Remove(const std::string& name) {
  return qxPosixCalls::Current().shm_unlink(qxPosixObjectName("mutex", name).c_str()) == 0;
}

qxPosixNamedMutex::~qxPosixNamedMutex() { qxPosixCalls::Current().munmap(_shared, sizeof(Shared)); }

bool qxPosixNamedMutex::Lock() {
  qxPosixCalls& sys = qxPosixCalls::Current();
  int result = sys.mutex_lock(&_shared->mutex);
  if (result == EOWNERDEAD) {
    // The holder died; the caller now owns the mutex and makes it usable again.
    return sys.mutex_consistent(&_shared->mutex) == 0;
  }
  return result == 0;
}

bool qxPosixNamedMutex::Unlock() { return qxPosixCalls::Current().mutex_unlock(&_shared->mutex) == 0; }
