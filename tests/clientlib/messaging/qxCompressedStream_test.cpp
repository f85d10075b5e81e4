#include "qxCompressedStream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(const qxCompressedOutStream& out) {
  return std::vector<uint8_t>(out.Buffer(), out.Buffer() + out.Size());
}

TEST(qxCompressedStreamTest, VariableLengthWireFormat) {
  struct Case {
    uint32_t value;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {0, {0x00}},         {127, {0x7F}},        {128, {0x80, 0x01}},
      {300, {0xAC, 0x02}}, {16384, {0x80, 0x80, 0x01}}, {0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    qxCompressedOutStream out;
    ASSERT_TRUE(out.WriteVariableLength(c.value));
    EXPECT_EQ(Bytes(out), c.bytes);
    qxCompressedInStream in(out.Buffer(), out.Size());
    uint32_t read = 12345;
    ASSERT_TRUE(in.ReadVariableLength(read));
    EXPECT_EQ(read, c.value);
    EXPECT_EQ(in.Remaining(), 0u);
  }
}

TEST(qxCompressedStreamTest, BadVariableLengthSetsTheErrorFlag) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"ends inside the number", {0x80, 0x80}},
      {"empty", {}},
      {"six bytes for 32 bits", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}},
      {"fifth byte beyond 32 bits", {0xFF, 0xFF, 0xFF, 0xFF, 0x1F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qxCompressedInStream in(c.bytes.data(), c.bytes.size());
    uint32_t value = 77;
    EXPECT_FALSE(in.ReadVariableLength(value));
    EXPECT_TRUE(in.ErrorFlag());
    EXPECT_EQ(value, 77u);
    // Once flagged, nothing more is read.
    uint8_t byte = 0;
    EXPECT_FALSE(in.Read(&byte, 1));
    EXPECT_EQ(in.Consume(0), nullptr);
  }
}

TEST(qxCompressedStreamTest, CompressedStringsFollowThePreviousValue) {
  qxCompressedOutStream out;
  ASSERT_TRUE(out.WriteProductIDString("F.FGBL"));
  ASSERT_TRUE(out.WriteProductIDString("F.FGBL"));  // same again: drop 0, no suffix
  ASSERT_TRUE(out.WriteProductIDString("F.FDAX"));  // keeps "F.F": drop 3, "DAX"
  ASSERT_TRUE(out.WriteProductIDString("F."));      // text ends first: drop 4, no suffix
  ASSERT_TRUE(out.WriteExchange("XEUR"));
  const std::vector<uint8_t> expected = {0, 6, 'F', '.', 'F', 'G', 'B', 'L', 0, 0, 3, 3, 'D', 'A', 'X',
                                         4, 0, 0, 4, 'X', 'E', 'U', 'R'};
  EXPECT_EQ(Bytes(out), expected);

  qxCompressedInStream in(out.Buffer(), out.Size(), true);
  EXPECT_EQ(in.GetProductIDString(), "F.FGBL");
  EXPECT_EQ(in.GetProductIDString(), "F.FGBL");
  EXPECT_EQ(in.GetProductIDString(), "F.FDAX");
  EXPECT_EQ(in.GetProductIDString(), "F.");
  EXPECT_EQ(in.GetExchange(), "XEUR");
  EXPECT_FALSE(in.ErrorFlag());
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(qxCompressedStreamTest, CorruptCompressedStringsAreRefused) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // The previous value is "AB" (set below) for every case.
  const Case cases[] = {
      {"drop count beyond the previous value", {5, 1, 'X'}},
      {"suffix longer than the data", {0, 9, 'X'}},
      {"truncated drop count", {0x80}},
      {"truncated suffix length", {0, 0x80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qxCompressedInStream in(c.bytes.data(), c.bytes.size());
    in.SetInitialProductIDString("AB");
    EXPECT_EQ(in.GetProductIDString(), "AB");
    EXPECT_TRUE(in.ErrorFlag());
  }
}

TEST(qxCompressedStreamTest, ReadAndConsumeRefuseShortData) {
  const uint8_t data[] = {1, 2, 3};
  qxCompressedInStream in(data, sizeof(data));
  uint8_t two[2] = {0, 0};
  ASSERT_TRUE(in.Read(two, 2));
  EXPECT_EQ(two[1], 2);
  EXPECT_EQ(in.Consume(2), nullptr);
  EXPECT_TRUE(in.ErrorFlag());
  uint8_t one = 0;
  EXPECT_FALSE(in.Read(&one, 1));  // flag set: nothing more, though a byte is left
  EXPECT_EQ(one, 0);
}

TEST(qxCompressedStreamTest, CopiesOwnTheirDataAndKeepTheOffset) {
  const std::vector<uint8_t> data = {0, 2, 'A', 'B', 7};
  qxCompressedInStream in(data.data(), data.size());
  EXPECT_EQ(in.GetProductIDString(), "AB");
  in.SetErrorFlag();
  qxCompressedInStream copy(in);
  EXPECT_FALSE(copy.ErrorFlag());  // construction clears the flag
  EXPECT_NE(copy.GetReadPtr(), in.GetReadPtr());
  uint8_t last = 0;
  ASSERT_TRUE(copy.Read(&last, 1));
  EXPECT_EQ(last, 7);
  qxCompressedInStream assigned(nullptr, 0);
  assigned = in;
  EXPECT_TRUE(assigned.ErrorFlag());  // assignment keeps the source's flag

  qxCompressedOutStream out;
  ASSERT_TRUE(out.WriteProductIDString("F.X"));
  qxCompressedOutStream outCopy(out);
  ASSERT_TRUE(outCopy.WriteProductIDString("F.Y"));  // the state came along: drop 1, "Y"
  const std::vector<uint8_t> expected = {0, 3, 'F', '.', 'X', 1, 1, 'Y'};
  EXPECT_EQ(std::vector<uint8_t>(outCopy.Buffer(), outCopy.Buffer() + outCopy.Size()), expected);
  EXPECT_EQ(out.Size(), 5u);
  out.Reset();
  EXPECT_EQ(out.Size(), 0u);
  ASSERT_TRUE(out.WriteProductIDString("F.X"));  // state cleared: full text again
  EXPECT_EQ(out.Size(), 5u);
}

void* FailingRealloc(void*, size_t) { return nullptr; }

TEST(qxCompressedStreamTest, FailedGrowthIsReportedAndWritesNothing) {
  qxCompressedOutStream out;
  ASSERT_TRUE(out.WriteProductIDString("F.FGBL"));
  const size_t before = out.Size();
  // Push past the capacity so the next write must grow.
  std::string big(4096, 'x');
  qxCompressedOutStream::SetReallocator(&FailingRealloc);
  EXPECT_FALSE(out.Write(big.data(), big.size()));
  EXPECT_FALSE(out.WriteProductIDString(big));
  qxCompressedOutStream::SetReallocator(nullptr);
  EXPECT_TRUE(out.ErrorFlag());
  EXPECT_EQ(out.Size(), before);
  // The product-ID state did not move: "F.FGBL" again writes drop 0, no suffix.
  ASSERT_TRUE(out.WriteProductIDString("F.FGBL"));
  EXPECT_EQ(out.Size(), before + 2);
}

}  // namespace
