// qxSyntheticSpreadOrderSpec_XML: a named synthetic spread order
// specification (category SPRD): its legs in order, whether the spread is
// scratched when legged, and an exchange destination override.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qxDorvelExport.h"
#include "qxErrorEnum.h"
#include "qxSyntheticSpreadOrderSpecLeg_XML.h"
#include "qxXMLDataObject.h"

class QX_DORVEL_API qxSyntheticSpreadOrderSpec_XML : public qxXMLDataObject {
 public:
  // Owned by the spread spec; a leg pushed through the non-const GetLegs
  // becomes the spread spec's to delete. No null entries.
  using Legs = std::vector<qxSyntheticSpreadOrderSpecLeg_XML*>;

  qxSyntheticSpreadOrderSpec_XML();
  qxSyntheticSpreadOrderSpec_XML(const qxSyntheticSpreadOrderSpec_XML& other);
  // Deletes the legs held, then copies the source's legs.
  const qxSyntheticSpreadOrderSpec_XML& operator=(const qxSyntheticSpreadOrderSpec_XML& other);
  ~qxSyntheticSpreadOrderSpec_XML() override;

  // Legs are appended to those held; fields without an element keep their
  // values. 1000002 when the text is not a document.
  qxErrorEnum ConvertFromXML(const std::string& xml, const std::string& logPrefix) override;
  // The result of the save.
  qxErrorEnum ConvertToXML(std::string& xml, const std::string& logPrefix) override;
  CategoryID GetDataCategoryTypeID() const override;
  qxXMLDataObject* CreateInstance() const override;
  qxSyntheticSpreadOrderSpec_XML* CopyInstance() const override;

  // 1000002 with Error entries when there are fewer than two legs or a leg
  // is inconsistent (the legs after the first bad one are not checked).
  qxErrorEnum IsValid(const std::string& logPrefix) const;
  uint32_t GetWorkingLegCount() const;
  bool ContainsAuctionModeLegs() const;
  std::string GetAsLogString() const;

  const std::string& GetSpecName() const { return _specName; }
  void SetSpecName(const std::string& value) { _specName = value; }
  Legs& GetLegs() { return _legs; }
  const Legs& GetLegs() const { return _legs; }
  bool GetScratchIfLegged() const { return _scratchIfLegged; }
  void SetScratchIfLegged(bool value) { _scratchIfLegged = value; }
  const std::string& GetExchangeDestinationOverride() const { return _exchangeDestinationOverride; }
  void SetExchangeDestinationOverride(const std::string& value) { _exchangeDestinationOverride = value; }

 private:
  void _DeleteLegs();

  std::string _specName;
  Legs _legs;
  bool _scratchIfLegged;
  std::string _exchangeDestinationOverride;

  static bool _registered;
};
