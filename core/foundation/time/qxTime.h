// qxTime: a time of day (hour, minute, second) with the value-type status,
// written as HH:MM:SS. Only a VALID time has a time of day; the getters of
// any other answer 0 and its text is "INVALID".
#pragma once

#include <cstdint>
#include <string>

#include "qxBaseEnums.h"
#include "qxCoreExport.h"
#include "qxErrorEnum.h"
#include "qxValueTypes.h"

class QX_CORE_API qxTime {
 public:
  qxTime();  // 00:00:00, VALID
  explicit qxTime(qxNullInitalizer);
  explicit qxTime(qxNoChangeInitalizer);
  // Copies carry the status, and the fields only when the source is VALID.
  qxTime(const qxTime& other);
  qxTime& operator=(const qxTime& other);

  static qxTime GetNullInstance();
  void SetNull();
  bool IsNull() const;

  unsigned int GetHour() const;
  unsigned int GetMinute() const;
  unsigned int GetSecond() const;

  // QX_ERR_INVALID_PARAMETER (time unchanged) for an hour of 24 or more, a
  // minute or second of 60 or more; 0 otherwise. A time that is not VALID
  // keeps its status: the field is stored and the other two become 0.
  [[nodiscard]] qxErrorEnum SetHour(unsigned int hour);
  [[nodiscard]] qxErrorEnum SetMinute(unsigned int minute);
  [[nodiscard]] qxErrorEnum SetSecond(unsigned int second);

  // HHMMSS as one number, whatever the status.
  unsigned int GetAsHHMMSS() const;
  // Sets the fields from HHMMSS without a range check; VALID.
  void SetFromHHMMSS(const unsigned int& hhmmss);

  // Reads "HH:MM:SS" or "HH:MM" exactly (nothing trimmed). Returns 0, or
  // QX_ERR_INVALID_PARAMETER with the time unchanged.
  [[nodiscard]] qxErrorEnum SetFromString(const std::string& text);

  // "09:05:00" for a VALID time, "INVALID" otherwise.
  std::string GetAsString() const;
  // "NULL" for a NULL time, else GetAsString().
  std::string GetAsLogString() const;

  static unsigned int GetSecondsInADay();

  // A NULL time equals only a NULL time, and only when it stands on the left;
  // otherwise the fields are compared and the other's status is not looked at.
  bool operator==(const qxTime& other) const;
  bool operator!=(const qxTime& other) const;
  // False when this time is NULL; otherwise hour, minute, second in order.
  bool operator<(const qxTime& other) const;
  bool operator>(const qxTime& other) const;
  bool operator>=(const qxTime& other) const;

 private:
  void _SetFields(unsigned int hour, unsigned int minute, unsigned int second);
  bool _IsValid() const;

  uint32_t _hour;
  uint32_t _minute;
  uint32_t _second;
  qxValueStatusEnum _status;
};
