// qxXMLElement: a handle on one element of a document's tree (it owns
// nothing) with a child cursor, through which all content is read and
// written: names, texts, CDATA sections, attributes, child navigation and the
// cursor reader GetChildValue of the data objects. Narrow texts are UTF-8,
// wide texts one code point per wchar_t. A narrow text that is not UTF-8 or
// holds a NUL byte is kept so that the document's save fails with
// QX_ERR_XML_SAVE_FAILED (as a name, it is no XML name). Failures return
// QX_ERR_MSG_INVALID_FIELD (invalid handle, missing text) or the text
// parser's QX_ERR_INVALID_PARAMETER; nothing here logs.
#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstdint>
#include <string>
#include <type_traits>

#include "qxDecimal.h"
#include "qxDorvelExport.h"
#include "qxErrorEnum.h"
#include "qxStringHelper.h"
#include "qxValueWrapper.h"

XERCES_CPP_NAMESPACE_BEGIN
class DOMElement;
class DOMNode;
XERCES_CPP_NAMESPACE_END

class QX_DORVEL_API qxXMLElement {
  // Types the text overloads take themselves; the templates leave them alone.
  template <typename T>
  static constexpr bool IsTextType = std::is_convertible_v<const T&, const char*> ||
                                     std::is_same_v<T, std::string> || std::is_same_v<T, std::wstring>;

 public:
  qxXMLElement() : _element(nullptr), _cursor(nullptr) {}
  explicit qxXMLElement(xercesc::DOMElement* element) : _element(element), _cursor(nullptr) {}
  qxXMLElement(const qxXMLElement& other) = default;
  qxXMLElement& operator=(const qxXMLElement& other) = default;
  virtual ~qxXMLElement();

  bool IsValid() const { return _element != nullptr; }
  void ResetCurrentChildElement() { _cursor = nullptr; }

  // ---- Names and texts -------------------------------------------------------
  // Empty for an invalid handle.
  std::string GetName() const;
  // The value of the first child node when it is a text node; empty otherwise.
  std::string GetTextValue() const;
  std::wstring GetWideTextValue() const;
  // Empties value, then reads the text as the narrow reads do.
  qxErrorEnum GetValue(std::wstring& value) const;
  // The text parsed by qxStringHelper::SetFromString for the type (a string
  // takes it as it is). QX_ERR_MSG_INVALID_FIELD and value untouched when the
  // first child node is no text node.
  template <typename T>
  qxErrorEnum GetValue(T& value) const {
    if constexpr (std::is_same_v<T, std::string>) {
      return _GetValue(value);
    } else {
      std::string text;
      const qxErrorEnum result = _GetValue(text);
      if (!result.IsOK()) return result;
      return _Parse(text, value);
    }
  }
  // The text of the CDATA sections that open the element, joined (a text
  // holding "]]>" is written as several sections). QX_ERR_MSG_INVALID_FIELD
  // and value untouched when the first child node is no CDATA section.
  qxErrorEnum GetCDATAValue(std::string& value) const;

  // ---- Navigation (each result has no cursor of its own) ---------------------
  // The first child element; it becomes the cursor. Invalid when there is
  // none (the cursor is then left as it was).
  qxXMLElement GetFirstChildElement();
  // The next child element after the cursor (the first when there is no
  // cursor); it becomes the cursor, null at the end.
  qxXMLElement GetNextChildElement();
  // The same steps; an element reached with another name gives an invalid
  // result but stays the cursor.
  qxXMLElement GetFirstChildElement(const std::string& name);
  qxXMLElement GetNextChildElement(const std::string& name);
  // Places the cursor so that the next unnamed step returns the first child
  // element named name; false (cursor null) when there is none.
  bool ResetCurrentChildElementImmediatelyPriorTo(const std::string& name);
  // The first child element named name; the cursor is neither used nor moved.
  qxXMLElement FindChildElement(const std::string& name) const;
  // The first sibling element named name after the child `after`; invalid
  // when after is not a child of this element.
  qxXMLElement FindNextChildElement(const std::string& name, const qxXMLElement& after) const;

