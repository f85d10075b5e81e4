#include "qxXMLFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "qxPosixFile.h"

namespace {

std::atomic<qxXMLFileSystem::WriteCall> g_write{nullptr};

ssize_t SystemWrite(int descriptor, const void* buffer, size_t count) { return ::write(descriptor, buffer, count); }

// The system's text for an error number; safe in any thread.
std::string Reason(int error) {
  char buffer[256];
  return ::strerror_r(error, buffer, sizeof(buffer));
}

}  // namespace

bool qxXMLFileSystem::ReadWholeFile(const std::string& path, std::string& content, bool& opened) {
  content.clear();
  qxPosixFile file;
  opened = file.OpenForReading(path);
  if (!opened) return false;
  char block[64 * 1024];
  for (;;) {
    const ssize_t n = file.Read(block, sizeof(block));
    if (n < 0) return false;
    if (n == 0) return true;
    content.append(block, static_cast<size_t>(n));
  }
}

bool qxXMLFileSystem::WriteWholeFile(const std::string& path, const char* data, size_t size, std::string& error) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    error = Reason(errno);
    return false;
  }
  WriteCall call = g_write.load();
  if (call == nullptr) call = SystemWrite;
  size_t written = 0;
  while (written < size) {
    const ssize_t n = call(descriptor, data + written, size - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? Reason(errno) : std::string("nothing written");
      ::close(descriptor);
      return false;
    }
    written += static_cast<size_t>(n);
  }
  if (::close(descriptor) != 0) {
    error = Reason(errno);
    return false;
  }
  return true;
}

qxXMLFileSystem::WriteCall qxXMLFileSystem::SetWriteCall(WriteCall call) { return g_write.exchange(call); }
