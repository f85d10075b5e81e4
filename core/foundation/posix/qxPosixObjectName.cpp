/*
 * Maps a kind and a free-form name to a POSIX object name. Letters, digits, '.', '_' and '-' are
 * kept and every other byte becomes %XX, so "a b" as a mutex gives "/kvx.mutex.a%20b".
 */
#include "qxPosixObjectName.h"

#include <cstdint>
#include <cstdio>

namespace {
// Well below NAME_MAX (255) so that the system's own prefix fits too.
constexpr size_t kMaxNameLength = 200;
}

std::string qxPosixObjectName(const std::string& kind, const std::string& name) {
  std::string result = "/kvx." + kind + ".";
  for (unsigned char c : name) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                c == '_' || c == '-';
    if (keep) {
      result += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned>(c));
      result += escaped;
    }
  }
  if (result.size() > kMaxNameLength) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a over the original name
    for (unsigned char c : name) {
      hash ^= c;
      hash *= 1099511628211ull;
    }
    char tail[18];
    std::snprintf(tail, sizeof tail, "~%016llx", static_cast<unsigned long long>(hash));
    // The 183 kept characters plus the 17 of the tail give exactly 200. The hash makes two long
    // names with the same first characters likely to differ.
    result.resize(kMaxNameLength - 17);
    result += tail;
  }
  return result;
}
