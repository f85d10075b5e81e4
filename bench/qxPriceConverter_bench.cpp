// The decimal price notation against the conversions a caller would write by
// hand: price to text and text to price against std::to_chars/std::from_chars
// and snprintf/strtod on the same prices; a tick lookup and one step in a
// 19-band exchange table against std::upper_bound over the same band bounds
// held as integers. All in one run, on the same inputs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "qxDecimal.h"
#include "qxPriceConverter.h"
#include "qxPriceManipulator.h"
#include "qxVariableTickTable.h"

namespace {

// Prices on a grid of 0.01, as doubles and as the texts the notation writes.
const std::vector<double>& Prices() {
  // Exactly 16 entries, because the benchmarks index with i++ & 15; for example, i = 17 selects
  // entry 1.
  static const std::vector<double> prices = {101.25, 0.03,   12345.67, 3.5,    99.99,  1.23,  4520.0, 0.5,
                                             7.0,    0.05,   250.12,   1.01,   65.43,  3000.0, 12.75, 0.87};
  return prices;
}

const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    char buffer[64];
    for (double p : Prices()) {
      // Fixed format with two places, so 4520.0 becomes 4520.00 and 0.03 stays 0.03. These texts
      // are the inputs of the text-to-price benchmarks.
      const auto r = std::to_chars(buffer, buffer + sizeof(buffer), p, std::chars_format::fixed, 2);
      out.emplace_back(buffer, r.ptr);
    }
    return out;
  }();
  return texts;
}

qxDecimalPriceConverter& Converter() {
  // One converter with a minimum tick of 0.01, built once and shared by the two converter
  // benchmarks. Each SetPrice or SetPriceFromString overwrites what the previous call left.
  static qxDecimalPriceConverter converter = [] {
    qxDecimalPriceConverter c;
    c.SetMinimumTickIncrement(qxDecimal(std::string("0.01"), '.'));
    return c;
  }();
  return converter;
}

