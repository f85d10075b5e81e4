// How Pelmora writes texts that came from outside: node names and product IDs
// into export lines, and imported rows echoed back to the operator. Neither
// may start a new line inside a field nor drive the operator's terminal.
#pragma once

#include <string>

namespace qxPelmoraText {

// A node name or product ID as one export column: each C0 control character
// (CR and LF among them) becomes a blank, so a field never starts a line.
std::string GetAsExportField(const std::string& text);

// An imported row as echoed on a result line: C0 control characters other
// than tab, and DEL, become '?'; every other byte is written as read.
std::string GetAsEcho(const std::string& text);

}  // namespace qxPelmoraText
