/*
 * Gives the calling thread's kernel id through the gettid system call, and sleeps through the
 * replaceable call table, going back to sleep for the time left after each signal.
 */
#include "qxPosixThread.h"

#include <cerrno>

#include <sys/syscall.h>
#include <unistd.h>

#include "qxPosixCalls.h"

uint64_t qxPosixCurrentThreadId() { return static_cast<uint64_t>(::syscall(SYS_gettid)); }

void qxPosixSleepMilliseconds(uint32_t milliseconds) {
  struct timespec remaining {};
  remaining.tv_sec = static_cast<time_t>(milliseconds / 1000);
  remaining.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
  qxPosixCalls& sys = qxPosixCalls::Current();
  while (sys.nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
  }
}
