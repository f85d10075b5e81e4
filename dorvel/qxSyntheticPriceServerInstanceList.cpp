/*
 * Holds an ordered list of instance names and moves it to and from an XML document whose root
 * holds a SyntheticPriceServerInstances element with one Instance child per name. Saving and
 * loading both go through the base class frames, each given a lambda that writes or reads the
 * root's children, so this class's own layout lives only in those lambdas. Loading appends to the
 * names already held instead of replacing them, so loading twice into one object keeps both sets.
 */
#include "qxSyntheticPriceServerInstanceList.h"

#include "qxStringHelper.h"
#include "qxXMLElement.h"

namespace {

const char* const ROOT_NAME = "SyntheticPriceServerInstanceList";
const char* const INSTANCES_NAME = "SyntheticPriceServerInstances";
const char* const SOURCE = "qxSyntheticPriceServerInstanceList";

}  // namespace

qxSyntheticPriceServerInstanceList::qxSyntheticPriceServerInstanceList() = default;

// The base part is default-constructed rather than copied from other; only the names are copied.
qxSyntheticPriceServerInstanceList::qxSyntheticPriceServerInstanceList(const qxSyntheticPriceServerInstanceList& other)
    : qxXMLDataObject(), _instances(other._instances) {}

qxSyntheticPriceServerInstanceList& qxSyntheticPriceServerInstanceList::operator=(
    const qxSyntheticPriceServerInstanceList& other) {
  // Only the names are assigned; the base part is left as it was.
  if (this != &other) _instances = other._instances;
  return *this;
}

qxSyntheticPriceServerInstanceList::~qxSyntheticPriceServerInstanceList() = default;

qxXMLDataObject::CategoryID qxSyntheticPriceServerInstanceList::GetDataCategoryTypeID() const {
  return CategoryID(CategoryCode("SPSI"));
}

qxXMLDataObject* qxSyntheticPriceServerInstanceList::CreateInstance() const {
  return new qxSyntheticPriceServerInstanceList();
}

qxSyntheticPriceServerInstanceList* qxSyntheticPriceServerInstanceList::CopyInstance() const {
  return new qxSyntheticPriceServerInstanceList(*this);
}

// No check is made on the names, so duplicates and any order pass.
qxErrorEnum qxSyntheticPriceServerInstanceList::IsValid() const { return qxErrorEnum(); }

qxErrorEnum qxSyntheticPriceServerInstanceList::ConvertToXML(std::string& xml, const std::string& logPrefix) {
  return _ConvertToXMLFrame(ROOT_NAME, xml, logPrefix, SOURCE, [this](qxXMLElement& root) {
    qxXMLElement instances = root.AddChildElement(INSTANCES_NAME);
    // Names are written in vector order, so a load into an empty list restores the same order;
    // each add's result is dropped.
    for (const std::string& name : _instances) (void)instances.AddChildValue("Instance", name);
  });
}

qxErrorEnum qxSyntheticPriceServerInstanceList::ConvertFromXML(const std::string& xml, const std::string& logPrefix) {
  return _ConvertFromXMLFrame(
      xml, logPrefix, SOURCE, "synthetic price server instance list", [this](qxXMLElement& root) {
        for (qxXMLElement child = root.GetNextChildElement(); child.IsValid(); child = root.GetNextChildElement()) {
          // Only SyntheticPriceServerInstances children are read, and when there are several, all
          // of them contribute in document order.
          if (child.GetName() != INSTANCES_NAME) continue;
          // Every child counts, whatever its name; blank names are skipped.
          for (qxXMLElement instance = child.GetNextChildElement(); instance.IsValid();
               instance = child.GetNextChildElement()) {
            // Trimming runs at both ends, so " alpha " is stored as "alpha", and a name of only
            // spaces ends up empty and is dropped.
            std::string name = instance.GetTextValue();
            qxStringHelper::LeftTrim(name);
            qxStringHelper::RightTrim(name);
            if (!name.empty()) _instances.push_back(name);
          }
        }
        return qxErrorEnum();
      });
}
