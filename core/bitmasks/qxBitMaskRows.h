// The rows of the named mask classes as core/tables lists them, the catalogue
// of the classes in registration order, and the compile-time checks over both.
// Internal to core and its tests: the classes register from these arrays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace qxBitMaskRows {

template <typename Value>
struct Row {
  std::string_view className;
  Value value;
  std::string_view token;
  std::string_view text;
  bool sentinel;  // a row under the NULL or NO_CHANGE value itself
};

enum class Width { Bits32, Bits64, Foundation64 };

struct CatalogueEntry {
  std::string_view className;
  Width width;
  std::size_t rows;
};

inline constexpr Row<uint32_t> kRows32[] = {
#define QX_BITMASK_ROW(X, value, token, text) {#X, value, token, text, false},
#define QX_BITMASK_SENTINEL_ROW(X, value, token, text) {#X, value, token, text, true},
#define QX_BITMASK64_ROW(X, value, token, text)
#include "order_mask_rows.def"
#include "market_data_mask_rows.def"
#include "product_mask_rows.def"
#include "security_mask_rows.def"
#include "display_mask_rows.def"
#undef QX_BITMASK_ROW
#undef QX_BITMASK_SENTINEL_ROW
#undef QX_BITMASK64_ROW
};

inline constexpr Row<uint64_t> kRows64[] = {
#define QX_BITMASK_ROW(X, value, token, text)
#define QX_BITMASK_SENTINEL_ROW(X, value, token, text)
#define QX_BITMASK64_ROW(X, value, token, text) {#X, value, token, text, false},
#include "order_mask_rows.def"
#include "market_data_mask_rows.def"
#include "product_mask_rows.def"
#include "security_mask_rows.def"
#include "display_mask_rows.def"
#undef QX_BITMASK_ROW
#undef QX_BITMASK_SENTINEL_ROW
#undef QX_BITMASK64_ROW
};

inline constexpr std::size_t kServerCapabilityRows = 0
#define QX_SERVER_CAPABILITY_BIT(bit, token, text) +1
#include "server_capability_bits.def"
#undef QX_SERVER_CAPABILITY_BIT
    ;

inline constexpr CatalogueEntry kCatalogue[] = {
#define QX_BITMASK_CLASS(X, rows) {#X, Width::Bits32, rows},
#define QX_BITMASK64_CLASS(X, rows) {#X, Width::Bits64, rows},
#define QX_BITMASK_FOUNDATION_CLASS(X) {#X, Width::Foundation64, kServerCapabilityRows},
#include "bitmask_classes.def"
#undef QX_BITMASK_CLASS
#undef QX_BITMASK64_CLASS
#undef QX_BITMASK_FOUNDATION_CLASS
};

// Hands each row of one class to registerRow, in table order.
template <typename Value, std::size_t N, typename Register>
void ForEachRow(const Row<Value> (&rows)[N], std::string_view className, Register registerRow) {
  for (const Row<Value>& row : rows) {
    if (row.className == className) registerRow(row.value, std::string(row.token), std::string(row.text));
  }
}

// ---- Compile-time checks -----------------------------------------------------

template <typename Value>
constexpr Value kNullValue = Value{1} << (sizeof(Value) * 8 - 1);
template <typename Value>
constexpr Value kNoChangeValue = Value{1} << (sizeof(Value) * 8 - 2);

// An ordinary row keeps clear of both marker bits; a sentinel row is exactly
// the NULL or the NO_CHANGE value.
template <typename Value, std::size_t N>
constexpr bool MarkerBitsRespected(const Row<Value> (&rows)[N]) {
  for (const Row<Value>& row : rows) {
    const bool marker = (row.value & (kNullValue<Value> | kNoChangeValue<Value>)) != 0;
    if (!row.sentinel && marker) return false;
    if (row.sentinel && row.value != kNullValue<Value> && row.value != kNoChangeValue<Value>) return false;
  }
  return true;
}

// No class registers one value twice (the registry would drop the second row).
template <typename Value, std::size_t N>
constexpr bool ValuesUniquePerClass(const Row<Value> (&rows)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = i + 1; j < N; ++j) {
      if (rows[i].className == rows[j].className && rows[i].value == rows[j].value) return false;
    }
  }
  return true;
}

// Every row belongs to a catalogued class of its width, and every class has
// as many rows as the catalogue says.
template <typename Value, std::size_t N>
constexpr bool RowsMatchCatalogue(const Row<Value> (&rows)[N], Width width) {
  for (const Row<Value>& row : rows) {
    bool found = false;
    for (const CatalogueEntry& entry : kCatalogue) found = found || (entry.className == row.className && entry.width == width);
    if (!found) return false;
  }
  for (const CatalogueEntry& entry : kCatalogue) {
    if (entry.width != width) continue;
    std::size_t count = 0;
    for (const Row<Value>& row : rows) count += row.className == entry.className ? 1 : 0;
    if (count != entry.rows) return false;
  }
  return true;
}

// The 32-bit classes first, then the foundation's mask, then the 64-bit ones;
// no class twice.
constexpr bool CatalogueInRegistrationOrder() {
  constexpr std::size_t n = std::size(kCatalogue);
  for (std::size_t i = 0; i < n; ++i) {
    const Width expected = i < 27 ? Width::Bits32 : (i == 27 ? Width::Foundation64 : Width::Bits64);
    if (kCatalogue[i].width != expected) return false;
    for (std::size_t j = i + 1; j < n; ++j) {
      if (kCatalogue[i].className == kCatalogue[j].className) return false;
    }
  }
  return n == 32;
}

static_assert(CatalogueInRegistrationOrder(), "bitmask_classes.def: 27 32-bit classes, the server mask, 4 64-bit");
static_assert(MarkerBitsRespected(kRows32), "a 32-bit mask row uses the NULL or NO_CHANGE bit");
static_assert(MarkerBitsRespected(kRows64), "a 64-bit mask row uses the NULL or NO_CHANGE bit");
static_assert(ValuesUniquePerClass(kRows32), "a 32-bit mask class registers a value twice");
static_assert(ValuesUniquePerClass(kRows64), "a 64-bit mask class registers a value twice");
static_assert(RowsMatchCatalogue(kRows32, Width::Bits32), "32-bit mask rows disagree with bitmask_classes.def");
static_assert(RowsMatchCatalogue(kRows64, Width::Bits64), "64-bit mask rows disagree with bitmask_classes.def");

}  // namespace qxBitMaskRows
