// The names of the configuration keys (environment variables) of the trading
// system and the named values of some of them, as text constants. Pass a
// constant to a qxCmdLineArgs lookup; no key name is spelled at a call site.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One copy per including source file (internal linkage), built while that file
// loads, so a static initialiser of the same file may already use them.
#define QX_ENV_KEY(id, text) const std::string id(text);
#define QX_ENV_VALUE(id, text) const std::string id(text);
#include "environment_keys.def"
#undef QX_ENV_KEY
#undef QX_ENV_VALUE

namespace qxEnvironmentKeyTable {

struct Entry {
  std::string_view identifier;
  std::string_view text;
  bool isKey;
};

// The same rows as compile-time data, for the checks below and for tests.
inline constexpr Entry kEntries[] = {
#define QX_ENV_KEY(id, text) {#id, text, true},
#define QX_ENV_VALUE(id, text) {#id, text, false},
#include "environment_keys.def"
#undef QX_ENV_KEY
#undef QX_ENV_VALUE
};

inline constexpr std::size_t kEntryCount = sizeof(kEntries) / sizeof(kEntries[0]);

constexpr std::size_t CountEntries(bool keys) {
  std::size_t n = 0;
  for (const Entry& e : kEntries) {
    if (e.isKey == keys) {
      ++n;
    }
  }
  return n;
}

// A key's text is its identifier; key texts are unique; a value constant
// follows a key or another value constant.
constexpr bool RowsAreSound() {
  for (std::size_t i = 0; i < kEntryCount; ++i) {
    const Entry& e = kEntries[i];
    if (e.text.empty()) {
      return false;
    }
    if (e.isKey) {
      if (e.identifier != e.text) {
        return false;
      }
      for (std::size_t j = i + 1; j < kEntryCount; ++j) {
        if (kEntries[j].isKey && kEntries[j].text == e.text) {
          return false;
        }
      }
    } else if (i == 0) {
      return false;
    }
  }
  return true;
}

static_assert(CountEntries(true) == 352, "the header names 352 configuration keys");
static_assert(CountEntries(false) == 48, "the header names 48 key values");
static_assert(RowsAreSound(), "bad row in environment_keys.def");

}  // namespace qxEnvironmentKeyTable
