// qxUserTextList (category URTL): one user's history of distinct texts, in
// the order first added, written as XML (one CDATA element per text) and read
// back. Reading adds the document's texts to what the list holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qxDorvelExport.h"
#include "qxXMLDataObject.h"

class QX_DORVEL_API qxUserTextList : public qxXMLDataObject {
 public:
  using UserID = qxValueWrapper<uint32_t, -1, -2>;

  qxUserTextList();
  qxUserTextList(const qxUserTextList& other);
  qxUserTextList& operator=(const qxUserTextList& other);
  ~qxUserTextList() override;

  // Adds the texts of the "UT" elements that open the root, up to the first
  // element of another name. QX_ERR_INVALID_PARAMETER (logged, list
  // unchanged) when the text does not load as XML; 0 otherwise.
  qxErrorEnum ConvertFromXML(const std::string& xml, const std::string& logPrefix) override;
  // SaveToString's result; QX_ERR_XML_SAVE_FAILED for a text that XML 1.0
  // cannot hold.
  qxErrorEnum ConvertToXML(std::string& xml, const std::string& logPrefix) override;
  CategoryID GetDataCategoryTypeID() const override;
  qxXMLDataObject* CreateInstance() const override;
  qxUserTextList* CopyInstance() const override;
  // Always 0.
  virtual qxErrorEnum IsValid() const;

  // Appends the text unless an equal entry exists.
  void AddUserTextEntry(const std::string& text);
  void ClearAllUserTextEntries() { _entries.clear(); }
  // Writing through the non-const accessor is not checked for duplicates.
  std::vector<std::string>& GetUserTextEntries() { return _entries; }
  const std::vector<std::string>& GetUserTextEntries() const { return _entries; }

  // "UserTextList_" followed by the ID, or by "???" when it is NULL or
  // NO_CHANGE.
  static std::string GetDataInstanceNameForUserID(const UserID& userID);

 protected:
  static bool _registered;

 private:
  std::vector<std::string> _entries;
};
