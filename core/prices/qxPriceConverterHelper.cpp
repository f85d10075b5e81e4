/*
 * Hands out price converters by format value: CreatePriceConverter allocates a fresh one per call,
 * which the caller owns, while both GetPriceAsString overloads reuse one converter per format from
 * a set built once and never freed. A text conversion holds a guard on one process-wide mutex when
 * lock is set, gives the shared converter its tick (second overload) and price, then copies its
 * text out. Shared converters keep their price, minimum tick and text between calls, so a tick
 * given by one call stays in that format's converter for later calls.
 */
#include "qxPriceConverterHelper.h"

#include "qxFractionPriceConverters.h"
#include "qxMutex.h"

namespace {

// The price ratios of the two modified decimal formats: 0.01 and 0.0001.
qxDecimal HundredthsRatio() { return qxDecimal::ConstructFromValueAndDecimalPlaces(1, 2); }
// Built afresh on each call from a mantissa of 1 and 4 places; both ratio helpers are used only
// while converters are being made.
qxDecimal TenThousandthsRatio() { return qxDecimal::ConstructFromValueAndDecimalPlaces(1, 4); }

// Serialises the locked conversions. Made on first use and never destroyed,
// so a call from any static initialiser or destructor finds it whole.
qxMutex& ConverterMutex() {
  // A function-local static is initialised once even when threads race on first use, so every
  // caller receives the same mutex object.
  static qxMutex* mutex = new qxMutex();
  return *mutex;
}

// One converter per format, built together on first use (thread-safe local
// static) and kept for the life of the process.
struct SharedConverters {
  // The three decimal members share one type; only the ratio set on the second and third when the
  // set is built tells them apart.
  qxDecimalPriceConverter decimal;
  qxDecimalPriceConverter decimal100ths;
  qxDecimalPriceConverter decimal10000ths;
  qxFractionWholeTickPriceConverter wholeTick;
  qxFractionHalfTickPriceConverter halfTick;
  qxFractionModifiedQuarterTickPriceConverter modifiedQuarterTick;
  qxFractionQuarterTickPriceConverter quarterTick;
  qxFraction8thsTickPriceConverter eighths;
  qxFraction10thsTickPriceConverter tenths;
  qxFraction12thsTickPriceConverter twelfths;
  qxFraction16thsTickPriceConverter sixteenths;
  qxFraction20thsTickPriceConverter twentieths;
  qxFraction32ndsTickPriceConverter thirtySeconds;
  qxFraction40thsTickPriceConverter fortieths;
  qxFraction64thsTickPriceConverter sixtyFourths;
  qxFraction100thsTickPriceConverter hundredths;
  qxFractionHalf32ndsTickPriceConverter half32nds;
  qxFractionQuarter32ndsTickPriceConverter quarter32nds;
  qxFractionEighth32ndsTickPriceConverter eighth32nds;
  qxFractionModifiedEighth32ndsAltTickPriceConverter modifiedEighth32ndsAlt;
  qxFractionModifiedEighth32ndsTickPriceConverter modifiedEighth32nds;
  qxFractionSixteenth32ndsTickPriceConverter sixteenth32nds;
  qxFractionTenth32ndsTickPriceConverter tenth32nds;
  qxFractionHalf64thsTickPriceConverter half64ths;
  qxFractionFive1000thsTickPriceConverter five1000ths;
  qxFractionModifiedHalf32ndsTickPriceConverter modifiedHalf32nds;
  qxFractionModifiedQuarter32ndsTickPriceConverter modifiedQuarter32nds;
  qxFractionModifiedQuarter100thsTickPriceConverter modifiedQuarter100ths;
};

}  // namespace

