/*
 * Builds qxDate values and prints them, with the whole state held in the number _date. IsValid
 * rejects the two special values, so plain printing of either yields nothing. Log printing names
 * them through _AppendSpecialLogText first. Formatted printing splits the number into std::tm
 * fields for qxCalendar::Format.
 */
#include "qxDate.h"

#include <ctime>

#include "qxCalendar.h"
#include "qxDateTime.h"
#include "qxStringHelper.h"

qxDate::qxDate() : _date(kNull) {
  const qxDateTime now;
  // qxDateTime's default constructor reads the clock and throws when it cannot, so this
  // constructor can throw too.
  if (now.IsValid()) _date = static_cast<uint32_t>(now.GetAsISODate());
}

// Year 1234, month 5 and day 6 give 12340506. No part is checked, and a day of 100 carries into
// the month digits.
qxDate::qxDate(const unsigned int& year, const unsigned int& month, const unsigned int& day)
    : _date((year * 100u + month) * 100u + day) {}

qxDate::qxDate(const unsigned int& yyyymmdd) : _date(yyyymmdd) {}

qxDate::qxDate(qxNullInitalizer) : _date(kNull) {}

qxDate::qxDate(qxNoChangeInitalizer) : _date(kNoChange) {}

qxDate& qxDate::operator=(const unsigned int& yyyymmdd) {
  _date = yyyymmdd;
  return *this;
}

qxDate qxDate::GetNullInstance() {
  // The default constructor reads the clock first; the qxNullInitalizer constructor reaches the
  // same value without it.
  qxDate date;
  date.SetNull();
  return date;
}

qxDate qxDate::GetNoChangeInstance() {
  qxDate date;
  date.SetNoChange();
  return date;
}

qxValueWrapper<unsigned int, -1, -2> qxDate::GetAsISODate() const {
  return qxValueWrapper<unsigned int, -1, -2>(_date);
}

void qxDate::SetFromISODate(const qxValueWrapper<unsigned int, -1, -2>& yyyymmdd) {
  _date = static_cast<unsigned int>(yyyymmdd);
}

qxErrorEnum qxDate::SetFromString(const std::string& text) {
  // Digits only, stored unchecked; the number wraps like every integer text.
  unsigned int number = 0;
  const qxErrorEnum result = qxStringHelper::SetFromString(text, number);
  if (result.IsOK()) _date = number;
  return result;
}

std::string qxDate::GetAsString() const {
  std::string text;
  AppendAsString(text);
  return text;
}

void qxDate::AppendAsString(std::string& text) const {
  if (IsValid()) qxStringHelper::AppendAsString(text, static_cast<unsigned int>(_date));
}

bool qxDate::_AppendSpecialLogText(std::string& text) const {
  // Returning true tells the caller that the state's name has been written and the number must not
  // follow.
  if (IsNull()) {
    text += QX_VALUE_NULL_TEXT;
    return true;
  }
  if (IsNoChange()) {
    text += QX_VALUE_NO_CHANGE_TEXT;
    return true;
  }
  return false;
}

std::string qxDate::GetAsLogString() const {
  std::string text;
  AppendAsLogString(text);
  return text;
}

void qxDate::AppendAsLogString(std::string& text) const {
  if (!_AppendSpecialLogText(text)) AppendAsString(text);
}

std::string qxDate::GetAsString(const std::string& format) const {
  std::string text;
  AppendAsString(text, format);
  return text;
}

void qxDate::AppendAsString(std::string& text, const std::string& format) const {
  if (IsValid()) _AppendAsString(text, format.c_str());
}

std::string qxDate::GetAsLogString(const std::string& format) const {
  std::string text;
  AppendAsLogString(text, format);
  return text;
}

void qxDate::AppendAsLogString(std::string& text, const std::string& format) const {
  if (!_AppendSpecialLogText(text)) _AppendAsString(text, format.c_str());
}

void qxDate::_AppendAsString(std::string& text, const char* format) const {
  // Only day, month and year are set; the time of day is midnight and the
  // weekday and day of the year are left 0.
  std::tm fields{};
  // _date 12340506 gives tm_mday 6, tm_mon 4 (months count from 0) and tm_year -666 (years count
  // from 1900).
  fields.tm_mday = static_cast<int>(_date % 100u);
  fields.tm_mon = static_cast<int>(_date / 100u % 100u) - 1;
  fields.tm_year = static_cast<int>(_date / 10000u) - 1900;
  char buffer[1024];
  const size_t length = qxCalendar::Format(buffer, sizeof buffer, format, fields);
  // Only the length that Format returns is appended.
  text.append(buffer, length);
}
