/*
 * Wraps mkdir, open, write, ftruncate and fstat for the log file device. The mkdir, open and write
 * calls go through replaceable pointers, which null restores to the system calls; ftruncate and
 * fstat are called directly. Write ignores SIGXFSZ on first use and loops until every byte is
 * taken or an error stops it.
 */
#include "qxLogFileSystem.h"

#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// open is variadic, so this wrapper with a fixed signature lets it sit in an OpenCall pointer.
int SystemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

qxLogFileSystem::MakeDirectoryCall g_makeDirectory = &::mkdir;
qxLogFileSystem::OpenCall g_open = &SystemOpen;
std::atomic<qxLogFileSystem::WriteCall> g_write{&::write};

// SIGXFSZ ends the process by default; ignored, the write answers EFBIG. A
// handler the program installed itself is left in place.
void IgnoreFileSizeSignal() {
  // A function-local static, so the check and the change run once per process, even when several
  // threads write first at the same time.
  static const bool done = [] {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
      struct sigaction ignore {};
      ignore.sa_handler = SIG_IGN;
      sigemptyset(&ignore.sa_mask);
      (void)::sigaction(SIGXFSZ, &ignore, nullptr);
    }
    return true;
  }();
  (void)done;
}

}  // namespace

int qxLogFileSystem::MakeDirectory(const std::string& path) {
  errno = 0;
  if (g_makeDirectory(path.c_str(), 0750) == 0) return 0;
  return errno != 0 ? errno : EIO;
}

FILE* qxLogFileSystem::OpenForAppend(const std::string& path) {
  const int fd = g_open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0640);
  if (fd < 0) return nullptr;
  FILE* file = ::fdopen(fd, "ab");
  // Without this, the descriptor would leak when fdopen fails.
  if (file == nullptr) ::close(fd);
  return file;
}

size_t qxLogFileSystem::Write(int descriptor, const char* data, size_t length, int& error) {
  IgnoreFileSizeSignal();
  const WriteCall write = g_write.load();
  size_t done = 0;
  error = 0;
  while (done < length) {
    const ssize_t n = write(descriptor, data + done, length - done);
    if (n < 0 && errno == EINTR) continue;
    // A zero-byte write counts as an error (EIO) so the loop cannot spin. For example, length 10
    // written as 6 and then 4 ends with done 10 and error 0.
    if (n <= 0) {
      error = n < 0 && errno != 0 ? errno : EIO;
      break;
    }
    done += static_cast<size_t>(n);
  }
  return done;
}

int qxLogFileSystem::Truncate(int descriptor, off_t size) {
  return ::ftruncate(descriptor, size) == 0 ? 0 : errno;
}

off_t qxLogFileSystem::Size(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 ? status.st_size : -1;
}

void qxLogFileSystem::SetWriteCall(WriteCall write) { g_write.store(write ? write : &::write); }

void qxLogFileSystem::SetCalls(MakeDirectoryCall makeDirectory, OpenCall open) {
  g_makeDirectory = makeDirectory ? makeDirectory : &::mkdir;
  g_open = open ? open : &SystemOpen;
}
