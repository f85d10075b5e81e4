/*
 * Encodes each wide character of a name as one to four UTF-8 bytes, replacing values that UTF-8
 * cannot carry.
 */
#include "qxWideName.h"

#include <cstdint>

bool qxWideName::ToUtf8(const std::wstring& name, std::string& utf8) {
  utf8.clear();
  utf8.reserve(name.size());
  bool valid = true;
  for (wchar_t wide : name) {
    uint32_t code = static_cast<uint32_t>(wide);
    // Surrogates U+D800..U+DFFF and values past U+10FFFF have no UTF-8 form: they become U+FFFD
    // and the result turns false, though the loop still encodes every later character.
    if (code > 0x10FFFFu || (code >= 0xD800u && code <= 0xDFFFu)) {
      code = 0xFFFDu;
      valid = false;
    }
    if (code < 0x80u) {
      utf8.push_back(static_cast<char>(code));
    } else if (code < 0x800u) {
      // Two bytes cover U+0080..U+07FF: U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
      utf8.push_back(static_cast<char>(0xC0u | (code >> 6)));
      utf8.push_back(static_cast<char>(0x80u | (code & 0x3Fu)));
    } else if (code < 0x10000u) {
      utf8.push_back(static_cast<char>(0xE0u | (code >> 12)));
      utf8.push_back(static_cast<char>(0x80u | ((code >> 6) & 0x3Fu)));
      utf8.push_back(static_cast<char>(0x80u | (code & 0x3Fu)));
    } else {
      utf8.push_back(static_cast<char>(0xF0u | (code >> 18)));
      utf8.push_back(static_cast<char>(0x80u | ((code >> 12) & 0x3Fu)));
      utf8.push_back(static_cast<char>(0x80u | ((code >> 6) & 0x3Fu)));
      utf8.push_back(static_cast<char>(0x80u | (code & 0x3Fu)));
    }
  }
  return valid;
}
