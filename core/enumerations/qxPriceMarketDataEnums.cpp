/*
 * Gives the price and market-data enumeration classes their out-of-line members and holds two
 * fixed tables that some of those members read. Each table has one row per value of its class's
 * block, in value order. A constexpr check against the class bounds from qxEnumTable fails the
 * build if a row is missing, extra or out of place, and that check is what lets each lookup find a
 * row by subtracting the first value. Price notations read their default step from one table, and
 * tick-data periods read their flags and subject text from the other. A value outside a table
 * gives a NULL decimal, false, or the short description.
 */
#include "qxPriceMarketDataEnums.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "qxDecimal.h"
#include "qxEnumTable.h"

// One definition macro per class declared in the header; qxMarketByOrderActionTypeEnum alone uses
// the _VIRTUALS form, matching its QX_ENUM_PATTERN_INLINE declaration.
QX_ENUM_DEFINE(qxMarketDepthUpdateTypeEnum)
QX_ENUM_DEFINE(qxPriceTradeVolumesUpdateTypeEnum)
QX_ENUM_DEFINE(qxTradingPeriodEnum)
QX_ENUM_DEFINE(qxPriceFormatEnum)
QX_ENUM_DEFINE(qxPriceTypeEnum)
QX_ENUM_DEFINE(qxPriceChangeDirectionEnum)
QX_ENUM_DEFINE(qxImpliedPricingMethodEnum)
QX_ENUM_DEFINE(qxSupplementalPriceTypeEnum)
QX_ENUM_DEFINE(qxSupplementalPriceValueTypeEnum)
QX_ENUM_DEFINE(qxTickDataPeriodEnum)
QX_ENUM_DEFINE(qxMatchingAlgorithmEnum)
QX_ENUM_DEFINE(qxTickContinuationTypeEnum)
QX_ENUM_DEFINE_VIRTUALS(qxMarketByOrderActionTypeEnum)
QX_ENUM_DEFINE(qxTradingSessionTypeEnum)

// The header-inline constructor of qxMarketByOrderActionTypeEnum carries its
// bounds as literals; they must stay those of the class table.
static_assert(qxEnumTable::Find("qxMarketByOrderActionTypeEnum").minValue == 14300 &&
                  qxEnumTable::Find("qxMarketByOrderActionTypeEnum").maxValue == 14307,
              "qxMarketByOrderActionTypeEnum's inline bounds differ from the class table");

