/*
 * Tests the byte-stream pair that packs 32-bit lengths into variable-length bytes and writes
 * product IDs and exchanges as changes against the previously written value. A
 * qxCompressedOutStream builds the bytes, and a qxCompressedInStream over those same bytes must
 * read back what was written. Once the input stream's error flag is set, it refuses every later
 * read. The tests also cover copy, assignment and aliasing: writing a stream's own bytes back into
 * it, or reading into memory it reads from, must match the same call made on an equal copy. A
 * failing reallocator checks that a write that cannot grow the buffer changes nothing.
 */
#include "qxCompressedStream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Copies the bytes written so far, so they can be compared with an expected vector.
std::vector<uint8_t> Bytes(const qxCompressedOutStream& out) {
  return std::vector<uint8_t>(out.Buffer(), out.Buffer() + out.Size());
}

TEST(qxCompressedStreamTest, VariableLengthWireFormat) {
  struct Case {
    uint32_t value;
    std::vector<uint8_t> bytes;
  };
  // Each byte carries seven value bits, low group first, and the top bit 0x80 marks that another
  // byte follows; 300 is 0b1_0010_1100, so its low seven bits 0x2C gain the flag as 0xAC, then 300
  // >> 7 = 2 follows as 0x02.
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
    // Starts from a value other than the expected one, so a read that never stores anything cannot
    // pass.
    uint32_t read = 12345;
    ASSERT_TRUE(in.ReadVariableLength(read));
    EXPECT_EQ(read, c.value);
    // The reader must consume exactly the bytes the writer produced, neither leaving any nor
    // reading past.
    EXPECT_EQ(in.Remaining(), 0u);
  }
}

TEST(qxCompressedStreamTest, BadVariableLengthSetsTheErrorFlag) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // Four bytes hold 28 bits, so a fifth byte may add only its low four bits (at most 0x0F) and
  // must not set the continuation flag; 0x1F and a continuing fifth byte both fail.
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
    // A failed read leaves the caller's variable as it was.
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
  // Each value is written as a count of characters dropped from the end of the previous value,
  // then the suffix length and the suffix bytes; the exchange keeps its own previous value, which
  // starts empty, so "XEUR" is drop 0 and length 4.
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
    // A refused string yields the unchanged previous value rather than a partial one.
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
  // Only one byte remains, so asking for two fails as a whole and takes nothing.
  EXPECT_EQ(in.Consume(2), nullptr);
  EXPECT_TRUE(in.ErrorFlag());
  uint8_t one = 0;
  // The output byte stays untouched.
  EXPECT_FALSE(in.Read(&one, 1));  // flag set: nothing more, though a byte is left
  EXPECT_EQ(one, 0);
}

TEST(qxCompressedStreamTest, CopiesOwnTheirDataAndKeepTheOffset) {
  // Consuming the four bytes of "AB" leaves the 7, which the copy must still find at the same
  // offset.
  const std::vector<uint8_t> data = {0, 2, 'A', 'B', 7};
  qxCompressedInStream in(data.data(), data.size());
  EXPECT_EQ(in.GetProductIDString(), "AB");
  in.SetErrorFlag();
  qxCompressedInStream copy(in);
  EXPECT_FALSE(copy.ErrorFlag());  // construction clears the flag
  // The copy reads from its own storage, not the original's bytes.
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
  // "F.Y" shares "F." with "F.X", so one character is dropped and the suffix "Y" is written.
  ASSERT_TRUE(outCopy.WriteProductIDString("F.Y"));  // the state came along: drop 1, "Y"
  const std::vector<uint8_t> expected = {0, 3, 'F', '.', 'X', 1, 1, 'Y'};
  EXPECT_EQ(std::vector<uint8_t>(outCopy.Buffer(), outCopy.Buffer() + outCopy.Size()), expected);
  EXPECT_EQ(out.Size(), 5u);
  out.Reset();
  EXPECT_EQ(out.Size(), 0u);
  // After Reset the previous value is empty again, so "F.X" costs its full drop 0, length 3 and
  // three bytes.
  ASSERT_TRUE(out.WriteProductIDString("F.X"));  // state cleared: full text again
  EXPECT_EQ(out.Size(), 5u);
}

