// qxSyntheticPriceServerInstanceList: the names of the synthetic price server
// instances, in order (category SPSI).
#pragma once

#include <string>
#include <vector>

#include "qxDorvelExport.h"
#include "qxErrorEnum.h"
#include "qxXMLDataObject.h"

class QX_DORVEL_API qxSyntheticPriceServerInstanceList : public qxXMLDataObject {
 public:
  qxSyntheticPriceServerInstanceList();
  qxSyntheticPriceServerInstanceList(const qxSyntheticPriceServerInstanceList& other);
  qxSyntheticPriceServerInstanceList& operator=(const qxSyntheticPriceServerInstanceList& other);
  ~qxSyntheticPriceServerInstanceList() override;

  // Appends the trimmed, non-empty names read; 1000002 when the text is not
  // a document.
  qxErrorEnum ConvertFromXML(const std::string& xml, const std::string& logPrefix) override;
  // The result of the save.
  qxErrorEnum ConvertToXML(std::string& xml, const std::string& logPrefix) override;
  CategoryID GetDataCategoryTypeID() const override;
  qxXMLDataObject* CreateInstance() const override;
  qxSyntheticPriceServerInstanceList* CopyInstance() const override;
  // Always 0.
  virtual qxErrorEnum IsValid() const;

  std::vector<std::string>& GetSyntheticPriceServerInstances() { return _instances; }
  const std::vector<std::string>& GetSyntheticPriceServerInstances() const { return _instances; }

 protected:
  static bool _registered;

 private:
  std::vector<std::string> _instances;
};