namespace {

// ---------------------------------------------------------------------------
// Default numeric value of each price notation: the size of its smallest step
// as a fraction of one price unit, written with a fixed count of places.
// The mantissa is the fraction scaled by 10^places and rounded half up; the
// fraction stays beside it so the build checks each mantissa.
struct PriceFormatDefault {
  // The notation this row describes; rows must run from the class's minValue + 1 upward with no
  // gap.
  uint32_t value;
  // The exact step as numerator over denominator, read only by the build-time check to recompute
  // the mantissa.
  int64_t numerator;
  int64_t denominator;
  // Decimal places of the result; numerator times 10^places must fit in int64_t for the check to
  // compute it.
  uint8_t places;
  // The digits read with places decimals: mantissa 25 with places 2 is 0.25.
  int64_t mantissa;
};

// There are 28 rows, so the completeness check passes only when the class's maxValue is minValue +
// 29. Several rows share a step, such as DECIMALS and FRACTION_100THS_TICK, both 1/100 at two
// places.
constexpr PriceFormatDefault kPriceFormatDefaults[] = {
    {QX_PRICE_FORMAT_DECIMALS, 1, 100, 2, 1},                                      // 0.01
    {QX_PRICE_FORMAT_FRACTION_FULL_TICK, 1, 1, 0, 1},                              // 1
    {QX_PRICE_FORMAT_FRACTION_HALF_TICK, 1, 2, 1, 5},                              // 0.5
    {QX_PRICE_FORMAT_FRACTION_QUARTER_TICK, 1, 4, 2, 25},                          // 0.25
    {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_TICK, 1, 4, 2, 25},                 // 0.25
    {QX_PRICE_FORMAT_FRACTION_8THS_TICK, 1, 8, 3, 125},                            // 0.125
    {QX_PRICE_FORMAT_FRACTION_10THS_TICK, 1, 10, 2, 10},                           // 0.10
    {QX_PRICE_FORMAT_FRACTION_16THS_TICK, 1, 16, 4, 625},                          // 0.0625
    {QX_PRICE_FORMAT_FRACTION_20THS_TICK, 1, 20, 2, 5},                            // 0.05
    {QX_PRICE_FORMAT_FRACTION_32NDS_TICK, 1, 32, 5, 3125},                         // 0.03125
    {QX_PRICE_FORMAT_FRACTION_40THS_TICK, 25, 1000, 3, 25},                        // 0.025
    {QX_PRICE_FORMAT_FRACTION_64THS_TICK, 15625, 1000000, 6, 15625},               // 0.015625
    {QX_PRICE_FORMAT_FRACTION_100THS_TICK, 1, 100, 2, 1},                          // 0.01
    {QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK, 15625, 1000000, 6, 15625},          // 0.015625
    {QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK, 78125, 10000000, 7, 78125},      // 0.0078125
    {QX_PRICE_FORMAT_FRACTION_HALF_64THS_TICK, 78125, 10000000, 7, 78125},         // 0.0078125
    {QX_PRICE_FORMAT_FRACTION_FIVE_1000THS_TICK, 5, 1000, 3, 5},                   // 0.005
    {QX_PRICE_FORMAT_MODIFIED_DECIMALS_100THS, 1, 100, 2, 1},                      // 0.01
    {QX_PRICE_FORMAT_MODIFIED_DECIMALS_10000THS, 1, 1000, 3, 1},                   // 0.001, not 0.0001
    {QX_PRICE_FORMAT_FRACTION_TENTH_32NDS_TICK, 1, 320, 7, 31250},                 // 0.0031250
    {QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK, 1, 64, 6, 15625},          // 0.015625
    {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_32NDS_TICK, 1, 128, 7, 78125},      // 0.0078125
    {QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK, 25, 10000, 4, 25},     // 0.0025
    {QX_PRICE_FORMAT_FRACTION_12THS_TICK, 1, 12, 10, 833333333},                   // 0.0833333333
    {QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK, 1, 256, 8, 390625},               // 0.00390625
    {QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK, 1, 512, 9, 1953125},           // 0.001953125
    {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK, 1, 256, 8, 390625},      // 0.00390625
    {QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT, 1, 256, 8, 390625},  // 0.00390625
};

// Runs only at compile time through the static_assert below and returns false at the first row
// that breaks the count, the order or its rounding.
constexpr bool PriceFormatDefaultsConsistent() {
  const qxEnumTable::ClassInfo& info = qxEnumTable::Find("qxPriceFormatEnum");
  constexpr std::size_t count = sizeof(kPriceFormatDefaults) / sizeof(kPriceFormatDefaults[0]);
  // The notations are the values strictly between minValue and maxValue, so the count leaves out
  // both bounds.
  if (count != info.maxValue - info.minValue - 1) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const PriceFormatDefault& d = kPriceFormatDefaults[i];
    // Row i must hold minValue + 1 + i; FindPriceFormatDefault relies on this rule when it indexes
    // by value - first.
    if (d.value != info.minValue + 1 + i) return false;
    int64_t scale = 1;
    // scale becomes 10^places, for example 100 for two places and 1 for zero places.
    for (uint8_t p = 0; p < d.places; ++p) scale *= 10;
    // Rounded half up: a remainder of half the denominator or more rounds up.
    const int64_t scaled = d.numerator * scale;
    // For 1/12 at ten places, scaled is 10^10, the quotient is 833333333 and the remainder is 4;
    // 2*4 = 8 is below 12, so nothing is added. For 1/320 at seven places the division is exact:
    // 10^7 / 320 = 31250.
    const int64_t rounded = scaled / d.denominator + (2 * (scaled % d.denominator) >= d.denominator ? 1 : 0);
    if (rounded != d.mantissa) return false;
  }
  return true;
}
// A failure here means a row was added, dropped or reordered, or its mantissa no longer matches
// its fraction.
static_assert(PriceFormatDefaultsConsistent(),
              "the price notation defaults must hold every value in order, each mantissa its fraction rounded");

// Returns the row for value, or nullptr for any value without one. The value < first test runs
// before the unsigned subtraction so that it cannot wrap; first + 3 gives the
// FRACTION_QUARTER_TICK row.
const PriceFormatDefault* FindPriceFormatDefault(uint32_t value) {
  const uint32_t first = kPriceFormatDefaults[0].value;
  if (value < first || value - first >= std::size(kPriceFormatDefaults)) return nullptr;
  return &kPriceFormatDefaults[value - first];
}

// ---------------------------------------------------------------------------
// Tick-data periods: subject text (empty: the token stands in), volume-based,
// actual-schedule-based.
struct TickDataPeriod {
  // The period this row describes, under the same no-gap rule as the price notation rows.
  uint32_t value;
  // Empty for CUSTOM, CUSTOM_VOLUME and WEEK, which then fall back to their token.
  std::string_view subject;
  // True for the four fixed volume periods and CUSTOM_VOLUME.
  bool volumeBased;
  // True only for the three ACTUAL periods.
  bool actualScheduleBased;
};

