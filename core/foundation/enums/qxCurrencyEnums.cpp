/*
 * Defines the pattern members of the currency, rounding-method and day-of-week classes. Currencies
 * are ordered by raw number, and day numbers map to days, with a forward count of days between two
 * of them.
 */
#include "qxCurrencyEnums.h"

#include "qxEnumTable.h"

QX_ENUM_DEFINE(qxCurrencyEnum)
QX_ENUM_DEFINE(qxRoundingMethodEnum)
QX_ENUM_DEFINE(qxDayOfWeekEnum)

bool qxCurrencyEnum::operator<(const qxCurrencyEnum& other) const { return _LessThan(other); }
// Built from the strict comparisons, so equal numbers satisfy both <= and >=.
bool qxCurrencyEnum::operator<=(const qxCurrencyEnum& other) const { return !_GreaterThan(other); }
bool qxCurrencyEnum::operator>(const qxCurrencyEnum& other) const { return _GreaterThan(other); }
bool qxCurrencyEnum::operator>=(const qxCurrencyEnum& other) const { return !_LessThan(other); }

namespace {
constexpr uint32_t kSunday = QX_DAY_OF_WEEK_SUNDAY;
constexpr uint32_t kSaturday = QX_DAY_OF_WEEK_SATURDAY;
static_assert(kSaturday - kSunday == 6, "the days of the week are seven consecutive numbers");

bool IsDay(uint32_t value) { return value >= kSunday && value <= kSaturday; }
}  // namespace

void qxDayOfWeekEnum::SetFromDayOfWeekNumber(int32_t dayNumber) {
  if (dayNumber >= 0 && dayNumber <= 6) {
    _Set(kSunday + static_cast<uint32_t>(dayNumber));
  } else {
    Clear();
  }
}

qxErrorEnum qxDayOfWeekEnum::GetDaysUntil(const qxDayOfWeekEnum& target, uint32_t& days) const {
  if (!IsDay(_value) || !IsDay(target._value)) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  // Wraps past Saturday: from Friday (Sunday+5) to Monday (Sunday+1) gives 1 + 7 - 5 = 3, and the
  // same day gives 0.
  days = target._value >= _value ? target._value - _value : target._value + 7 - _value;
  return qxErrorEnum();
}
