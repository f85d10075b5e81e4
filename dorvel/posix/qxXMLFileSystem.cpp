#include "qxXMLFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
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

// Links followed before a path counts as a loop, as the system's own lookup.
constexpr int MAX_LINKS = 40;
// Names tried for a new file before giving up; another process holding one
// name only moves to the next.
constexpr int MAX_NEW_FILE_NAMES = 100;

std::atomic<uint32_t> g_newFileCounter{0};

// The path of the file the path finally names: each symbolic link of its
// last part is followed, so that the link stays and its file is replaced.
// False with errno set on a loop or a link that cannot be read.
bool FinalTarget(const std::string& path, std::string& target) {
  target = path;
  for (int links = 0; links < MAX_LINKS; ++links) {
    struct stat status;
    if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return true;
    char link[PATH_MAX];
    const ssize_t length = ::readlink(target.c_str(), link, sizeof(link));
    if (length < 0) return false;
    if (static_cast<size_t>(length) == sizeof(link)) {
      errno = ENAMETOOLONG;
      return false;
    }
    if (length > 0 && link[0] == '/') {
      target.assign(link, static_cast<size_t>(length));
    } else {
      // Relative to the link's own folder.
      const size_t slash = target.rfind('/');
      target.erase(slash == std::string::npos ? 0 : slash + 1);
      target.append(link, static_cast<size_t>(length));
    }
  }
  errno = ELOOP;
  return false;
}

// A name for the new file beside name: hidden, and within the system's
// limit on the length of a name.
std::string NewFileName(const std::string& folder, const std::string& name) {
  const std::string suffix = "." + std::to_string(::getpid()) + "." + std::to_string(g_newFileCounter++) + ".tmp";
  const size_t room = NAME_MAX - 1 - suffix.size();
  return folder + "." + name.substr(0, room) + suffix;
}

// Every byte through the write call. False with the reason in error.
bool WriteAll(int descriptor, const char* data, size_t size, std::string& error) {
  qxXMLFileSystem::WriteCall call = g_write.load();
  if (call == nullptr) call = SystemWrite;
  size_t written = 0;
  while (written < size) {
    const ssize_t n = call(descriptor, data + written, size - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? Reason(errno) : std::string("nothing written");
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

// Truncates the file and writes the bytes into it.
bool WriteInPlace(const std::string& path, const char* data, size_t size, std::string& error) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    error = Reason(errno);
    return false;
  }
  if (!WriteAll(descriptor, data, size, error)) {
    ::close(descriptor);
    return false;
  }
  if (::close(descriptor) != 0) {
    error = Reason(errno);
    return false;
  }
  return true;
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
  std::string target;
  if (!FinalTarget(path, target)) {
    error = Reason(errno);
    return false;
  }
  const size_t slash = target.rfind('/');
  const std::string folder = target.substr(0, slash == std::string::npos ? 0 : slash + 1);
  const std::string name = target.substr(folder.size());
  struct stat status;
  const bool exists = ::stat(target.c_str(), &status) == 0;
  // A device or the like is no file to replace, and a name ending in '/'
  // names a folder: the system answers those as it always did.
  if ((exists && !S_ISREG(status.st_mode)) || name.empty()) return WriteInPlace(path, data, size, error);
  // Replacing would bypass the file's own permission to write.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    error = Reason(errno);
    return false;
  }

  // A new file takes the umask as the file itself would; an existing one's
  // bits are set exactly once the new file is there.
  std::string temporary;
  int descriptor = -1;
  for (int attempt = 0; attempt < MAX_NEW_FILE_NAMES && descriptor < 0; ++attempt) {
    temporary = NewFileName(folder, name);
    descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
    if (descriptor < 0 && errno != EEXIST) break;
  }
  if (descriptor < 0) {
    error = Reason(errno);
    return false;
  }
  bool written = true;
  if (exists && ::fchmod(descriptor, status.st_mode & 07777) != 0) {
    error = Reason(errno);
    written = false;
  }
  if (written) written = WriteAll(descriptor, data, size, error);
  if (::close(descriptor) != 0 && written) {
    error = Reason(errno);
    written = false;
  }
  if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
    error = Reason(errno);
    written = false;
  }
  if (!written) ::unlink(temporary.c_str());
  return written;
}

qxXMLFileSystem::WriteCall qxXMLFileSystem::SetWriteCall(WriteCall call) { return g_write.exchange(call); }
