// Per-value data of enumeration classes (codes, character codes, short texts,
// membership of a predicate) kept as small constant tables keyed by value,
// with the lookups over them. Internal to core.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace qxEnumValueTable {

// One value of a class and the datum that belongs to it.
template <typename T>
struct Entry {
  uint32_t value;
  T datum;
};

// The datum of value, or fallback when the table has no entry for it.
template <typename T, std::size_t N>
constexpr T Find(const Entry<T> (&table)[N], uint32_t value, std::type_identity_t<T> fallback) {
  for (const Entry<T>& entry : table) {
    if (entry.value == value) return entry.datum;
  }
  return fallback;
}

// The value whose datum equals datum, or 0 (UNDEFINED) when none does.
template <typename T, typename D, std::size_t N>
constexpr uint32_t FindValue(const Entry<T> (&table)[N], const D& datum) {
  for (const Entry<T>& entry : table) {
    if (entry.datum == datum) return entry.value;
  }
  return 0;
}

// Whether value is one of the listed values.
template <std::size_t N>
constexpr bool Contains(const uint32_t (&values)[N], uint32_t value) {
  for (uint32_t listed : values) {
    if (listed == value) return true;
  }
  return false;
}

}  // namespace qxEnumValueTable
