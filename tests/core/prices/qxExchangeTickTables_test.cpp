// The registered exchange tables: lookups by name and ID, the listing, every
// band edge of every table, and the MiFID II tables against the published
// tick-size regime.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "qxLog.h"
#include "qxCapturedLogDevice.h"
#include "qxPriceManipulator.h"
#include "qxPriceTestSupport.h"
#include "qxVariableTickTable.h"

using namespace qxPriceTest;

namespace {

// 128-bit integers hold prices scaled to ten decimal places, so the scaled sums and multiples
// below stay exact.
__extension__ typedef __int128 int128;

// Tables are registered under their name with VTT_ in front, and lookup needs that full ID.
const qxVariableTickTable* Table(const std::string& name) {
  return qxVariableTickTableContainer::GetVariableTickTable("VTT_" + name);
}

// Every registered name, from a container of the test's own.
std::vector<std::string> AllNames() {
  // A container of the test's own registers the exchange tables itself, so the list comes from
  // registration alone.
  qxPriceTestAccess::Container container;
  container.RegisterExchangeTables();
  return container.NameList();
}

// The bands of a table as "upper:tick" texts, max for the top bound.
std::string Bands(const qxVariableTickTable& table) {
  std::string text;
  // Bands appear in table order; the top band's bound is the largest positive value, written as
  // max, giving e.g. 4.990:0.010 ... max:100.000.
  for (const qxVariableTickTable::Range& band : table.GetRangeData()) {
    if (!text.empty()) text += ' ';
    text += (band.first == qxPriceTestAccess::MaxPositiveValue() ? std::string("max") : T(band.first)) + ":" + T(band.second);
  }
  return text;
}

TEST(qxVariableTickTableContainer, LookupsByNameAndID) {
  // Lookup by ID is exact and case-sensitive: a bare name or a lower-case ID finds nothing, and
  // GetVariableTickTableID maps a name to its ID but gives an empty string for an ID or empty
  // input.
  const qxVariableTickTable* cph1 = qxVariableTickTableContainer::GetVariableTickTable("VTT_CHIX_CPH1");
  ASSERT_NE(cph1, nullptr);
  EXPECT_EQ(Bands(*cph1), "4.990:0.010 9.950:0.050 49.900:0.100 249.750:0.250 499.500:0.500 4999.000:1.000 "
                          "19990.000:10.000 max:100.000");
  EXPECT_EQ(qxVariableTickTableContainer::GetVariableTickTable("CHIX_CPH1"), nullptr);
  EXPECT_EQ(qxVariableTickTableContainer::GetVariableTickTable("vtt_chix_cph1"), nullptr);
  EXPECT_EQ(qxVariableTickTableContainer::GetVariableTickTableID("CHIX_CPH1"), "VTT_CHIX_CPH1");
  EXPECT_EQ(qxVariableTickTableContainer::GetVariableTickTableID("VTT_CHIX_CPH1"), "");
  EXPECT_EQ(qxVariableTickTableContainer::GetVariableTickTableID(""), "");
  // Names keep their own mixed case inside the ID.
  for (const char* name : {"CHIX_tck_0001", "CXE_xetra_ne4", "CME_02_0_000001", "TAIFEX_EQUITY_OPTIONS", "EUREX_165"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(qxVariableTickTableContainer::GetVariableTickTableID(name), std::string("VTT_") + name);
    EXPECT_NE(Table(name), nullptr);
  }
  // Tables with equal bands are still tables of their own.
  EXPECT_NE(Table("BATS_lse1"), Table("CHIX_lse1"));
  EXPECT_EQ(Bands(*Table("BATS_lse1")), Bands(*Table("CHIX_lse1")));
}

TEST(qxVariableTickTableContainer, RegistersEveryTableOnce) {
  qxPriceTestAccess::Container container;
  container.RegisterExchangeTables();
  // 150 tables are registered, each under one name and one ID.
  EXPECT_EQ(container.Names(), 150u);
  EXPECT_EQ(container.Tables(), 150u);
  // A second table under a registered name and ID leaves the first in place.
  const qxVariableTickTable* first = container.Table("VTT_CHIX_CPH1");
  // Register reports false on a duplicate name and ID.
  EXPECT_FALSE(container.Register("CHIX_CPH1", "VTT_CHIX_CPH1", new TestTable({{"max", "1"}})));
  EXPECT_EQ(container.Table("VTT_CHIX_CPH1"), first);
  EXPECT_EQ(container.ID("CHIX_CPH1"), "VTT_CHIX_CPH1");
  // A table that fails its constraints is left out of both maps.
  EXPECT_FALSE(container.Register("BROKEN", "VTT_BROKEN", new TestTable({{"1000", "1"}})));
  EXPECT_EQ(container.ID("BROKEN"), "");
  EXPECT_EQ(container.Table("VTT_BROKEN"), nullptr);
  EXPECT_TRUE(container.Register("EXTRA", "VTT_EXTRA", new TestTable({{"max", "1"}})));
  // Only the accepted EXTRA adds to the count: 150 + 1.
  EXPECT_EQ(container.Tables(), 151u);
}

// The listing: the tick table's lines, recorded in place of the console.
class qxTickTableListingTest : public qxCapturedLogTest {
 protected:
  // Keeps only entries from the tick table's source, in logged order, each checked to be at info
  // level.
  std::vector<std::string> Written() {
    std::vector<std::string> lines;
    for (const qxCapturedLogEntry& entry : Logged()) {
      if (entry.source != "qxVariableTickTable") continue;
      EXPECT_EQ(entry.level, qxLogLevelEnum(QX_LOG_LEVEL_INF).GetValue());
      lines.push_back(entry.text);
    }
    return lines;
  }
};

TEST_F(qxTickTableListingTest, ListsEveryTableAndBand) {
  qxVariableTickTableContainer::LogRegisteredEntries();
  const std::vector<std::string> lines = Written();
  const std::string opening = "Registered Variable tick table. Name: ";
  std::vector<std::string> names;
  size_t bands = 0;
  for (const std::string& line : lines) {
    // rfind at position 0 is a prefix test: heading lines start with the opening text, and every
    // other line from this source is one band.
    if (line.rfind(opening, 0) == 0) {
      names.push_back(line.substr(opening.size()));
    } else {
      ++bands;
    }
  }
  EXPECT_EQ(names.size(), 150u);
  // 787 band lines over 150 tables, the same total WalkEveryBandEdge counts from the range data.
  EXPECT_EQ(bands, 787u);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // Ascending byte order puts the families in this order.
  std::vector<std::string> families;
  for (const std::string& name : names) {
    // A family is the text before the first underscore; repeats are adjacent because the names are
    // sorted, so comparing with the last family suffices.
    const std::string family = name.substr(0, name.find('_'));
    if (families.empty() || families.back() != family) families.push_back(family);
  }
  EXPECT_EQ(families, (std::vector<std::string>{"BATS", "CHIX", "CME", "CXE", "EUREX", "EURONEXT", "MX", "NFX", "TAIFEX", "XDP"}));
  // Each table's lines: its name, then its bands numbered from 0, the top one without a bound.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != opening + "BATS_lse1") continue;
    // Guards the four reads that follow for BATS_lse1's four bands.
    ASSERT_LT(i + 4, lines.size());
    EXPECT_EQ(lines[i + 1], "Entry #0. Upper bound: 0.0995, Delta: 0.0005");
    EXPECT_EQ(lines[i + 2], "Entry #1. Upper bound: 4.9990, Delta: 0.0010");
    EXPECT_EQ(lines[i + 3], "Entry #2. Upper bound: 9.9975, Delta: 0.0025");
    // Each number is written with its own decimal places, so the top tick shows 0.01 beside the
    // four-place lower ones.
    EXPECT_EQ(lines[i + 4], "Entry #3. Upper bound: NONE, Delta: 0.01");
  }
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    // A band line is its table's top band when the next line starts a new table or it is the last
    // line; each of those must print NONE as its bound.
    if (lines[i + 1].rfind(opening, 0) == 0 || i + 1 == lines.size() - 1) {
      const std::string& top = i + 1 == lines.size() - 1 ? lines[i + 1] : lines[i];
      EXPECT_NE(top.find(". Upper bound: NONE, Delta: "), std::string::npos) << top;
    }
  }
}

}  // namespace

