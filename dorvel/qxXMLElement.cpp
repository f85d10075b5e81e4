/*
 * Implements the qxXMLElement handle on a Xerces-C DOM element: it reads leading text and CDATA,
 * walks child elements with a cursor, and writes children, texts, CDATA sections and attributes.
 * Narrow texts go through qxXMLTranscoder between UTF-8 and UTF-16, and wide texts between wchar_t
 * and UTF-16. The only state it keeps is _cursor, which GetFirstChildElement, GetNextChildElement,
 * ResetCurrentChildElementImmediatelyPriorTo and _GetChildText all read and move through _Step.
 * Every method checks for a null _element first and returns the shared INVALID_FIELD code or an
 * invalid handle.
 */
#include "qxXMLElement.h"

#include <xercesc/dom/DOMCDATASection.hpp>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMText.hpp>

#include <string>
#include <string_view>
#include <type_traits>

#include "qxXMLTranscoder.h"

using namespace xercesc;

namespace {

// Built once and returned on every path that fails for an invalid handle, a missing child or
// missing text.
const qxErrorEnum INVALID_FIELD(QX_ERR_MSG_INVALID_FIELD);

// Starts at node itself and skips text, comment and CDATA siblings. It yields null at the end of
// the run or for a null start, so the static_cast only ever sees an element or null.
DOMElement* FirstElementFrom(DOMNode* node) {
  while (node != nullptr && node->getNodeType() != DOMNode::ELEMENT_NODE) node = node->getNextSibling();
  return static_cast<DOMElement*>(node);
}

bool HasName(const DOMElement* element, const std::string& name) {
  return qxXMLTranscoder::Equals(element->getTagName(), name);
}

// Only the very first child is tested, so text before a CDATA section hides that section from a
// CDATA lookup.
DOMNode* FirstChildOfType(const DOMElement* element, DOMNode::NodeType type) {
  DOMNode* child = element->getFirstChild();
  return child != nullptr && child->getNodeType() == type ? child : nullptr;
}

// The element's first child when it is text, into value (UTF-8 or wide) in
// place of what it held. Returns QX_ERR_MSG_INVALID_FIELD, value untouched,
// for no element or no leading text.
template <typename Text>
qxErrorEnum ReadLeadingText(const DOMElement* element, Text& value) {
  if (element == nullptr) return INVALID_FIELD;
  const DOMNode* text = FirstChildOfType(element, DOMNode::TEXT_NODE);
  if (text == nullptr) return INVALID_FIELD;
  // Emptied only after both checks pass, so a failure leaves the caller's value as it was.
  value.clear();
  if constexpr (std::is_same_v<Text, std::wstring>) {
    qxXMLTranscoder::AppendUtf16AsWide(text->getNodeValue(), value);
  } else {
    qxXMLTranscoder::AppendUtf16AsUtf8(text->getNodeValue(), value);
  }
  return qxErrorEnum();
}

// The text in the element's leading text node, or in a new one at its end
// when the element does not begin with text.
void WriteLeadingText(DOMElement* element, const qxXMLString& unicode) {
  // Only the first text node is replaced and later text nodes stay. Readers look only at the first
  // child, so text appended after existing children is not read back.
  DOMNode* text = FirstChildOfType(element, DOMNode::TEXT_NODE);
  if (text != nullptr) {
    text->setNodeValue(unicode.c_str());
  } else {
    element->appendChild(element->getOwnerDocument()->createTextNode(unicode.c_str()));
  }
}

// The pieces a CDATA text is written in: each "]]>" is cut after its "]]",
// so no section holds the marker that would end it.
template <typename Each>
void ForEachCDATAPiece(const std::string& text, Each each) {
  // Each piece ends just after a "]]", and the next piece starts with ">". Example: "a]]>b" finds
  // the marker at 1, emits "a]]", sets start to 3, then emits ">b" as the tail.
  size_t start = 0;
  for (size_t marker = text.find("]]>"); marker != std::string::npos; marker = text.find("]]>", start)) {
    each(std::string_view(text).substr(start, marker + 2 - start));
    start = marker + 2;
  }
  // The tail is always emitted, so text without a marker is one piece and an empty text is one
  // empty piece.
  each(std::string_view(text).substr(start));
}

}  // namespace

