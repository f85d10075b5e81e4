// qxDate: a calendar date held as the number YYYYMMDD, never checked against
// the calendar. 4294967295 is NULL and 4294967294 NO_CHANGE; both sort after
// every valid date.
#pragma once

#include <cstdint>
#include <string>

#include "qxCoreExport.h"
#include "qxErrorEnum.h"
#include "qxValueWrapper.h"

class QX_CORE_API qxDate {
 public:
  // Today's local date; NULL when the current date-time is not valid. May
  // throw when the clock cannot be read.
  qxDate();
  qxDate(const unsigned int& year, const unsigned int& month, const unsigned int& day);
  qxDate(const unsigned int& yyyymmdd);
  explicit qxDate(qxNullInitalizer);
  explicit qxDate(qxNoChangeInitalizer);
  qxDate(const qxDate& other) = default;
  qxDate& operator=(const qxDate& other) = default;
  qxDate& operator=(const unsigned int& yyyymmdd);

  static qxDate GetNullInstance();
  static qxDate GetNoChangeInstance();
  void SetNull() { _date = kNull; }
  void SetNoChange() { _date = kNoChange; }

  bool IsValid() const { return _date < kNoChange; }
  bool IsNull() const { return _date == kNull; }
  bool IsNoChange() const { return _date == kNoChange; }

  bool operator==(const qxDate& other) const { return _date == other._date; }
  bool operator!=(const qxDate& other) const { return _date != other._date; }
  bool operator<(const qxDate& other) const { return _date < other._date; }
  bool operator>(const qxDate& other) const { return _date > other._date; }

  qxValueWrapper<unsigned int, -1, -2> GetAsISODate() const;
  void SetFromISODate(const unsigned int& yyyymmdd) { _date = yyyymmdd; }
  void SetFromISODate(const qxValueWrapper<unsigned int, -1, -2>& yyyymmdd);

  // One or more decimal digits, nothing else; the number is stored
  // unchecked. Returns 0, or QX_ERR_INVALID_PARAMETER with the date unchanged.
  [[nodiscard]] qxErrorEnum SetFromString(const std::string& text);

  // The number in digits; an empty text for NULL and NO_CHANGE.
  std::string GetAsString() const;
  void AppendAsString(std::string& text) const;
  // As GetAsString, but "NULL" and "NO_CHANGE" for the two states.
  std::string GetAsLogString() const;
  void AppendAsLogString(std::string& text) const;
  // Formatted with strftime (C locale); formats ask for day, month and year.
  std::string GetAsString(const std::string& format) const;
  void AppendAsString(std::string& text, const std::string& format) const;
  std::string GetAsLogString(const std::string& format) const;
  void AppendAsLogString(std::string& text, const std::string& format) const;

 private:
  static constexpr uint32_t kNull = 4294967295u;
  static constexpr uint32_t kNoChange = 4294967294u;

  void _AppendAsString(std::string& text, const char* format) const;
  bool _AppendSpecialLogText(std::string& text) const;

  uint32_t _date;
};