namespace {

// Exact values at ten places: every table literal has at most seven.
constexpr int kScale = 10;

int128 Pow10(int n) {
  int128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}
// Scales a decimal to units of 10^-10: its raw value times 10^(10 - places), so 4.990 stored as
// 4990 with three places becomes 49900000000.
int128 At(const qxDecimal& d) { return static_cast<int128>(d.GetValue()) * Pow10(kScale - d.GetDecimalPlaces()); }
// The exact value v written with the given places (v must be a multiple).
qxDecimal Make(int128 v, int places) {
  // Dividing by the unit of the requested places gives the raw value; the check flags any v with
  // digits finer than those places.
  const int128 unit = Pow10(kScale - places);
  EXPECT_EQ(static_cast<int64_t>(v % unit), 0);
  return qxDecimal::ConstructFromValueAndDecimalPlaces(static_cast<int64_t>(v / unit), static_cast<unsigned char>(places));
}

// x rounded to a multiple of tick by the method, worked out on integers.
std::string Rounded(const qxDecimal& x, const qxDecimal& tick, qxEnumValue method) {
  const bool negative = x.GetValue() < 0;
  // For a negative price the magnitude is rounded, so DOWN and UP swap to keep their direction on
  // the number line, while NEAREST rounds ties away from zero and MODIFIED_NEAREST toward zero.
  if (negative && method == QX_ROUNDING_METHOD_DOWN) {
    method = QX_ROUNDING_METHOD_UP;
  } else if (negative && method == QX_ROUNDING_METHOD_UP) {
    method = QX_ROUNDING_METHOD_DOWN;
  }
  const int128 v = negative ? -At(x) : At(x);
  const int128 s = At(tick);
  // Example: 4.995 on a 0.010 grid gives v = 49950000000, s = 100000000, q = 499, r = 50000000; 2r
  // equals s, so NEAREST and UP give 5.000, MODIFIED_NEAREST and DOWN give 4.990.
  const int128 q = v / s;
  const int128 r = v - q * s;
  bool up = false;
  if (method == QX_ROUNDING_METHOD_UP) up = r != 0;
  if (method == QX_ROUNDING_METHOD_NEAREST) up = 2 * r >= s;
  if (method == QX_ROUNDING_METHOD_MODIFIED_NEAREST) up = 2 * r > s;
  const int128 result = (q + (up ? 1 : 0)) * s;
  // The result takes the tick's decimal places.
  return T(Make(negative ? -result : result, tick.GetDecimalPlaces()));
}

const qxEnumValue kMethods[] = {QX_ROUNDING_METHOD_DOWN, QX_ROUNDING_METHOD_UP, QX_ROUNDING_METHOD_NEAREST,
                                QX_ROUNDING_METHOD_MODIFIED_NEAREST};

// Every band edge of every table: the ticks on both sides, one step up and
// down across it for positive and negative prices, and rounding with each
// method just below and just above it.
TEST(qxExchangeTickTables, WalkEveryBandEdge) {
  const std::vector<std::string> names = AllNames();
  // AllNames comes from a separate container, and the count ties it to the registered set.
  ASSERT_EQ(names.size(), 150u);
  size_t edges = 0;
  size_t bands = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const qxVariableTickTable* table = Table(name);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(qxPriceTestAccess::CheckConstraints(*table));
    const qxVariableTickTable::RangeData& data = table->GetRangeData();
    bands += data.size();
    const qxPriceManipulator manipulator(table);
    qxDecimal zero = D("0");
    // Incrementing zero lands on the first band's tick, so each grid starts at 0.
    EXPECT_TRUE(table->Increment(zero));
    EXPECT_EQ(T(zero), T(data.front().second));
    // edges counts each boundary between consecutive bands; the top band has none above it.
    for (size_t i = 0; i + 1 < data.size(); ++i, ++edges) {
      const qxDecimal& upper = data[i].first;
      const qxDecimal& tick = data[i].second;
      const qxDecimal& nextTick = data[i + 1].second;
      SCOPED_TRACE("edge " + T(upper));
      // The first price of the next band is the bound plus the lower tick, written with the next
      // tick's places: CHIX_CPH1's 4.990 + 0.010 gives 5.000.
      const qxDecimal first = Make(At(upper) + At(tick), nextTick.GetDecimalPlaces());
      // The bound rewritten with the lower tick's places, which is what a step down from first
      // must produce.
      const qxDecimal upperAtTick = Make(At(upper), tick.GetDecimalPlaces());
      // Ticks on both sides of the edge.
      EXPECT_EQ(T(table->GetTickIncrement(upper)), T(tick));
      EXPECT_EQ(T(qxPriceTestAccess::IncrementFor(*table, upper)), T(tick));
      EXPECT_EQ(T(table->GetTickIncrement(first)), T(nextTick));
      EXPECT_EQ(T(qxPriceTestAccess::IncrementFor(*table, first)), T(nextTick));
      EXPECT_EQ(table->NumberOfDecimalPlaces(first), nextTick.GetDecimalPlaces());
      // One step across, up and down, on both sides of zero.
      qxDecimal price = upper;
      EXPECT_TRUE(table->Increment(price));
      EXPECT_EQ(T(price), T(first));
      price = first;
      EXPECT_TRUE(table->Decrement(price));
      EXPECT_EQ(T(price), T(upperAtTick));
      // Mirrored on negative prices: increment from -first reaches -upper and decrement from
      // -upper reaches -first, so the grid is symmetric about zero.
      price = Make(-At(first), nextTick.GetDecimalPlaces());
      EXPECT_TRUE(table->Increment(price));
      EXPECT_EQ(T(price), T(Make(-At(upper), tick.GetDecimalPlaces())));
      price = Make(-At(upper), tick.GetDecimalPlaces());
      EXPECT_TRUE(table->Decrement(price));
      EXPECT_EQ(T(price), T(Make(-At(first), nextTick.GetDecimalPlaces())));
      // The bound and the first price of the next band are exactly one tick apart.
      EXPECT_EQ(manipulator.GetPriceDifferenceInTicks(upper, first).GetValue(), 1u);
      // Half a tick above the bound still rounds on the lower band's grid;
      // half a tick below it too, unless that is within the band before.
      const int places = std::max(upper.GetDecimalPlaces(), tick.GetDecimalPlaces()) + 1;
      const qxDecimal above = Make(At(upper) + At(tick) / 2, places);
      const qxDecimal below = Make(At(upper) - At(tick) / 2, places);
      const bool belowInBand = i == 0 || At(upper) - At(tick) / 2 >= At(data[i - 1].first) + At(data[i - 1].second);
      for (const qxEnumValue method : kMethods) {
        SCOPED_TRACE(method);
        for (const qxDecimal& x : {above, below}) {
          if (&x == &below && !belowInBand) continue;
          // Each point is rounded both as given and negated, and compared with the integer
          // reference on the lower tick's grid.
          for (const qxDecimal& signedX : {x, Make(-At(x), places)}) {
            qxDecimal rounded = signedX;
            table->RoundToValidTick(Method(method), rounded);
            EXPECT_EQ(T(rounded), Rounded(signedX, tick, method)) << T(signedX);
          }
        }
      }
    }
    // Inside the top band.
    const qxDecimal& topTick = data.back().second;
    // First price of the top band: the previous bound plus its tick, or 0 when the table has a
    // single band.
    const int128 topFirst = data.size() > 1 ? At(data[data.size() - 2].first) + At(data[data.size() - 2].second) : 0;
    // Three ticks into the top band, clear of its lower edge, one step up and then a step of -2
    // move 3 to 4 to 2 ticks above topFirst.
    const qxDecimal inTop = Make(topFirst + 3 * At(topTick), topTick.GetDecimalPlaces());
    qxDecimal price = inTop;
    EXPECT_TRUE(table->Increment(price));
    EXPECT_EQ(T(price), T(Make(topFirst + 4 * At(topTick), topTick.GetDecimalPlaces())));
    EXPECT_TRUE(table->Increment(price, -2));
    EXPECT_EQ(T(price), T(Make(topFirst + 2 * At(topTick), topTick.GetDecimalPlaces())));
  }
  EXPECT_EQ(bands, 787u);
  // Each table has one edge fewer than bands: 787 - 150 = 637.
  EXPECT_EQ(edges, 787u - 150u);
}