  // The cursor reader: steps from the child last read to the next child
  // element (the first when nothing was read yet) and reads it when it is
  // named name. A missing, misplaced or misnamed child gives
  // QX_ERR_MSG_INVALID_FIELD and sends the cursor back to the start; a child
  // without text gives QX_ERR_MSG_INVALID_FIELD with the cursor on it. After
  // a failed parse an unsigned value wrapper is NULL and a bool false; other
  // values are as the text parser leaves them.
  template <typename T>
  qxErrorEnum GetChildValue(const std::string& name, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      return _GetChildText(name, value);
    } else {
      std::string text;
      const qxErrorEnum result = _GetChildText(name, text);
      if (!result.IsOK()) return result;
      return _Parse(text, value);
    }
  }

  // ---- Writing ---------------------------------------------------------------
  // Appends a child element (with a text node holding text, even an empty
  // one); returns a handle on it, invalid when this handle is invalid. An
  // invalid XML name makes the tree throw its DOMException, which passes to
  // the caller (the data objects' conversion frame catches it).
  qxXMLElement AddChildElement(const std::string& name);
  qxXMLElement AddChildElement(const std::string& name, const std::string& text);
  qxXMLElement AddChildElement(const std::string& name, const std::wstring& text);

  // Append a child element with the value's text. QX_ERR_MSG_INVALID_FIELD
  // and nothing added for an invalid handle.
  qxErrorEnum AddChildValue(const std::string& name, const std::string& value);
  qxErrorEnum AddChildValue(const std::string& name, const std::wstring& value);
  qxErrorEnum AddChildValue(const std::string& name, const char* value);
  qxErrorEnum AddChildValue(const std::string& name, const int32_t& value);
  qxErrorEnum AddChildValue(const std::string& name, const qxDecimal& value);
  // Any other value as qxStringHelper::GetAsString writes it; an unsigned
  // value wrapper as its raw number (NULL as 4294967295).
  template <typename T>
    requires(!IsTextType<T> && !std::is_same_v<T, int32_t> && !std::is_same_v<T, qxDecimal>)
  qxErrorEnum AddChildValue(const std::string& name, const T& value) {
    return AddChildValue(name, _Text(value));
  }

  // Replace the text of the first child when it is a text node, or append a
  // new text node. QX_ERR_MSG_INVALID_FIELD for an invalid handle.
  qxErrorEnum SetValue(const char* value);
  qxErrorEnum SetValue(const std::string& value) { return _SetValue(value); }
  qxErrorEnum SetValue(const std::wstring& value);
  qxErrorEnum SetValue(const qxDecimal& value) { return _SetValue(value.GetAsString('.')); }
  // The same with CDATA sections: the run of sections that opens the element
  // is replaced, or new sections are appended. A text holding "]]>" is split
  // after its "]]" into several sections, which GetCDATAValue joins again.
  qxErrorEnum SetCDATAValue(const std::string& value);

  // ---- Attributes -------------------------------------------------------------
  // Adds or replaces the attribute. QX_ERR_MSG_INVALID_FIELD for an invalid
  // handle.
  qxErrorEnum SetAttribute(const std::string& name, const char* value);
  qxErrorEnum SetAttribute(const std::string& name, const std::string& value) { return _SetAttribute(name, value); }
  qxErrorEnum SetAttribute(const std::string& name, const std::wstring& value);
  qxErrorEnum SetAttribute(const std::string& name, const qxDecimal& value) {
    return _SetAttribute(name, value.GetAsString('.'));
  }
  // Any other value as qxStringHelper::GetAsString writes it.
  template <typename T>
    requires(!IsTextType<T> && !std::is_same_v<T, qxDecimal>)
  qxErrorEnum SetAttribute(const std::string& name, const T& value) {
    return _SetAttribute(name, _Text(value));
  }
  // An absent attribute reads as the empty text with success.
  qxErrorEnum GetAttribute(const std::string& name, std::wstring& value) const;
  // The attribute's text parsed by qxStringHelper::SetFromString for the
  // type (a string takes it as it is; an absent attribute is the empty text).
  template <typename T>
    requires(!std::is_same_v<T, std::wstring>)
  qxErrorEnum GetAttribute(const std::string& name, T& value) const {
    if constexpr (std::is_same_v<T, std::string>) {
      return _GetAttribute(name, value);
    } else {
      std::string text;
      const qxErrorEnum result = _GetAttribute(name, text);
      if (!result.IsOK()) return result;
      return _Parse(text, value);
    }
  }
  uint32_t GetNumberOfAttributes() const;
  bool HasAttribute(const std::string& name) const;

 protected:
  xercesc::DOMElement* GetElement() const { return _element; }
  // The cursor is not touched.
  void SetElement(xercesc::DOMElement* element) { _element = element; }

  qxErrorEnum _GetValue(std::string& value) const;
  qxErrorEnum _GetValue(std::wstring& value) const;
  qxErrorEnum _SetValue(const std::string& value);
  qxErrorEnum _SetAttribute(const std::string& name, const std::string& value);
  qxErrorEnum _GetAttribute(const std::string& name, std::string& value) const;

 private:
  // The cursor step of GetChildValue; text receives the child's text.
  qxErrorEnum _GetChildText(const std::string& name, std::string& text);
  xercesc::DOMElement* _Step(bool first) const;

  template <typename T>
  static std::string _Text(const T& value) {
    return qxStringHelper::GetAsString(value);
  }
  template <typename T, auto N, auto NC>
  static std::string _Text(const qxValueWrapper<T, N, NC>& value) {
    return qxStringHelper::GetAsString(value.GetValue());
  }

  template <typename T>
  static qxErrorEnum _Parse(const std::string& text, T& value) {
    return qxStringHelper::SetFromString(text, value);
  }
  template <typename T, auto N, auto NC>
  static qxErrorEnum _Parse(const std::string& text, qxValueWrapper<T, N, NC>& value) {
    T number{};
    const qxErrorEnum result = qxStringHelper::SetFromString(text, number);
    if (result.IsOK()) {
      value = number;
    } else {
      value.SetNull();
    }
    return result;
  }
  static qxErrorEnum _Parse(const std::string& text, qxDecimal& value) {
    return qxStringHelper::SetFromString(text, value, '.');
  }
  static qxErrorEnum _Parse(const std::string& text, double& value) {
    return qxStringHelper::SetFromString(text, value, '.');
  }

  xercesc::DOMElement* _element;  // not owned
  xercesc::DOMElement* _cursor;   // not owned
};
