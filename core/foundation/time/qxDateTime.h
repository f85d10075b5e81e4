// qxDateTime: a local date and time with microseconds, held as epoch seconds
// with a cache of the broken-down local fields, filled on demand. Epoch
// seconds 0 is NULL and 1 is NO_CHANGE. Operations that normalise a calendar
// value throw qxException (QX_ERR_INVALID_PARAMETER) when it cannot be
// represented; the text parser catches it and answers the error instead.
// Calendar arithmetic with qxDateTimeSpan and the GMT conversions are here too.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "qxCoreExport.h"
#include "qxCurrencyEnums.h"
#include "qxDateTimeSpan.h"
#include "qxErrorEnum.h"
#include "qxTime.h"
#include "qxValueWrapper.h"

class QX_CORE_API qxDateTime {
 public:
  static constexpr int64_t QX_DATE_TIME_NULL = 0;
  static constexpr int64_t QX_DATE_TIME_NO_CHANGE = 1;
  static constexpr uint64_t secMask = 0x000000FFFFFFFFFFull;
  static constexpr uint64_t usecMask = 0xFFFFFF0000000000ull;

  // Now, from the real-time clock, with microseconds. Throws when the clock
  // cannot be read or its time cannot be converted to local time.
  qxDateTime();
  // The local wall-clock fields, normalised (out-of-range values carry
  // over); the microseconds are stored as given. May throw.
  qxDateTime(int year, int month, int day, int hour, int minute, int second, unsigned int microseconds);
  qxDateTime(const int64_t& epochSeconds);
  explicit qxDateTime(qxNullInitalizer);
  explicit qxDateTime(qxNoChangeInitalizer);
  qxDateTime(const qxDateTime& other);
  qxDateTime& operator=(const qxDateTime& other);
  qxDateTime& operator=(const int64_t& epochSeconds);

  static qxDateTime GetNullDateTime();
  static qxDateTime GetNoChangeDateTime();
  // Today at 00:00:00.000000 and at 23:59:59.999999. May throw.
  static qxDateTime GetStartOfDay();
  static qxDateTime GetEndOfDay();

  void SetNull();
  void SetNoChange();
  void SetFromTimeValue(const int64_t& epochSeconds);
  // Local midnight of YYYYMMDD, normalised (20230230 is 2 March 2023); a
  // number outside 10000000 to 99999999 makes the date-time NULL. May throw,
  // leaving this object unchanged.
  void SetFromISODate(unsigned int yyyymmdd);

  bool IsNull() const { return _epochSeconds == QX_DATE_TIME_NULL; }
  bool IsNoChange() const { return _epochSeconds == QX_DATE_TIME_NO_CHANGE; }
  bool IsValid() const { return static_cast<uint64_t>(_epochSeconds) > 1u; }

  int64_t GetAsTimeValue() const { return _epochSeconds; }
  operator int64_t() const { return _epochSeconds; }

  int GetYear() const;
  int GetMonth() const;  // 1 to 12
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 0 Sunday to 6 Saturday
  void GetDayOfWeek(qxDayOfWeekEnum& dayOfWeek) const;
  // 0 (January to March) to 3 (October to December); NULL for a date-time
  // that is not valid.
  qxValueWrapper<unsigned int, -1, -2> GetQuarter() const;
  // The time of day; a NULL time for a date-time that is not valid.
  qxTime GetTime() const;
  // YYYYMMDD; 0 for a date-time that is not valid or whose number does not
  // fit an int (years beyond about 214,747 either way).
  int GetAsISODate() const;

  const unsigned int& GetMicroseconds() const { return _microseconds; }
  unsigned int GetMilliseconds() const { return _microseconds / 1000u; }
  // A value above 999999 is stored as 0.
  void SetMicroseconds(const unsigned int& microseconds);

  // Each sets one local field and normalises, so out-of-range values carry
  // over (SetMonth(13) is January of the next year). May throw; this object
  // then holds epoch seconds -1.
  void SetYear(int year);
  void SetMonth(int month);
  void SetDay(int day);
  void SetHour(int hour);
  void SetMinute(int minute);
  void SetSecond(int second);

