/*
 * Implements qxDateTime, an instant kept as seconds since the epoch in _epochSeconds plus
 * _microseconds, with the local calendar fields in _tm filled on demand. _tmValid says whether _tm
 * belongs to the current seconds. _ValidateTM rebuilds the fields through qxCalendar::LocalTime,
 * even from const readers, and replaces the instant with NULL when that fails. Setters and span
 * arithmetic edit _tm, mark it valid and call _Normalize, which converts the fields back through
 * qxCalendar::MakeTime and throws a qxException carrying QX_ERR_INVALID_PARAMETER on failure.
 * Comparison uses only seconds and microseconds, text goes through qxCalendar::Format, and the GMT
 * routines hold process-wide mutexes around their conversions.
 */
#include "qxDateTime.h"

#include <algorithm>
#include <limits>

#include "qxCalendar.h"
#include "qxClock.h"
#include "qxMutex.h"

namespace {

constexpr const char* kDefaultFormat = "%d %b %Y %H:%M:%S";
constexpr size_t kFormatBufferSize = 1024;

// SetFromString turns this exception back into a returned error; elsewhere it propagates out of
// the constructors and setters.
[[noreturn]] void ThrowCannotNormalise() { throw qxException(qxErrorEnum(QX_ERR_INVALID_PARAMETER)); }

// The calendar counts years from 1900 in an int, so its last years have no
// year number in an int: such an instant is beyond the calendar here.
bool YearFitsInt(const std::tm& fields) { return fields.tm_year <= std::numeric_limits<int>::max() - 1900; }

// Appends value in exactly `digits` decimal digits, '0'-padded on the left.
void AppendPadded(std::string& text, unsigned int value, int digits) {
  // The buffer is filled from the right, so only the lowest `digits` digits survive: 1234 with 3
  // digits gives "234". `digits` must stay within the 10-byte buffer.
  char buffer[10];
  for (int i = digits - 1; i >= 0; --i) {
    buffer[i] = static_cast<char>('0' + value % 10u);
    value /= 10u;
  }
  text.append(buffer, static_cast<size_t>(digits));
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// An optional '-' followed by one or more digits, nothing else.
bool ParseSignedField(const std::string& text, size_t at, size_t length, int& value) {
  // Fields are at most four characters long, so the number cannot overflow. "-1" is accepted; "-"
  // alone is not.
  size_t i = at;
  const size_t end = at + length;
  const bool negative = text[i] == '-';
  if (negative) ++i;
  if (i == end) return false;
  int number = 0;
  for (; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    number = number * 10 + (text[i] - '0');
  }
  value = negative ? -number : number;
  return true;
}

bool ParseDigitsField(const std::string& text, size_t at, size_t length, unsigned int& value) {
  // Six digits give at most 999999, which fits; no sign is taken.
  unsigned int number = 0;
  for (size_t i = at; i < at + length; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    number = number * 10u + static_cast<unsigned int>(text[i] - '0');
  }
  value = number;
  return true;
}

}  // namespace

// ---- construction and state ----

qxDateTime::qxDateTime() : _tm(), _microseconds(0), _epochSeconds(QX_DATE_TIME_NULL), _tmValid(false) {
  // Straight from the real-time clock: rebuilding the instant from local
  // wall-clock fields would be an hour out in the hour repeated when clocks
  // go back.
  int64_t seconds = 0;
  uint32_t nanoseconds = 0;
  // A clock that cannot be read throws instead of leaving a NULL object.
  if (!qxClock::GetRealTime(seconds, nanoseconds)) ThrowCannotNormalise();
  _epochSeconds = seconds;
  // Truncated, not rounded: 123456789 nanoseconds give 123456 microseconds.
  _microseconds = nanoseconds / 1000u;
  _ValidateTM();
  // A failed local conversion also throws, so a successfully constructed current time always has
  // valid fields.
  if (!_tmValid) ThrowCannotNormalise();
}

qxDateTime::qxDateTime(int year, int month, int day, int hour, int minute, int second, unsigned int microseconds)
    : _tm(), _microseconds(microseconds), _epochSeconds(QX_DATE_TIME_NULL), _tmValid(false) {
  // Field values outside their usual ranges go to _Normalize unchanged. The microseconds are
  // stored as given, without the cap that SetMicroseconds applies.
  _SetFields(year, month, day, hour, minute, second);
  _Normalize();
}

// No conversion happens here; the fields are worked out on first use.
qxDateTime::qxDateTime(const int64_t& epochSeconds)
    : _tm(), _microseconds(0), _epochSeconds(epochSeconds), _tmValid(false) {}

qxDateTime::qxDateTime(qxNullInitalizer) : _tm(), _microseconds(0), _epochSeconds(QX_DATE_TIME_NULL), _tmValid(false) {}

qxDateTime::qxDateTime(qxNoChangeInitalizer)
    : _tm(), _microseconds(0), _epochSeconds(QX_DATE_TIME_NO_CHANGE), _tmValid(false) {}

// The fields are copied only when they belong to the instant; otherwise the copy starts from zero
// fields and converts on first use.
qxDateTime::qxDateTime(const qxDateTime& other)
    : _tm(other._tmValid ? other._tm : std::tm()),
      _microseconds(other._microseconds),
      _epochSeconds(other._epochSeconds),
      _tmValid(other._tmValid) {}

qxDateTime& qxDateTime::operator=(const qxDateTime& other) {
  // When the source has no fields, the target's stale fields are kept. This does no harm because
  // _tmValid is false and every read rebuilds them through _ValidateTM.
  if (this == &other) return *this;
  _tmValid = other._tmValid;
  if (other._tmValid) _tm = other._tm;
  _epochSeconds = other._epochSeconds;
  _microseconds = other._microseconds;
  return *this;
}

qxDateTime& qxDateTime::operator=(const int64_t& epochSeconds) {
  // The microseconds drop to 0 and the fields become invalid.
  SetFromTimeValue(epochSeconds);
  return *this;
}

qxDateTime qxDateTime::GetNullDateTime() { return qxDateTime(qxNullInit); }

qxDateTime qxDateTime::GetNoChangeDateTime() { return qxDateTime(qxNoChangeInit); }

qxDateTime qxDateTime::GetStartOfDay() {
  // Starts from the current time, so it throws as the default constructor does; each setter
  // normalises on its own.
  qxDateTime day;
  day.SetHour(0);
  day.SetMinute(0);
  day.SetSecond(0);
  day._microseconds = 0;
  return day;
}

qxDateTime qxDateTime::GetEndOfDay() {
  qxDateTime day;
  day.SetHour(23);
  day.SetMinute(59);
  day.SetSecond(59);
  day._microseconds = 999999;
  return day;
}

void qxDateTime::SetNull() { SetFromTimeValue(QX_DATE_TIME_NULL); }

void qxDateTime::SetNoChange() { SetFromTimeValue(QX_DATE_TIME_NO_CHANGE); }

void qxDateTime::SetFromTimeValue(const int64_t& epochSeconds) {
  // Only the seconds change; the next field read converts them afresh.
  _epochSeconds = epochSeconds;
  _microseconds = 0;
  _tmValid = false;
}

void qxDateTime::SetFromISODate(unsigned int yyyymmdd) {
  // Anything but eight digits becomes NULL. Month and day go unchecked to the field constructor,
  // which throws when the calendar cannot convert them.
  if (yyyymmdd < 10000000u || yyyymmdd > 99999999u) {
    SetNull();
    return;
  }
  const int year = static_cast<int>(yyyymmdd / 10000u);
  const int month = static_cast<int>(yyyymmdd / 100u % 100u);
  const int day = static_cast<int>(yyyymmdd % 100u);
  *this = qxDateTime(year, month, day, 0, 0, 0, 0);
}

// ---- cache and normalisation ----

void qxDateTime::_ValidateTM() const {
  // Runs from const readers too, so it writes through mutable state. Once the fields hold, later
  // calls return at once.
  if (_tmValid) return;
  if (qxCalendar::LocalTime(_epochSeconds, _tm) && YearFitsInt(_tm)) {
    _tmValid = true;
  } else {
    // A failed conversion replaces the instant with QX_DATE_TIME_NULL, the same value SetNull
    // stores.
    _epochSeconds = QX_DATE_TIME_NULL;
  }
}

int64_t qxDateTime::_Normalize() {
  // Fills the fields from the seconds only when no setter has already marked them valid.
  _ValidateTM();
  _tm.tm_isdst = -1;  // let the conversion decide daylight saving for the wall-clock time
  int64_t seconds = -1;
  const bool converted = qxCalendar::MakeTime(_tm, seconds) && YearFitsInt(_tm);
  // The old seconds are dropped before the throw, so a caught object does not keep an instant that
  // disagrees with its edited fields.
  _epochSeconds = converted ? seconds : -1;
  if (!converted) ThrowCannotNormalise();
  return _epochSeconds;
}

void qxDateTime::_SetFields(int year, int month, int day, int hour, int minute, int second) {
  // Year and month are checked before _tm is cleared, so a throw leaves the old fields in place.
  const int tmYear = _CheckedField(int64_t{year} - 1900);
  const int tmMonth = _CheckedField(int64_t{month} - 1);
  _tm = std::tm();
  _tm.tm_year = tmYear;
  _tm.tm_mon = tmMonth;
  _tm.tm_mday = day;
  _tm.tm_hour = hour;
  _tm.tm_min = minute;
  _tm.tm_sec = second;
  _tmValid = true;
}

int qxDateTime::_CheckedField(int64_t value) {
  // Calendar fields are ints: a field beyond them fails as a field the
  // calendar cannot normalise does, instead of wrapping to another date.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    // Marks the instant as failed, as _Normalize does, before throwing. A month of INT_MIN, taken
    // down by 1, lands here.
    _epochSeconds = -1;
    ThrowCannotNormalise();
  }
  return static_cast<int>(value);
}