// Statements of the tables' own data: where they differ, and where not.
TEST(qxExchangeTickTables, TablesThatShareTheirBands) {
  struct Case {
    const char* a;
    const char* b;
    // == on qxDecimal compares values while Bands compares text, so places too; samePlaces tells
    // whether the text also matches.
    bool samePlaces;  // false: equal values, other places
  } cases[] = {
      {"CME_10", "CME_04", true},
      {"EURONEXT_73", "EURONEXT_07", true},
      {"EURONEXT_81", "EURONEXT_07", true},
      {"CXE_mifid_1", "EURONEXT_20", true},
      {"CXE_mifid_2", "EURONEXT_21", true},
      {"CXE_mifid_3", "EURONEXT_22", true},
      {"XDP_100_5_50", "EURONEXT_DER_06", true},
      {"XDP_100_5_150", "EURONEXT_DER_07", true},
      {"XDP_100_5_500", "EURONEXT_DER_08", true},
      {"CXE_tck_0001", "CHIX_tck_0001", true},
      {"CXE_tck_0005", "CHIX_tck_0005", true},
      {"CXE_tck_0025", "CHIX_tck_0025", true},
      {"CXE_tck_0100", "CHIX_tck_0100", true},
      {"CXE_tck_2500", "CHIX_tck_2500", true},
      {"CHIX_CPH2", "CHIX_xcse2", false},
      {"CHIX_LON2", "CHIX_lse2_gbx", false},
      {"CHIX_LON3", "CHIX_lse2", false},
      {"CHIX_FESE1", "CHIX_table1", false},
      {"CHIX_ETF1", "CHIX_lse1_gbx", false},
      {"CHIX_ETF2", "CHIX_lse1", false},
      {"CHIX_FESE4", "CHIX_table4", false},
      {"CHIX_OSL2", "CHIX_xosl", false},
      {"CHIX_STO1", "CHIX_xsto1", false},
      {"CXE_tck_0010", "CHIX_tck_0010", false},
      {"CXE_tck_0050", "CHIX_tck_0050", false},
      {"CXE_tck_1000", "CHIX_tck_1000", false},
      {"CXE_xsto_etf", "CHIX_xsto_etf", false},
      {"CXE_xswx2", "CHIX_xswx2", false},
      {"NFX_1", "EURONEXT_08", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b);
    const qxVariableTickTable* a = Table(c.a);
    const qxVariableTickTable* b = Table(c.b);
    ASSERT_TRUE(a != nullptr && b != nullptr);
    ASSERT_NE(a, b);
    ASSERT_EQ(a->GetRangeData().size(), b->GetRangeData().size());
    for (size_t i = 0; i < a->GetRangeData().size(); ++i) {
      EXPECT_TRUE(a->GetRangeData()[i].first == b->GetRangeData()[i].first);
      EXPECT_TRUE(a->GetRangeData()[i].second == b->GetRangeData()[i].second);
    }
    EXPECT_EQ(Bands(*a) == Bands(*b), c.samePlaces);
  }
  // Every BATS table has the bands of the CHIX table of the same suffix.
  size_t bats = 0;
  for (const std::string& name : AllNames()) {
    // name.substr(5) drops the BATS_ prefix to find the CHIX table with the same suffix.
    if (name.rfind("BATS_", 0) != 0) continue;
    ++bats;
    SCOPED_TRACE(name);
    const qxVariableTickTable* chix = Table("CHIX_" + name.substr(5));
    ASSERT_NE(chix, nullptr);
    EXPECT_EQ(Bands(*Table(name)), Bands(*chix));
  }
  // There are 26 BATS tables.
  EXPECT_EQ(bats, 26u);
}

