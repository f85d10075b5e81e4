/*
 * Converts bytes to upper-case hexadecimal through one writer, AppendBytes, which every
 * AppendAsHex and GetAsHex form reaches, and parses one byte from one or two hex digits.
 * GetBestMatch splits the target and each candidate into words with the string parser, in natural
 * or reversed order. It keeps the candidates whose words each equal the target's word or the
 * wildcard, and returns the one whose exact words carry the highest bit weights.
 */
#include "qxAlgorithm.h"

#include <deque>
#include <functional>
#include <map>

#include "qxStringParser.h"

namespace {

const char HEX_DIGITS[] = "0123456789ABCDEF";

// Accepts either case of A..F; any other character leaves nibble unchanged and answers false.
bool HexNibble(char c, uint8_t& nibble) {
  if (c >= '0' && c <= '9') {
    nibble = static_cast<uint8_t>(c - '0');
  } else if (c >= 'A' && c <= 'F') {
    nibble = static_cast<uint8_t>(c - 'A' + 10);
  } else if (c >= 'a' && c <= 'f') {
    nibble = static_cast<uint8_t>(c - 'a' + 10);
  } else {
    return false;
  }
  return true;
}

// Grows the text once, then writes two digits per byte in place: byte 0x3C gives "3C".
void AppendBytes(const uint8_t* data, uint64_t count, std::string& text) {
  const size_t start = text.size();
  text.resize(start + static_cast<size_t>(count) * 2);
  char* out = text.data() + start;
  for (uint64_t i = 0; i < count; ++i) {
    *out++ = HEX_DIGITS[data[i] >> 4];
    *out++ = HEX_DIGITS[data[i] & 0x0F];
  }
}

// Words in the chosen order: natural from the first word, reversed otherwise.
std::deque<std::string> SplitWords(const std::string& text, bool fromFirstWord, char separator) {
  std::deque<std::string> words;
  // Asks the parser for reverse order when matching starts from the last word, so index 0 is
  // always the first word compared.
  qxStringParser::ExtractAllSubstrings(text, words, !fromFirstWord, separator);
  return words;
}

}  // namespace

qxErrorEnum qxAlgorithm::SetFromHex(std::string_view text, uint8_t& value) {
  const qxErrorEnum rejected(QX_ERR_INVALID_PARAMETER);
  // More than four characters cannot be "0x" plus two digits. Three or four must start with "0x",
  // while "0x" alone is read as two digits and fails on the x.
  if (text.empty() || text.size() > 4) return rejected;
  std::string_view digits = text;
  if (text.size() >= 3) {
    if (text[0] != '0' || text[1] != 'x') return rejected;
    digits = text.substr(2);
  }
  uint8_t high = 0;
  uint8_t low = 0;
  if (digits.size() == 1) {
    if (!HexNibble(digits[0], low)) return rejected;
  } else if (!HexNibble(digits[0], high) || !HexNibble(digits[1], low)) {
    return rejected;
  }
  // "aB" gives 0xA << 4 | 0xB = 0xAB; a single digit leaves high at 0, so "7" gives 0x07.
  value = static_cast<uint8_t>((high << 4) | low);
  return qxErrorEnum();
}

void qxAlgorithm::AppendAsHex(const std::vector<uint8_t>& bytes, std::string& text) {
  AppendBytes(bytes.data(), bytes.size(), text);
}

void qxAlgorithm::AppendAsHex(const qxByteArray& bytes, std::string& text) {
  if (bytes.data == nullptr || bytes.count == 0) return;
  // Bytes of the text itself would move or go when the text grows: they are
  // copied first.
  const std::less_equal<const void*> notAfter;
  // std::less_equal gives a total order over pointers, so this range check is defined even when
  // the bytes lie in another object; the end bound is inclusive.
  if (notAfter(text.data(), bytes.data) && notAfter(bytes.data, text.data() + text.size())) {
    const std::vector<uint8_t> copy(bytes.data, bytes.data + bytes.count);
    AppendBytes(copy.data(), copy.size(), text);
    return;
  }
  AppendBytes(bytes.data, bytes.count, text);
}

void qxAlgorithm::AppendAsHex(uint8_t byte, std::string& text) { AppendBytes(&byte, 1, text); }

void qxAlgorithm::GetAsHex(const std::vector<uint8_t>& bytes, std::string& text) {
  text.clear();
  AppendAsHex(bytes, text);
}

void qxAlgorithm::GetAsHex(const qxByteArray& bytes, std::string& text) {
  // Built apart: the bytes may be those of the text.
  std::string hex;
  AppendAsHex(bytes, hex);
  // The swap leaves text holding the hex, and its old content goes only after the bytes have been
  // read.
  text.swap(hex);
}

std::string qxAlgorithm::GetAsHex(uint16_t value) {
  // 0x1A2B gives bytes 1A and 2B, so "1A2B"; 5 gives "0005".
  const uint8_t bytes[2] = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value & 0xFF)};
  std::string text;
  AppendBytes(bytes, 2, text);
  return text;
}

bool qxAlgorithm::GetBestMatch(const std::set<std::string>& candidates, const std::string& target,
                               std::string& result, bool fromFirstWord, char separator, const std::string& wildcard) {
  if (target.empty() || candidates.empty()) return false;
  const std::deque<std::string> targetWords = SplitWords(target, fromFirstWord, separator);
  const size_t n = targetWords.size();
  // More than 32 words would not fit in the 32-bit score's bits.
  if (n > 32) return false;

  // Score to the first candidate that reached it.
  std::map<uint32_t, const std::string*> matches;
  for (const std::string& candidate : candidates) {
    const std::deque<std::string> words = SplitWords(candidate, fromFirstWord, separator);
    // Only candidates with exactly as many words as the target are compared.
    if (words.size() != n) continue;
    uint32_t score = 0;
    bool matched = true;
    for (size_t k = 0; k < n; ++k) {
      if (words[k] == targetWords[k]) {
        // With n = 3 an exact first pair sets bit 2 (value 4), so an earlier word outweighs all
        // later ones together: exact, wildcard, exact scores 4 + 1 = 5 and beats wildcard, exact,
        // exact at 2 + 1 = 3.
        score |= 1u << (n - 1 - k);
      } else if (words[k] != wildcard) {
        matched = false;
        break;
      }
    }
    // emplace does nothing for a score already held, so among equal scores the first candidate in
    // the set's order stays.
    if (matched) matches.emplace(score, &candidate);
  }
  if (matches.empty()) return false;
  // The map's last entry holds the highest score; a candidate made only of wildcards scores 0 and
  // wins only when nothing better matched.
  result = *matches.rbegin()->second;
  return true;
}
