// Currency, day-of-week and rounding-method enumerations.
// Currencies order by number (GBP first), not by name; days of the week count
// from Sunday like the C run-time's day numbers.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include <cstdint>

#include "qxEnum.h"
#include "qxErrorEnum.h"

class QX_CORE_API qxCurrencyEnum : public qxEnum {
  QX_ENUM_PATTERN(qxCurrencyEnum)
  bool operator<(const qxCurrencyEnum& other) const;
  bool operator<=(const qxCurrencyEnum& other) const;
  bool operator>(const qxCurrencyEnum& other) const;
  bool operator>=(const qxCurrencyEnum& other) const;
};

class QX_CORE_API qxRoundingMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxRoundingMethodEnum)
};

class QX_CORE_API qxDayOfWeekEnum : public qxEnum {
  QX_ENUM_PATTERN(qxDayOfWeekEnum)
  // 0 (Sunday) to 6 (Saturday); any other number sets UNDEFINED.
  void SetFromDayOfWeekNumber(int32_t dayNumber);
  // Days forward from this day to target, 0 to 6, in days. Returns
  // QX_ERR_INVALID_PARAMETER, leaving days unchanged, unless both are days.
  [[nodiscard]] qxErrorEnum GetDaysUntil(const qxDayOfWeekEnum& target, uint32_t& days) const;
};
