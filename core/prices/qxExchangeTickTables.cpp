// The exchange tick tables: one class per price regime, each filling its bands
// from tick_table_bands.def, and the container's registration of all of them
// in catalogue order. The classes are internal: callers reach a table through
// the container.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "qxVariableTickTable.h"

namespace {

// One line of the table file: a table's opening line, or one of its bands.
struct TickRow {
  std::string_view table;  // set on a table's opening line only
  std::string_view upperBound;  // empty for the top band
  std::string_view tick;
};

constexpr std::array kRows = {
#define QX_TICK_TABLE(name) TickRow{#name, {}, {}},
#define QX_TICK_BAND(upper, tick) TickRow{{}, upper, tick},
#define QX_TICK_TOP_BAND(tick) TickRow{{}, {}, tick},
#include "tick_table_bands.def"
#undef QX_TICK_TABLE
#undef QX_TICK_BAND
#undef QX_TICK_TOP_BAND
};

// A decimal literal as mantissa and places: digits with at most one point,
// no sign. places 255 marks a malformed literal.
struct Literal {
  int64_t mantissa;
  unsigned char places;
};

constexpr unsigned char kBadLiteral = 255;

constexpr Literal ParseLiteral(std::string_view text) {
  Literal result{0, 0};
  bool point = false;
  bool digit = false;
  for (const char c : text) {
    if (c == '.') {
      if (point) return {0, kBadLiteral};
      point = true;
    } else if (c >= '0' && c <= '9') {
      if (result.mantissa > (INT64_MAX - (c - '0')) / 10) return {0, kBadLiteral};
      result.mantissa = result.mantissa * 10 + (c - '0');
      digit = true;
      if (point) ++result.places;
    } else {
      return {0, kBadLiteral};
    }
  }
  if (!digit || result.places > 9) return {0, kBadLiteral};
  return result;
}

// A literal at a finer scale (at most 9 places; the values stay far below
// 10^9, so the result fits).
constexpr int64_t AtScale(const Literal& value, unsigned char scale) {
  int64_t v = value.mantissa;
  for (unsigned char i = value.places; i < scale; ++i) v *= 10;
  return v;
}

constexpr unsigned char Finer(unsigned char a, unsigned char b) { return a > b ? a : b; }
constexpr unsigned char Finer(const Literal& a, const Literal& b) { return Finer(a.places, b.places); }

constexpr bool IsTable(const TickRow& row) { return !row.table.empty(); }
constexpr bool IsTopBand(const TickRow& row) { return row.table.empty() && row.upperBound.empty(); }

constexpr std::size_t CountTables() {
  std::size_t n = 0;
  for (const TickRow& row : kRows) n += IsTable(row) ? 1 : 0;
  return n;
}

// Index of the table's opening line, or kRows.size().
constexpr std::size_t FindTable(std::string_view name) {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (kRows[i].table == name) return i;
  }
  return kRows.size();
}

// The two tables whose first band ends off its own tick grid (499 in steps
// of 5, 0.00245 in steps of 0.00025), kept as the exchanges give them.
constexpr bool MayBeOffGrid(std::string_view table) { return table == "CME_01" || table == "CME_14_0_0001"; }

