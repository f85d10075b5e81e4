#include "qxLogFileSystem.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int SystemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

qxLogFileSystem::MakeDirectoryCall g_makeDirectory = &::mkdir;
qxLogFileSystem::OpenCall g_open = &SystemOpen;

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
  if (file == nullptr) ::close(fd);
  return file;
}

void qxLogFileSystem::SetCalls(MakeDirectoryCall makeDirectory, OpenCall open) {
  g_makeDirectory = makeDirectory ? makeDirectory : &::mkdir;
  g_open = open ? open : &SystemOpen;
}
