// Test support for the Tolvane data objects: a log device that records the
// entries of one test in place of the console, and small helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "qxBaseEnums.h"
#include "qxDoubleValueWrapper.h"
#include "qxLog.h"
#include "qxLogDevice.h"

struct qxRecordedLogEntry {
  std::string source;
  uint32_t level;
  std::string text;
  bool operator==(const qxRecordedLogEntry&) const = default;
};

inline void PrintTo(const qxRecordedLogEntry& entry, std::ostream* os) {
  *os << "{" << entry.source << ", " << entry.level << ", \"" << entry.text << "\"}";
}

// Registered for the fixture's life; the console device comes back after it.
class qxTolvaneLogTest : public ::testing::Test {
 protected:
  static constexpr uint32_t DBG = 31;
  static constexpr uint32_t INF = 32;
  static constexpr uint32_t ERR = 37;

  class Device : public qxLogDevice {
   public:
    ~Device() override { qxLogManager::UnregisterIfExists(this); }
    qxErrorEnum Destroy() override { return qxErrorEnum(); }
    void Write(const qxLog& entry) override {
      std::lock_guard<std::mutex> lock(mutex);
      entries.push_back({entry.GetSourceFile(), entry.GetLogLevel().GetValue(),
                         entry.GetLogEntry() ? *entry.GetLogEntry() : std::string()});
    }
    void Flush() override {}
    std::mutex mutex;
    std::vector<qxRecordedLogEntry> entries;
  };

  // Entries queued by earlier tests are written out first, so they reach the
  // console rather than this fixture's device.
  void SetUp() override {
    qxLogManager& manager = qxLogManager::GetInstance();
    manager.WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
    manager.UnregisterLogDevice(&qxConsoleLogDevice::GetInstance());
    manager.RegisterLogDevice(&_device);
  }
  void TearDown() override {
    qxLogManager& manager = qxLogManager::GetInstance();
    manager.WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
    manager.UnregisterLogDevice(&_device);
    manager.RegisterLogDevice(&qxConsoleLogDevice::GetInstance());
  }
  // Every entry written since the fixture began, at or above Info.
  std::vector<qxRecordedLogEntry> Logged() {
    qxLogManager::GetInstance().WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
    std::lock_guard<std::mutex> lock(_device.mutex);
    std::vector<qxRecordedLogEntry> entries;
    for (const qxRecordedLogEntry& entry : _device.entries) {
      if (entry.level >= INF) entries.push_back(entry);
    }
    return entries;
  }

 private:
  Device _device;
};
