// Log entries and the log manager, minimal form: an entry is built with its
// level, source file and line, filled with <<, and handed over with the
// terminator, which writes it at once to standard output. The full log manager
// (writer thread, devices, configuration) replaces this file; keep the
// interface. It uses no lock class, so the locks can log their own failures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "qxBaseEnums.h"
#include "qxCoreExport.h"
#include "qxEnum.h"

class QX_CORE_API qxLog {
 public:
  // Streaming it hands the entry to the manager.
  class qxLogTerminator {};

  qxLog(const qxLogLevelEnum& level, const char* sourceFile, uint32_t line);
  ~qxLog();

  qxLog& operator<<(const char* text);
  qxLog& operator<<(const std::string& text);
  qxLog& operator<<(bool value);  // "TRUE" / "FALSE"
  qxLog& operator<<(int32_t value);
  qxLog& operator<<(uint32_t value);
  qxLog& operator<<(int64_t value);
  qxLog& operator<<(uint64_t value);
  qxLog& operator<<(double value);
  qxLog& operator<<(const qxEnum& value);  // the enumerator's name
  qxLog& operator<<(const qxLogTerminator& terminator);

  const qxLogLevelEnum& GetLogLevel() const { return _level; }
  const std::string* GetLogEntry() const { return _text.get(); }
  const char* GetSourceFile() const { return _sourceFile; }
  uint32_t GetLineNumber() const { return _line; }

  qxLog(const qxLog&) = delete;
  qxLog& operator=(const qxLog&) = delete;

 private:
  qxLogLevelEnum _level;
  std::unique_ptr<std::string> _text;
  const char* _sourceFile;  // not owned
  uint32_t _line;
};

class QX_CORE_API qxLogManager {
 public:
  static qxLogManager& GetInstance();
  // True when the level reaches the minimum (Info); never creates the manager.
  static bool ShouldLog(const qxLogLevelEnum& level);
  // Writes the entry as one line to standard output and flushes it.
  void Write(qxLog& entry);

  qxLogManager(const qxLogManager&) = delete;
  qxLogManager& operator=(const qxLogManager&) = delete;

 private:
  qxLogManager() = default;
};
