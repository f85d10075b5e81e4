/*
 * Cuts the caller's text into pieces at a delimiter, one piece per GetSubString call. _position
 * marks where the next piece starts and becomes npos once the text is used up, after which every
 * call returns an empty text. The quoting variant copies a quoted piece byte by byte and folds
 * doubled quotes into one. ExtractAllSubstrings keeps no state and splits a whole text into a
 * deque in one pass.
 */
#include "qxStringParser.h"

std::string qxStringParser::GetSubString(char delimiter) {
  if (_position == std::string::npos) return std::string();
  const std::string& text = *_text;
  // A position equal to the size means the text ended in a delimiter, so "a," gives "a" and then
  // the empty piece read from here.
  const size_t found = _position < text.size() ? text.find(delimiter, _position) : std::string::npos;
  if (found == std::string::npos) {
    std::string piece = _position < text.size() ? text.substr(_position) : std::string();
    _position = std::string::npos;
    return piece;
  }
  std::string piece = text.substr(_position, found - _position);
  _position = found + 1;
  return piece;
}

std::string qxStringParser::GetSubString(char delimiter, char quote) {
  if (_position == std::string::npos) return std::string();
  const std::string& text = *_text;
  const size_t size = text.size();
  size_t i = _position;
  while (i < size && text[i] != delimiter && text[i] != quote) ++i;
  if (i >= size) {
    std::string piece = _position < size ? text.substr(_position) : std::string();
    _position = std::string::npos;
    return piece;
  }
  if (text[i] == delimiter) {
    std::string piece = text.substr(_position, i - _position);
    _position = i + 1;
    return piece;
  }

  // A quoted piece: whatever stood before the opening quote is dropped.
  std::string piece;
  // With quote '"' the text "a""b"x,c yields a"b, drops the x and leaves the parser at c.
  for (size_t j = i + 1; j < size; ++j) {
    const char c = text[j];
    if (c != quote) {
      piece.push_back(c);
      continue;
    }
    if (j + 1 < size && text[j + 1] == quote) {
      piece.push_back(quote);
      ++j;
      continue;
    }
    // The closing quote: skip to the next delimiter.
    const size_t next = j + 1 < size ? text.find(delimiter, j + 1) : std::string::npos;
    _position = (next == std::string::npos || next + 1 >= size) ? std::string::npos : next + 1;
    return piece;
  }
  _position = std::string::npos;  // the text ended before a closing quote
  return piece;
}

void qxStringParser::ExtractAllSubstrings(const std::string& text, std::deque<std::string>& pieces, bool atFront,
                                          char delimiter) {
  size_t position = 0;
  const size_t size = text.size();
  // The loop stops at the size, so "a," adds only "a", while ",a" adds "" and then "a".
  while (position < size) {
    size_t found = text.find(delimiter, position);
    if (found == std::string::npos) found = size;
    if (atFront) {
      pieces.push_front(text.substr(position, found - position));
    } else {
      pieces.push_back(text.substr(position, found - position));
    }
    if (found == size) break;
    position = found + 1;
  }
}
