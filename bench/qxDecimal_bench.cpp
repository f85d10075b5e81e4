// qxDecimal parse, print, compare, add and round on typical prices, against
// int64 fixed point built on std::from_chars/std::to_chars (the practical
// limit) and against strtod/snprintf on doubles, in the same run.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "qxDecimal.h"

namespace {

// The list is built once, on first call, and is shared by every benchmark. Its 16 prices mix
// signs, integers without a point, and zero to five places, and each benchmark reports iterations
// times 16 items.
const std::vector<std::string>& Prices() {
  static const std::vector<std::string> prices = {
      "101.25", "0.0345", "12345.678", "-3.5",   "99.99",    "1.23456", "4520.00", "0.5",
      "7",      "-0.05",  "250.125",   "1.0001", "65.4321",  "3000",    "-12.75",  "0.875"};
  return prices;
}

// The baseline: mantissa and places through from_chars.
struct Fixed {
  // This is the value times 10 to the power places; for example, -3.5 is held as mantissa -35 with
  // places 1.
  int64_t mantissa;
  unsigned char places;
};

// Indexed by places, so it covers zero to nine decimal places.
constexpr int64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

bool ParseFixed(const std::string& text, Fixed& out) {
  const char* p = text.data();
  const char* const end = p + text.size();
  // The sign is taken apart from the digits so that a zero whole part keeps it. For -0.05, whole
  // is 0 and fraction is 5 with places 2, giving 5, which is then negated to -5.
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  int64_t whole = 0;
  auto r = std::from_chars(p, end, whole);
  if (r.ec != std::errc()) return false;
  int64_t fraction = 0;
  unsigned char places = 0;
  if (r.ptr != end && *r.ptr == '.') {
    const char* f = r.ptr + 1;
    r = std::from_chars(f, end, fraction);
    if (r.ec != std::errc()) return false;
    // Places counts every fraction character consumed, including leading zeros. So 0.0345 reads
    // fraction 345 with places 4, and 12345.678 becomes 12345 * 1000 + 678 = 12345678.
    places = static_cast<unsigned char>(r.ptr - f);
  }
  const int64_t mantissa = whole * kPow10[places] + fraction;
  out.mantissa = negative ? -mantissa : mantissa;
  out.places = places;
  // A text parses only if nothing follows the digits; a trailing point with no digits fails in the
  // second from_chars.
  return r.ptr == end;
}

size_t PrintFixed(const Fixed& value, char* buffer) {
  char* out = buffer;
  // Negating in unsigned arithmetic keeps even the most negative mantissa representable.
  uint64_t magnitude = value.mantissa < 0 ? 0u - static_cast<uint64_t>(value.mantissa) : static_cast<uint64_t>(value.mantissa);
  if (value.mantissa < 0) *out++ = '-';
  const uint64_t scale = static_cast<uint64_t>(kPow10[value.places]);
  // The caller's buffer must hold at least 32 bytes, since to_chars is bounded by buffer + 32.
  out = std::to_chars(out, buffer + 32, magnitude / scale).ptr;
  if (value.places > 0) {
    *out++ = '.';
    char digits[24];
    char* const last = std::to_chars(digits, digits + sizeof(digits), magnitude % scale).ptr;
    const auto count = static_cast<size_t>(last - digits);
    // The fraction is left-padded with zeros up to places. Mantissa 345 with places 4 prints 345
    // after one 0, giving 0.0345.
    for (size_t i = count; i < value.places; ++i) *out++ = '0';
    for (const char* d = digits; d != last; ++d) *out++ = *d;
  }
  *out = '\0';
  // Returns the length without the terminating null.
  return static_cast<size_t>(out - buffer);
}

void BM_ParseDecimal(benchmark::State& state) {
  const auto& prices = Prices();
  for (auto _ : state) {
    for (const std::string& text : prices) {
      qxDecimal d;
      // Both the result of SetFromString and the decimal itself are kept, so the parse cannot be
      // dropped.
      benchmark::DoNotOptimize(d.SetFromString(text, '.'));
      benchmark::DoNotOptimize(d);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(prices.size()));
}
BENCHMARK(BM_ParseDecimal);

void BM_ParseFromChars(benchmark::State& state) {
  const auto& prices = Prices();
  for (auto _ : state) {
    for (const std::string& text : prices) {
      // Zeroed on each pass so that every parse starts from the same state.
      Fixed f{};
      benchmark::DoNotOptimize(ParseFixed(text, f));
      benchmark::DoNotOptimize(f);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(prices.size()));
}
BENCHMARK(BM_ParseFromChars);

void BM_ParseStrtod(benchmark::State& state) {
  const auto& prices = Prices();
  for (auto _ : state) {
    for (const std::string& text : prices) benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(prices.size()));
}
BENCHMARK(BM_ParseStrtod);

// Builds the decimals once, outside the timed loops of the print benchmarks that call it.
std::vector<qxDecimal> Decimals() {
  std::vector<qxDecimal> values;
  for (const std::string& text : Prices()) values.emplace_back(text, '.');
  return values;
}

void BM_PrintDecimal(benchmark::State& state) {
  const std::vector<qxDecimal> values = Decimals();
  // Sized by the class's own constant. ClobberMemory after each print forces the writes into this
  // buffer to count.
  char buffer[qxDecimal::STRING_BUFFER_SIZE];
  for (auto _ : state) {
    for (const qxDecimal& d : values) {
      benchmark::DoNotOptimize(d.GetAsString(buffer, '.'));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_PrintDecimal);

// Uses the overload that takes no buffer, for comparison with BM_PrintDecimal's buffer form.
void BM_PrintDecimalToString(benchmark::State& state) {
  const std::vector<qxDecimal> values = Decimals();
  for (auto _ : state) {
    for (const qxDecimal& d : values) benchmark::DoNotOptimize(d.GetAsString('.'));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_PrintDecimalToString);

void BM_PrintToChars(benchmark::State& state) {
  std::vector<Fixed> values;
  for (const std::string& text : Prices()) {
    Fixed f{};
    ParseFixed(text, f);
    values.push_back(f);
  }
  char buffer[32];
  for (auto _ : state) {
    for (const Fixed& f : values) {
      benchmark::DoNotOptimize(PrintFixed(f, buffer));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_PrintToChars);

void BM_PrintSnprintf(benchmark::State& state) {
  std::vector<std::pair<double, int>> values;
  // Each double is paired with its decimal places, so snprintf's precision reproduces the same
  // digits, for example 0.0345 with precision 4.
  for (const qxDecimal& d : Decimals()) values.emplace_back(d.GetAsDouble(), d.GetDecimalPlaces());
  char buffer[64];
  for (auto _ : state) {
    for (const auto& [value, places] : values) {
      benchmark::DoNotOptimize(std::snprintf(buffer, sizeof(buffer), "%.*f", places, value));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_PrintSnprintf);

void BM_CompareEqualPlaces(benchmark::State& state) {
  const qxDecimal a("101.25", '.');
  const qxDecimal b("101.30", '.');
  for (auto _ : state) {
    benchmark::DoNotOptimize(a < b);
    benchmark::DoNotOptimize(a == b);
  }
}
BENCHMARK(BM_CompareEqualPlaces);

// The operands have two places and one place, so the comparison has to bring them to a common
// scale that the equal-places case does not need.
void BM_CompareMixedPlaces(benchmark::State& state) {
  const qxDecimal a("101.25", '.');
  const qxDecimal b("101.3", '.');
  for (auto _ : state) {
    benchmark::DoNotOptimize(a < b);
    benchmark::DoNotOptimize(a == b);
  }
}
BENCHMARK(BM_CompareMixedPlaces);

void BM_AddEqualPlaces(benchmark::State& state) {
  const qxDecimal step("0.25", '.');
  qxDecimal sum("101.25", '.');
  for (auto _ : state) {
    // The sum accumulates across iterations, and both operands keep two places.
    sum += step;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_AddEqualPlaces);

void BM_AddMixedPlaces(benchmark::State& state) {
  const qxDecimal step("0.5", '.');
  const qxDecimal start("101.25", '.');
  for (auto _ : state) {
    // Step has one place and start has two. Start is never changed, so each iteration adds the
    // same pair into a new value.
    qxDecimal sum = start + step;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_AddMixedPlaces);

void BM_AddInt64(benchmark::State& state) {
  // These are the values of BM_AddEqualPlaces written in hundredths: 101.25 and 0.25.
  int64_t sum = 10125;
  const int64_t step = 25;
  for (auto _ : state) {
    sum += step;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_AddInt64);

void BM_RoundNearest(benchmark::State& state) {
  const qxDecimal increment("0.05", '.');
  const qxDecimal start("1.2345", '.');
  const qxRoundingMethodEnum nearest(QX_ROUNDING_METHOD_NEAREST);
  for (auto _ : state) {
    // A fresh copy is made on each pass, so every Round starts from 1.2345 rather than from an
    // already rounded value.
    qxDecimal d = start;
    d.Round(increment, nearest);
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_RoundNearest);

}  // namespace