// There are 18 rows, reached by value - first once the check below has proven them contiguous.
constexpr TickDataPeriod kTickDataPeriods[] = {
    {QX_TICK_DATA_PERIOD_SECOND, "SEC", false, false},
    {QX_TICK_DATA_PERIOD_MINUTE, "MIN", false, false},
    {QX_TICK_DATA_PERIOD_5_MINUTE, "5MIN", false, false},
    {QX_TICK_DATA_PERIOD_15_MINUTE, "15MIN", false, false},
    {QX_TICK_DATA_PERIOD_30_MINUTE, "30MIN", false, false},
    {QX_TICK_DATA_PERIOD_HOUR, "HOUR", false, false},
    {QX_TICK_DATA_PERIOD_SESSION, "SESSION", false, false},
    {QX_TICK_DATA_PERIOD_10_MINUTE, "10MIN", false, false},
    {QX_TICK_DATA_PERIOD_CUSTOM, "", false, false},
    {QX_TICK_DATA_PERIOD_100_VOLUME, "100VOL", true, false},
    {QX_TICK_DATA_PERIOD_1000_VOLUME, "1000VOL", true, false},
    {QX_TICK_DATA_PERIOD_10000_VOLUME, "10000VOL", true, false},
    {QX_TICK_DATA_PERIOD_100000_VOLUME, "100000VOL", true, false},
    {QX_TICK_DATA_PERIOD_CUSTOM_VOLUME, "", true, false},
    {QX_TICK_DATA_PERIOD_WEEK, "", false, false},
    {QX_TICK_DATA_PERIOD_10_MINUTE_ACTUAL, "10MIN ACTUAL", false, true},
    {QX_TICK_DATA_PERIOD_30_MINUTE_ACTUAL, "30MIN ACTUAL", false, true},
    {QX_TICK_DATA_PERIOD_HOUR_ACTUAL, "HOUR ACTUAL", false, true},
};

// One line per value of the block, in value order, so a value indexes its line.
constexpr bool TickDataPeriodsComplete() {
  const qxEnumTable::ClassInfo& info = qxEnumTable::Find("qxTickDataPeriodEnum");
  constexpr std::size_t count = sizeof(kTickDataPeriods) / sizeof(kTickDataPeriods[0]);
  // Same count rule as for the price notations: only values strictly between the two bounds have
  // rows.
  if (count != info.maxValue - info.minValue - 1) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (kTickDataPeriods[i].value != info.minValue + 1 + i) return false;
  }
  return true;
}
static_assert(TickDataPeriodsComplete(), "the tick-data period table must hold every value of the block in order");

// Same bounds test as FindPriceFormatDefault; a null result makes each caller below answer false
// or use the short description.
const TickDataPeriod* FindTickDataPeriod(uint32_t value) {
  const uint32_t first = kTickDataPeriods[0].value;
  if (value < first || value - first >= std::size(kTickDataPeriods)) return nullptr;
  return &kTickDataPeriods[value - first];
}

}  // namespace

// The exact mantissa, so 1/12 keeps its ten places without a round trip
// through a double.
void qxPriceFormatEnum::GetDefaultNumericValue(qxDecimal& value) const {
  const PriceFormatDefault* found = FindPriceFormatDefault(_value);
  // A value without a row sets the decimal NULL, so it never keeps what the caller passed in.
  if (found == nullptr) {
    value.SetNull();
    return;
  }
  // The decimal is built directly from mantissa and places: 25 and 2 for FRACTION_QUARTER_TICK
  // give 0.25.
  value = qxDecimal::ConstructFromValueAndDecimalPlaces(found->mantissa, found->places);
}

bool qxTickDataPeriodEnum::IsVolumeBased() const {
  const TickDataPeriod* period = FindTickDataPeriod(_value);
  // The null test comes first, so a value without a row reads no row and is not volume based.
  return period != nullptr && period->volumeBased;
}

bool qxTickDataPeriodEnum::IsActualScheduleBased() const {
  const TickDataPeriod* period = FindTickDataPeriod(_value);
  // Only the three ACTUAL rows answer true; values without a row answer false.
  return period != nullptr && period->actualScheduleBased;
}

std::string qxTickDataPeriodEnum::GetSubscriptionSubjectDescription() const {
  const TickDataPeriod* period = FindTickDataPeriod(_value);
  // A row with an empty subject, such as CUSTOM, and a value with no row both fall through to the
  // short description.
  if (period != nullptr && !period->subject.empty()) return std::string(period->subject);
  return GetShortDescription();
}

// ---------------------------------------------------------------------------
bool qxTradingSessionTypeEnum::operator<(const qxTradingSessionTypeEnum& other) const { return _value < other._value; }

// Rebuilds the full token by putting the prefix before the suffix, then looks it up in the class's
// reverse map from token to value.
qxTradingSessionTypeEnum qxTradingSessionTypeEnum::CreateFromString(const std::string& suffix) {
  static const std::string prefix = "QX_TRADING_SESSION_TYPE_";
  // Default-constructed so that a suffix with no match returns it unchanged, which the header
  // gives as UNDEFINED.
  qxTradingSessionTypeEnum result;
  const auto& reverse = _ReverseMap();
  // Only a key equal to the whole built token matches; the suffix is never matched as part of a
  // longer token.
  const auto it = reverse.find(prefix + suffix);
  if (it != reverse.end()) result = static_cast<qxEnumValue>(it->second);
  return result;
}