  static int GetLastDayOfMonth(int month, int year);

  // By epoch seconds, then microseconds: NULL < NO_CHANGE < every valid value.
  bool operator==(const qxDateTime& other) const;
  bool operator!=(const qxDateTime& other) const;
  bool operator<(const qxDateTime& other) const;
  bool operator<=(const qxDateTime& other) const;
  bool operator>(const qxDateTime& other) const;
  bool operator>=(const qxDateTime& other) const;

  // Texts. The default format is "%d %b %Y %H:%M:%S" in the C locale. The
  // plain forms format epoch seconds 0 and 1 like any other value; the Log
  // forms print "NULL" and "NO_CHANGE" for them.
  void AppendAsString(std::string& text) const;  // default, milliseconds
  void AppendAsString(std::string& text, const char* format) const;
  void AppendAsString(std::string& text, const std::string& format) const;
  void AppendAsString_Seconds(std::string& text) const;
  void AppendAsString_Microseconds(std::string& text) const;
  std::string GetAsString() const;
  std::string GetAsString(const std::string& format) const;
  std::string GetAsString_Seconds() const;
  std::string GetAsString_Microseconds() const;
  // The fraction (milliseconds when asked, else microseconds when asked)
  // only for a date-time that is still valid after formatting.
  std::string GetAsString(const std::string& format, bool milliseconds, bool microseconds) const;

  void AppendAsLogString(std::string& text) const;
  void AppendAsLogString(std::string& text, const char* format) const;
  void AppendAsLogString(std::string& text, const std::string& format) const;
  void AppendAsLogString_Seconds(std::string& text) const;
  void AppendAsLogString_Microseconds(std::string& text) const;
  std::string GetAsLogString() const;
  std::string GetAsLogString(const std::string& format) const;
  std::string GetAsLogString_Seconds() const;
  std::string GetAsLogString_Microseconds() const;

  // Reads "YYYYMMDD HH:MM:SS" or "YYYYMMDD HH:MM:SS.ffffff" after trimming
  // blanks; fields are taken by position and normalised. Returns 0, or
  // QX_ERR_INVALID_PARAMETER with result NULL.
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, qxDateTime& result);

  // Calendar arithmetic on the local fields; the span's total and this
  // object's microseconds play no part. May throw (+= and -= then leave
  // epoch seconds -1).
  qxDateTime& operator+=(const qxDateTimeSpan& span);
  qxDateTime& operator-=(const qxDateTimeSpan& span);
  qxDateTime operator+(const qxDateTimeSpan& span) const;
  qxDateTime operator-(const qxDateTimeSpan& span) const;
  // Field-wise other minus this, not normalised; total seconds likewise.
  qxDateTimeSpan GetDifference(const qxDateTime& other) const;

  // Seconds by which local time is ahead of GMT now. May throw.
  static int GetTimezoneOffsetFromGMT();
  // Now, showing GMT fields (same instant); NULL when the GMT conversion
  // fails. May throw.
  static qxDateTime GetCurrentTimeAsGMT();
  // This instant, showing GMT fields; NULL when the GMT conversion fails
  // (this object is left as it is). May throw.
  qxDateTime GetAsGMT() const;
  // The instant whose GMT wall-clock time is given, by the current offset.
  // May throw, leaving this object unchanged.
  void SetFromGMT(int year, int month, int day, int hour, int minute, int second, unsigned int microseconds);

 private:
  void _ValidateTM() const;
  int64_t _Normalize();
  void _SetFields(int year, int month, int day, int hour, int minute, int second);
  // value as an int calendar field; throws, leaving epoch seconds -1, when it does not fit.
  int _CheckedField(int64_t value);
  void _AddSpan(const qxDateTimeSpan& span, int sign);
  void _AppendAsString(std::string& text, const char* format, bool milliseconds, bool microseconds) const;
  void _AppendAsLogString(std::string& text, const char* format, bool milliseconds, bool microseconds) const;

  mutable std::tm _tm;
  unsigned int _microseconds;
  mutable int64_t _epochSeconds;
  mutable bool _tmValid;
};
