// A product ID: '.'-separated parts, the first the product type's code, the
// second the product's name, then up to seven further parts ("F.FGBL.202606").
// "*" stands for any part.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qxInstrumentEnums.h"
#include "qxObjectExport.h"

class QX_OBJECT_API qxGenericProductID {
 public:
  // Parts of an indexed-map key (type, name and seven more).
  static constexpr size_t MAX_PARTS = 9;

  qxGenericProductID() = default;
  qxGenericProductID(const qxGenericProductID& other) = default;
  qxGenericProductID& operator=(const qxGenericProductID& other) = default;
  virtual ~qxGenericProductID();

  // A new product ID (the caller deletes it), or null when text is no product
  // ID: fewer than two or more than nine parts, an empty part, a blank or
  // control character, or a first part that is neither "*" nor a product
  // type's code.
  static qxGenericProductID* CreateFromVariableLengthString(const std::string& text);
  // The same into an object; false (object unchanged) when text is no product ID.
  bool SetFromString(const std::string& text);

  // The text form; empty for a default-constructed ID.
  std::string GetAsString() const;
  std::string GetAsLogString() const { return GetAsString(); }
  // UNDEFINED when the type part is "*".
  qxProductTypeEnum GetProductType() const;
  // The second part; empty for a default-constructed ID.
  std::string GetName() const;
  // The parts padded with "*" to nine, joined by '.': the key under which the
  // product cache files and finds products.
  std::string GetAsIndexedMapKey() const;
  const std::vector<std::string>& GetParts() const;
  bool IsEmpty() const { return _parts == nullptr; }

  bool operator==(const qxGenericProductID& other) const { return GetParts() == other.GetParts(); }
  bool operator!=(const qxGenericProductID& other) const { return !(*this == other); }

 private:
  // Shared by copies and never changed once set (SetFromString puts new
  // parts in their place): a file's limits name the same products many
  // times. Null for an empty ID.
  std::shared_ptr<const std::vector<std::string>> _parts;
};
