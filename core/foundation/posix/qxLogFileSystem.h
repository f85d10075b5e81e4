// The file-system calls of the log file device: directory creation, opening
// a log file for append, writing, cutting a file back and its size. One seam,
// so tests can make any of them fail.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

#include "qxCoreExport.h"

class QX_CORE_API qxLogFileSystem {
 public:
  using MakeDirectoryCall = int (*)(const char* path, mode_t mode);
  using OpenCall = int (*)(const char* path, int flags, mode_t mode);
  using WriteCall = ssize_t (*)(int descriptor, const void* data, size_t length);

  // Creates one directory level, readable by the owner's group only (0750).
  // Returns 0, or the system's error number.
  static int MakeDirectory(const std::string& path);
  // Opens (creating 0640 when missing) a file for appending in binary mode;
  // never truncates. Null on failure.
  static FILE* OpenForAppend(const std::string& path);

  // Writes as much of data as the file takes (an interrupted write is made
  // again); answers the bytes written, and sets error (errno) when that is
  // fewer than length. A write past the process's file-size limit fails with
  // EFBIG instead of raising SIGXFSZ, whose default would end the process.
  static size_t Write(int descriptor, const char* data, size_t length, int& error);
  // Cuts the file back to size bytes; 0, or the system's error number.
  static int Truncate(int descriptor, off_t size);
  // The file's size; -1 when it cannot be read.
  static off_t Size(int descriptor);

  // Test seam: replaces the system calls; null restores them.
  static void SetCalls(MakeDirectoryCall makeDirectory, OpenCall open);
  static void SetWriteCall(WriteCall write);
};
