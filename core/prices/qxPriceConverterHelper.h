// qxPriceConverterHelper: from a price format to a converter. Creates a new
// converter for any format, and writes single prices through one shared
// converter per format, serialised by one process-wide mutex when asked.
#pragma once

#include <string>

#include "qxCoreExport.h"
#include "qxDecimal.h"
#include "qxDoubleValueWrapper.h"
#include "qxPriceConverter.h"
#include "qxPriceMarketDataEnums.h"

class QX_CORE_API qxPriceConverterHelper {
 public:
  // A new converter of the format's notation (4518 and 4519 with their price
  // ratio); the caller deletes it. Null for a value outside 4501 to 4528.
  static qxPriceConverter* CreatePriceConverter(const qxPriceFormatEnum& format);

  // The price in the format's notation into text, without a tick test. False
  // (text untouched) for a format without a converter or a NULL or NO_CHANGE
  // price. lock serialises the call with every other locked call.
  static bool GetPriceAsString(const qxDoubleValueWrapper& price, const qxPriceFormatEnum& format,
                               std::string& text, bool lock);
  // As above, after giving the shared converter the minimum tick (which the
  // decimal and whole-tick notations keep for later calls; the other fraction
  // notations ignore it); checkTick tests the price against the grid. False,
  // text untouched, when the tick is refused or the price is off the grid.
  static bool GetPriceAsString(const qxDoubleValueWrapper& price, const qxDecimal& minimumTick,
                               const qxPriceFormatEnum& format, std::string& text, bool lock, bool checkTick);

 private:
  qxPriceConverterHelper() = default;
  // The shared converter of the format, or null; all are built together on
  // the first call, the ratios of 4518 and 4519 in place before first use.
  static qxPriceConverter* _GetPriceConverter(const qxPriceFormatEnum& format);
};
