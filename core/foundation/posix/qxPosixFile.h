// qxPosixFile: a file opened read-only by descriptor, read in blocks. All reads
// go through one replaceable function so tests can make them fail.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

#include "qxCoreExport.h"

class QX_CORE_API qxPosixFile {
 public:
  using ReadFunction = ssize_t (*)(int descriptor, void* buffer, size_t count);

  qxPosixFile() = default;
  ~qxPosixFile();
  qxPosixFile(const qxPosixFile&) = delete;
  qxPosixFile& operator=(const qxPosixFile&) = delete;

  // Opens for reading without locking the file against other processes.
  // False when the file cannot be opened.
  bool OpenForReading(const std::string& path);
  // Bytes read (0 at the end of the file), or -1 on a read error; an
  // interrupted read is retried.
  ssize_t Read(void* buffer, size_t count);
  void Close();
  bool IsOpen() const { return _descriptor >= 0; }

  // Replaces the read call for every file (nullptr restores the system's);
  // returns the function in force before. For tests.
  static ReadFunction SetReadFunction(ReadFunction function);

 private:
  int _descriptor = -1;
};
