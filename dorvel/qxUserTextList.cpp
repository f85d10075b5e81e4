/*
 * Keeps one list of distinct texts in the order they were first added, and converts it to and from
 * XML through the base class's frames. The XML has a "UserTextHistoryList" root with one "UT"
 * child per text, and each text is held as a CDATA value. Reading goes through AddUserTextEntry,
 * so a text that repeats in the document, or that the list already holds, is dropped.
 */
#include "qxUserTextList.h"

#include <algorithm>

#include "qxStringHelper.h"

namespace {

const char* const SOURCE = "qxUserTextList";

}  // namespace

qxUserTextList::qxUserTextList() = default;
qxUserTextList::qxUserTextList(const qxUserTextList& other) = default;
qxUserTextList& qxUserTextList::operator=(const qxUserTextList& other) = default;
qxUserTextList::~qxUserTextList() = default;

qxXMLDataObject::CategoryID qxUserTextList::GetDataCategoryTypeID() const { return CategoryCode("URTL"); }

qxXMLDataObject* qxUserTextList::CreateInstance() const { return new qxUserTextList(); }

qxUserTextList* qxUserTextList::CopyInstance() const { return new qxUserTextList(*this); }

qxErrorEnum qxUserTextList::IsValid() const { return qxErrorEnum(); }

void qxUserTextList::AddUserTextEntry(const std::string& text) {
  // A linear search runs for each added text, so filling n texts costs O(n²) comparisons. Equality
  // is exact, so texts that differ only in case or spacing are kept apart.
  if (std::find(_entries.begin(), _entries.end(), text) == _entries.end()) _entries.push_back(text);
}

std::string qxUserTextList::GetDataInstanceNameForUserID(const UserID& userID) {
  // For an ID of 42 this gives "UserTextList_42".
  return "UserTextList_" + (userID.IsValid() ? qxStringHelper::GetAsString(userID.GetValue()) : std::string("???"));
}

qxErrorEnum qxUserTextList::ConvertFromXML(const std::string& xml, const std::string& logPrefix) {
  return _ConvertFromXMLFrame(xml, logPrefix, SOURCE, "user text history list", [this](qxXMLElement& root) {
    for (qxXMLElement entry = root.GetFirstChildElement(); entry.IsValid() && entry.GetName() == "UT";
         entry = root.GetNextChildElement()) {
      std::string text;
      (void)entry.GetCDATAValue(text);
      AddUserTextEntry(text);
    }
    return qxErrorEnum();
  });
}

qxErrorEnum qxUserTextList::ConvertToXML(std::string& xml, const std::string& logPrefix) {
  // Entries are written in list order, so reading this text into an empty list restores the same
  // sequence.
  return _ConvertToXMLFrame("UserTextHistoryList", xml, logPrefix, SOURCE, [this](qxXMLElement& root) {
    for (const std::string& text : _entries) {
      qxXMLElement entry = root.AddChildElement("UT");
      (void)entry.SetCDATAValue(text);
    }
  });
}
