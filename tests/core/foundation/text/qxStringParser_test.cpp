/*
 * Tests qxStringParser, which splits a text into pieces at a delimiter, with or without a quote
 * character. Walk pulls pieces one at a time through GetSubString until IsFullyParsed turns true.
 * ExtractAllSubstrings splits a whole text into a deque instead. It gives no empty piece for a
 * trailing delimiter and none for an empty text, and it can push each piece at the front. The
 * static asserts pin down that a parser is built only from a named const string.
 */
#include "qxStringParser.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Every piece GetSubString hands out until the parser is fully parsed.
std::vector<std::string> Walk(const std::string& text, char delimiter, char quote = '\0', bool quoted = false) {
  qxStringParser parser(text);
  std::vector<std::string> pieces;
  // The 100-piece cap ends the loop even if the parser never reports itself fully parsed, so such
  // a fault shows as a mismatch instead of a hang.
  while (!parser.IsFullyParsed() && pieces.size() < 100) {
    pieces.push_back(quoted ? parser.GetSubString(delimiter, quote) : parser.GetSubString(delimiter));
  }
  // Once fully parsed, further calls give empty texts.
  EXPECT_EQ(quoted ? parser.GetSubString(delimiter, quote) : parser.GetSubString(delimiter), "");
  EXPECT_TRUE(parser.IsFullyParsed());
  return pieces;
}

using Pieces = std::vector<std::string>;

TEST(qxStringParser, PiecesBetweenDelimiters) {
  struct Case {
    std::string text;
    Pieces pieces;
  } cases[] = {
      {"a,b", {"a", "b"}},       {"a,", {"a", ""}},          {",,", {"", "", ""}},
      {"", {""}},                {"a,b,", {"a", "b", ""}},   {",a", {"", "a"}},
      {"abc", {"abc"}},          {"|a|,b", {"|a|", "b"}},  // quotes mean nothing here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // In every case here the piece count is the delimiter count plus one, so "" gives one empty
    // piece and ",," gives three.
    EXPECT_EQ(Walk(c.text, ','), c.pieces);
  }
}

TEST(qxStringParser, QuotedPieces) {
  struct Case {
    std::string text;
    Pieces pieces;
  } cases[] = {
      {"|a,b|,c", {"a,b", "c"}},
      {"|it||s|,x", {"it|s", "x"}},
      {"ab|cd|ef,g", {"cd", "g"}},  // text around the quotes is dropped
      {"|a|,", {"a"}},              // no empty piece after a quoted piece ending the text
      {"a,", {"a", ""}},
      {"|a|b,c", {"a", "c"}},
      {"|a|,|b|", {"a", "b"}},
      {"|unterminated", {"unterminated"}},
      {"|a|", {"a"}},
      {"||", {""}},
      {"||||", {"|"}},
      {"x,|a|", {"x", "a"}},
      {"|a|,,b", {"a", "", "b"}},
      {"|a|xyz", {"a"}},
      {"", {""}},
      {",", {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A doubled quote inside quotes stands for one quote character: "|it||s|" gives "it|s" and
    // "||||" gives "|".
    EXPECT_EQ(Walk(c.text, ',', '|', true), c.pieces);
  }
}

TEST(qxStringParser, ExtractAllSubstrings) {
  struct Case {
    std::string text;
    Pieces pieces;
  } cases[] = {
      {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}}, {",", {""}}, {"a,", {"a"}}, {"", {}}, {"1,2,3", {"1", "2", "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::deque<std::string> back;
    // Passing false appends at the back, so the pieces keep their order in the text.
    qxStringParser::ExtractAllSubstrings(c.text, back, false, ',');
    EXPECT_EQ(Pieces(back.begin(), back.end()), c.pieces);
  }
}

TEST(qxStringParser, ExtractAtFrontReversesAndKeepsTheQueue) {
  std::deque<std::string> queue;
  qxStringParser::ExtractAllSubstrings("1,2,3", queue, true, ',');
  EXPECT_EQ(Pieces(queue.begin(), queue.end()), (Pieces{"3", "2", "1"}));
  qxStringParser::ExtractAllSubstrings("x", queue, false, ',');
  qxStringParser::ExtractAllSubstrings("y.z", queue, true, '.');
  // Traced: the first call leaves 3,2,1, the second appends x at the back, and the third pushes y
  // then z at the front, giving z,y,3,2,1,x.
  EXPECT_EQ(Pieces(queue.begin(), queue.end()), (Pieces{"z", "y", "3", "2", "1", "x"}));
}

// The parser keeps a pointer to its text: a temporary would dangle.
static_assert(!std::is_constructible_v<qxStringParser, std::string>);
// An rvalue reference is refused too, so a moved-from or temporary string cannot bind.
static_assert(!std::is_constructible_v<qxStringParser, std::string&&>);
static_assert(std::is_constructible_v<qxStringParser, const std::string&>);
static_assert(!std::is_copy_assignable_v<qxStringParser>);

}  // namespace
