// qxRatio: two unsigned numbers written with ':' between them ("3:2"), with
// the VALID, NULL and NO_CHANGE states.
#pragma once

#include <cstdint>
#include <string>

#include "qxBaseEnums.h"
#include "qxCoreExport.h"
#include "qxErrorEnum.h"

class QX_CORE_API qxRatio {
 public:
  qxRatio() : _lhs(0), _rhs(0), _status(QX_VALUE_STATUS_NULL) {}
  // VALID whatever the numbers (0:5 included).
  qxRatio(unsigned int lhs, unsigned int rhs) : _lhs(lhs), _rhs(rhs), _status(QX_VALUE_STATUS_VALID) {}
  qxRatio(const qxRatio& other) = default;
  qxRatio& operator=(const qxRatio& other) = default;

  // VALID when both numbers are non-zero, else NULL; the numbers stay stored.
  void SetValue(const unsigned int& lhs, const unsigned int& rhs);
  // Digits, one ':', digits, both numbers non-zero. Returns 0, or
  // QX_ERR_INVALID_PARAMETER with the ratio NULL (both numbers 0).
  [[nodiscard]] qxErrorEnum SetFromString(const std::string& text);
  void SetNull() { _SetState(QX_VALUE_STATUS_NULL); }
  void SetNoChange() { _SetState(QX_VALUE_STATUS_NOCHANGE); }

  bool IsNull() const { return _status == QX_VALUE_STATUS_NULL; }
  bool IsNoChange() const { return _status == QX_VALUE_STATUS_NOCHANGE; }
  bool IsValid() const { return _status == QX_VALUE_STATUS_VALID; }
  // The stored numbers whatever the state.
  unsigned int GetLHS() const { return _lhs; }
  unsigned int GetRHS() const { return _rhs; }

  // "lhs:rhs" when VALID, else empty.
  std::string GetAsString() const;
  // "NULL", "NO_CHANGE" or the text of GetAsString.
  std::string GetAsLogString() const;

  // Identical numbers are equal (1:2 is not 2:4); the order is NULL,
  // NO_CHANGE, then VALID ratios by value, cross products in 64 bits.
  bool operator==(const qxRatio& other) const;
  bool operator!=(const qxRatio& other) const { return !(*this == other); }
  bool operator<(const qxRatio& other) const;
  bool operator>=(const qxRatio& other) const { return !(*this < other); }
  bool operator>(const qxRatio& other) const { return !(*this == other) && *this >= other; }
  bool operator<=(const qxRatio& other) const { return *this == other || *this < other; }

 private:
  void _SetState(qxEnumValue status) {
    _lhs = 0;
    _rhs = 0;
    _status = qxValueStatusEnum(status);
  }

  uint32_t _lhs;
  uint32_t _rhs;
  qxValueStatusEnum _status;
};