// ---- fields ----

int qxDateTime::GetYear() const {
  _ValidateTM();
  // tm_year counts from 1900, so 100 gives 2000.
  return _tm.tm_year + 1900;
}

int qxDateTime::GetMonth() const {
  _ValidateTM();
  return _tm.tm_mon + 1;
}

int qxDateTime::GetDay() const {
  _ValidateTM();
  return _tm.tm_mday;
}

int qxDateTime::GetHour() const {
  _ValidateTM();
  return _tm.tm_hour;
}

int qxDateTime::GetMinute() const {
  _ValidateTM();
  return _tm.tm_min;
}

int qxDateTime::GetSecond() const {
  _ValidateTM();
  return _tm.tm_sec;
}

int qxDateTime::GetDayOfWeek() const {
  _ValidateTM();
  return _tm.tm_wday;
}

void qxDateTime::GetDayOfWeek(qxDayOfWeekEnum& dayOfWeek) const {
  const int weekday = GetDayOfWeek();
  if (weekday < 0 || weekday > 6) {
    dayOfWeek = UNDEFINED_VALUE;
    return;
  }
  // The enumeration's weekday values must stay consecutive from Sunday in tm_wday order: tm_wday 3
  // maps to QX_DAY_OF_WEEK_SUNDAY plus 3.
  dayOfWeek = static_cast<qxEnumValue>(static_cast<uint32_t>(QX_DAY_OF_WEEK_SUNDAY) + static_cast<uint32_t>(weekday));
}

