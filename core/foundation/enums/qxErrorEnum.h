// Error codes: the result of nearly every fallible operation (0 is success),
// and qxException, the system's one exception type.
#pragma once

#include <string>

#include "qxEnum.h"

class QX_CORE_API qxErrorEnum : public qxEnum {
  QX_ENUM_PATTERN(qxErrorEnum)
  bool operator==(qxEnumValue value) const { return _value == static_cast<uint32_t>(value); }
  bool operator!=(qxEnumValue value) const { return _value != static_cast<uint32_t>(value); }
  // True for the success result 0.
  bool IsOK() const { return _value == UNDEFINED_VALUE; }
};

// An error code with an optional description; thrown only where a date-time
// cannot be normalised.
class QX_CORE_API qxException {
 public:
  explicit qxException(const qxErrorEnum& error) : _error(error) {}
  qxException(const qxErrorEnum& error, const std::string& description) : _error(error), _description(description) {}
  qxException(const qxException& other) = default;
  qxException& operator=(const qxException& other) = default;
  virtual ~qxException();

  qxErrorEnum GetError() const { return _error; }
  void SetError(qxErrorEnum error) { _error = error; }
  const std::string& GetDescription() const { return _description; }
  void SetDescription(const std::string& description) { _description = description; }

 private:
  qxException() = default;

  qxErrorEnum _error;
  std::string _description;
};
