/*
 * Holds a moment as epoch seconds plus a nanosecond count and renders it as local-time text. The
 * default constructor reads the real-time clock once and cuts the count to whole microseconds.
 * GetAsString formats through qxDateTime and snprintf. GetAsStringFast breaks the seconds into
 * local time through qxCalendar and passes the result to _FormatLocalTime, which writes every
 * character at a fixed offset.
 */
#include "qxTimeStamp.h"

#include <cstdio>

#include "qxCalendar.h"
#include "qxClock.h"

namespace {

// Three letters and a NUL per month, indexed by tm_mon from 0 to 11.
constexpr const char kMonthNames[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Only the last decimal digit of value is used, so callers pass value / 10 for the tens digit:
// Digit(24 / 10) gives '2' and Digit(24) gives '4'.
char Digit(unsigned int value) { return static_cast<char>('0' + value % 10u); }

// Magnitude of a broken-down field, so that a negative one still prints digits.
unsigned int Magnitude(int value) {
  // The negation is done in unsigned arithmetic, so even INT_MIN yields its magnitude without
  // signed overflow.
  return value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
}

}  // namespace

qxTimeStamp::qxTimeStamp() : _seconds(0), _nanoseconds(0) {
  // Straight from the real-time clock: one call, and right in the hour
  // repeated when clocks go back.
  int64_t seconds = 0;
  uint32_t nanoseconds = 0;
  // On a failed read the constructor throws qxException carrying QX_ERR_INVALID_PARAMETER, so no
  // object is produced.
  if (!qxClock::GetRealTime(seconds, nanoseconds)) throw qxException(qxErrorEnum(QX_ERR_INVALID_PARAMETER));
  _seconds = seconds;
  // Integer division drops the digits below a microsecond: 123456789 becomes 123456000, which the
  // fast text shows as .123.456.
  _nanoseconds = nanoseconds / 1000u * 1000u;
}

qxTimeStamp::qxTimeStamp(const int64_t& seconds, const unsigned int& nanoseconds)
    : _seconds(seconds), _nanoseconds(nanoseconds) {}

qxTimeStamp::~qxTimeStamp() = default;

double qxTimeStamp::GetTotalSecondsAsDouble() const {
  return static_cast<double>(_nanoseconds) / 1e9 + static_cast<double>(_seconds);
}

qxDateTime qxTimeStamp::GetAsDateTime() const { return qxDateTime(_seconds); }

std::string qxTimeStamp::GetAsString() const {
  std::string text;
  qxDateTime(_seconds).AppendAsString(text, "%d%b%y %H:%M:%S");
  char milliseconds[16];
  std::snprintf(milliseconds, sizeof milliseconds, ".%03u", GetMilliseconds());
  text += milliseconds;
  return text;
}

uint64_t qxTimeStamp::GetAsStringFast(char* buffer, uint64_t size) const {
  // The size check comes first because _FormatLocalTime writes all 25 bytes without checking, so
  // it is reached only when there is room for them.
  if (buffer == nullptr || size < 25) return 0;
  std::tm local{};
  if (!qxCalendar::LocalTime(_seconds, local)) return 0;
  return _FormatLocalTime(buffer, local, _nanoseconds);
}

uint64_t qxTimeStamp::_FormatLocalTime(char* buffer, const std::tm& local, unsigned int nanoseconds) {
  const unsigned int day = Magnitude(local.tm_mday);
  buffer[0] = Digit(day / 10u);
  buffer[1] = Digit(day);
  // A month outside 0..11 prints as NIL instead of indexing past the table.
  const char* month = (local.tm_mon >= 0 && local.tm_mon < 12) ? kMonthNames[local.tm_mon] : "NIL";
  buffer[2] = month[0];
  buffer[3] = month[1];
  buffer[4] = month[2];
  // tm_year counts from 1900, so 2024 gives 124; 124 / 10 = 12 prints '2' and 124 prints '4',
  // giving 24.
  const unsigned int year = Magnitude(local.tm_year);
  buffer[5] = Digit(year / 10u);
  buffer[6] = Digit(year);
  buffer[7] = ' ';
  const unsigned int hour = Magnitude(local.tm_hour);
  buffer[8] = Digit(hour / 10u);
  buffer[9] = Digit(hour);
  buffer[10] = ':';
  const unsigned int minute = Magnitude(local.tm_min);
  buffer[11] = Digit(minute / 10u);
  buffer[12] = Digit(minute);
  buffer[13] = ':';
  const unsigned int second = Magnitude(local.tm_sec);
  buffer[14] = Digit(second / 10u);
  buffer[15] = Digit(second);
  buffer[16] = '.';
  // Each digit divides by a falling power of ten and keeps the last digit: for 123456789,
  // /100000000 = 1, /10000000 = 12 gives '2' and /1000000 = 123 gives '3'.
  buffer[17] = Digit(nanoseconds / 100000000u);
  buffer[18] = Digit(nanoseconds / 10000000u);
  buffer[19] = Digit(nanoseconds / 1000000u);
  buffer[20] = '.';
  buffer[21] = Digit(nanoseconds / 100000u);
  buffer[22] = Digit(nanoseconds / 10000u);
  buffer[23] = Digit(nanoseconds / 1000u);
  buffer[24] = '\0';
  return 25;
}