// Both pointers are borrowed, so there is nothing to free.
qxXMLElement::~qxXMLElement() = default;

// ---- Names and texts ----------------------------------------------------------

std::string qxXMLElement::GetName() const {
  return _element == nullptr ? std::string() : qxXMLTranscoder::ToUtf8(_element->getTagName());
}

// Both overloads route to the one template, which picks the transcoding at compile time.
qxErrorEnum qxXMLElement::_GetValue(std::string& value) const { return ReadLeadingText(_element, value); }

qxErrorEnum qxXMLElement::_GetValue(std::wstring& value) const { return ReadLeadingText(_element, value); }

std::string qxXMLElement::GetTextValue() const {
  // The result code is dropped, so a missing text and an empty text both give "".
  std::string value;
  (void)_GetValue(value);
  return value;
}

std::wstring qxXMLElement::GetWideTextValue() const {
  std::wstring value;
  (void)_GetValue(value);
  return value;
}

qxErrorEnum qxXMLElement::GetValue(std::wstring& value) const {
  // Cleared before the read, so a failure returns an empty wide text. The narrow template leaves
  // its value untouched instead.
  value.clear();
  return _GetValue(value);
}

qxErrorEnum qxXMLElement::GetCDATAValue(std::string& value) const {
  if (_element == nullptr) return INVALID_FIELD;
  const DOMNode* node = FirstChildOfType(_element, DOMNode::CDATA_SECTION_NODE);
  if (node == nullptr) return INVALID_FIELD;
  value.clear();
  // Joins the whole run of adjacent CDATA sections and stops at the first other node, which undoes
  // the split that SetCDATAValue writes.
  for (; node != nullptr && node->getNodeType() == DOMNode::CDATA_SECTION_NODE; node = node->getNextSibling()) {
    qxXMLTranscoder::AppendUtf16AsUtf8(node->getNodeValue(), value);
  }
  return qxErrorEnum();
}

// ---- Navigation ----------------------------------------------------------------

DOMElement* qxXMLElement::_Step(bool first) const {
  // This needs a valid _element, and every caller checks that first. With no cursor even a "next"
  // step starts at the first child.
  DOMNode* start = (first || _cursor == nullptr) ? _element->getFirstChild() : _cursor->getNextSibling();
  return FirstElementFrom(start);
}

qxXMLElement qxXMLElement::GetFirstChildElement() {
  if (_element == nullptr) return qxXMLElement();
  DOMElement* found = _Step(true);
  // When there is no child element, the cursor is kept.
  if (found != nullptr) _cursor = found;
  return qxXMLElement(found);
}

qxXMLElement qxXMLElement::GetNextChildElement() {
  if (_element == nullptr) return qxXMLElement();
  // At the end the cursor becomes null, so a further call starts over at the first child.
  _cursor = _Step(false);
  return qxXMLElement(_cursor);
}

qxXMLElement qxXMLElement::GetFirstChildElement(const std::string& name) {
  qxXMLElement found = GetFirstChildElement();
  // The unnamed step has already moved the cursor, so a mismatch still advances it.
  if (found.IsValid() && !HasName(found._element, name)) return qxXMLElement();
  return found;
}

qxXMLElement qxXMLElement::GetNextChildElement(const std::string& name) {
  qxXMLElement found = GetNextChildElement();
  if (found.IsValid() && !HasName(found._element, name)) return qxXMLElement();
  return found;
}

bool qxXMLElement::ResetCurrentChildElementImmediatelyPriorTo(const std::string& name) {
  _cursor = nullptr;
  if (_element == nullptr) return false;
  DOMElement* previous = nullptr;
  for (DOMElement* child = FirstElementFrom(_element->getFirstChild()); child != nullptr;
       child = FirstElementFrom(child->getNextSibling())) {
    if (HasName(child, name)) {
      // The cursor lands on the preceding element. Example: for children a, b, c and name "c" the
      // cursor is b, and the next step returns c. For the first child it stays null, and _Step
      // then starts at the first child.
      _cursor = previous;
      return true;
    }
    previous = child;
  }
  return false;
}

qxXMLElement qxXMLElement::FindChildElement(const std::string& name) const {
  if (_element == nullptr) return qxXMLElement();
  for (DOMElement* child = FirstElementFrom(_element->getFirstChild()); child != nullptr;
       child = FirstElementFrom(child->getNextSibling())) {
    if (HasName(child, name)) return qxXMLElement(child);
  }
  return qxXMLElement();
}

