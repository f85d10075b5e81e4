// Product IDs: '.'-separated parts, a product type's code (or "*") first.
// A refused text leaves the ID unchanged and the factory answers null; an
// accepted one has 2 to 9 non-empty parts without blanks or control
// characters, prints back to the text itself, and its map key has 9 parts.
#include <memory>

#include "qxFuzz.h"
#include "qxGenericProductID.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = qxFuzzText(data, size);
  qxGenericProductID id;
  QX_FUZZ_CHECK(id.SetFromString("F.FGBL.202606"));
  const qxGenericProductID before(id);
  const bool accepted = id.SetFromString(text);
  std::unique_ptr<qxGenericProductID> created(qxGenericProductID::CreateFromVariableLengthString(text));
  QX_FUZZ_CHECK((created != nullptr) == accepted);
  if (!accepted) {
    QX_FUZZ_CHECK(id == before && id.GetAsString() == "F.FGBL.202606");
    return 0;
  }
  QX_FUZZ_CHECK(*created == id);
  const std::vector<std::string>& parts = id.GetParts();
  QX_FUZZ_CHECK(parts.size() >= 2 && parts.size() <= qxGenericProductID::MAX_PARTS);
  for (const std::string& part : parts) {
    QX_FUZZ_CHECK(!part.empty() && part.find('.') == std::string::npos);
    for (char c : part) QX_FUZZ_CHECK(static_cast<unsigned char>(c) > ' ' && c != 0x7F);
  }
  QX_FUZZ_CHECK(id.GetAsString() == text);
  QX_FUZZ_CHECK(id.GetName() == parts[1]);
  QX_FUZZ_CHECK(id.GetProductType().IsUndefined() == (parts[0] == "*"));
  const std::string key = id.GetAsIndexedMapKey();
  size_t dots = 0;
  for (char c : key) dots += c == '.';
  QX_FUZZ_CHECK(dots == qxGenericProductID::MAX_PARTS - 1);
  qxGenericProductID fromKey;
  QX_FUZZ_CHECK(fromKey.SetFromString(key) && fromKey.GetAsIndexedMapKey() == key);
  return 0;
}
