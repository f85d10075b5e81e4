/*
 * Parses, stores and formats product IDs. SetFromString checks the whole text before it builds a
 * parts vector, and only on success puts a new shared vector in place, so copies made earlier keep
 * their old parts. Every getter reads through GetParts, which turns a null vector into one shared
 * empty vector, so a default-constructed ID formats as empty text and as an all-"*" key.
 */
#include "qxGenericProductID.h"

qxGenericProductID::~qxGenericProductID() = default;

const std::vector<std::string>& qxGenericProductID::GetParts() const {
  static const std::vector<std::string>* const empty = new std::vector<std::string>();  // never destroyed
  return _parts ? *_parts : *empty;
}

qxGenericProductID* qxGenericProductID::CreateFromVariableLengthString(const std::string& text) {
  qxGenericProductID id;
  if (!id.SetFromString(text)) return nullptr;
  return new qxGenericProductID(id);
}

bool qxGenericProductID::SetFromString(const std::string& text) {
  // A text has one part more than it has dots: "F.FGBL" has one dot and two parts. Blanks, control
  // characters and DEL reject the text before anything is built.
  size_t count = 1;
  for (char c : text) {
    if (c == '.') ++count;
    else if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
  }
  // Empty text counts as one part and fails here, as does any text with more than eight dots.
  if (count < 2 || count > MAX_PARTS) return false;
  std::vector<std::string> parts;
  parts.reserve(count);
  size_t start = 0;
  for (size_t i = 0; i < count; ++i) {
    // Every part but the last ends at the next dot, which the count guarantees exists; the last
    // runs to the end. For "F.FGBL": i=0 gives start 0 and end 1, so "F"; i=1 gives start 2 and
    // end 6, so "FGBL".
    const size_t end = i + 1 < count ? text.find('.', start) : text.size();
    // This catches leading, doubled and trailing dots; with "F." the last part starts at 2, which
    // is also the text's size.
    if (end == start) return false;  // an empty part
    parts.emplace_back(text, start, end - start);
    start = end + 1;
  }
  if (parts[0] != "*" && qxProductTypeEnum::GetValueFromCode(parts[0]) == UNDEFINED_VALUE) return false;
  _parts = std::make_shared<const std::vector<std::string>>(std::move(parts));
  return true;
}

std::string qxGenericProductID::GetAsString() const {
  const std::vector<std::string>& parts = GetParts();
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += '.';
    text += parts[i];
  }
  return text;
}

qxProductTypeEnum qxGenericProductID::GetProductType() const {
  const std::vector<std::string>& parts = GetParts();
  // A "*" type or an empty ID gives a default-constructed enum.
  if (parts.empty() || parts[0] == "*") return qxProductTypeEnum();
  return qxProductTypeEnum(qxProductTypeEnum::GetValueFromCode(parts[0]));
}

std::string qxGenericProductID::GetName() const {
  const std::vector<std::string>& parts = GetParts();
  return parts.size() > 1 ? parts[1] : std::string();
}

std::string qxGenericProductID::GetAsIndexedMapKey() const {
  const std::vector<std::string>& parts = GetParts();
  const size_t used = parts.size() < MAX_PARTS ? parts.size() : MAX_PARTS;
  // Nine one-character parts and eight dots make 17 characters; each real part then adds its
  // length beyond one. Parts are never empty, so the subtraction cannot wrap.
  size_t length = 2 * MAX_PARTS - 1;  // separators and a "*" for every part
  for (size_t i = 0; i < used; ++i) length += parts[i].size() - 1;
  std::string key;
  key.reserve(length);
  // For "F.FGBL" the key is "F.FGBL.*.*.*.*.*.*.*". For an empty ID it is nine "*" joined by dots.
  for (size_t i = 0; i < MAX_PARTS; ++i) {
    if (i > 0) key += '.';
    if (i < used) key += parts[i];
    else key += '*';
  }
  return key;
}
