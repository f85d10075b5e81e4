// Test helper for the data-object tests that read log entries: every entry
// is written in the caller's thread at every level (set before main, ahead of
// the log manager's creation), and Capture returns the entries a piece of
// code wrote to standard output as level, text and source file.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "qxLog.h"

inline const bool kCapturedLogSettings =
    ::setenv("KVX_LOG_FORCE_FLUSH", "YES", 1) == 0 && ::setenv("KVX_LOG_LEVEL", "0", 1) == 0;

struct qxCapturedEntry {
  std::string level;  // "DBG", "ERR" ...
  std::string text;
  std::string file;  // source file name without its extension
};

// The entries written while `action` runs; lines that are no entries are
// dropped.
template <typename Action>
std::vector<qxCapturedEntry> Capture(Action action) {
  // The manager reads the level when it is created; until then only Info
  // and above pass.
  (void)qxLogManager::GetInstance();
  ::testing::internal::CaptureStdout();
  action();
  const std::string output = ::testing::internal::GetCapturedStdout();
  static const std::regex line(R"(^\[([A-Z0-9]{3})\]\[[^\]]+\](\[[0-9]+\])? (.*) \[([^:\]]+?)(?:\.cpp)?:[0-9]+\]$)");
  std::vector<qxCapturedEntry> entries;
  std::istringstream stream(output);
  std::string text;
  while (std::getline(stream, text)) {
    std::smatch match;
    if (std::regex_match(text, match, line)) entries.push_back({match[1], match[3], match[4]});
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
