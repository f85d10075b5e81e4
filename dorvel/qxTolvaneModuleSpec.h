// qxTolvaneModuleSpec: the data object (category "TMOD") of one Tolvane script
// module: its source code.
#pragma once

#include <string>

#include "qxDorvelExport.h"
#include "qxErrorEnum.h"
#include "qxValueWrapper.h"
#include "qxXMLDataObject.h"

class QX_DORVEL_API qxTolvaneModuleSpec : public qxXMLDataObject {
 public:
  qxTolvaneModuleSpec() = default;
  // Only the source code is copied; the base part is default-constructed, as in the job
  // specification.
  qxTolvaneModuleSpec(const qxTolvaneModuleSpec& other) : qxXMLDataObject(), _sourceCode(other._sourceCode) {}
  ~qxTolvaneModuleSpec() override = default;

  [[nodiscard]] qxErrorEnum ConvertToXML(std::string& xml, const std::string& logPrefix) override;
  [[nodiscard]] qxErrorEnum ConvertFromXML(const std::string& xml, const std::string& logPrefix) override;
  CategoryID GetDataCategoryTypeID() const override;
  qxXMLDataObject* CreateInstance() const override;
  qxTolvaneModuleSpec* CopyInstance() const override;

  const std::string& GetSourceCode() const { return _sourceCode; }
  void SetSourceCode(const std::string& sourceCode) { _sourceCode = sourceCode; }

 protected:
  static bool _registered;

 private:
  // Assignment is deleted, so the copy constructor, used by CopyInstance, is the only way to copy.
  qxTolvaneModuleSpec& operator=(const qxTolvaneModuleSpec&) = delete;

  // The module's script text, written whole as the document's "SourceCode" child.
  std::string _sourceCode;
};