// Every table: opened once, then bands with well-formed literals, finite
// bounds strictly ascending from above zero, ticks above zero and never
// shrinking, each bound on its own tick grid and one tick above it on the next
// band's grid (but for the two tables above), ending with exactly one top band.
constexpr bool TablesAreWellFormed() {
  if (kRows.empty() || !IsTable(kRows[0])) return false;
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (!IsTable(kRows[i])) continue;
    const std::string_view name = kRows[i].table;
    if (FindTable(name) != i) return false;  // names are unique
    Literal previousBound{0, 0};
    Literal previousTick{0, 0};
    bool first = true;
    std::size_t j = i + 1;
    for (; j < kRows.size() && !IsTable(kRows[j]); ++j) {
      const TickRow& row = kRows[j];
      const Literal tick = ParseLiteral(row.tick);
      if (tick.places == kBadLiteral || tick.mantissa <= 0) return false;
      if (!first) {
        const unsigned char s = Finer(tick, previousTick);
        if (AtScale(tick, s) < AtScale(previousTick, s)) return false;
        // The first price of this band is on this band's grid.
        const unsigned char g = Finer(Finer(previousBound, previousTick), tick.places);
        const int64_t start = AtScale(previousBound, g) + AtScale(previousTick, g);
        if (!MayBeOffGrid(name) && start % AtScale(tick, g) != 0) return false;
      }
      if (IsTopBand(row)) {
        if (j + 1 < kRows.size() && !IsTable(kRows[j + 1])) return false;  // the top band is last
      } else {
        const Literal bound = ParseLiteral(row.upperBound);
        if (bound.places == kBadLiteral || bound.mantissa <= 0) return false;
        const unsigned char s = Finer(bound, previousBound);
        if (!first && AtScale(bound, s) <= AtScale(previousBound, s)) return false;
        const unsigned char g = Finer(bound, tick);
        if (!MayBeOffGrid(name) && AtScale(bound, g) % AtScale(tick, g) != 0) return false;
        previousBound = bound;
      }
      previousTick = tick;
      first = false;
    }
    if (first || !IsTopBand(kRows[j - 1])) return false;
  }
  return true;
}

static_assert(CountTables() == 150, "the catalogue holds 150 exchange tick tables");
static_assert(kRows.size() - CountTables() == 787, "the exchange tick tables hold 787 bands");
static_assert(TablesAreWellFormed(), "every tick table must ascend, stay on its grid and end with its top band");
static_assert(!MayBeOffGrid("CHIX_CPH1") && FindTable("CME_01") < kRows.size() && FindTable("CME_14_0_0001") < kRows.size(),
              "the tables excused from the grid check exist");

qxDecimal ToDecimal(std::string_view literal) {
  const Literal value = ParseLiteral(literal);
  return qxDecimal::ConstructFromValueAndDecimalPlaces(value.mantissa, value.places);
}

}  // namespace

// The bands of the table whose opening line is at that index.
struct Bands {
  std::size_t first;
  std::size_t last;  // one past
};

constexpr Bands BandsOf(std::size_t opening) {
  std::size_t last = opening + 1;
  while (last < kRows.size() && !IsTable(kRows[last])) ++last;
  return {opening + 1, last};
}

#define QX_TICK_TABLE(name)                                                        \
  class qxVariableTickTable##name final : public qxVariableTickTable {             \
   public:                                                                         \
    qxVariableTickTable##name() {                                                  \
      for (std::size_t i = kBands.first; i < kBands.last; ++i) {                   \
        const TickRow& row = kRows[i];                                             \
        _AddRange(IsTopBand(row) ? _maxPositiveValue : ToDecimal(row.upperBound),  \
                  ToDecimal(row.tick));                                            \
      }                                                                            \
    }                                                                              \
                                                                                   \
   private:                                                                        \
    static constexpr Bands kBands = BandsOf(FindTable(#name));                     \
  };
#define QX_TICK_BAND(upper, tick)
#define QX_TICK_TOP_BAND(tick)
#include "tick_table_bands.def"
#undef QX_TICK_TABLE
#undef QX_TICK_BAND
#undef QX_TICK_TOP_BAND

void qxVariableTickTableContainer::_RegisterExchangeTables() {
#define QX_TICK_TABLE(name) _Register(#name, "VTT_" #name, std::make_unique<qxVariableTickTable##name>());
#define QX_TICK_BAND(upper, tick)
#define QX_TICK_TOP_BAND(tick)
#include "tick_table_bands.def"
#undef QX_TICK_TABLE
#undef QX_TICK_BAND
#undef QX_TICK_TOP_BAND
}

namespace {
// The container is made with every table while the library loads, after the
// load-time objects of the sources listed before this one; the constants the
// tables use are constant-initialised, so the order cannot hurt them.
[[maybe_unused]] const bool kTablesRegistered = (qxVariableTickTableContainer::GetVariableTickTableID(std::string()), true);
}  // namespace
