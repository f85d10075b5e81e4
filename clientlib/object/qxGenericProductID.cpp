#include "qxGenericProductID.h"

qxGenericProductID::~qxGenericProductID() = default;

qxGenericProductID* qxGenericProductID::CreateFromVariableLengthString(const std::string& text) {
  qxGenericProductID id;
  if (!id.SetFromString(text)) return nullptr;
  return new qxGenericProductID(id);
}

bool qxGenericProductID::SetFromString(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == '.') {
      parts.push_back(part);
      part.clear();
    } else if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) {
      return false;
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  if (parts.size() < 2 || parts.size() > MAX_PARTS) return false;
  for (const std::string& p : parts)
    if (p.empty()) return false;
  if (parts[0] != "*" && qxProductTypeEnum::GetValueFromCode(parts[0]) == UNDEFINED_VALUE) return false;
  _parts = std::move(parts);
  return true;
}

std::string qxGenericProductID::GetAsString() const {
  std::string text;
  for (size_t i = 0; i < _parts.size(); ++i) {
    if (i > 0) text += '.';
    text += _parts[i];
  }
  return text;
}

qxProductTypeEnum qxGenericProductID::GetProductType() const {
  if (_parts.empty() || _parts[0] == "*") return qxProductTypeEnum();
  return qxProductTypeEnum(qxProductTypeEnum::GetValueFromCode(_parts[0]));
}

std::string qxGenericProductID::GetName() const { return _parts.size() > 1 ? _parts[1] : std::string(); }

std::string qxGenericProductID::GetAsIndexedMapKey() const {
  std::string key;
  for (size_t i = 0; i < MAX_PARTS; ++i) {
    if (i > 0) key += '.';
    key += i < _parts.size() ? _parts[i] : std::string("*");
  }
  return key;
}
