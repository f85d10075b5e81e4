/*
 * Rewrites a copy of outside text byte for byte, so the result keeps the input's length and the
 * input stays as it was.
 */
#include "qxPelmoraText.h"

namespace qxPelmoraText {

namespace {

// Casting first keeps bytes from 0x80 up, which are negative where char is signed, from counting
// as control characters.
bool IsC0(char c) { return static_cast<unsigned char>(c) < 0x20; }

}  // namespace

std::string GetAsExportField(const std::string& text) {
  std::string field = text;
  for (char& c : field) {
    if (IsC0(c)) c = ' ';
  }
  return field;
}

std::string GetAsEcho(const std::string& text) {
  std::string echo = text;
  for (char& c : echo) {
    if ((IsC0(c) && c != '\t') || c == '\x7F') c = '?';
  }
  return echo;
}

}  // namespace qxPelmoraText
