// Test helper for the data-object tests that read log entries: every entry
// is written in the caller's thread at every level (set before main, ahead of
// the log manager's creation), and Capture returns the entries a piece of
// code wrote as level, text and source file.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "qxBaseEnums.h"
#include "qxCapturedLogDevice.h"

inline const bool kCapturedLogSettings =
    ::setenv("KVX_LOG_FORCE_FLUSH", "YES", 1) == 0 && ::setenv("KVX_LOG_LEVEL", "0", 1) == 0;

struct qxCapturedEntry {
  std::string level;  // "DBG", "ERR" ...
  std::string text;
  std::string file;  // the source name the entry gave
};

// The entries written while `action` runs.
template <typename Action>
std::vector<qxCapturedEntry> Capture(Action action) {
  // The manager reads the level when it is created (ReplaceConsole creates
  // it); until then only Info and above pass.
  qxCapturedLogDevice device;
  device.ReplaceConsole();
  action();
  device.RestoreConsole();
  std::vector<qxCapturedEntry> entries;
  for (const qxCapturedLogEntry& entry : device.Take()) {
    entries.push_back(
        {qxLogLevelEnum(static_cast<qxEnumValue>(entry.level)).GetShortDescription(), entry.text, entry.source});
  }
  return entries;
}

// The texts of the entries at one level.
inline std::vector<std::string> TextsAt(const std::vector<qxCapturedEntry>& entries, const std::string& level) {
  std::vector<std::string> texts;
  for (const qxCapturedEntry& entry : entries) {
    if (entry.level == level) texts.push_back(entry.text);
  }
  return texts;
}
