// The string parser, which splits a text at a delimiter with or without
// quoting. Without quoting the pieces joined by the delimiter give the text
// back, and ExtractAllSubstrings gives the same pieces (bar a final empty
// one); with quoting the walk ends within one step per character; a value
// written as one CSV column reads back as that value.
#include <deque>

#include "qxCSVFileReader.h"
#include "qxFuzz.h"
#include "qxStringParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const char delimiter = static_cast<char>(data[0]);
  const char quote = static_cast<char>(data[1]);
  const std::string text = qxFuzzText(data + 2, size - 2);

  std::deque<std::string> pieces;
  {
    qxStringParser parser(text);
    std::string joined;
    size_t count = 0;
    while (!parser.IsFullyParsed()) {
      QX_FUZZ_CHECK(++count <= text.size() + 1);
      if (count > 1) joined += delimiter;
      pieces.push_back(parser.GetSubString(delimiter));
      joined += pieces.back();
    }
    QX_FUZZ_CHECK(joined == text);
    QX_FUZZ_CHECK(parser.GetSubString(delimiter).empty());
  }

  std::deque<std::string> extracted;
  qxStringParser::ExtractAllSubstrings(text, extracted, false, delimiter);
  std::deque<std::string> expected = pieces;
  // An empty text and a final delimiter add no empty piece.
  if (!expected.empty() && expected.back().empty()) expected.pop_back();
  QX_FUZZ_CHECK(extracted == expected);
  std::deque<std::string> reversed;
  qxStringParser::ExtractAllSubstrings(text, reversed, true, delimiter);
  QX_FUZZ_CHECK(std::deque<std::string>(reversed.rbegin(), reversed.rend()) == expected);

  if (quote != delimiter) {
    qxStringParser parser(text);
    size_t count = 0;
    size_t length = 0;
    while (!parser.IsFullyParsed()) {
      QX_FUZZ_CHECK(++count <= text.size() + 1);
      length += parser.GetSubString(delimiter, quote).size();
    }
    QX_FUZZ_CHECK(length <= text.size());
  }

  // The CSV column form of the text reads back to it through the quoted split.
  const std::string column = qxCSVFileReader::GetAsCSVColumn(text);
  qxStringParser columnParser(column);
  QX_FUZZ_CHECK(columnParser.GetSubString(',', '"') == text);
  QX_FUZZ_CHECK(columnParser.IsFullyParsed());
  return 0;
}
