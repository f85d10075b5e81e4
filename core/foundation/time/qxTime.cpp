/*
 * Holds a time of day as hour, minute and second with a status of valid, NULL or NO_CHANGE.
 * Getters answer 0 and the string form answers "INVALID" unless the status is valid. The
 * single-field setters and the "HH:MM" or "HH:MM:SS" parser check ranges and return
 * QX_ERR_INVALID_PARAMETER without changing anything on bad input. The comparisons treat a NULL
 * left side specially.
 */
#include "qxTime.h"

#include "qxStringHelper.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Both characters must already be checked as digits; "07" gives 0 * 10 + 7 = 7.
unsigned int TwoDigits(const std::string& text, size_t at) {
  return static_cast<unsigned int>(text[at] - '0') * 10u + static_cast<unsigned int>(text[at + 1] - '0');
}

// Pads a single digit with a leading zero, so 5 becomes "05".
void AppendTwoDigits(std::string& text, unsigned int value) {
  if (value < 10) text += '0';
  qxStringHelper::AppendAsString(text, value);
}

}  // namespace

qxTime::qxTime() : _hour(0), _minute(0), _second(0), _status(QX_VALUE_STATUS_VALID) {}

qxTime::qxTime(qxNullInitalizer) : _hour(0), _minute(0), _second(0), _status(QX_VALUE_STATUS_NULL) {}

qxTime::qxTime(qxNoChangeInitalizer) : _hour(0), _minute(0), _second(0), _status(QX_VALUE_STATUS_NOCHANGE) {}

// Fields are copied only from a valid time; otherwise they stay 0 and only the status is taken.
qxTime::qxTime(const qxTime& other) : _hour(0), _minute(0), _second(0), _status(other._status) {
  if (other._IsValid()) _SetFields(other._hour, other._minute, other._second);
}

qxTime& qxTime::operator=(const qxTime& other) {
  if (this == &other) return *this;
  _status = other._status;
  if (other._IsValid()) _SetFields(other._hour, other._minute, other._second);
  return *this;
}

qxTime qxTime::GetNullInstance() { return qxTime(qxNullInit); }

void qxTime::SetNull() {
  _SetFields(0, 0, 0);
  _status = QX_VALUE_STATUS_NULL;
}

bool qxTime::IsNull() const { return _status == QX_VALUE_STATUS_NULL; }

bool qxTime::_IsValid() const { return _status == QX_VALUE_STATUS_VALID; }

void qxTime::_SetFields(unsigned int hour, unsigned int minute, unsigned int second) {
  _hour = hour;
  _minute = minute;
  _second = second;
}

unsigned int qxTime::GetHour() const { return _IsValid() ? _hour : 0; }
unsigned int qxTime::GetMinute() const { return _IsValid() ? _minute : 0; }
unsigned int qxTime::GetSecond() const { return _IsValid() ? _second : 0; }

// A value of 24 or more is refused with nothing changed; on a time that is not valid the minute
// and second are reset to 0.
qxErrorEnum qxTime::SetHour(unsigned int hour) {
  if (hour >= 24) return QX_ERR_INVALID_PARAMETER;
  if (_IsValid()) {
    _hour = hour;
  } else {
    _SetFields(hour, 0, 0);
  }
  return UNDEFINED_VALUE;
}

qxErrorEnum qxTime::SetMinute(unsigned int minute) {
  if (minute >= 60) return QX_ERR_INVALID_PARAMETER;
  if (_IsValid()) {
    _minute = minute;
  } else {
    _SetFields(0, minute, 0);
  }
  return UNDEFINED_VALUE;
}

qxErrorEnum qxTime::SetSecond(unsigned int second) {
  if (second >= 60) return QX_ERR_INVALID_PARAMETER;
  if (_IsValid()) {
    _second = second;
  } else {
    _SetFields(0, 0, second);
  }
  return UNDEFINED_VALUE;
}

unsigned int qxTime::GetAsHHMMSS() const { return (_hour * 100u + _minute) * 100u + _second; }

// Splits by division: 123456 gives hour 12, minute 34, second 56, and the status becomes valid.
void qxTime::SetFromHHMMSS(const unsigned int& hhmmss) {
  _SetFields(hhmmss / 10000u, hhmmss / 100u % 100u, hhmmss % 100u);
  _status = QX_VALUE_STATUS_VALID;
}

qxErrorEnum qxTime::SetFromString(const std::string& text) {
  const size_t length = text.size();
  // Length 5 is "HH:MM" with seconds 0 and length 8 adds ":SS"; the layout is checked before any
  // digit is read.
  if (length != 8 && length != 5) return QX_ERR_INVALID_PARAMETER;
  if (!IsDigit(text[0]) || !IsDigit(text[1]) || text[2] != ':' || !IsDigit(text[3]) || !IsDigit(text[4])) {
    return QX_ERR_INVALID_PARAMETER;
  }
  unsigned int second = 0;
  if (length == 8) {
    if (text[5] != ':' || !IsDigit(text[6]) || !IsDigit(text[7])) return QX_ERR_INVALID_PARAMETER;
    second = TwoDigits(text, 6);
  }
  const unsigned int hour = TwoDigits(text, 0);
  const unsigned int minute = TwoDigits(text, 3);
  // The range is checked only after parsing, so "24:00" or "12:60:00" is refused and the object
  // keeps its previous value.
  if (hour >= 24 || minute >= 60 || second >= 60) return QX_ERR_INVALID_PARAMETER;
  _SetFields(hour, minute, second);
  _status = QX_VALUE_STATUS_VALID;
  return UNDEFINED_VALUE;
}

// NULL and NO_CHANGE both give "INVALID"; 9:05:03 gives "09:05:03".
std::string qxTime::GetAsString() const {
  if (!_IsValid()) return "INVALID";
  std::string text;
  text.reserve(8);
  AppendTwoDigits(text, _hour);
  text += ':';
  AppendTwoDigits(text, _minute);
  text += ':';
  AppendTwoDigits(text, _second);
  return text;
}

std::string qxTime::GetAsLogString() const { return IsNull() ? std::string(QX_VALUE_NULL_TEXT) : GetAsString(); }

// 24 × 60 × 60 seconds.
unsigned int qxTime::GetSecondsInADay() { return 86400; }

// A NULL time equals only another NULL time; otherwise the three fields decide.
bool qxTime::operator==(const qxTime& other) const {
  if (IsNull()) return other.IsNull();
  return _hour == other._hour && _minute == other._minute && _second == other._second;
}

bool qxTime::operator!=(const qxTime& other) const { return !(*this == other); }

// A NULL left side is never less; otherwise hour, then minute, then second decide.
bool qxTime::operator<(const qxTime& other) const {
  if (IsNull()) return false;
  if (_hour != other._hour) return _hour < other._hour;
  if (_minute != other._minute) return _minute < other._minute;
  return _second < other._second;
}

bool qxTime::operator>(const qxTime& other) const {
  if (IsNull()) return false;
  if (_hour != other._hour) return _hour > other._hour;
  if (_minute != other._minute) return _minute > other._minute;
  return _second > other._second;
}

// A NULL left side is never greater or equal, not even to another NULL.
bool qxTime::operator>=(const qxTime& other) const {
  if (IsNull()) return false;
  return !(*this < other);
}
