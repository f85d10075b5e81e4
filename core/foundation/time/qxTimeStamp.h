// qxTimeStamp: a moment as epoch seconds and nanoseconds, taken from the
// real-time clock; every log entry carries one. Its fixed-width text is the
// time column of the log file lines, its shorter text that of the console.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "qxCoreExport.h"
#include "qxDateTime.h"

class QX_CORE_API qxTimeStamp {
 public:
  // Now, with microsecond resolution. Throws qxException when the clock
  // cannot be read.
  qxTimeStamp();
  // Both stored unchecked; the caller keeps nanoseconds below 1,000,000,000.
  qxTimeStamp(const int64_t& seconds, const unsigned int& nanoseconds);
  qxTimeStamp(const qxTimeStamp& other) = default;
  qxTimeStamp& operator=(const qxTimeStamp& other) = default;
  virtual ~qxTimeStamp();

  int64_t GetAsTimeValue() const { return _seconds; }
  unsigned int GetNanoseconds() const { return _nanoseconds; }
  unsigned int GetMicroseconds() const { return _nanoseconds / 1000u; }
  unsigned int GetMilliseconds() const { return _nanoseconds / 1000000u; }
  double GetTotalSecondsAsDouble() const;

  // The epoch seconds as a date-time; the fraction of the second is dropped.
  qxDateTime GetAsDateTime() const;

  // Local time as "%d%b%y %H:%M:%S" followed by '.' and the milliseconds:
  // "05Mar24 14:07:09.123".
  std::string GetAsString() const;

  // Writes the 24-character local time "05Mar24 14:07:09.123.456" and a
  // zero byte into buffer. Returns 25, or 0 with nothing written when the
  // buffer is null or smaller than 25 bytes or local time cannot be had.
  uint64_t GetAsStringFast(char* buffer, uint64_t size) const;

  // The fixed-width text of a broken-down local time and nanoseconds, built
  // digit by digit without formatting calls (the log file device writes it
  // for every line). buffer must hold 25 bytes. Returns 25.
  static uint64_t _FormatLocalTime(char* buffer, const std::tm& local, unsigned int nanoseconds);

 private:
  int64_t _seconds;
  uint32_t _nanoseconds;
};
