// The file-system calls of the log file device: directory creation and
// opening a log file for append. One seam, so tests can make either fail.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

#include "qxCoreExport.h"

class QX_CORE_API qxLogFileSystem {
 public:
  using MakeDirectoryCall = int (*)(const char* path, mode_t mode);
  using OpenCall = int (*)(const char* path, int flags, mode_t mode);

  // Creates one directory level, readable by the owner's group only (0750).
  // Returns 0, or the system's error number.
  static int MakeDirectory(const std::string& path);
  // Opens (creating 0640 when missing) a file for appending in binary mode;
  // never truncates. Null on failure.
  static FILE* OpenForAppend(const std::string& path);

  // Test seam: replaces the system calls; null restores them.
  static void SetCalls(MakeDirectoryCall makeDirectory, OpenCall open);
};
