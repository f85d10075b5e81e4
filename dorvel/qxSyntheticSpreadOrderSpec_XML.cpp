/*
 * Keeps the spread spec's legs as owned raw pointers: _DeleteLegs frees them, operator=
 * deep-copies them, and the copy constructor reuses operator=. ConvertToXML writes SpecName, a
 * Legs element holding Leg-0, Leg-1 and so on, ScratchIfLegged and ExchDest under a
 * SyntheticSpreadSpec root. ConvertFromXML matches the root's children by name and appends each
 * leg it reads. IsValid needs two or more legs and checks them in order.
 */
#include "qxSyntheticSpreadOrderSpec_XML.h"

#include "qxStringHelper.h"
#include "qxXMLElement.h"

namespace {

const char* const ROOT_NAME = "SyntheticSpreadSpec";
// Leg elements are named by this prefix followed by the zero-based index, such as Leg-0; the
// writer and the reader must agree on it.
const char* const LEG_PREFIX = "Leg-";

const char* const SOURCE = "qxSyntheticSpreadOrderSpec_XML";

}  // namespace

qxSyntheticSpreadOrderSpec_XML::qxSyntheticSpreadOrderSpec_XML() : _scratchIfLegged(false) {}

// The base is built fresh rather than copied, and the flag gets a value before operator= runs,
// whose _DeleteLegs then finds no legs to free.
qxSyntheticSpreadOrderSpec_XML::qxSyntheticSpreadOrderSpec_XML(const qxSyntheticSpreadOrderSpec_XML& other)
    : qxXMLDataObject(), _scratchIfLegged(false) {
  *this = other;
}

const qxSyntheticSpreadOrderSpec_XML& qxSyntheticSpreadOrderSpec_XML::operator=(
    const qxSyntheticSpreadOrderSpec_XML& other) {
  // Without this return, _DeleteLegs would free the source's legs before they are copied.
  if (this == &other) return *this;
  _specName = other._specName;
  _scratchIfLegged = other._scratchIfLegged;
  _exchangeDestinationOverride = other._exchangeDestinationOverride;
  // Each source leg is then duplicated through the leg's copy constructor, so the two specs never
  // share a leg pointer.
  _DeleteLegs();
  _legs.reserve(other._legs.size());
  for (const qxSyntheticSpreadOrderSpecLeg_XML* leg : other._legs) {
    _legs.push_back(new qxSyntheticSpreadOrderSpecLeg_XML(*leg));
  }
  return *this;
}

qxSyntheticSpreadOrderSpec_XML::~qxSyntheticSpreadOrderSpec_XML() { _DeleteLegs(); }

void qxSyntheticSpreadOrderSpec_XML::_DeleteLegs() {
  for (qxSyntheticSpreadOrderSpecLeg_XML* leg : _legs) delete leg;
  _legs.clear();
}

qxXMLDataObject::CategoryID qxSyntheticSpreadOrderSpec_XML::GetDataCategoryTypeID() const {
  return CategoryID(CategoryCode("SPRD"));
}

qxXMLDataObject* qxSyntheticSpreadOrderSpec_XML::CreateInstance() const { return new qxSyntheticSpreadOrderSpec_XML(); }

qxSyntheticSpreadOrderSpec_XML* qxSyntheticSpreadOrderSpec_XML::CopyInstance() const {
  return new qxSyntheticSpreadOrderSpec_XML(*this);
}

qxErrorEnum qxSyntheticSpreadOrderSpec_XML::ConvertToXML(std::string& xml, const std::string& logPrefix) {
  return _ConvertToXMLFrame(ROOT_NAME, xml, logPrefix, SOURCE, [this](qxXMLElement& root) {
    (void)root.AddChildValue("SpecName", _specName);
    qxXMLElement legsElement = root.AddChildElement("Legs");
    // Legs are written as Leg-0 up to Leg-(n-1) with no gap, which is what the reader needs in
    // order to find every one.
    for (uint32_t i = 0; i < _legs.size(); ++i) {
      qxXMLElement legElement = legsElement.AddChildElement(LEG_PREFIX + qxStringHelper::GetAsString(i));
      (void)_legs[i]->ConvertToXML(legElement, std::string());
    }
    (void)root.AddChildValue("ScratchIfLegged", qxStringHelper::GetAsString(_scratchIfLegged));
    (void)root.AddChildValue("ExchDest", _exchangeDestinationOverride);
  });
}

