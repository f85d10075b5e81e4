// qxStringParser walks a text piece by piece between delimiter characters,
// optionally honouring a quote character; ExtractAllSubstrings splits a whole
// text at once. The parser keeps only a pointer to the caller's text.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "qxCoreExport.h"

class QX_CORE_API qxStringParser {
 public:
  // The text must outlive the parser and stay unchanged while it is walked.
  explicit qxStringParser(const std::string& text) : _text(&text), _position(0) {}
  // A temporary would be gone before the first piece is read.
  qxStringParser(const std::string&& text) = delete;
  qxStringParser(const qxStringParser& other) = default;
  qxStringParser& operator=(const qxStringParser& other) = delete;

  // The next piece up to the delimiter (not included); the rest of the text
  // when there is no further delimiter. A final delimiter yields one more,
  // empty, piece. Empty once the parser is fully parsed.
  std::string GetSubString(char delimiter);
  // As above, but a piece that starts with the quote character runs to the
  // closing quote, a doubled quote standing for one; text around the quotes
  // up to the delimiter is dropped, and no empty piece follows a quoted piece
  // whose delimiter ends the text.
  std::string GetSubString(char delimiter, char quote);

  bool IsFullyParsed() const { return _position == std::string::npos; }

  // Adds every piece to the back of the queue (or to its front when atFront
  // is set, so they stand reversed). An empty text adds nothing, and a final
  // delimiter adds no empty piece. The queue is not emptied first.
  static void ExtractAllSubstrings(const std::string& text, std::deque<std::string>& pieces, bool atFront,
                                   char delimiter);

 private:
  const std::string* _text;
  size_t _position;
};
