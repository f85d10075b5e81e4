/*
 * Checks qxAlgorithm's hex helpers and its best-match lookup. The hex tests turn byte sequences,
 * single bytes and 16-bit values into upper-case text, and parse a single byte from text. The
 * best-match tests cover wildcard scoring, ties, search direction and the 32-word limit. Most
 * cases are table-driven, with SCOPED_TRACE naming the case that fails.
 */
#include "qxAlgorithm.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "qxErrorEnum.h"

namespace {

TEST(qxAlgorithmHex, BytesToText) {
  // Starting from "old" shows that GetAsHex replaces the text, while AppendAsHex adds to what is
  // already there.
  std::string text = "old";
  qxAlgorithm::GetAsHex(std::vector<uint8_t>{0x00, 0x7F, 0xFF}, text);
  EXPECT_EQ(text, "007FFF");
  qxAlgorithm::AppendAsHex(std::vector<uint8_t>{}, text);
  EXPECT_EQ(text, "007FFF");
  qxAlgorithm::AppendAsHex(static_cast<uint8_t>(0xA5), text);
  EXPECT_EQ(text, "007FFFA5");

  const uint8_t bytes[] = {0x12, 0xAB};
  qxAlgorithm::GetAsHex(qxByteArray{bytes, 2}, text);
  EXPECT_EQ(text, "12AB");
  // A null pointer with a nonzero length and a real pointer with zero length both append nothing.
  qxAlgorithm::AppendAsHex(qxByteArray{nullptr, 5}, text);
  qxAlgorithm::AppendAsHex(qxByteArray{bytes, 0}, text);
  EXPECT_EQ(text, "12AB");
  qxAlgorithm::GetAsHex(qxByteArray{}, text);
  EXPECT_EQ(text, "");

  // A 16-bit value always gives four digits, padded with zeros: 0x00AF gives "00AF", not "AF".
  EXPECT_EQ(qxAlgorithm::GetAsHex(static_cast<uint16_t>(0x00AF)), "00AF");
  EXPECT_EQ(qxAlgorithm::GetAsHex(static_cast<uint16_t>(0xFFFF)), "FFFF");
  EXPECT_EQ(qxAlgorithm::GetAsHex(static_cast<uint16_t>(0)), "0000");
}

TEST(qxAlgorithmHex, TextToByte) {
  struct Case {
    const char* text;
    bool accepted;
    uint8_t value;
  } cases[] = {
      {"7", true, 7},     {"0F", true, 15},   {"0x7", true, 7},   {"0xaB", true, 171}, {"ff", true, 255},
      {"A", true, 10},    {"00", true, 0},    {"0xFF", true, 255}, {"", false, 0},     {"0X7F", false, 0},
      {"0x", false, 0},   {"0X7", false, 0},  {"123", false, 0},  {"0x1FF", false, 0}, {"g1", false, 0},
      {"1g", false, 0},   {" 1", false, 0},   {"0xg", false, 0},  {"-1", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The value starts as a sentinel so that every rejected text can be checked to leave it
    // untouched.
    uint8_t value = 0x5A;
    const qxErrorEnum result = qxAlgorithm::SetFromHex(c.text, value);
    // One or two hex digits are accepted, in either case and with an optional lower-case "0x"; an
    // upper-case "0X", three digits, spaces, signs and non-hex letters are rejected.
    if (c.accepted) {
      EXPECT_TRUE(result.IsOK());
      EXPECT_EQ(value, c.value);
    } else {
      EXPECT_EQ(result.GetValue(), static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
      EXPECT_EQ(value, 0x5A);
    }
  }
}

TEST(qxAlgorithmBestMatch, ScoresAndTies) {
  struct Case {
    std::set<std::string> candidates;
    std::string target;
    bool fromFirst;
    bool found;
    std::string result;  // "unchanged" when nothing matches
  } cases[] = {
      {{"A.B", "A.C"}, "A.B", true, true, "A.B"},
      {{"*.B", "A.*"}, "A.B", true, true, "A.*"},
      {{"*.B", "A.*"}, "A.B", false, true, "*.B"},
      {{"A.*.C", "A.B.*"}, "A.B.C", true, true, "A.B.*"},
      {{"A.B", "A.B."}, "A.B", true, true, "A.B"},  // equal scores: first in the set's order
      {{"*.*"}, "A.B", true, true, "*.*"},            // wildcards only: score 0 still matches
      {{"B.A"}, "A.B", true, false, "unchanged"},
      {{"*.USD.SPOT", "EUR.*.*", "EUR.USD.*", "EUR.USD", "GBP.USD.SPOT"}, "EUR.USD.SPOT", true, true, "EUR.USD.*"},
      {{"EUR.USD"}, "EUR.USD.SPOT", true, false, "unchanged"},
      {{"a.b"}, "A.B", true, false, "unchanged"},  // words compare case-sensitively
      {{}, "A.B", true, false, "unchanged"},
      {{"A.B"}, "", true, false, "unchanged"},
      {{"x.*", "*.y"}, "x.y", false, true, "*.y"},
  };
  // An exact word match adds to a candidate's score and a wildcard adds nothing. With fromFirst,
  // earlier words weigh more: for "A.B", "A.*" beats "*.B", while from the last word "*.B" wins.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target + (c.fromFirst ? " from first" : " from last"));
    // A match writes result; when nothing matches, result must keep "unchanged".
    std::string result = "unchanged";
    // Words are split on '.' and "*" is the wildcard word.
    EXPECT_EQ(qxAlgorithm::GetBestMatch(c.candidates, c.target, result, c.fromFirst, '.', "*"), c.found);
    EXPECT_EQ(result, c.result);
  }
}

TEST(qxAlgorithmBestMatch, AtMostThirtyTwoWords) {
  std::string target32 = "w";
  for (int i = 1; i < 32; ++i) target32 += ".w";
  std::string first = "*";
  for (int i = 1; i < 32; ++i) first += ".w";
  std::string result;
  // The first word carries the top bit of the 32-bit score.
  ASSERT_TRUE(qxAlgorithm::GetBestMatch({target32, first}, target32, result, true, '.', "*"));
  // target32 matches every word exactly, so it outscores first, which loses the top bit through
  // its leading wildcard.
  EXPECT_EQ(result, target32);

  const std::string target33 = target32 + ".w";
  result = "unchanged";
  // With 33 words nothing matches, not even an exact copy, and result stays as it was.
  EXPECT_FALSE(qxAlgorithm::GetBestMatch({target33}, target33, result, true, '.', "*"));
  EXPECT_EQ(result, "unchanged");
}

}  // namespace
