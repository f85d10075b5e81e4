/*
 * Builds a log entry's text in a heap string as values are streamed in. On the terminator, the
 * entry goes to the one manager, which drops entries below Info and otherwise writes one line
 * holding the level, the text and the source position to standard output, then flushes it. Numbers
 * become decimal text, and doubles keep at most nine decimals.
 */
#include "qxLog.h"

#include <cmath>
#include <cstdio>

qxLog::qxLog(const qxLogLevelEnum& level, const char* sourceFile, uint32_t line)
    : _level(level), _text(std::make_unique<std::string>()), _sourceFile(sourceFile), _line(line) {
  // Reserves 256 bytes up front so short entries grow without reallocating.
  _text->reserve(256);
  // Makes sure the manager exists before the entry is terminated.
  qxLogManager::GetInstance();
}

qxLog::~qxLog() = default;

qxLog& qxLog::operator<<(const char* text) {
  if (_text && text != nullptr) _text->append(text);
  return *this;
}

qxLog& qxLog::operator<<(const std::string& text) { return *this << text.c_str(); }

qxLog& qxLog::operator<<(bool value) { return *this << (value ? "TRUE" : "FALSE"); }

qxLog& qxLog::operator<<(int32_t value) { return *this << std::to_string(value); }

qxLog& qxLog::operator<<(uint32_t value) { return *this << std::to_string(value); }

qxLog& qxLog::operator<<(int64_t value) { return *this << std::to_string(value); }

qxLog& qxLog::operator<<(uint64_t value) { return *this << std::to_string(value); }

qxLog& qxLog::operator<<(double value) {
  // At most 9 decimals, no trailing zeros, no point for whole numbers.
  char text[64];
  // Magnitudes beyond the 32-bit signed range use exponent form, so the fixed form never grows to
  // hundreds of digits.
  if (std::fabs(value) > 2147483647.0) {
    std::snprintf(text, sizeof text, "%e", value);
    return *this << text;
  }
  // 2.5 prints as 2.500000000, loses its trailing zeros to 2., then its point to 2.
  std::snprintf(text, sizeof text, "%.9f", value);
  std::string result(text);
  while (!result.empty() && result.back() == '0') result.pop_back();
  if (!result.empty() && result.back() == '.') result.pop_back();
  return *this << result;
}

qxLog& qxLog::operator<<(const qxEnum& value) { return *this << value.GetShortDescription(); }

// Each time the terminator is streamed, the entry is written again with all of its text so far,
// because the entry is not cleared.
qxLog& qxLog::operator<<(const qxLogTerminator&) {
  qxLogManager::GetInstance().Write(*this);
  return *this;
}

qxLogManager& qxLogManager::GetInstance() {
  static qxLogManager* instance = new qxLogManager();  // lives until the process ends
  return *instance;
}

bool qxLogManager::ShouldLog(const qxLogLevelEnum& level) {
  // The level's value is compared with Info's, so this relies on the log levels being numbered in
  // rising order of importance.
  return level.GetValue() >= static_cast<uint32_t>(QX_LOG_LEVEL_INF);
}

void qxLogManager::Write(qxLog& entry) {
  if (!ShouldLog(entry.GetLogLevel())) return;
  // A line reads as [level name] text [file:line]; an entry from foo.cpp at 42 ends in
  // [foo.cpp:42], and a null source file leaves the name empty.
  std::string line = "[" + entry.GetLogLevel().GetShortDescription() + "] ";
  if (entry.GetLogEntry() != nullptr) line += *entry.GetLogEntry();
  line += " [";
  line += entry.GetSourceFile() != nullptr ? entry.GetSourceFile() : "";
  line += ":" + std::to_string(entry.GetLineNumber()) + "]\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}
