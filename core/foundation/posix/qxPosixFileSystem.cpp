/*
 * Wrappers over stat and mkdir: they copy out the size, the modification seconds and the directory
 * flag, or report the errno of a failed mkdir.
 */
#include "qxPosixFileSystem.h"

#include <sys/stat.h>

#include <cerrno>

bool qxPosixFileSystem::GetStatus(const std::string& path, Status& status) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  status.size = static_cast<uint64_t>(info.st_size);
  status.modificationSeconds = static_cast<int64_t>(info.st_mtime);
  status.isDirectory = S_ISDIR(info.st_mode);
  return true;
}

bool qxPosixFileSystem::MakeDirectory(const std::string& path, int& error) {
  // The mode 0777 is reduced by the process umask, and error is set only on failure.
  if (::mkdir(path.c_str(), 0777) == 0) return true;
  error = errno;
  return false;
}