qxErrorEnum qxSyntheticSpreadOrderSpec_XML::ConvertFromXML(const std::string& xml, const std::string& logPrefix) {
  // Child order does not matter: each child is matched by name, unknown names are skipped, and a
  // second Legs element adds its legs too.
  return _ConvertFromXMLFrame(xml, logPrefix, SOURCE, "spread spec", [&](qxXMLElement& root) {
    for (qxXMLElement child = root.GetNextChildElement(); child.IsValid(); child = root.GetNextChildElement()) {
      const std::string name = child.GetName();
      if (name == "Legs") {
        // Leg numbers run from 0 without a gap; the first missing number ends them.
        for (uint32_t i = 0;; ++i) {
          // With Leg-0, Leg-1 and Leg-3 present, i = 2 finds nothing and the loop ends, so Leg-3
          // is never read.
          qxXMLElement legElement = child.FindChildElement(LEG_PREFIX + qxStringHelper::GetAsString(i));
          if (!legElement.IsValid()) break;
          qxSyntheticSpreadOrderSpecLeg_XML* leg = new qxSyntheticSpreadOrderSpecLeg_XML();
          (void)leg->ConvertFromXML(legElement, logPrefix);
          _legs.push_back(leg);
        }
      } else if (name == "SpecName") {
        (void)child.GetValue(_specName);
      } else if (name == "ExchDest") {
        (void)child.GetValue(_exchangeDestinationOverride);
      } else if (name == "ScratchIfLegged") {
        std::string text;
        // When the child has no readable value, the flag is left as it was.
        if (child.GetValue(text).IsOK()) (void)qxStringHelper::SetFromString(text, _scratchIfLegged);
      }
    }
    return qxErrorEnum();
  });
}

qxErrorEnum qxSyntheticSpreadOrderSpec_XML::IsValid(const std::string& logPrefix) const {
  if (_legs.size() < 2) {
    _LogError(SOURCE, logPrefix, "Spec must contain at least 2 legs");
    return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  }
  for (const qxSyntheticSpreadOrderSpecLeg_XML* leg : _legs) {
    if (!leg->IsValid(logPrefix)) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  }
  return qxErrorEnum();
}

uint32_t qxSyntheticSpreadOrderSpec_XML::GetWorkingLegCount() const {
  uint32_t count = 0;
  for (const qxSyntheticSpreadOrderSpecLeg_XML* leg : _legs) count += leg->GetWorkingLeg() ? 1u : 0u;
  return count;
}

bool qxSyntheticSpreadOrderSpec_XML::ContainsAuctionModeLegs() const {
  for (const qxSyntheticSpreadOrderSpecLeg_XML* leg : _legs) {
    if (leg->GetIsAuctionModeLeg()) return true;
  }
  return false;
}

// Two legs give "Leg count: 2, Leg #: 0" followed by leg 0's text, then ", Leg #: 1" followed by
// leg 1's text, and then the scratch flag and the destination.
std::string qxSyntheticSpreadOrderSpec_XML::GetAsLogString() const {
  std::string text = "Leg count: ";
  qxStringHelper::AppendAsString(text, static_cast<uint32_t>(_legs.size()));
  for (uint32_t i = 0; i < _legs.size(); ++i) {
    text.append(", Leg #: ");
    qxStringHelper::AppendAsString(text, i);
    text.append(_legs[i]->GetAsLogString());
  }
  text.append(", Scratch if legged: ").append(qxStringHelper::GetAsString(_scratchIfLegged));
  text.append(", Exchange destination override: ").append(_exchangeDestinationOverride);
  return text;
}