// Single points the exchanges' rules name.
TEST(qxExchangeTickTables, TicksAtNamedPrices) {
  // GetTickIncrement picks the band by its bound alone, while the increment for stepping keeps the
  // lower tick until the price reaches the bound plus that tick: CHIX_CPH1 at 4.995 is past 4.990
  // yet below 5.000, so it reports 0.050 against 0.010.
  struct Case {
    const char* table;
    const char* price;
    const char* tickAt;        // GetTickIncrement
    const char* incrementFor;  // the tick stepping and rounding use
  } cases[] = {
      {"CHIX_CPH1", "4.990", "0.010", "0.010"},       {"CHIX_CPH1", "9.950", "0.050", "0.050"},
      {"CHIX_CPH1", "10.000", "0.100", "0.100"},      {"CHIX_CPH1", "4.995", "0.050", "0.010"},
      {"CHIX_CPH1", "5.000", "0.050", "0.050"},       {"CHIX_EUZ1", "9.9995", "0.005", "0.001"},
      {"CHIX_EUZ1", "10.000", "0.005", "0.005"},      {"CHIX_table2b", "20000.00", "20.00", "20.00"},
      {"CHIX_table2b", "40000.00", "40.00", "40.00"}, {"CHIX_table2b", "50000.00", "50.00", "50.00"},
      {"CHIX_table2b", "80000.00", "80.00", "80.00"}, {"CHIX_table2b", "100000.00", "100.00", "100.00"},
      {"CHIX_table2b", "1000000000000", "100.00", "100.00"},
      {"CHIX_tck_0025", "7", "0.0025", "0.0025"},     {"CHIX_tck_0010", "7", "0.0010", "0.0010"},
      {"CHIX_tck_0100", "7", "0.01", "0.01"},         {"CXE_tck_0010", "7", "0.001", "0.001"},
      {"CXE_mifid_1", "0.0995", "0.0005", "0.0005"},  {"CXE_mifid_1", "0.199", "0.001", "0.001"},
      {"CXE_mifid_1", "0.1", "0.001", "0.001"},       {"CXE_mifid_1", "0.0996", "0.001", "0.0005"},
      {"CXE_mifid_1", "49800", "200", "200"},         {"CXE_mifid_1", "49900", "500", "200"},
      {"CXE_mifid_1", "50000", "500", "500"},         {"CXE_tck_10000", "0.5", "1", "1"},
      {"CXE_tck_10000", "1000000", "1", "1"},         {"XDP_100_5_150", "1.49", "0.01", "0.01"},
      {"XDP_100_5_150", "1.5", "0.05", "0.05"},       {"MX_07", "2.99", "0.01", "0.01"},
      {"MX_07", "3", "0.05", "0.05"},                 {"MX_05", "0.009", "0.001", "0.001"},
      {"MX_05", "0.01", "0.005", "0.005"},            {"EURONEXT_20", "0.0995", "0.0005", "0.0005"},
      {"EURONEXT_20", "0.1", "0.001", "0.001"},       {"EURONEXT_20", "0.0998", "0.001", "0.0005"},
      {"EURONEXT_20", "49900", "500", "200"},         {"EURONEXT_20", "50000", "500", "500"},
      {"TAIFEX_XIO", "19.9", "1", "0.2"},             {"CME_01", "495", "5", "5"},
      {"CME_01", "499", "5", "5"},                    {"CME_01", "500", "10", "5"},
      {"CME_01", "504", "10", "10"},                  {"CME_14_0_0001", "0.0025", "0.0005", "0.00025"},
      {"CME_14_0_0001", "0.0027", "0.0005", "0.0005"}, {"EURONEXT_08", "0", "0.001", "0.001"},
      {"EURONEXT_DER_35", "123", "5", "5"},           {"EURONEXT_DER_17", "12", "0.10", "0.10"},
      {"CME_12", "100", "0.50", "0.50"},              {"CME_02_0_000001", "0.000001", "0.0000005", "0.0000005"},
      {"EUREX_165", "24.75", "0.25", "0.25"},         {"EUREX_165", "30", "0.5", "0.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " at " + c.price);
    const qxVariableTickTable* table = Table(c.table);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(T(table->GetTickIncrement(D(c.price))), c.tickAt);
    EXPECT_EQ(T(qxPriceTestAccess::IncrementFor(*table, D(c.price))), c.incrementFor);
  }
  // NFX_1 reports three places for both a fine price and a whole number.
  EXPECT_EQ(Table("NFX_1")->NumberOfDecimalPlaces(D("0.005")), 3);
  EXPECT_EQ(Table("NFX_1")->NumberOfDecimalPlaces(D("5")), 3);
  // Stepping up across an edge writes the result with the next band's places: CHIX_ETF1's 9.95
  // becomes 10.0, and the equal-valued CHIX_CPH2 and CHIX_xcse2 land on 5.000 and 5.00.
  struct Step {
    const char* table;
    const char* price;
    const char* up;
  } steps[] = {{"CHIX_ETF1", "9.95", "10.0"},     {"CHIX_ETF1", "499.9", "500.00"}, {"CHIX_ETF1", "999.75", "1000.0"},
               {"CHIX_FESE1", "4999.50", "5000"}, {"CHIX_CPH2", "4.990", "5.000"},  {"CHIX_xcse2", "4.99", "5.00"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.table) + " from " + s.price);
    qxDecimal price = D(s.price);
    EXPECT_TRUE(Table(s.table)->Increment(price));
    EXPECT_EQ(T(price), s.up);
  }
}