qxValueWrapper<unsigned int, -1, -2> qxDateTime::GetQuarter() const {
  _ValidateTM();
  qxValueWrapper<unsigned int, -1, -2> quarter;
  // Zero-based: tm_mon 0 to 2 give quarter 0 and tm_mon 9 gives 3. An invalid instant leaves the
  // wrapper as default-built.
  if (IsValid()) quarter = static_cast<unsigned int>(_tm.tm_mon / 3);
  return quarter;
}

qxTime qxDateTime::GetTime() const {
  _ValidateTM();
  if (!IsValid()) return qxTime::GetNullInstance();
  qxTime time;
  // Packed as HHMMSS, so 13:05:09 becomes 130509.
  time.SetFromHHMMSS(static_cast<unsigned int>((_tm.tm_hour * 100 + _tm.tm_min) * 100 + _tm.tm_sec));
  return time;
}

int qxDateTime::GetAsISODate() const {
  _ValidateTM();
  if (!IsValid()) return 0;
  // Years beyond about 214,747 either way have no YYYYMMDD in an int.
  const int64_t iso = int64_t{_tm.tm_year} * 10000 + int64_t{_tm.tm_mon} * 100 + _tm.tm_mday + 19000100;
  // 19000100 adds 1900 years and the one-based month: tm_year 100, tm_mon 0 and tm_mday 1 give
  // 20000101. A result outside int gives 0, as an invalid instant does.
  if (iso < std::numeric_limits<int>::min() || iso > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(iso);
}

void qxDateTime::SetMicroseconds(const unsigned int& microseconds) {
  // Values above 999999 become 0 rather than being clamped. The seconds are not touched and
  // nothing is normalised.
  _microseconds = microseconds > 999999u ? 0u : microseconds;
}

void qxDateTime::SetYear(int year) {
  _ValidateTM();
  _tm.tm_year = _CheckedField(int64_t{year} - 1900);
  // Marking the fields valid keeps _Normalize's own _ValidateTM from converting the old seconds
  // again over the edited field, even when the earlier conversion failed.
  _tmValid = true;
  _Normalize();
}

void qxDateTime::SetMonth(int month) {
  _ValidateTM();
  _tm.tm_mon = _CheckedField(int64_t{month} - 1);
  _tmValid = true;
  _Normalize();
}

void qxDateTime::SetDay(int day) {
  _ValidateTM();
  // Out-of-range days such as 0 or 40 go to _Normalize as they are, like the values of the other
  // setters.
  _tm.tm_mday = day;
  _tmValid = true;
  _Normalize();
}

void qxDateTime::SetHour(int hour) {
  _ValidateTM();
  _tm.tm_hour = hour;
  _tmValid = true;
  _Normalize();
}

void qxDateTime::SetMinute(int minute) {
  _ValidateTM();
  _tm.tm_min = minute;
  _tmValid = true;
  _Normalize();
}

void qxDateTime::SetSecond(int second) {
  _ValidateTM();
  _tm.tm_sec = second;
  _tmValid = true;
  _Normalize();
}

int qxDateTime::GetLastDayOfMonth(int month, int year) {
  if (month == 2) {
    // Gregorian rule: 2000 gives 29, 1900 gives 28 and 2024 gives 29.
    if (year % 400 == 0) return 29;
    if (year % 4 != 0) return 28;
    if (year % 100 == 0) return 28;
    return 29;
  }
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  // Every other month number, 0 and 13 included, gives 31.
  return 31;
}

// ---- comparison ----

bool qxDateTime::operator==(const qxDateTime& other) const {
  // The cached fields play no part, so equal instants compare equal whatever the state of their
  // caches.
  return _epochSeconds == other._epochSeconds && _microseconds == other._microseconds;
}

bool qxDateTime::operator!=(const qxDateTime& other) const { return !(*this == other); }

bool qxDateTime::operator<(const qxDateTime& other) const {
  // The special instants order by their stored second values, like any other instant.
  if (_epochSeconds != other._epochSeconds) return _epochSeconds < other._epochSeconds;
  return _microseconds < other._microseconds;
}

bool qxDateTime::operator<=(const qxDateTime& other) const { return !(other < *this); }

bool qxDateTime::operator>(const qxDateTime& other) const { return other < *this; }

bool qxDateTime::operator>=(const qxDateTime& other) const { return !(*this < other); }

// ---- text ----

void qxDateTime::_AppendAsString(std::string& text, const char* format, bool milliseconds, bool microseconds) const {
  _ValidateTM();
  // Without fields, the formatted part is left out.
  if (_tmValid) {
    char buffer[kFormatBufferSize];
    const size_t length = qxCalendar::Format(buffer, sizeof buffer, format, _tm);
    text.append(buffer, length);
  }
  // Milliseconds win when both flags are set: 123456 microseconds give ".123", or ".123456" with
  // microseconds only.
  if (milliseconds) {
    text += '.';
    AppendPadded(text, _microseconds / 1000u, 3);
  } else if (microseconds) {
    text += '.';
    AppendPadded(text, _microseconds, 6);
  }
}

void qxDateTime::_AppendAsLogString(std::string& text, const char* format, bool milliseconds, bool microseconds) const {
  // The two special states print their names instead of a formatted time.
  if (_epochSeconds == QX_DATE_TIME_NULL) {
    text += QX_VALUE_NULL_TEXT;
  } else if (_epochSeconds == QX_DATE_TIME_NO_CHANGE) {
    text += QX_VALUE_NO_CHANGE_TEXT;
  } else {
    _AppendAsString(text, format, milliseconds, microseconds);
  }
}

// The default text carries milliseconds; the _Seconds form carries none and the _Microseconds form
// carries six digits.
void qxDateTime::AppendAsString(std::string& text) const { _AppendAsString(text, kDefaultFormat, true, false); }

void qxDateTime::AppendAsString(std::string& text, const char* format) const {
  _AppendAsString(text, format, false, false);
}

void qxDateTime::AppendAsString(std::string& text, const std::string& format) const {
  _AppendAsString(text, format.c_str(), false, false);
}

void qxDateTime::AppendAsString_Seconds(std::string& text) const {
  _AppendAsString(text, kDefaultFormat, false, false);
}

void qxDateTime::AppendAsString_Microseconds(std::string& text) const {
  _AppendAsString(text, kDefaultFormat, false, true);
}

std::string qxDateTime::GetAsString() const {
  std::string text;
  AppendAsString(text);
  return text;
}

std::string qxDateTime::GetAsString(const std::string& format) const {
  std::string text;
  AppendAsString(text, format);
  return text;
}

std::string qxDateTime::GetAsString_Seconds() const {
  std::string text;
  AppendAsString_Seconds(text);
  return text;
}

std::string qxDateTime::GetAsString_Microseconds() const {
  std::string text;
  AppendAsString_Microseconds(text);
  return text;
}

std::string qxDateTime::GetAsString(const std::string& format, bool milliseconds, bool microseconds) const {
  std::string text;
  _AppendAsString(text, format.c_str(), false, false);
  // Unlike the Append forms, this adds the fraction only for a valid instant.
  if ((milliseconds || microseconds) && IsValid()) {
    text += '.';
    if (milliseconds) {
      AppendPadded(text, _microseconds / 1000u, 3);
    } else {
      AppendPadded(text, _microseconds, 6);
    }
  }
  return text;
}

void qxDateTime::AppendAsLogString(std::string& text) const { _AppendAsLogString(text, kDefaultFormat, true, false); }

void qxDateTime::AppendAsLogString(std::string& text, const char* format) const {
  _AppendAsLogString(text, format, false, false);
}

void qxDateTime::AppendAsLogString(std::string& text, const std::string& format) const {
  _AppendAsLogString(text, format.c_str(), false, false);
}

void qxDateTime::AppendAsLogString_Seconds(std::string& text) const {
  _AppendAsLogString(text, kDefaultFormat, false, false);
}

void qxDateTime::AppendAsLogString_Microseconds(std::string& text) const {
  _AppendAsLogString(text, kDefaultFormat, false, true);
}

std::string qxDateTime::GetAsLogString() const {
  std::string text;
  AppendAsLogString(text);
  return text;
}

std::string qxDateTime::GetAsLogString(const std::string& format) const {
  std::string text;
  AppendAsLogString(text, format);
  return text;
}

std::string qxDateTime::GetAsLogString_Seconds() const {
  std::string text;
  AppendAsLogString_Seconds(text);
  return text;
}

std::string qxDateTime::GetAsLogString_Microseconds() const {
  std::string text;
  AppendAsLogString_Microseconds(text);
  return text;
}

// ---- parsing ----

qxErrorEnum qxDateTime::SetFromString(const std::string& text, qxDateTime& result) {
  // Set to NULL first, so every rejected text leaves the result NULL.
  result.SetNull();

  size_t first = 0;
  size_t last = text.size();
  while (last > first && IsBlank(text[last - 1])) --last;
  while (first < last && IsBlank(text[first])) ++first;
  const std::string trimmed = text.substr(first, last - first);
  // 17 characters for "YYYYMMDD HH:MM:SS", or 24 with a separator and six fraction digits.
  if (trimmed.size() != 17 && trimmed.size() != 24) return QX_ERR_INVALID_PARAMETER;

  // By position; the separators between the fields are not examined, so the
  // XML form "YYYYMMDD:HH:MM:SS" reads as well.
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  unsigned int microseconds = 0;
  // Signed fields take a leading '-', so a month written "-1" passes here and is left to
  // normalisation.
  if (!ParseSignedField(trimmed, 0, 4, year) || !ParseSignedField(trimmed, 4, 2, month) ||
      !ParseSignedField(trimmed, 6, 2, day) || !ParseSignedField(trimmed, 9, 2, hour) ||
      !ParseSignedField(trimmed, 12, 2, minute) || !ParseSignedField(trimmed, 15, 2, second)) {
    return QX_ERR_INVALID_PARAMETER;
  }
  // The fraction starts after the seventeenth character and must be six plain digits.
  if (trimmed.size() == 24 && !ParseDigitsField(trimmed, 18, 6, microseconds)) return QX_ERR_INVALID_PARAMETER;

  try {
    // Built aside first, so result is overwritten only by a fully normalised value.
    const qxDateTime parsed(year, month, day, hour, minute, second, microseconds);
    result = parsed;
  } catch (const qxException& exception) {
    result.SetNull();
    return exception.GetError();
  }
  // UNDEFINED_VALUE is this parser's success result.
  return UNDEFINED_VALUE;
}

// ---- calendar arithmetic ----

void qxDateTime::_AddSpan(const qxDateTimeSpan& span, int sign) {
  _ValidateTM();
  // Every sum in 64 bits and checked before any field changes.
  const int years = _CheckedField(_tm.tm_year + int64_t{sign} * span._years);
  const int months = _CheckedField(_tm.tm_mon + int64_t{sign} * span._months);
  // Example: day 31 plus a one-day span gives tm_mday 32, which is left for _Normalize to resolve.
  const int days = _CheckedField(_tm.tm_mday + int64_t{sign} * span._days);
  const int hours = _CheckedField(_tm.tm_hour + int64_t{sign} * span._hours);
  const int minutes = _CheckedField(_tm.tm_min + int64_t{sign} * span._minutes);
  const int seconds = _CheckedField(_tm.tm_sec + int64_t{sign} * span._seconds);
  _tm.tm_year = years;
  _tm.tm_mon = months;
  _tm.tm_mday = days;
  _tm.tm_hour = hours;
  _tm.tm_min = minutes;
  _tm.tm_sec = seconds;
  _tmValid = true;
  _Normalize();
}

qxDateTime& qxDateTime::operator+=(const qxDateTimeSpan& span) {
  _AddSpan(span, 1);
  return *this;
}

qxDateTime& qxDateTime::operator-=(const qxDateTimeSpan& span) {
  _AddSpan(span, -1);
  return *this;
}

qxDateTime qxDateTime::operator+(const qxDateTimeSpan& span) const {
  _ValidateTM();
  // Validated first because the copy constructor copies the fields only when they are valid; this
  // way the copy need not convert again.
  qxDateTime result(*this);
  result += span;
  return result;
}

qxDateTime qxDateTime::operator-(const qxDateTimeSpan& span) const {
  _ValidateTM();
  qxDateTime result(*this);
  result -= span;
  return result;
}

qxDateTimeSpan qxDateTime::GetDifference(const qxDateTime& other) const {
  _ValidateTM();
  other._ValidateTM();
  // Years held at the limits of int, as the seconds are below.
  const int64_t years = int64_t{other._tm.tm_year} - _tm.tm_year;
  const int heldYears = static_cast<int>(std::clamp<int64_t>(years, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  // Field-wise differences may be negative: 10:50 to 11:10 gives hours 1 and minutes -40, with
  // 1200 total seconds.
  qxDateTimeSpan span(heldYears, other._tm.tm_mon - _tm.tm_mon, other._tm.tm_mday - _tm.tm_mday,
                      other._tm.tm_hour - _tm.tm_hour, other._tm.tm_min - _tm.tm_min, other._tm.tm_sec - _tm.tm_sec);
  // Differences beyond the range of int (about 68 years) are held at its
  // limits rather than overflowing the conversion.
  const double seconds = static_cast<double>(other._epochSeconds) - static_cast<double>(_epochSeconds);
  // The subtraction is done in double, which is exact below 2 to the 53rd, so the clamp sees the
  // true difference: about 100 years (3.16e9 seconds) gives INT32_MAX.
  if (seconds >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
    span._totalSeconds = std::numeric_limits<int32_t>::max();
  } else if (seconds <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
    span._totalSeconds = std::numeric_limits<int32_t>::min();
  } else {
    span._totalSeconds = static_cast<int32_t>(seconds);
  }
  return span;
}

// ---- GMT ----

int qxDateTime::GetTimezoneOffsetFromGMT() {
  static qxMutex& offsetMutex = *new qxMutex();  // never destroyed: callable from late destructors
  const qxDateTime now;
  qxMutexGuard lock(offsetMutex);
  qxDateTime asLocal(qxNullInit);
  // The GMT fields of the current instant are read back as if they were local time; the difference
  // between the two instants is the zone offset.
  qxCalendar::GmTime(now._epochSeconds, asLocal._tm);
  asLocal._tm.tm_wday = 0;
  asLocal._tm.tm_yday = 0;
  asLocal._tm.tm_isdst = 0;
  asLocal._microseconds = now._microseconds;
  // Marked valid so _Normalize converts these fields, not the NULL seconds that asLocal was built
  // with.
  asLocal._tmValid = true;
  asLocal._Normalize();
  // Positive east of GMT: a zone one hour ahead, outside daylight saving, gives 3600.
  return static_cast<int>(now._epochSeconds - asLocal._epochSeconds);
}

namespace {

// GMT fields of the instant; false when the run-time cannot break it down or
// its year has no number in an int, as for the local fields.
bool GmtFields(int64_t epochSeconds, std::tm& fields) {
  return qxCalendar::GmTime(epochSeconds, fields) && YearFitsInt(fields);
}

}  // namespace

qxDateTime qxDateTime::GetCurrentTimeAsGMT() {
  static qxMutex& currentMutex = *new qxMutex();  // never destroyed: callable from late destructors
  qxDateTime now;
  qxMutexGuard lock(currentMutex);
  std::tm fields{};
  // On success the result keeps the real seconds and microseconds while its fields show GMT. Field
  // getters therefore read GMT, while comparisons still use the instant.
  if (!GmtFields(now._epochSeconds, fields)) {
    // Fields never filled must not pass for a date: NULL, as a failed local
    // conversion gives.
    now.SetNull();
    return now;
  }
  now._tm = fields;
  now._tmValid = true;
  return now;
}

qxDateTime qxDateTime::GetAsGMT() const {
  static qxMutex& gmtMutex = *new qxMutex();  // never destroyed: callable from late destructors
  // Built from the clock, so it may throw; it is then overwritten field by field with this
  // instant.
  qxDateTime result;
  qxMutexGuard lock(gmtMutex);
  std::tm fields{};
  if (!GmtFields(_epochSeconds, fields)) {
    result.SetNull();  // this object is left as it is
    return result;
  }
  result._tm = fields;
  result._tmValid = true;
  result._epochSeconds = _epochSeconds;
  result._microseconds = _microseconds;
  return result;
}

void qxDateTime::SetFromGMT(int year, int month, int day, int hour, int minute, int second, unsigned int microseconds) {
  // The object is assigned only at the end, so a throw here or in _Normalize leaves it unchanged.
  const qxDateTime local(year, month, day, hour, minute, second, microseconds);
  // The offset is the one in force at the time of the call, not at the given date.
  const int offset = GetTimezoneOffsetFromGMT();
  qxDateTime shifted(local);
  // Adding the offset to the local reading of the fields gives their GMT meaning: 12:00 given in a
  // zone 3600 seconds east becomes 13:00 local, which is 12:00 GMT.
  shifted._tm.tm_sec += offset;
  shifted._Normalize();
  *this = shifted;
}
