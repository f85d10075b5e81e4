// Test helper for the tests that check what was logged: a log device that
// records each entry's source, level and text in place of the console, and a
// fixture that puts it there for one test and the console back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "qxDoubleValueWrapper.h"
#include "qxEnum.h"
#include "qxLog.h"
#include "qxLogDevice.h"

struct qxCapturedLogEntry {
  std::string source;  // the source name the statement gave
  uint32_t level;
  std::string text;
  bool operator==(const qxCapturedLogEntry&) const = default;
};

inline void PrintTo(const qxCapturedLogEntry& entry, std::ostream* out) {
  *out << "{" << entry.source << ", " << entry.level << ", \"" << entry.text << "\"}";
}

class qxCapturedLogDevice : public qxLogDevice {
 public:
  ~qxCapturedLogDevice() override { qxLogManager::UnregisterIfExists(this); }
  qxErrorEnum Destroy() override { return qxErrorEnum(); }
  void Write(const qxLog& entry) override {
    std::lock_guard<std::mutex> lock(_mutex);
    _entries.push_back({entry.GetSourceFile() != nullptr ? entry.GetSourceFile() : "", entry.GetLogLevel().GetValue(),
                        entry.GetLogEntry() != nullptr ? *entry.GetLogEntry() : std::string()});
  }
  void Flush() override {}

  // Takes this device's place for the console. Entries queued before are
  // written out first, so they reach the console rather than this device.
  void ReplaceConsole() {
    qxLogManager& manager = qxLogManager::GetInstance();
    manager.WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
    manager.UnregisterLogDevice(&qxConsoleLogDevice::GetInstance());
    manager.RegisterLogDevice(this);
  }
  // Writes out what is queued, to this device, and puts the console back.
  void RestoreConsole() {
    qxLogManager& manager = qxLogManager::GetInstance();
    manager.WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
    manager.UnregisterLogDevice(this);
    manager.RegisterLogDevice(&qxConsoleLogDevice::GetInstance());
  }

  // The entries recorded since the last call, once the queue is written out.
  std::vector<qxCapturedLogEntry> Take() {
    qxLogManager::GetInstance().WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<qxCapturedLogEntry> entries;
    entries.swap(_entries);
    return entries;
  }
  // Their texts alone.
  std::vector<std::string> TakeTexts() {
    std::vector<std::string> texts;
    for (const qxCapturedLogEntry& entry : Take()) texts.push_back(entry.text);
    return texts;
  }

 private:
  std::mutex _mutex;
  std::vector<qxCapturedLogEntry> _entries;
};

// The device stands in for the console from SetUp to TearDown.
class qxCapturedLogTest : public ::testing::Test {
 protected:
  static constexpr uint32_t DBG = QX_LOG_LEVEL_DBG;
  static constexpr uint32_t INF = QX_LOG_LEVEL_INF;
  static constexpr uint32_t ERR = QX_LOG_LEVEL_ERR;

  void SetUp() override { _device.ReplaceConsole(); }
  void TearDown() override { _device.RestoreConsole(); }

  // Everything logged since the last call.
  std::vector<qxCapturedLogEntry> Logged() { return _device.Take(); }
  // The texts alone.
  std::vector<std::string> LoggedTexts() { return _device.TakeTexts(); }

 private:
  qxCapturedLogDevice _device;
};
