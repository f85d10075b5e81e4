/*
 * Writes and reads a Tolvane module under category "TMOD" as a "TolvaneModuleSpec" document whose
 * only child is "SourceCode".
 */
#include "qxTolvaneModuleSpec.h"

#include "qxXMLElement.h"

namespace {

const char* const SOURCE = "qxTolvaneModuleSpec";

constexpr uint32_t CATEGORY_ID = qxXMLDataObject::CategoryCode("TMOD");

}  // namespace

qxXMLDataObject::CategoryID qxTolvaneModuleSpec::GetDataCategoryTypeID() const { return CATEGORY_ID; }

qxXMLDataObject* qxTolvaneModuleSpec::CreateInstance() const { return new qxTolvaneModuleSpec(); }

qxTolvaneModuleSpec* qxTolvaneModuleSpec::CopyInstance() const { return new qxTolvaneModuleSpec(*this); }

qxErrorEnum qxTolvaneModuleSpec::ConvertToXML(std::string& xml, const std::string& logPrefix) {
  return _ConvertToXMLFrame("TolvaneModuleSpec", xml, logPrefix, SOURCE,
                            [this](qxXMLElement& root) { (void)root.AddChildValue("SourceCode", _sourceCode); });
}

qxErrorEnum qxTolvaneModuleSpec::ConvertFromXML(const std::string& xml, const std::string& logPrefix) {
  return _ConvertFromXMLFrame(xml, logPrefix, SOURCE, "Tolvane Module Spec", [this](qxXMLElement& root) {
    (void)root.GetChildValue("SourceCode", _sourceCode);
    // The lambda always reports success, so a missing or unreadable "SourceCode" never fails the
    // read.
    return qxErrorEnum();
  });
}
