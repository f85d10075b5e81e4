// The Dorvel tests read the log through a device of their own in place of the
// console; the fixture puts the console back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "qxLog.h"
#include "qxLogDevice.h"

// One captured entry; the defaulted == lets EXPECT_EQ compare whole entries.
struct qxLoggedEntry {
  std::string source;
  uint32_t level;
  std::string text;
  bool operator==(const qxLoggedEntry&) const = default;
};

// gtest uses this to print entries in failure messages.
inline void PrintTo(const qxLoggedEntry& entry, std::ostream* out) {
  *out << "{" << entry.source << ", " << entry.level << ", \"" << entry.text << "\"}";
}

class qxDorvelLogTest : public ::testing::Test {
 protected:
  static constexpr uint32_t ERR = 37;
  static constexpr uint32_t INF = 32;

  class Device : public qxLogDevice {
   public:
    // Unregistering on destruction keeps the manager from holding a pointer to a destroyed device.
    ~Device() override { qxLogManager::GetInstance().UnregisterLogDevice(this); }
    qxErrorEnum Destroy() override { return qxErrorEnum(); }
    // The mutex guards entries against Logged, which may run on a different thread from the
    // writer.
    void Write(const qxLog& entry) override {
      std::lock_guard<std::mutex> lock(mutex);
      // A null entry text is stored as an empty string.
      entries.push_back({entry.GetSourceFile(), entry.GetLogLevel().GetValue(),
                         entry.GetLogEntry() != nullptr ? *entry.GetLogEntry() : std::string()});
    }
    void Flush() override {}
    std::mutex mutex;
    std::vector<qxLoggedEntry> entries;
  };

  void SetUp() override {
    qxLogManager& manager = qxLogManager::GetInstance();
    manager.UnregisterLogDevice(&qxConsoleLogDevice::GetInstance());
    manager.RegisterLogDevice(&_device);
  }
  // Reverses SetUp, so later tests log to the console again.
  void TearDown() override {
    qxLogManager& manager = qxLogManager::GetInstance();
    manager.UnregisterLogDevice(&_device);
    manager.RegisterLogDevice(&qxConsoleLogDevice::GetInstance());
  }

  // Everything logged since the last call.
  std::vector<qxLoggedEntry> Logged() {
    // Waits for queued entries to be written, so entries passing through the manager's write
    // thread are included.
    qxLogManager::GetInstance().WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper::GetNullInstance());
    std::lock_guard<std::mutex> lock(_device.mutex);
    std::vector<qxLoggedEntry> entries;
    // Swapping leaves the device empty, so the next call returns only later entries.
    entries.swap(_device.entries);
    return entries;
  }
  // The texts alone.
  std::vector<std::string> LoggedTexts() {
    std::vector<std::string> texts;
    for (const qxLoggedEntry& entry : Logged()) texts.push_back(entry.text);
    return texts;
  }

 private:
  Device _device;
};