// Each case reads bytes a stream holds or borrows into that same stream (or
// memory it reads); the result must equal the same call given an equal copy.
TEST(qxCompressedStreamTest, OwnBytesWrittenBackAsFromACopy) {
  // The largest size_t marks cases that write at the end without repositioning.
  constexpr size_t kNoSetPos = static_cast<size_t>(-1);
  struct Case {
    const char* what;
    std::string initial;
    size_t position;  // SetPos before the write, or kNoSetPos
    size_t offset;
    size_t length;
  };
  // The third case moves the write position to 0 and then writes bytes 2 to 5, so the destination
  // overlaps the source being read.
  const Case cases[] = {
      {"the whole buffer when it must grow", "abcd", kNoSetPos, 0, 4},
      {"a slice when it must grow", "abcdef", kNoSetPos, 2, 3},
      {"bytes past the position that overlap it", "abcdefgh", 0, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qxCompressedOutStream aliased;
    qxCompressedOutStream copied;
    ASSERT_TRUE(aliased.Write(c.initial.data(), c.initial.size()));
    ASSERT_TRUE(copied.Write(c.initial.data(), c.initial.size()));
    if (c.position != kNoSetPos) {
      ASSERT_TRUE(aliased.SetPos(c.position));
      ASSERT_TRUE(copied.SetPos(c.position));
    }
    // The reference write takes its bytes from a separate vector, so it never reads memory it is
    // overwriting.
    const std::vector<uint8_t> source(copied.Buffer() + c.offset, copied.Buffer() + c.offset + c.length);
    ASSERT_TRUE(copied.Write(source.data(), source.size()));
    // Here the source points into the buffer being written, which a growing buffer may move or an
    // overlapping write may overwrite mid-copy.
    ASSERT_TRUE(aliased.Write(aliased.Buffer() + c.offset, c.length));
    EXPECT_EQ(Bytes(aliased), Bytes(copied));
  }
}

TEST(qxCompressedStreamTest, AssignedFromAStreamOverItsOwnBytes) {
  struct Case {
    const char* what;
    size_t outerConsumed;  // before the borrowing stream is made
    size_t innerConsumed;  // by the borrowing stream before the assignment
  };
  // Bytes 0 to 3 encode "AB", byte 4 is 7, and bytes 5 to 7 encode a one-character suffix "C".
  const std::vector<uint8_t> data = {0, 2, 'A', 'B', 7, 0, 1, 'C'};
  const Case cases[] = {
      {"all of its bytes", 0, 0},
      {"the bytes after its read position", 4, 0},
      {"a borrower that has read some", 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qxCompressedInStream outer(data.data(), data.size(), true);
    ASSERT_NE(outer.Consume(c.outerConsumed), nullptr);
    // The inner stream borrows outer's bytes from its current read position onward.
    qxCompressedInStream inner(outer.GetReadPtr(), outer.Remaining());
    ASSERT_NE(inner.Consume(c.innerConsumed), nullptr);

    const std::vector<uint8_t> copy(outer.GetReadPtr(), outer.GetReadPtr() + outer.Remaining());
    // The twin repeats the same steps, but its inner stream borrows an independent copy, giving
    // the result the aliased assignment must match.
    qxCompressedInStream twin(data.data(), data.size(), true);
    ASSERT_NE(twin.Consume(c.outerConsumed), nullptr);
    qxCompressedInStream twinInner(copy.data(), copy.size());
    ASSERT_NE(twinInner.Consume(c.innerConsumed), nullptr);
    twin = twinInner;

    // The source of this assignment points into the very bytes the target is about to replace.
    outer = inner;
    EXPECT_EQ(outer.ErrorFlag(), twin.ErrorFlag());
    EXPECT_EQ(std::vector<uint8_t>(outer.GetReadPtr(), outer.GetReadPtr() + outer.Remaining()),
              std::vector<uint8_t>(twin.GetReadPtr(), twin.GetReadPtr() + twin.Remaining()));
  }
}

TEST(qxCompressedStreamTest, ReadIntoTheBytesItReads) {
  struct Case {
    const char* what;
    size_t consumed;     // before the read
    size_t destination;  // offset into the borrowed bytes
    size_t length;
  };
  // In the first case the stream reads bytes 0 to 3 into bytes 1 to 4; in the second it reads
  // bytes 3 to 6 into bytes 1 to 4, so the two ranges overlap in opposite directions.
  const Case cases[] = {
      {"destination after the source", 0, 1, 4},
      {"destination before the source", 3, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string aliased = "abcdefgh";
    std::string copied = aliased;
    const std::string source = aliased;
    qxCompressedInStream in(aliased.data(), aliased.size());
    qxCompressedInStream fromCopy(source.data(), source.size());
    ASSERT_NE(in.Consume(c.consumed), nullptr);
    ASSERT_NE(fromCopy.Consume(c.consumed), nullptr);
    // The reference reads from an equal, separate string, so its source is never overwritten
    // during the copy.
    ASSERT_TRUE(fromCopy.Read(&copied[c.destination], c.length));
    ASSERT_TRUE(in.Read(&aliased[c.destination], c.length));
    EXPECT_EQ(aliased, copied);
  }
}

// Stands in for realloc and always reports failure, so any growth of the buffer fails.
void* FailingRealloc(void*, size_t) { return nullptr; }

TEST(qxCompressedStreamTest, FailedGrowthIsReportedAndWritesNothing) {
  qxCompressedOutStream out;
  ASSERT_TRUE(out.WriteProductIDString("F.FGBL"));
  const size_t before = out.Size();
  // Push past the capacity so the next write must grow.
  std::string big(4096, 'x');
  // The reallocator is process-wide, so it is set back to nullptr before any other write, and the
  // following writes succeed again.
  qxCompressedOutStream::SetReallocator(&FailingRealloc);
  EXPECT_FALSE(out.Write(big.data(), big.size()));
  // The compressed write fails too and must not advance the remembered product ID.
  EXPECT_FALSE(out.WriteProductIDString(big));
  qxCompressedOutStream::SetReallocator(nullptr);
  EXPECT_TRUE(out.ErrorFlag());
  EXPECT_EQ(out.Size(), before);
  // The product-ID state did not move: "F.FGBL" again writes drop 0, no suffix.
  ASSERT_TRUE(out.WriteProductIDString("F.FGBL"));
  // An unchanged "F.FGBL" costs just its drop count 0 and suffix length 0, two bytes.
  EXPECT_EQ(out.Size(), before + 2);
}

}  // namespace
