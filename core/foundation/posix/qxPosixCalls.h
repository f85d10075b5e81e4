// The one seam between the concurrency classes and the operating system: every
// system call that can fail is made through this table of function pointers.
// Tests swap single entries (and put the saved table back) to make a call fail.
#pragma once

#include <fcntl.h>
#include <pthread.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

#include "qxCoreExport.h"

struct QX_CORE_API qxPosixCalls {
  // mutexes and their attributes; results are system error numbers
  int (*mutex_init)(pthread_mutex_t*, const pthread_mutexattr_t*);
  int (*mutex_destroy)(pthread_mutex_t*);
  int (*mutex_lock)(pthread_mutex_t*);
  int (*mutex_trylock)(pthread_mutex_t*);
  int (*mutex_unlock)(pthread_mutex_t*);
  int (*mutex_consistent)(pthread_mutex_t*);
  int (*mutexattr_init)(pthread_mutexattr_t*);
  int (*mutexattr_settype)(pthread_mutexattr_t*, int);
  int (*mutexattr_setpshared)(pthread_mutexattr_t*, int);
  int (*mutexattr_setrobust)(pthread_mutexattr_t*, int);
  int (*mutexattr_destroy)(pthread_mutexattr_t*);

  // condition variables
  int (*cond_init)(pthread_cond_t*, const pthread_condattr_t*);
  int (*cond_destroy)(pthread_cond_t*);
  int (*cond_wait)(pthread_cond_t*, pthread_mutex_t*);
  int (*cond_timedwait)(pthread_cond_t*, pthread_mutex_t*, const struct timespec*);
  int (*cond_signal)(pthread_cond_t*);
  int (*cond_broadcast)(pthread_cond_t*);
  int (*condattr_init)(pthread_condattr_t*);
  int (*condattr_setpshared)(pthread_condattr_t*, int);
  int (*condattr_destroy)(pthread_condattr_t*);

  // barrier, read-write lock, spin lock
  int (*barrier_init)(pthread_barrier_t*, const pthread_barrierattr_t*, unsigned int);
  int (*barrier_destroy)(pthread_barrier_t*);
  int (*barrier_wait)(pthread_barrier_t*);
  int (*rwlock_init)(pthread_rwlock_t*, const pthread_rwlockattr_t*);
  int (*rwlock_destroy)(pthread_rwlock_t*);
  int (*rwlock_rdlock)(pthread_rwlock_t*);
  int (*rwlock_wrlock)(pthread_rwlock_t*);
  int (*rwlock_tryrdlock)(pthread_rwlock_t*);
  int (*rwlock_trywrlock)(pthread_rwlock_t*);
  int (*rwlock_unlock)(pthread_rwlock_t*);
  int (*spin_init)(pthread_spinlock_t*, int);
  int (*spin_destroy)(pthread_spinlock_t*);
  int (*spin_lock)(pthread_spinlock_t*);
  int (*spin_trylock)(pthread_spinlock_t*);
  int (*spin_unlock)(pthread_spinlock_t*);

  // semaphores: -1 and errno on failure
  int (*sem_init)(sem_t*, int, unsigned int);
  int (*sem_destroy)(sem_t*);
  int (*sem_wait)(sem_t*);
  int (*sem_trywait)(sem_t*);
  int (*sem_timedwait)(sem_t*, const struct timespec*);
  int (*sem_post)(sem_t*);
  int (*sem_getvalue)(sem_t*, int*);
  sem_t* (*sem_open)(const char* name, int flags, mode_t mode, unsigned int value);
  int (*sem_close)(sem_t*);
  int (*sem_unlink)(const char*);

  // threads
  int (*thread_create)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  int (*thread_join)(pthread_t, void**);
  int (*attr_init)(pthread_attr_t*);
  int (*attr_destroy)(pthread_attr_t*);

  // clock and sleep
  int (*clock_gettime)(clockid_t, struct timespec*);
  int (*nanosleep)(const struct timespec*, struct timespec*);

  // shared memory: -1 and errno on failure (mmap: MAP_FAILED)
  int (*shm_open)(const char* name, int flags, mode_t mode);
  int (*shm_unlink)(const char*);
  int (*ftruncate)(int, off_t);
  int (*fstat)(int, struct stat*);
  void* (*mmap)(void*, size_t, int, int, int, off_t);
  int (*munmap)(void*, size_t);
  int (*close)(int);

  // The table in force; starts as the real calls.
  static qxPosixCalls& Current();
  // The real calls, to restore the table.
  static const qxPosixCalls& Defaults();
};
