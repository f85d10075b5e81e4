// Log devices: where the log manager puts finished entries. The console
// device prints one line per entry on standard output; the file device writes
// them into daily log files, rolling over at a size limit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "qxCoreExport.h"
#include "qxDateTime.h"
#include "qxErrorEnum.h"
#include "qxMutex.h"
#include "qxValueWrapper.h"

class qxLog;

class QX_CORE_API qxLogDevice {
 public:
  qxLogDevice() : _verbose(true) {}
  qxLogDevice(const qxLogDevice& other) : _verbose(other._verbose) {}
  qxLogDevice& operator=(const qxLogDevice& other) {
    _verbose = other._verbose;
    return *this;
  }
  // A device going away leaves the log manager's list, so nothing writes to
  // it afterwards.
  virtual ~qxLogDevice();

  virtual qxErrorEnum Destroy() = 0;
  virtual void Write(const qxLog& entry) = 0;
  virtual void Flush() = 0;

 protected:
  void SetVerboseOutput(bool verbose) { _verbose = verbose; }
  bool _verbose;
};

class QX_CORE_API qxConsoleLogDevice : public qxLogDevice {
 public:
  // Exists from library load; never destroyed, so a late statement at exit
  // finds it intact.
  static qxConsoleLogDevice& GetInstance();

  qxConsoleLogDevice(const qxConsoleLogDevice& other) : qxLogDevice(other) {}
  qxConsoleLogDevice(qxConsoleLogDevice&& other) : qxLogDevice(other) {}
  qxConsoleLogDevice& operator=(const qxConsoleLogDevice& other) {
    qxLogDevice::operator=(other);
    return *this;
  }
  qxConsoleLogDevice& operator=(qxConsoleLogDevice&& other) {
    qxLogDevice::operator=(other);
    return *this;
  }

  qxErrorEnum Destroy() override { return qxErrorEnum(); }
  // One line on standard output, not flushed.
  void Write(const qxLog& entry) override;
  void Flush() override;

 private:
  friend class qxLogManager;
  qxConsoleLogDevice() {}
};

class QX_CORE_API qxFileLogDevice : public qxLogDevice {
 public:
  using SizeLimit = qxValueWrapper<uint64_t, -1, -2>;

  // Built on the first call (reads KVX_LOG_FILE_BUFF_SIZE_MB); no file yet.
  static qxFileLogDevice& GetInstance();

  // Closes the current file and opens a new one named after the current
  // time; true when it opened. Not for the writer thread or a device.
  bool CloseAndReopenLogFile();

  // Flushes and closes the file; success.
  qxErrorEnum Destroy() override;
  // One "\r\n" line, then the size rollover; nothing without a file. Lines
  // are kept until the buffer fills or the device is flushed; a write the
  // file refuses (a full disk, the file-size limit) loses its lines, never
  // leaves part of one, and never ends the process.
  void Write(const qxLog& entry) override;
  void Flush() override;

  // The full name of a log file: directory of the day, application and
  // instance names, time, process ID, index, suffix.
  static std::string GenerateFileName(const std::string& suffix, bool showIndex, uint32_t index,
                                      const qxDateTime& date, bool showTime, bool showProcessID);
  // The same with the process start time as the date.
  static std::string GenerateFileName(const std::string& suffix, bool showIndex, uint32_t index, bool showTime,
                                      bool showProcessID);
  // The day directory below KVX_LOG_DIRECTORY with a trailing separator,
  // creating what is missing; falls back to the root, then to "".
  static std::string GenerateLogDirectoryFilenamePrefix(const qxDateTime& date);

  qxFileLogDevice(const qxFileLogDevice&) = delete;
  qxFileLogDevice& operator=(const qxFileLogDevice&) = delete;

 private:
  friend class qxFileLogDeviceTestAccess;

  qxFileLogDevice();
  ~qxFileLogDevice() override;

  // Opens the first file of a series; false when a file is already open
  // (nothing changes) or it could not be opened.
  bool Create(const SizeLimit& maximumSize);
  bool _CreateLogFile(const qxDateTime& date, bool lock);
  void _CloseLogFile(bool lock);
  // Both under the device mutex. Writes the pending lines; on a failure only
  // whole lines stay in the file, the rest is lost (reported on standard error).
  void _FlushPending();
  // Opens the next file of the series; keeps the full one when it cannot.
  void _RollOver();

  FILE* _file;
  qxMutex _mutex;
  uint64_t _bytesWritten;
  SizeLimit _maximumSize;
  uint32_t _index;
  int32_t _bufferSize;
  std::string _fileName;
  qxDateTime _date;
  // Whole lines not yet written, up to the buffer size: the device writes
  // the file itself, so a failure part-way leaves no cut line behind.
  std::string _pending;
  // A failure has been reported and nothing written since (once per streak).
  bool _writeFailed = false;
  bool _rollOverFailed = false;
  // The local time of the last entry's second, and the line being built;
  // both used under the device mutex only.
  int64_t _cachedSeconds = 0;
  std::tm _cachedLocalTime{};
  bool _cachedLocalTimeValid = false;
  std::string _line;
};
