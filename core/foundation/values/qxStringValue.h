// qxStringValue: a text with the VALID, NULL and NO_CHANGE states.
#pragma once

#include <string>

#include "qxBaseEnums.h"
#include "qxCoreExport.h"
#include "qxErrorEnum.h"
#include "qxValueTypes.h"

class QX_CORE_API qxStringValue {
 public:
  qxStringValue() : _status(QX_VALUE_STATUS_VALID) {}
  qxStringValue(const std::string& text) : _text(text), _status(QX_VALUE_STATUS_VALID) {}
  // A null pointer gives NULL.
  qxStringValue(const char* text);
  explicit qxStringValue(qxNullInitalizer) : _status(QX_VALUE_STATUS_NULL) {}
  explicit qxStringValue(qxNoChangeInitalizer) : _status(QX_VALUE_STATUS_NOCHANGE) {}
  qxStringValue(const qxStringValue& other) = default;
  qxStringValue& operator=(const qxStringValue& other) = default;
  ~qxStringValue() = default;

  // Stores the text as VALID; cannot fail.
  qxErrorEnum SetFromString(const std::string& text);
  void SetNull();
  void SetNoChange();

  bool IsNull() const { return _status == QX_VALUE_STATUS_NULL; }
  bool IsNoChange() const { return _status == QX_VALUE_STATUS_NOCHANGE; }
  bool IsValid() const { return _status == QX_VALUE_STATUS_VALID; }
  const qxValueStatusEnum& GetStatus() const { return _status; }
  // The stored text whatever the state.
  const std::string& GetValue() const { return _text; }

  // The text when VALID, else empty (nothing appended).
  std::string GetAsString() const;
  void GetAsString(std::string& text) const;
  void AppendAsString(std::string& text) const;
  // "NULL", "NO_CHANGE" or the text (even when empty).
  std::string GetAsLogString() const;
  void GetAsLogString(std::string& text) const;
  void AppendAsLogString(std::string& text) const;

  static const qxStringValue& GetNullInstance();
  static const qxStringValue& GetNoChangeInstance();

 private:
  std::string _text;
  qxValueStatusEnum _status;
};