// Each case allocates with new and hands ownership to the caller; the switch lists the same 28
// formats as _GetPriceConverter, so a format added to one list needs adding to the other.
qxPriceConverter* qxPriceConverterHelper::CreatePriceConverter(const qxPriceFormatEnum& format) {
  switch (format.GetValue()) {
    case QX_PRICE_FORMAT_DECIMALS:
      return new qxDecimalPriceConverter();
    case QX_PRICE_FORMAT_MODIFIED_DECIMALS_100THS: {
      // Held through the base pointer because this helper is a friend of qxPriceConverter only:
      // access to the protected _SetPriceRatio is checked against the static type, and the call
      // still dispatches to the decimal override.
      qxPriceConverter* converter = new qxDecimalPriceConverter();
      (void)converter->_SetPriceRatio(HundredthsRatio());
      return converter;
    }
    case QX_PRICE_FORMAT_MODIFIED_DECIMALS_10000THS: {
      qxPriceConverter* converter = new qxDecimalPriceConverter();
      (void)converter->_SetPriceRatio(TenThousandthsRatio());
      return converter;
    }
    case QX_PRICE_FORMAT_FRACTION_FULL_TICK:
      return new qxFractionWholeTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_HALF_TICK:
      return new qxFractionHalfTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_QUARTER_TICK:
      return new qxFractionQuarterTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_TICK:
      return new qxFractionModifiedQuarterTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_8THS_TICK:
      return new qxFraction8thsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_10THS_TICK:
      return new qxFraction10thsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_16THS_TICK:
      return new qxFraction16thsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_20THS_TICK:
      return new qxFraction20thsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_32NDS_TICK:
      return new qxFraction32ndsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_40THS_TICK:
      return new qxFraction40thsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_64THS_TICK:
      return new qxFraction64thsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_100THS_TICK:
      return new qxFraction100thsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK:
      return new qxFractionHalf32ndsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK:
      return new qxFractionQuarter32ndsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_HALF_64THS_TICK:
      return new qxFractionHalf64thsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_FIVE_1000THS_TICK:
      return new qxFractionFive1000thsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_TENTH_32NDS_TICK:
      return new qxFractionTenth32ndsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK:
      return new qxFractionModifiedHalf32ndsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_32NDS_TICK:
      return new qxFractionModifiedQuarter32ndsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK:
      return new qxFractionModifiedQuarter100thsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_12THS_TICK:
      return new qxFraction12thsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK:
      return new qxFractionEighth32ndsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK:
      return new qxFractionSixteenth32ndsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK:
      return new qxFractionModifiedEighth32ndsTickPriceConverter();
    case QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT:
      return new qxFractionModifiedEighth32ndsAltTickPriceConverter();
    // Any value outside the listed formats gives null and allocates nothing; the caller must test
    // the pointer before use.
    default:
      return nullptr;
  }
}

