/*
 * Builds spans whose fields are stored exactly as given, never normalised, with the total seconds
 * left at 0 for qxDateTime::GetDifference to fill.
 */
#include "qxDateTimeSpan.h"

qxDateTimeSpan::qxDateTimeSpan()
    : _seconds(0), _hours(0), _months(0), _days(0), _minutes(0), _years(0), _totalSeconds(0) {}

qxDateTimeSpan::qxDateTimeSpan(int years, int months, int days, int hours, int minutes, int seconds)
    : _seconds(seconds),
      _hours(hours),
      _months(months),
      _days(days),
      _minutes(minutes),
      _years(years),
      _totalSeconds(0) {}

qxDateTimeSpan::~qxDateTimeSpan() = default;
