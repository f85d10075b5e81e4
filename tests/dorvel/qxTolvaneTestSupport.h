// Test support for the Tolvane data objects: the captured-log fixture, with
// the entries these tests check (Info and above).
#pragma once

#include <vector>

#include "qxCapturedLogDevice.h"

class qxTolvaneLogTest : public qxCapturedLogTest {
 protected:
  // The entries at or above Info written since the last call.
  std::vector<qxCapturedLogEntry> Logged() {
    std::vector<qxCapturedLogEntry> entries;
    for (const qxCapturedLogEntry& entry : qxCapturedLogTest::Logged()) {
      if (entry.level >= INF) entries.push_back(entry);
    }
    return entries;
  }
};
