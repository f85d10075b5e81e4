// qxPosixFileSystem: the file status and directory creation calls of the
// file helper, over stat and mkdir. Paths are UTF-8 (or local) narrow text.
#pragma once

#include <cstdint>
#include <string>

#include "qxCoreExport.h"

class QX_CORE_API qxPosixFileSystem {
 public:
  struct Status {
    uint64_t size = 0;
    int64_t modificationSeconds = 0;  // since the epoch
    bool isDirectory = false;
  };

  qxPosixFileSystem() = delete;

  // False when the status cannot be read.
  static bool GetStatus(const std::string& path, Status& status);
  // Creates one directory level; on failure returns false and sets error to
  // the system's error number.
  static bool MakeDirectory(const std::string& path, int& error);
};
