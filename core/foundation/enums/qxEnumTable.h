// The enumeration tables compiled into core: the block and class-name text of
// every class and the rows that each class registers, with the compile-time
// checks that fail the build on a bad row. Internal to core.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "qxEnum.h"

namespace qxEnumTable {

struct ClassInfo {
  std::string_view name;
  uint32_t minValue;
  uint32_t maxValue;
  std::string_view classNameText;
};

struct Row {
  std::string_view className;
  uint32_t value;
  std::string_view token;
  std::string_view description;
  bool open;  // description kept in the hand-written open texts
};

struct OpenText {
  uint32_t value;
  std::string_view description;
};

inline constexpr ClassInfo kClasses[] = {
#define QX_ENUM_CLASS(cls, lo, hi, text) {#cls, lo, hi, text},
#include "enum_classes.def"
#undef QX_ENUM_CLASS
};

inline constexpr Row kRows[] = {
#define QX_ENUM_ROW(cls, value, token, description) {#cls, value, token, description, false},
#define QX_ENUM_OPEN_ROW(cls, value, token) {#cls, value, token, "", true},
#include "enum_rows.def"
#undef QX_ENUM_ROW
#undef QX_ENUM_OPEN_ROW
};

inline constexpr OpenText kOpenTexts[] = {
#define QX_ENUM_OPEN_TEXT(value, description) {value, description},
#include "enum_open_texts.def"
#undef QX_ENUM_OPEN_TEXT
};

constexpr const ClassInfo& Find(std::string_view name) {
  for (const ClassInfo& info : kClasses) {
    if (info.name == name) return info;
  }
  throw "enumeration class missing from enum_classes.def";
}

constexpr std::string_view OpenDescription(uint32_t value) {
  for (const OpenText& text : kOpenTexts) {
    if (text.value == value) return text.description;
  }
  return {};
}

// Every row lies inside its class's block. A class's rows stand together, so
// its block is looked up once per run of rows; this keeps the check well
// inside every compiler's constant-evaluation limits.
constexpr bool RowsInsideTheirBlocks() {
  std::string_view name;
  uint32_t minValue = 0;
  uint32_t maxValue = 0;
  for (const Row& row : kRows) {
    if (name.empty() || name != row.className) {
      const ClassInfo& info = Find(row.className);
      name = info.name;
      minValue = info.minValue;
      maxValue = info.maxValue;
    }
    if (!(minValue < row.value && row.value < maxValue)) return false;
  }
  return true;
}

// No number and no token is registered twice, no token is longer than 64
// characters and no row takes a base value.
constexpr std::size_t kRowCount = sizeof(kRows) / sizeof(kRows[0]);

// Tokens are compared through a hash first (FNV-1a), and as texts only where
// two hashes meet: sorting 2,000 texts would cost more constant-evaluation
// steps than some compilers allow.
constexpr uint64_t TokenHash(std::string_view token) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : token) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

struct HashedToken {
  uint64_t hash;
  std::string_view token;
  constexpr bool operator<(const HashedToken& other) const {
    return hash != other.hash ? hash < other.hash : token < other.token;
  }
};

constexpr bool RowsUnique() {
  std::array<uint32_t, kRowCount> values{};
  std::array<HashedToken, kRowCount> tokens{};
  for (std::size_t i = 0; i < kRowCount; ++i) {
    if (kRows[i].token.size() > 64 || kRows[i].value <= 2) return false;
    values[i] = kRows[i].value;
    tokens[i] = {TokenHash(kRows[i].token), kRows[i].token};
  }
  std::sort(values.begin(), values.end());
  std::sort(tokens.begin(), tokens.end());
  if (std::adjacent_find(values.begin(), values.end()) != values.end()) return false;
  for (std::size_t i = 1; i < kRowCount; ++i) {
    if (tokens[i].hash == tokens[i - 1].hash && tokens[i].token == tokens[i - 1].token) return false;
  }
  return true;
}

// Every row whose description the tables leave open has exactly one text,
// and every text belongs to such a row.
constexpr std::size_t kOpenTextCount = sizeof(kOpenTexts) / sizeof(kOpenTexts[0]);

constexpr std::size_t CountOpenRows() {
  std::size_t n = 0;
  for (const Row& row : kRows) n += row.open ? 1 : 0;
  return n;
}

constexpr bool OpenRowsHaveTexts() {
  if (CountOpenRows() != kOpenTextCount) return false;
  std::array<uint32_t, kOpenTextCount> rows{};
  std::array<uint32_t, kOpenTextCount> texts{};
  std::size_t k = 0;
  for (const Row& row : kRows) {
    if (row.open) rows[k++] = row.value;
  }
  for (std::size_t i = 0; i < kOpenTextCount; ++i) {
    if (kOpenTexts[i].description.empty()) return false;
    texts[i] = kOpenTexts[i].value;
  }
  std::sort(rows.begin(), rows.end());
  std::sort(texts.begin(), texts.end());
  return rows == texts && std::adjacent_find(texts.begin(), texts.end()) == texts.end();
}

// The entry of a per-value table (an array of structs with a `value` member)
// for one number, or null when the table has none.
template <typename Entry, std::size_t N>
constexpr const Entry* FindEntry(const Entry (&table)[N], uint32_t value) {
  for (const Entry& entry : table) {
    if (entry.value == value) return &entry;
  }
  return nullptr;
}

// A per-value table names each number once.
template <typename Entry, std::size_t N>
constexpr bool EntriesUnique(const Entry (&table)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = i + 1; j < N; ++j) {
      if (table[i].value == table[j].value) return false;
    }
  }
  return true;
}

}  // namespace qxEnumTable

// Defines the out-of-line members of QX_ENUM_PATTERN for class X.
#define QX_ENUM_DEFINE(X)                                                          \
  X::X(qxEnumValue value) {                                                        \
    constexpr const qxEnumTable::ClassInfo& info = qxEnumTable::Find(#X);          \
    _value = _Checked(value, info.minValue, info.maxValue);                        \
  }                                                                                \
  X::X(const X& other) : qxEnum() { _value = other._value; }                       \
  const X& X::operator=(qxEnumValue value) {                                       \
    _Set(value);                                                                   \
    return *this;                                                                  \
  }                                                                                \
  const X& X::operator=(const X& other) {                                          \
    _value = other._value;                                                         \
    return *this;                                                                  \
  }                                                                                \
  bool X::operator==(const X& other) const { return _value == other._value; }      \
  bool X::operator!=(const X& other) const { return _value != other._value; }      \
  QX_ENUM_DEFINE_VIRTUALS(X)

// Defines the three virtual members only (classes with header-inline members).
#define QX_ENUM_DEFINE_VIRTUALS(X)                                                 \
  std::string X::GetClassNameA() const {                                           \
    constexpr const qxEnumTable::ClassInfo& info = qxEnumTable::Find(#X);          \
    return std::string(info.classNameText);                                        \
  }                                                                                \
  uint32_t X::_MinValue() const {                                                  \
    constexpr uint32_t minValue = qxEnumTable::Find(#X).minValue;                  \
    return minValue;                                                               \
  }                                                                                \
  uint32_t X::_MaxValue() const {                                                  \
    constexpr uint32_t maxValue = qxEnumTable::Find(#X).maxValue;                  \
    return maxValue;                                                               \
  }