// The lambda runs once under the language's thread-safe static initialisation and its set is never
// freed, so every pointer returned stays valid for the life of the process.
qxPriceConverter* qxPriceConverterHelper::_GetPriceConverter(const qxPriceFormatEnum& format) {
  // The ratios go in while the converters are built, so no caller (locked or
  // not) can see a modified decimal converter without its ratio.
  static SharedConverters* const shared = [] {
    // All 28 converters come from one allocation.
    SharedConverters* converters = new SharedConverters();
    (void)static_cast<qxPriceConverter&>(converters->decimal100ths)._SetPriceRatio(HundredthsRatio());
    (void)static_cast<qxPriceConverter&>(converters->decimal10000ths)._SetPriceRatio(TenThousandthsRatio());
    return converters;
  }();
  // The same format-to-converter mapping as CreatePriceConverter, answering an address inside the
  // shared set instead of a new object, so callers must not delete it.
  switch (format.GetValue()) {
    case QX_PRICE_FORMAT_DECIMALS:
      return &shared->decimal;
    case QX_PRICE_FORMAT_MODIFIED_DECIMALS_100THS:
      return &shared->decimal100ths;
    case QX_PRICE_FORMAT_MODIFIED_DECIMALS_10000THS:
      return &shared->decimal10000ths;
    case QX_PRICE_FORMAT_FRACTION_FULL_TICK:
      return &shared->wholeTick;
    case QX_PRICE_FORMAT_FRACTION_HALF_TICK:
      return &shared->halfTick;
    case QX_PRICE_FORMAT_FRACTION_QUARTER_TICK:
      return &shared->quarterTick;
    case QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_TICK:
      return &shared->modifiedQuarterTick;
    case QX_PRICE_FORMAT_FRACTION_8THS_TICK:
      return &shared->eighths;
    case QX_PRICE_FORMAT_FRACTION_10THS_TICK:
      return &shared->tenths;
    case QX_PRICE_FORMAT_FRACTION_16THS_TICK:
      return &shared->sixteenths;
    case QX_PRICE_FORMAT_FRACTION_20THS_TICK:
      return &shared->twentieths;
    case QX_PRICE_FORMAT_FRACTION_32NDS_TICK:
      return &shared->thirtySeconds;
    case QX_PRICE_FORMAT_FRACTION_40THS_TICK:
      return &shared->fortieths;
    case QX_PRICE_FORMAT_FRACTION_64THS_TICK:
      return &shared->sixtyFourths;
    case QX_PRICE_FORMAT_FRACTION_100THS_TICK:
      return &shared->hundredths;
    case QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK:
      return &shared->half32nds;
    case QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK:
      return &shared->quarter32nds;
    case QX_PRICE_FORMAT_FRACTION_HALF_64THS_TICK:
      return &shared->half64ths;
    case QX_PRICE_FORMAT_FRACTION_FIVE_1000THS_TICK:
      return &shared->five1000ths;
    case QX_PRICE_FORMAT_FRACTION_TENTH_32NDS_TICK:
      return &shared->tenth32nds;
    case QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK:
      return &shared->modifiedHalf32nds;
    case QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_32NDS_TICK:
      return &shared->modifiedQuarter32nds;
    case QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK:
      return &shared->modifiedQuarter100ths;
    case QX_PRICE_FORMAT_FRACTION_12THS_TICK:
      return &shared->twelfths;
    case QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK:
      return &shared->eighth32nds;
    case QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK:
      return &shared->sixteenth32nds;
    case QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK:
      return &shared->modifiedEighth32nds;
    case QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT:
      return &shared->modifiedEighth32ndsAlt;
    default:
      return nullptr;
  }
}

// The guard lives to the end of the function, so setting the price and reading the text happen
// under one hold of the mutex; with lock false, callers on the same format share the converter's
// state unguarded.
bool qxPriceConverterHelper::GetPriceAsString(const qxDoubleValueWrapper& price, const qxPriceFormatEnum& format,
                                              std::string& text, bool lock) {
  const qxConditionalMutexGuard guard(ConverterMutex(), lock);
  qxPriceConverter* converter = _GetPriceConverter(format);
  if (converter == nullptr) return false;
  // SetPrice without the grid test may still refuse the price; returning here leaves the caller's
  // text as it was passed in.
  if (!converter->SetPrice(price, false)) return false;
  // Copied at once: the converter's text reference is only good until its next call, which another
  // caller may make once the guard is released.
  text = converter->GetPriceText();
  return true;
}

bool qxPriceConverterHelper::GetPriceAsString(const qxDoubleValueWrapper& price, const qxDecimal& minimumTick,
                                              const qxPriceFormatEnum& format, std::string& text, bool lock,
                                              bool checkTick) {
  const qxConditionalMutexGuard guard(ConverterMutex(), lock);
  qxPriceConverter* converter = _GetPriceConverter(format);
  if (converter == nullptr) return false;
  // The tick is stored in the shared converter before the price is set; a refused tick returns
  // here with that converter's minimum tick left NULL, which later calls for the format then find.
  if (!converter->SetMinimumTickIncrement(minimumTick)) return false;
  // With checkTick, a price off the grid described at SetPrice is refused, again with the text
  // untouched.
  if (!converter->SetPrice(price, checkTick)) return false;
  text = converter->GetPriceText();
  return true;
}
