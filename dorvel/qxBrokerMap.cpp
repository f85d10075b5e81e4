/*
 * Keeps two indexes, name to ID and ID to name, updated together only by SetBrokerIDAndName.
 * ConvertFromXML feeds each child of the root through that method and stops at the first child
 * whose id attribute is missing or unreadable. ConvertToXML writes from the ID index alone.
 */
#include "qxBrokerMap.h"

#include "qxStringHelper.h"

namespace {

const char* const SOURCE = "qxBrokerMap";
const char* const OBJECT_WORDS = "broker map";

}  // namespace

qxBrokerMap::qxBrokerMap() = default;
qxBrokerMap::qxBrokerMap(const qxBrokerMap& other) = default;
qxBrokerMap& qxBrokerMap::operator=(const qxBrokerMap& other) = default;
qxBrokerMap::~qxBrokerMap() = default;

qxXMLDataObject::CategoryID qxBrokerMap::GetDataCategoryTypeID() const { return CategoryCode("BROK"); }

qxXMLDataObject* qxBrokerMap::CreateInstance() const { return new qxBrokerMap(); }

qxBrokerMap* qxBrokerMap::CopyInstance() const { return new qxBrokerMap(*this); }

// Neither index drops old entries. For example, (1,"A") and then (1,"B") leave A→1, B→1 and 1→B.
// Writing then gives only 1/B, so A is lost on a round trip.
void qxBrokerMap::SetBrokerIDAndName(const BrokerID& id, const std::string& name) {
  _nameIndex[name] = id;
  _idIndex[id] = name;
}

qxBrokerMap::BrokerID qxBrokerMap::GetBrokerID(const std::string& name) const {
  const auto found = _nameIndex.find(name);
  return found == _nameIndex.end() ? BrokerID() : found->second;
}

std::string qxBrokerMap::GetBroker(const BrokerID& id) const {
  const auto found = _idIndex.find(id);
  return found == _idIndex.end() ? std::string() : found->second;
}

qxErrorEnum qxBrokerMap::ConvertFromXML(const std::string& xml, const std::string& logPrefix) {
  // A copy: the prefix may be a name of this map, which a broker read replaces.
  const std::string prefix = logPrefix;
  return _ConvertFromXMLFrame(xml, prefix, SOURCE, OBJECT_WORDS, [&](qxXMLElement& root) {
    for (qxXMLElement broker = root.GetFirstChildElement(); broker.IsValid(); broker = root.GetNextChildElement()) {
      std::string name;
      std::string idText;
      uint32_t id = 0;
      (void)broker.GetAttribute("name", name);
      if (!broker.GetAttribute("id", idText).IsOK() || !qxStringHelper::SetFromString(idText, id).IsOK()) {
        // Brokers added before this child stay in both indexes.
        _LogConversionFailure(SOURCE, prefix, OBJECT_WORDS);
        return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
      }
      SetBrokerIDAndName(BrokerID(id), name);
    }
    return qxErrorEnum();
  });
}

qxErrorEnum qxBrokerMap::ConvertToXML(std::string& xml, const std::string& logPrefix) {
  return _ConvertToXMLFrame("BrokerMap", xml, logPrefix, SOURCE, [this](qxXMLElement& root) {
    for (const auto& [id, name] : _idIndex) {
      qxXMLElement broker = root.AddChildElement("Broker");
      (void)broker.SetAttribute("name", name);
      (void)broker.SetAttribute("id", id);
    }
  });
}