void PriceToText_Converter(benchmark::State& state) {
  qxDecimalPriceConverter& converter = Converter();
  const std::vector<double>& prices = Prices();
  size_t i = 0;
  for (auto _ : state) {
    converter.SetPrice(prices[i++ & 15], false);
    // The text is taken by reference and only its data pointer is kept, so no copy is made.
    const std::string& text = converter.GetPriceText();
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(PriceToText_Converter);

void PriceToText_ToChars(benchmark::State& state) {
  const std::vector<double>& prices = Prices();
  std::string text;
  // Reserved once, so the assign in the loop reuses the storage instead of allocating.
  text.reserve(64);
  size_t i = 0;
  for (auto _ : state) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof(buffer), prices[i++ & 15], std::chars_format::fixed, 2);
    text.assign(buffer, r.ptr);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(PriceToText_ToChars);

void PriceToText_Snprintf(benchmark::State& state) {
  const std::vector<double>& prices = Prices();
  std::string text;
  text.reserve(64);
  size_t i = 0;
  for (auto _ : state) {
    char buffer[64];
    // The count snprintf returns is used as the text's length.
    const int n = std::snprintf(buffer, sizeof(buffer), "%.2f", prices[i++ & 15]);
    text.assign(buffer, static_cast<size_t>(n));
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(PriceToText_Snprintf);

// The notation reads the text and tests it against the grid of 0.01.
void TextToPrice_Converter(benchmark::State& state) {
  qxDecimalPriceConverter& converter = Converter();
  const std::vector<std::string>& texts = Texts();
  size_t i = 0;
  for (auto _ : state) {
    // Both the parse result and the price read back are kept, so neither step can be dropped.
    const bool ok = converter.SetPriceFromString(texts[i++ & 15]);
    benchmark::DoNotOptimize(ok);
    double price = converter.GetPrice().GetValue();
    benchmark::DoNotOptimize(price);
  }
}
BENCHMARK(TextToPrice_Converter);

void TextToPrice_FromChars(benchmark::State& state) {
  const std::vector<std::string>& texts = Texts();
  size_t i = 0;
  for (auto _ : state) {
    const std::string& text = texts[i++ & 15];
    double price = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), price);
    benchmark::DoNotOptimize(r.ptr);
    benchmark::DoNotOptimize(price);
  }
}
BENCHMARK(TextToPrice_FromChars);

void TextToPrice_Strtod(benchmark::State& state) {
  const std::vector<std::string>& texts = Texts();
  size_t i = 0;
  for (auto _ : state) {
    const std::string& text = texts[i++ & 15];
    char* end = nullptr;
    double price = std::strtod(text.c_str(), &end);
    benchmark::DoNotOptimize(end);
    benchmark::DoNotOptimize(price);
  }
}
BENCHMARK(TextToPrice_Strtod);

// A 19-band exchange table; prices on its grid, spread over its bands.
const qxVariableTickTable& Table19() {
  // The table is looked up by name once, on first call, and that pointer is reused afterwards.
  static const qxVariableTickTable* table = qxVariableTickTableContainer::GetVariableTickTable("VTT_CXE_mifid_1");
  return *table;
}

const std::vector<qxDecimal>& TablePrices() {
  static const std::vector<qxDecimal> prices = [] {
    std::vector<qxDecimal> out;
    // Eighteen prices from 0.05 to 30000, with from zero to four places, cycled with i % 18.
    for (const char* text : {"0.0500", "0.150", "0.300", "0.700", "1.50", "3.00", "7.00", "15.0", "30.0",
                             "70.0", "150", "300", "700", "1500", "3000", "7000", "15000", "30000"}) {
      out.emplace_back(std::string(text), '.');
    }
    return out;
  }();
  return prices;
}

void TickLookupAndStep_Table(benchmark::State& state) {
  const qxVariableTickTable& table = Table19();
  const std::vector<qxDecimal>& prices = TablePrices();
  size_t i = 0;
  for (auto _ : state) {
    // Increment works on a copy, so each shared price is the same every time the cycle returns to
    // it.
    qxDecimal price = prices[i++ % prices.size()];
    table.Increment(price);
    benchmark::DoNotOptimize(price);
  }
}
BENCHMARK(TickLookupAndStep_Table);

void TickLookup_Table(benchmark::State& state) {
  const qxVariableTickTable& table = Table19();
  const std::vector<qxDecimal>& prices = TablePrices();
  size_t i = 0;
  for (auto _ : state) {
    // The tick is held by reference and only its address is kept.
    const qxDecimal& tick = table.GetTickIncrement(prices[i++ % prices.size()]);
    benchmark::DoNotOptimize(&tick);
  }
}
BENCHMARK(TickLookup_Table);

// The same bounds and ticks as integers of ten-thousandths.
struct IntegerBands {
  // Bounds and ticks are parallel, so index n in each describes the same band. Prices use the same
  // scale.
  std::vector<int64_t> bounds;
  std::vector<int64_t> ticks;
  std::vector<int64_t> prices;
};

const IntegerBands& Integers() {
  static const IntegerBands bands = [] {
    IntegerBands out;
    auto scaled = [](const qxDecimal& d) {
      int64_t v = d.GetValue();
      // Multiplies by 10 for each place short of four and saturates at INT64_MAX instead of
      // overflowing. For example, 0.150 (value 150, places 3) becomes 1500, and 150 (places 0)
      // becomes 1500000.
      for (unsigned char p = d.GetDecimalPlaces(); p < 4; ++p) v = v > INT64_MAX / 10 ? INT64_MAX : v * 10;
      return v;
    };
    // Each range's first is taken as the band's bound and its second as the band's tick.
    for (const qxVariableTickTable::Range& band : Table19().GetRangeData()) {
      out.bounds.push_back(scaled(band.first));
      out.ticks.push_back(scaled(band.second));
    }
    for (const qxDecimal& price : TablePrices()) out.prices.push_back(scaled(price));
    return out;
  }();
  return bands;
}

void TickLookupAndStep_UpperBound(benchmark::State& state) {
  const IntegerBands& bands = Integers();
  size_t i = 0;
  for (auto _ : state) {
    int64_t price = bands.prices[i++ % bands.prices.size()];
    // The first band whose bound is not below the price.
    const auto band = std::lower_bound(bands.bounds.begin(), bands.bounds.end(), price);
    // Adds the found band's tick, the integer counterpart of table.Increment in
    // TickLookupAndStep_Table.
    price += bands.ticks[static_cast<size_t>(band - bands.bounds.begin())];
    benchmark::DoNotOptimize(price);
  }
}
BENCHMARK(TickLookupAndStep_UpperBound);

}  // namespace
