#include "qxCurrencyEnums.h"

#include "qxEnumTable.h"

// Defines the out-of-line members of the currency, rounding and weekday enumerations.
QX_ENUM_DEFINE(qxCurrencyEnum)
QX_ENUM_DEFINE(qxRoundingMethodEnum)
QX_ENUM_DEFINE(qxDayOfWeekEnum)