qxXMLElement qxXMLElement::FindNextChildElement(const std::string& name, const qxXMLElement& after) const {
  // after must be a direct child of this element; a handle with another parent gives an invalid
  // result.
  if (_element == nullptr || after._element == nullptr || after._element->getParentNode() != _element) {
    return qxXMLElement();
  }
  for (DOMElement* sibling = FirstElementFrom(after._element->getNextSibling()); sibling != nullptr;
       sibling = FirstElementFrom(sibling->getNextSibling())) {
    if (HasName(sibling, name)) return qxXMLElement(sibling);
  }
  return qxXMLElement();
}

qxErrorEnum qxXMLElement::_GetChildText(const std::string& name, std::string& text) {
  if (_element == nullptr) return INVALID_FIELD;
  DOMElement* found = _Step(false);
  if (found == nullptr || !HasName(found, name)) {
    // A misnamed or missing child sends the cursor back, so the next read begins at the first
    // child again.
    _cursor = nullptr;
    return INVALID_FIELD;
  }
  // The cursor moves onto the child before its text is checked, so a child without text is still
  // passed over by the next read.
  _cursor = found;
  const DOMNode* node = FirstChildOfType(found, DOMNode::TEXT_NODE);
  if (node == nullptr) return INVALID_FIELD;
  text.clear();
  qxXMLTranscoder::AppendUtf16AsUtf8(node->getNodeValue(), text);
  return qxErrorEnum();
}

// ---- Writing ---------------------------------------------------------------------

qxXMLElement qxXMLElement::AddChildElement(const std::string& name) {
  if (_element == nullptr) return qxXMLElement();
  DOMDocument* document = _element->getOwnerDocument();
  // The temporary from ToUtf16 lives until the end of the full expression, so c_str stays valid
  // for createElement.
  DOMElement* child = document->createElement(qxXMLTranscoder::ToUtf16(name).c_str());
  _element->appendChild(child);
  return qxXMLElement(child);
}

qxXMLElement qxXMLElement::AddChildElement(const std::string& name, const std::string& text) {
  qxXMLElement child = AddChildElement(name);
  if (child.IsValid()) {
    DOMDocument* document = _element->getOwnerDocument();
    // A text node is added even for an empty text, so GetValue on the child succeeds and reads "".
    child._element->appendChild(document->createTextNode(qxXMLTranscoder::ToUtf16(text).c_str()));
  }
  return child;
}

qxXMLElement qxXMLElement::AddChildElement(const std::string& name, const std::wstring& text) {
  qxXMLElement child = AddChildElement(name);
  if (child.IsValid()) {
    qxXMLString unicode;
    qxXMLTranscoder::AppendWideAsUtf16(text, unicode);
    child._element->appendChild(_element->getOwnerDocument()->createTextNode(unicode.c_str()));
  }
  return child;
}

qxErrorEnum qxXMLElement::AddChildValue(const std::string& name, const std::string& value) {
  if (_element == nullptr) return INVALID_FIELD;
  (void)AddChildElement(name, value);
  return qxErrorEnum();
}

qxErrorEnum qxXMLElement::AddChildValue(const std::string& name, const std::wstring& value) {
  if (_element == nullptr) return INVALID_FIELD;
  (void)AddChildElement(name, value);
  return qxErrorEnum();
}

qxErrorEnum qxXMLElement::AddChildValue(const std::string& name, const char* value) {
  // A null pointer is written as the empty text.
  return AddChildValue(name, std::string(value == nullptr ? "" : value));
}

qxErrorEnum qxXMLElement::AddChildValue(const std::string& name, const int32_t& value) {
  return AddChildValue(name, qxStringHelper::GetAsString(value));
}

qxErrorEnum qxXMLElement::AddChildValue(const std::string& name, const qxDecimal& value) {
  // Always written with '.' as the decimal separator, which matches the '.' used when parsing.
  return AddChildValue(name, value.GetAsString('.'));
}

qxErrorEnum qxXMLElement::_SetValue(const std::string& value) {
  if (_element == nullptr) return INVALID_FIELD;
  WriteLeadingText(_element, qxXMLTranscoder::ToUtf16(value));
  return qxErrorEnum();
}

