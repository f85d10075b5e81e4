// qxAlgorithm: bytes to upper-case hexadecimal text and one byte back, and
// GetBestMatch, which picks from a set of word patterns the one that matches
// a text best, word by word, with a wildcard word. Static members only.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "qxByteArray.h"
#include "qxCoreExport.h"
#include "qxErrorEnum.h"

class QX_CORE_API qxAlgorithm {
 public:
  qxAlgorithm() = delete;

  // One or two hex digits, optionally after "0x" (lower-case x): "7", "0F",
  // "0xaB". Returns 0, or QX_ERR_INVALID_PARAMETER leaving value unchanged.
  [[nodiscard]] static qxErrorEnum SetFromHex(std::string_view text, uint8_t& value);

  // Two upper-case digits per byte, high nibble first.
  static void AppendAsHex(const std::vector<uint8_t>& bytes, std::string& text);
  static void AppendAsHex(const qxByteArray& bytes, std::string& text);
  static void AppendAsHex(uint8_t byte, std::string& text);
  // Empty the text first, then as AppendAsHex.
  static void GetAsHex(const std::vector<uint8_t>& bytes, std::string& text);
  static void GetAsHex(const qxByteArray& bytes, std::string& text);
  // Exactly four digits, most significant first.
  static std::string GetAsHex(uint16_t value);

  // Splits the target and each candidate into words at the separator and
  // scores the candidates with as many words: the k-th compared pair (from
  // the first word when fromFirstWord, else from the last) is bit n-1-k, set
  // by an exact word; the wildcard word matches without setting it; any other
  // word rules the candidate out. The highest score wins, the first in the
  // set's order among equals. False, result unchanged, when nothing matches,
  // the target or the set is empty, or the target has more than 32 words.
  static bool GetBestMatch(const std::set<std::string>& candidates, const std::string& target, std::string& result,
                           bool fromFirstWord, char separator, const std::string& wildcard);
};
