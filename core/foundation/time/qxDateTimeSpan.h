// qxDateTimeSpan: a field-wise calendar difference (years, months, days,
// hours, minutes, seconds, never normalised) with a total in seconds that
// only qxDateTime::GetDifference sets.
#pragma once

#include <cstdint>

#include "qxCoreExport.h"

class QX_CORE_API qxDateTimeSpan {
 public:
  qxDateTimeSpan();
  qxDateTimeSpan(int years, int months, int days, int hours, int minutes, int seconds);
  qxDateTimeSpan(const qxDateTimeSpan& other) = default;
  qxDateTimeSpan& operator=(const qxDateTimeSpan& other) = default;
  virtual ~qxDateTimeSpan();

  int GetYears() const { return _years; }
  int GetMonths() const { return _months; }
  int GetDays() const { return _days; }
  int GetHours() const { return _hours; }
  int GetMinutes() const { return _minutes; }
  int GetSeconds() const { return _seconds; }

  void SetYears(int years) { _years = years; }
  void SetMonths(int months) { _months = months; }
  void SetDays(int days) { _days = days; }
  void SetHours(int hours) { _hours = hours; }
  void SetMinutes(int minutes) { _minutes = minutes; }
  void SetSeconds(int seconds) { _seconds = seconds; }

  // The total and its whole minutes, hours and days, truncated toward zero.
  int GetTotalSeconds() const { return _totalSeconds; }
  int GetTotalMinutes() const { return _totalSeconds / 60; }
  int GetTotalHours() const { return _totalSeconds / 3600; }
  int GetTotalDays() const { return _totalSeconds / 86400; }

 private:
  friend class qxDateTime;

  int32_t _seconds;
  int32_t _hours;
  int32_t _months;
  int32_t _days;
  int32_t _minutes;
  int32_t _years;
  int32_t _totalSeconds;
};