qxErrorEnum qxXMLElement::SetValue(const char* value) { return _SetValue(std::string(value == nullptr ? "" : value)); }

qxErrorEnum qxXMLElement::SetValue(const std::wstring& value) {
  if (_element == nullptr) return INVALID_FIELD;
  qxXMLString unicode;
  qxXMLTranscoder::AppendWideAsUtf16(value, unicode);
  WriteLeadingText(_element, unicode);
  return qxErrorEnum();
}

qxErrorEnum qxXMLElement::SetCDATAValue(const std::string& value) {
  if (_element == nullptr) return INVALID_FIELD;
  DOMDocument* document = _element->getOwnerDocument();
  // The sections that now hold the text go; the new ones take their place.
  DOMNode* before = nullptr;
  // Only a run of CDATA sections at the start is replaced. If the first child is something else,
  // before stays null and the new pieces are appended.
  DOMNode* node = FirstChildOfType(_element, DOMNode::CDATA_SECTION_NODE);
  while (node != nullptr && node->getNodeType() == DOMNode::CDATA_SECTION_NODE) {
    DOMNode* next = node->getNextSibling();
    // removeChild detaches the node and release frees it, since the tree no longer holds it.
    _element->removeChild(node)->release();
    node = next;
    // Ends on the node after the removed run, so the new sections take the old run's place.
    before = next;
  }
  qxXMLString unicode;
  ForEachCDATAPiece(value, [&](std::string_view piece) {
    // One buffer is reused for every piece.
    unicode.clear();
    qxXMLTranscoder::AppendUtf8AsUtf16(piece, unicode);
    // With before null, insertBefore appends at the end.
    _element->insertBefore(document->createCDATASection(unicode.c_str()), before);
  });
  return qxErrorEnum();
}

// ---- Attributes -------------------------------------------------------------------

qxErrorEnum qxXMLElement::_SetAttribute(const std::string& name, const std::string& value) {
  if (_element == nullptr) return INVALID_FIELD;
  // An existing attribute of that name has its value replaced.
  _element->setAttribute(qxXMLTranscoder::ToUtf16(name).c_str(), qxXMLTranscoder::ToUtf16(value).c_str());
  return qxErrorEnum();
}

qxErrorEnum qxXMLElement::SetAttribute(const std::string& name, const char* value) {
  return _SetAttribute(name, std::string(value == nullptr ? "" : value));
}

qxErrorEnum qxXMLElement::SetAttribute(const std::string& name, const std::wstring& value) {
  if (_element == nullptr) return INVALID_FIELD;
  qxXMLString unicode;
  qxXMLTranscoder::AppendWideAsUtf16(value, unicode);
  _element->setAttribute(qxXMLTranscoder::ToUtf16(name).c_str(), unicode.c_str());
  return qxErrorEnum();
}

qxErrorEnum qxXMLElement::_GetAttribute(const std::string& name, std::string& value) const {
  if (_element == nullptr) return INVALID_FIELD;
  // Looked up before value is emptied: name may be value itself.
  const XMLCh* text = _element->getAttribute(qxXMLTranscoder::ToUtf16(name).c_str());
  value.clear();
  qxXMLTranscoder::AppendUtf16AsUtf8(text, value);
  return qxErrorEnum();
}

qxErrorEnum qxXMLElement::GetAttribute(const std::string& name, std::wstring& value) const {
  if (_element == nullptr) return INVALID_FIELD;
  value.clear();
  qxXMLTranscoder::AppendUtf16AsWide(_element->getAttribute(qxXMLTranscoder::ToUtf16(name).c_str()), value);
  return qxErrorEnum();
}

uint32_t qxXMLElement::GetNumberOfAttributes() const {
  if (_element == nullptr) return 0;
  const DOMNamedNodeMap* attributes = _element->getAttributes();
  // The count comes from the element's attribute map; a null map counts as zero.
  return attributes == nullptr ? 0 : static_cast<uint32_t>(attributes->getLength());
}

bool qxXMLElement::HasAttribute(const std::string& name) const {
  // An invalid handle has no attributes.
  return _element != nullptr && _element->hasAttribute(qxXMLTranscoder::ToUtf16(name).c_str());
}
