// qxAlgoIDMappingList (category ALID): algorithm paths mapped to numeric
// algorithm IDs, written as XML and read back. Reading empties the map first.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "qxDorvelExport.h"
#include "qxXMLDataObject.h"

class QX_DORVEL_API qxAlgoIDMappingList : public qxXMLDataObject {
 public:
  qxAlgoIDMappingList();
  qxAlgoIDMappingList(const qxAlgoIDMappingList& other);
  qxAlgoIDMappingList& operator=(const qxAlgoIDMappingList& other);
  ~qxAlgoIDMappingList() override;

  // Empties the map, then adds every well-formed mapping of the document;
  // a mapping without path, without a valid ID, or with a path or ID seen
  // before is logged and skipped. QX_ERR_INVALID_PARAMETER (logged, map
  // empty) when the text does not load as XML; 0 otherwise.
  qxErrorEnum ConvertFromXML(const std::string& xml, const std::string& logPrefix) override;
  // The mappings in ascending path order. SaveToString's result.
  qxErrorEnum ConvertToXML(std::string& xml, const std::string& logPrefix) override;
  CategoryID GetDataCategoryTypeID() const override;
  qxXMLDataObject* CreateInstance() const override;
  qxAlgoIDMappingList* CopyInstance() const override;
  // Always 0.
  virtual qxErrorEnum IsValid() const;

  // Path (byte-wise order) to algorithm ID; callers read and change it.
  std::map<std::string, uint64_t>& GetAlgoIDMappings() { return _mappings; }
  const std::map<std::string, uint64_t>& GetAlgoIDMappings() const { return _mappings; }

 protected:
  static bool _registered;

 private:
  std::map<std::string, uint64_t> _mappings;
};
