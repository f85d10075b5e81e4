/*
 * Holds one read-only descriptor, which is -1 when closed. Every instance reads through one
 * process-wide function pointer kept in an atomic.
 */
#include "qxPosixFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<qxPosixFile::ReadFunction>& CurrentRead() {
  static std::atomic<qxPosixFile::ReadFunction> function{&::read};
  return function;
}

}  // namespace

qxPosixFile::~qxPosixFile() { Close(); }

bool qxPosixFile::OpenForReading(const std::string& path) {
  // A descriptor that is already open is closed first, so reopening never leaks it; on failure the
  // object stays closed.
  Close();
  do {
    _descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (_descriptor < 0 && errno == EINTR);
  return _descriptor >= 0;
}

ssize_t qxPosixFile::Read(void* buffer, size_t count) {
  if (_descriptor < 0) return -1;
  const ReadFunction read = CurrentRead().load();
  ssize_t result;
  do {
    result = read(_descriptor, buffer, count);
  } while (result < 0 && errno == EINTR);
  return result < 0 ? -1 : result;
}

void qxPosixFile::Close() {
  if (_descriptor >= 0) {
    ::close(_descriptor);
    _descriptor = -1;
  }
}

// exchange hands back the function it replaced, so a test can put it back afterwards.
qxPosixFile::ReadFunction qxPosixFile::SetReadFunction(ReadFunction function) {
  return CurrentRead().exchange(function != nullptr ? function : &::read);
}
