// Currency, day-of-week and rounding-method enumerations.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include "qxEnum.h"

class QX_CORE_API qxCurrencyEnum : public qxEnum {
  QX_ENUM_PATTERN(qxCurrencyEnum)
};

class QX_CORE_API qxRoundingMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxRoundingMethodEnum)
};

class QX_CORE_API qxDayOfWeekEnum : public qxEnum {
  QX_ENUM_PATTERN(qxDayOfWeekEnum)
};
