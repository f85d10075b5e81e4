// The definition of one product as the product cache holds it.
#pragma once

#include <string>

#include "qxGenericProductID.h"
#include "qxObject.h"
#include "qxObjectExport.h"

// A copyable data object that pairs a product ID with its text description, so a package can hold
// it.
class QX_OBJECT_API qxProductDefinition : public qxDataObject {
 public:
  qxProductDefinition() = default;
  qxProductDefinition(const qxProductDefinition& other) = default;
  qxProductDefinition& operator=(const qxProductDefinition& other) = default;
  ~qxProductDefinition() override;
  // Copies the ID by sharing its parts vector, and copies the description in full.
  qxDataObject* CopyInstance() const override { return new qxProductDefinition(*this); }

  // Returned by reference, unlike the by-value getter of qxLimit; the reference stays valid only
  // while this definition lives.
  const qxGenericProductID& GetProductID() const { return _productID; }
  void SetProductID(const qxGenericProductID& productID) { _productID = productID; }
  const std::string& GetDescription() const { return _description; }
  void SetDescription(const std::string& description) { _description = description; }

 private:
  // Empty until set; an empty ID formats as empty text.
  qxGenericProductID _productID;
  std::string _description;
};
