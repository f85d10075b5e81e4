// The date-time text reader, and the calendar operations behind it. A refused
// text leaves the date-time NULL; an accepted one (years 1000 to 9999, which
// the text can hold) prints "YYYYMMDD HH:MM:SS.ffffff", which reads back to
// a date-time that prints the same text. Any epoch second prints and gives its ISO date without
// overflow; the field constructor, the field setters and span arithmetic
// either throw qxException or give the year the fields ask for, never a
// wrapped one. The local zone has daylight saving, so normalisation across
// its gaps is exercised.
#include <cmath>
#include <cstdlib>
#include <ctime>

#include <fuzzer/FuzzedDataProvider.h>

#include "qxDateTime.h"
#include "qxErrorEnum.h"
#include "qxFuzz.h"

namespace {

void CheckPrints(const qxDateTime& dt) {
  (void)dt.GetAsString();
  (void)dt.GetAsLogString_Microseconds();
  (void)dt.GetAsString("%a %A %b %B %c %d %e %H %I %j %m %M %p %S %U %w %W %x %X %y %Y %Z %%", true, false);
  const int iso = dt.GetAsISODate();
  if (!dt.IsValid()) {
    QX_FUZZ_CHECK(iso == 0);
    return;
  }
  const int64_t year = dt.GetYear();
  const int64_t expected = year * 10000 + int64_t{dt.GetMonth()} * 100 + dt.GetDay();
  QX_FUZZ_CHECK(iso == 0 || iso == expected);
  if (year > -200000 && year < 200000) QX_FUZZ_CHECK(iso == expected);
  QX_FUZZ_CHECK(dt.GetMonth() >= 1 && dt.GetMonth() <= 12 && dt.GetDay() >= 1 && dt.GetDay() <= 31);
  QX_FUZZ_CHECK(dt.GetHour() >= 0 && dt.GetHour() < 24 && dt.GetMinute() >= 0 && dt.GetMinute() < 60);
}

void ParseText(const std::string& text) {
  qxDateTime dt(int64_t{1700000000});
  if (!qxDateTime::SetFromString(text, dt).IsOK()) {
    QX_FUZZ_CHECK(dt.IsNull());
    return;
  }
  // The instants of epoch seconds 0 and 1 are the NULL and NO_CHANGE states.
  if (!dt.IsValid()) {
    QX_FUZZ_CHECK(dt.GetAsTimeValue() == 0 || dt.GetAsTimeValue() == 1);
    return;
  }
  QX_FUZZ_CHECK(dt.GetMicroseconds() <= 999999u);
  CheckPrints(dt);
  if (dt.GetYear() < 1000 || dt.GetYear() > 9999) return;
  // The text carries no zone: a local time in the hour that daylight saving
  // repeats reads as one of its two instants, so the promise is on the text:
  // read back, it prints the same.
  const std::string printed = dt.GetAsString("%Y%m%d %H:%M:%S", false, true);
  qxDateTime back(qxNullInit);
  QX_FUZZ_CHECK(qxDateTime::SetFromString(printed, back).IsOK());
  QX_FUZZ_CHECK(back.GetAsString("%Y%m%d %H:%M:%S", false, true) == printed);
  QX_FUZZ_CHECK(back.GetMicroseconds() == dt.GetMicroseconds());
  // Within an hour of the instant read first (the repeated hour at most).
  QX_FUZZ_CHECK(back.GetAsTimeValue() - dt.GetAsTimeValue() <= 3600 && dt.GetAsTimeValue() - back.GetAsTimeValue() <= 3600);
}

// Years a span or a field asks for, counted in days, give this year roughly;
// a wrapped int would be some 2^32 years off.
double ApproximateYear(int64_t year, double days) { return static_cast<double>(year) + days / 365.2425; }

void CheckYearNear(const qxDateTime& dt, double expected) {
  const double tolerance = 2.0 + std::fabs(expected) * 0.05;
  QX_FUZZ_CHECK(std::fabs(static_cast<double>(dt.GetYear()) - expected) <= tolerance);
}

void Arithmetic(FuzzedDataProvider& input) {
  qxDateTime dt(input.ConsumeIntegralInRange<int64_t>(-5000000000000, 5000000000000));
  if (!dt.IsValid()) return;
  const int64_t year = dt.GetYear();
  const int years = input.ConsumeIntegral<int>();
  const int months = input.ConsumeIntegral<int>();
  const int days = input.ConsumeIntegral<int>();
  const int hours = input.ConsumeIntegral<int>();
  const int minutes = input.ConsumeIntegral<int>();
  const int seconds = input.ConsumeIntegral<int>();
  const bool add = input.ConsumeBool();
  const qxDateTimeSpan span(years, months, days, hours, minutes, seconds);
  const double sign = add ? 1.0 : -1.0;
  const double spanDays = years * 365.2425 + months * 30.436875 + days + hours / 24.0 + minutes / 1440.0 +
                          seconds / 86400.0;
  try {
    if (add) {
      dt += span;
    } else {
      dt -= span;
    }
  } catch (const qxException& exception) {
    QX_FUZZ_CHECK(exception.GetError().GetValue() == QX_ERR_INVALID_PARAMETER);
    QX_FUZZ_CHECK(dt.GetAsTimeValue() == -1);
    return;
  }
  if (!dt.IsValid()) return;  // landed on epoch seconds 0 or 1
  CheckYearNear(dt, ApproximateYear(year, sign * spanDays));
  CheckPrints(dt);
}

void Fields(FuzzedDataProvider& input) {
  const int year = input.ConsumeIntegral<int>();
  const int month = input.ConsumeIntegral<int>();
  const int day = input.ConsumeIntegral<int>();
  const int hour = input.ConsumeIntegral<int>();
  const int minute = input.ConsumeIntegral<int>();
  const int second = input.ConsumeIntegral<int>();
  const unsigned int microseconds = input.ConsumeIntegral<unsigned int>();
  try {
    const qxDateTime dt(year, month, day, hour, minute, second, microseconds);
    const double days = (month - 1) * 30.436875 + day + hour / 24.0 + minute / 1440.0 + second / 86400.0;
    CheckYearNear(dt, ApproximateYear(year, days));
    CheckPrints(dt);
  } catch (const qxException& exception) {
    QX_FUZZ_CHECK(exception.GetError().GetValue() == QX_ERR_INVALID_PARAMETER);
  }
}

void Setters(FuzzedDataProvider& input) {
  qxDateTime dt(input.ConsumeIntegralInRange<int64_t>(2, 300000000000));
  const int64_t year = dt.GetYear();
  const int which = input.ConsumeIntegralInRange<int>(0, 5);
  const int value = input.ConsumeIntegral<int>();
  try {
    switch (which) {
      case 0:
        dt.SetYear(value);
        // 29 February of a common year moves to 1 March of the same year.
        QX_FUZZ_CHECK(dt.GetYear() == value);
        break;
      case 1: {
        dt.SetMonth(value);
        // Months beyond 12 carry into the years; December has 31 days, so a
        // day carry never crosses a year.
        const int64_t carry = value >= 1 ? (int64_t{value} - 1) / 12 : -((12 - int64_t{value}) / 12);
        QX_FUZZ_CHECK(dt.GetYear() == year + carry);
        break;
      }
      case 2:
        dt.SetDay(value);
        CheckYearNear(dt, ApproximateYear(year, value));
        break;
      case 3:
        dt.SetHour(value);
        CheckYearNear(dt, ApproximateYear(year, value / 24.0));
        break;
      case 4:
        dt.SetMinute(value);
        CheckYearNear(dt, ApproximateYear(year, value / 1440.0));
        break;
      default:
        dt.SetSecond(value);
        CheckYearNear(dt, ApproximateYear(year, value / 86400.0));
        break;
    }
    CheckPrints(dt);
  } catch (const qxException& exception) {
    QX_FUZZ_CHECK(exception.GetError().GetValue() == QX_ERR_INVALID_PARAMETER);
    QX_FUZZ_CHECK(dt.GetAsTimeValue() == -1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A zone with daylight saving, given by rule so no zone files are needed.
  ::setenv("TZ", "GMT0BST,M3.5.0/1,M10.5.0", 1);
  ::tzset();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  FuzzedDataProvider input(data + 1, size - 1);
  switch (data[0] % 5) {
    case 0:
      ParseText(qxFuzzText(data + 1, size - 1));
      break;
    case 1:
      CheckPrints(qxDateTime(input.ConsumeIntegral<int64_t>()));
      break;
    case 2:
      Arithmetic(input);
      break;
    case 3:
      Fields(input);
      break;
    default:
      Setters(input);
      break;
  }
  return 0;
}
