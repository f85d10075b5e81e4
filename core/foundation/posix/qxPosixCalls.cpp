/*
 * Builds the table of real POSIX calls and hands out one process-wide mutable copy of it. Callers
 * read entries from Current() on each use; tests overwrite single entries and copy Defaults()
 * back.
 */
#include "qxPosixCalls.h"

#include <unistd.h>

namespace {

// The variadic calls get fixed signatures so that the table can hold them.
sem_t* SemOpen(const char* name, int flags, mode_t mode, unsigned int value) {
  // sem_open reads mode and value only with O_CREAT, so they are passed only then.
  if ((flags & O_CREAT) != 0) return ::sem_open(name, flags, mode, value);
  return ::sem_open(name, flags);
}

int ShmOpen(const char* name, int flags, mode_t mode) { return ::shm_open(name, flags, mode); }

// Positional aggregate initialisation: every entry must stay in the same order as the fields of
// qxPosixCalls. A new field needs its call added at the same place here.
constexpr qxPosixCalls kDefaults = {
    &::pthread_mutex_init,
    &::pthread_mutex_destroy,
    &::pthread_mutex_lock,
    &::pthread_mutex_trylock,
    &::pthread_mutex_unlock,
    &::pthread_mutex_consistent,
    &::pthread_mutexattr_init,
    &::pthread_mutexattr_settype,
    &::pthread_mutexattr_setpshared,
    &::pthread_mutexattr_setrobust,
    &::pthread_mutexattr_destroy,

    &::pthread_cond_init,
    &::pthread_cond_destroy,
    &::pthread_cond_wait,
    &::pthread_cond_timedwait,
    &::pthread_cond_signal,
    &::pthread_cond_broadcast,
    &::pthread_condattr_init,
    &::pthread_condattr_setpshared,
    &::pthread_condattr_destroy,

    &::pthread_barrier_init,
    &::pthread_barrier_destroy,
    &::pthread_barrier_wait,
    &::pthread_rwlock_init,
    &::pthread_rwlock_destroy,
    &::pthread_rwlock_rdlock,
    &::pthread_rwlock_wrlock,
    &::pthread_rwlock_tryrdlock,
    &::pthread_rwlock_trywrlock,
    &::pthread_rwlock_unlock,
    &::pthread_spin_init,
    &::pthread_spin_destroy,
    &::pthread_spin_lock,
    &::pthread_spin_trylock,
    &::pthread_spin_unlock,

    &::sem_init,
    &::sem_destroy,
    &::sem_wait,
    &::sem_trywait,
    &::sem_timedwait,
    &::sem_post,
    &::sem_getvalue,
    &SemOpen,
    &::sem_close,
    &::sem_unlink,

    &::pthread_create,
    &::pthread_join,
    &::pthread_attr_init,
    &::pthread_attr_destroy,

    &::clock_gettime,
    &::nanosleep,

    &ShmOpen,
    &::shm_unlink,
    &::ftruncate,
    &::fstat,
    &::mmap,
    &::munmap,
    &::close,
};

}  // namespace

// Returns a reference, so a test's change to a field is seen by every later call through
// Current().
qxPosixCalls& qxPosixCalls::Current() {
  // Constant-initialised, so it holds the real calls before any initialiser runs.
  static constinit qxPosixCalls current = kDefaults;
  return current;
}

const qxPosixCalls& qxPosixCalls::Defaults() { return kDefaults; }
