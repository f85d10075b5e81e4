/*
 * Holds a text with a VALID, NULL or NO_CHANGE state. The special states clear the text, the plain
 * getters give an empty text for them, and the log getters write the state names instead.
 */
#include "qxStringValue.h"

// Only a null pointer gives NULL; an empty C string is a VALID empty text.
qxStringValue::qxStringValue(const char* text) : _status(QX_VALUE_STATUS_VALID) {
  if (text == nullptr) {
    _status = qxValueStatusEnum(QX_VALUE_STATUS_NULL);
  } else {
    _text = text;
  }
}

qxErrorEnum qxStringValue::SetFromString(const std::string& text) {
  _text = text;
  _status = qxValueStatusEnum(QX_VALUE_STATUS_VALID);
  return qxErrorEnum();
}

void qxStringValue::SetNull() {
  _text.clear();
  _status = qxValueStatusEnum(QX_VALUE_STATUS_NULL);
}

void qxStringValue::SetNoChange() {
  _text.clear();
  _status = qxValueStatusEnum(QX_VALUE_STATUS_NOCHANGE);
}

std::string qxStringValue::GetAsString() const { return IsValid() ? _text : std::string(); }

void qxStringValue::GetAsString(std::string& text) const {
  if (IsValid()) {
    text = _text;
  } else {
    text.clear();
  }
}

void qxStringValue::AppendAsString(std::string& text) const {
  if (IsValid()) text += _text;
}

std::string qxStringValue::GetAsLogString() const {
  std::string text;
  AppendAsLogString(text);
  return text;
}

void qxStringValue::GetAsLogString(std::string& text) const {
  // Clears first, so this overload replaces the caller's text instead of appending to it.
  text.clear();
  AppendAsLogString(text);
}

void qxStringValue::AppendAsLogString(std::string& text) const {
  if (IsNull()) {
    text.append(QX_VALUE_NULL_TEXT);
  } else if (IsNoChange()) {
    text.append(QX_VALUE_NO_CHANGE_TEXT);
  } else {
    text += _text;
  }
}

const qxStringValue& qxStringValue::GetNullInstance() {
  // Built once, on the first call, and shared by every caller.
  static const qxStringValue instance(qxNullInit);
  return instance;
}

const qxStringValue& qxStringValue::GetNoChangeInstance() {
  static const qxStringValue instance(qxNoChangeInit);
  return instance;
}