// The MiFID II tables follow the published tick-size regime: one table per
// liquidity band, the tick of each price range at its first and last price.
TEST(qxExchangeTickTables, MiFIDTablesMatchThePublishedRegime) {
  // KVX_SHARED_DATA_DIR comes from the build; without the file the test is skipped rather than
  // failed.
  const std::string path = std::string(KVX_SHARED_DATA_DIR) + "/ticks/rts11_tick_table.csv";
  std::ifstream file(path);
  if (!file.good()) GTEST_SKIP() << "reference data not found at " << path;
  // Liquidity band n of the CSV checks the two tables in row n, which hold equal values.
  const char* tables[][2] = {{"EURONEXT_20", "CXE_mifid_1"}, {"EURONEXT_21", "CXE_mifid_2"},
                             {"EURONEXT_22", "CXE_mifid_3"}, {"EURONEXT_23", "CXE_mifid_4"},
                             {"EURONEXT_24", "CXE_mifid_5"}, {"EURONEXT_25", "CXE_mifid_6"}};
  std::string line;
  std::getline(file, line);  // header
  size_t rows = 0;
  while (std::getline(file, line)) {
    if (line.empty()) continue;
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ',')) fields.push_back(field);
    if (line.back() == ',') fields.push_back("");
    // Each row holds the range start, its exclusive end and six ticks, one per band.
    ASSERT_EQ(fields.size(), 8u) << line;
    ++rows;
    for (int band = 0; band < 6; ++band) {
      const qxDecimal tick = D(fields[2 + band]);
      const qxDecimal from = D(fields[0]);
      // The last price of the range: one tick below its exclusive end.
      const qxDecimal last = fields[1].empty() ? from * D("10") : D(fields[1]) - tick;
      for (const char* name : tables[band]) {
        SCOPED_TRACE(std::string(name) + " " + line);
        const qxVariableTickTable* table = Table(name);
        ASSERT_NE(table, nullptr);
        for (const qxDecimal& price : {from, last}) {
          // Both the band lookup and the stepping increment must give the published tick at each
          // end of the range.
          EXPECT_TRUE(table->GetTickIncrement(price) == tick) << T(price) << " " << T(table->GetTickIncrement(price));
          EXPECT_TRUE(qxPriceTestAccess::IncrementFor(*table, price) == tick) << T(price);
        }
      }
    }
  }
  // The CSV must hold 19 price ranges.
  EXPECT_EQ(rows, 19u);
}

}  // namespace
