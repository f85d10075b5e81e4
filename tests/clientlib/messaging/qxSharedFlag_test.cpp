/*
 * Tests that a shared boolean flag can be set and read from several threads at once. It also
 * checks how a 32-bit mask class names itself, describes its bits, treats its top bit as NULL, and
 * how its copy, OR and comparison operators behave.
 */
#include "qxSharedFlag.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "qxDisplayBitMasks.h"

namespace {

TEST(qxSharedFlagTest, SetAndGetFromSeveralThreads) {
  qxSharedFlag flag;
  EXPECT_FALSE(flag.GetFlag());
  qxSharedFlag raised(true);
  EXPECT_TRUE(raised.GetFlag());
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&flag, i] {
      for (int n = 0; n < 1000; ++n) {
        // Each thread sets the flag to alternating values, so writes race on purpose; only the
        // final value set after join is checked.
        flag.SetFlag((n + i) % 2 == 0);
        (void)flag.GetFlag();
      }
    });
  for (std::thread& thread : threads) thread.join();
  flag.SetFlag(true);
  EXPECT_TRUE(flag.GetFlag());
}

TEST(qxDataObjectCacheObserverBitMaskTest, RowsAndOperators) {
  qxDataObjectCacheObserverBitMask mask;
  EXPECT_EQ(mask.GetClassNameA(), "qxDataObjectCacheObserverBitMask");
  EXPECT_EQ(mask.GetShortDescription(" "), "");
  mask = 0x7u;
  // Bits 0x1, 0x2 and 0x4 each have a row, printed lowest bit first.
  EXPECT_EQ(mask.GetShortDescription("|"), "OBSERVE|NOTIFY_SNAPSHOT|ASYNC");
  EXPECT_EQ(mask.GetLongDescription(", "), "observe, notify snapshot, async");
  mask = 0x80000000u;
  EXPECT_TRUE(mask.IsNull());
  // 0x80000000 is the NULL value, so the OR gives just 0x2 rather than 0x80000002.
  mask |= 0x2u;  // a NULL mask is reset before the bits go in
  EXPECT_EQ(mask, 0x2u);
  qxDataObjectCacheObserverBitMask copy(mask);
  EXPECT_TRUE(copy == mask);
  copy |= qxDataObjectCacheObserverBitMask(0x8u);
  EXPECT_EQ(copy.GetShortDescription(" "), "NOTIFY_SNAPSHOT ???");
  EXPECT_TRUE(copy != mask);
}

}  // namespace
