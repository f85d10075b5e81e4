// qxBrokerMap (category BROK): broker IDs to broker names and names back to
// IDs, written as XML (one element with a name and an id attribute per
// broker) and read back. Reading adds to what the map holds.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "qxDorvelExport.h"
#include "qxXMLDataObject.h"

class QX_DORVEL_API qxBrokerMap : public qxXMLDataObject {
 public:
  using BrokerID = qxValueWrapper<uint32_t, -1, -2>;

  qxBrokerMap();
  qxBrokerMap(const qxBrokerMap& other);
  qxBrokerMap& operator=(const qxBrokerMap& other);
  ~qxBrokerMap() override;

  // Adds every child element of the root, whatever its name, as a broker.
  // QX_ERR_INVALID_PARAMETER (logged) when the text does not load or an
  // element has no usable "id"; the brokers before it stay.
  qxErrorEnum ConvertFromXML(const std::string& xml, const std::string& logPrefix) override;
  // One "Broker" element per entry of the ID index, in ascending ID order.
  qxErrorEnum ConvertToXML(std::string& xml, const std::string& logPrefix) override;
  CategoryID GetDataCategoryTypeID() const override;
  qxXMLDataObject* CreateInstance() const override;
  qxBrokerMap* CopyInstance() const override;

  // Sets name -> id and id -> name; earlier entries are not removed, so a
  // name moved to another ID is still named by its old ID.
  void SetBrokerIDAndName(const BrokerID& id, const std::string& name);
  // NULL when the name is unknown.
  BrokerID GetBrokerID(const std::string& name) const;
  // Empty when the ID is unknown.
  std::string GetBroker(const BrokerID& id) const;
  const std::map<BrokerID, std::string>& GetBrokerIDMap() const { return _idIndex; }

 protected:
  static bool _registered;

 private:
  std::map<std::string, BrokerID> _nameIndex;
  std::map<BrokerID, std::string> _idIndex;
};
