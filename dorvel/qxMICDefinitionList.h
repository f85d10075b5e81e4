// MIC definitions: qxMICDefinition (one market identifier code of the
// ISO 10383 registry, with its XML children and its row of the registry's
// CSV layout) and qxMICDefinitionList, the data object (category XMIC)
// holding them by MIC.
#pragma once

#include <map>
#include <string>

#include "qxDorvelExport.h"
#include "qxErrorEnum.h"
#include "qxXMLDataObject.h"

class qxCSVFileRow;
class qxXMLElement;

class QX_DORVEL_API qxMICDefinition {
 public:
  // Columns of a CSV row, in field order.
  static constexpr uint32_t CSV_COLUMN_COUNT = 13;

  qxMICDefinition();
  qxMICDefinition(const qxMICDefinition& other);
  qxMICDefinition& operator=(const qxMICDefinition& other);
  virtual ~qxMICDefinition();

  // 1000002 when the MIC is empty, else 0.
  virtual qxErrorEnum IsValid() const;
  std::string GetAsLogString() const;

  // All thirteen fields from one row; 1003000 (nothing changed) unless the
  // row has exactly 13 columns.
  qxErrorEnum ConvertFromCSV(const qxCSVFileRow& row);
  // Replaces the row's columns with the thirteen fields; 0.
  qxErrorEnum ConvertToCSV(qxCSVFileRow& row) const;
  // Overwrites the fields whose columns are not empty and appends each to
  // report. 1003000 for a row that has not 13 columns, 1000002 for a row of
  // another MIC; nothing changes then.
  qxErrorEnum UpdateFromCSV(const qxCSVFileRow& row, std::string& report);

  // Reads the children by name; always 0.
  qxErrorEnum ConvertFromXML(qxXMLElement& element, const std::string& logPrefix);
  // Appends one child per field (nothing when the element is invalid); 0.
  qxErrorEnum ConvertToXML(qxXMLElement& element, const std::string& logPrefix) const;

  const std::string& GetMIC() const { return _mic; }
  void SetMIC(const std::string& value) { _mic = value; }
  const std::string& GetCountry() const { return _country; }
  void SetCountry(const std::string& value) { _country = value; }
  const std::string& GetIsoCountryCode() const { return _isoCountryCode; }
  void SetIsoCountryCode(const std::string& value) { _isoCountryCode = value; }
  const std::string& GetOperatingMIC() const { return _operatingMIC; }
  void SetOperatingMIC(const std::string& value) { _operatingMIC = value; }
  bool GetIsOperatingMIC() const { return _isOperatingMIC; }
  // The setter of the flag: other programs link against this name.
  void GetIsOperatingMIC(bool value) { _isOperatingMIC = value; }
  const std::string& GetName() const { return _name; }
  void SetName(const std::string& value) { _name = value; }
  const std::string& GetAcronym() const { return _acronym; }
  void SetAcronym(const std::string& value) { _acronym = value; }
  const std::string& GetCity() const { return _city; }
  void SetCity(const std::string& value) { _city = value; }
  const std::string& GetWebsite() const { return _website; }
  void SetWebsite(const std::string& value) { _website = value; }
  const std::string& GetStatusDate() const { return _statusDate; }
  void SetStatusDate(const std::string& value) { _statusDate = value; }
  bool GetIsActive() const { return _isActive; }
  void SetIsActive(bool value) { _isActive = value; }
  const std::string& GetCreationDate() const { return _creationDate; }
  void SetCreationDate(const std::string& value) { _creationDate = value; }
  const std::string& GetComments() const { return _comments; }
  void SetComments(const std::string& value) { _comments = value; }

 private:
  std::string _mic;
  std::string _country;
  std::string _isoCountryCode;
  std::string _operatingMIC;
  bool _isOperatingMIC;
  std::string _name;
  std::string _acronym;
  std::string _city;
  std::string _website;
  std::string _statusDate;
  bool _isActive;
  std::string _creationDate;
  std::string _comments;
};

class QX_DORVEL_API qxMICDefinitionList : public qxXMLDataObject {
 public:
  // Owned by the list; a definition inserted through the non-const
  // GetMICDefinitions becomes the list's to delete.
  using Definitions = std::map<std::string, qxMICDefinition*>;

  qxMICDefinitionList();
  qxMICDefinitionList(const qxMICDefinitionList& other);
  qxMICDefinitionList& operator=(const qxMICDefinitionList& other);
  ~qxMICDefinitionList() override;

  // Adds the definitions read; a MIC already held keeps its definition.
  // 1000002 when the text is not a document.
  qxErrorEnum ConvertFromXML(const std::string& xml, const std::string& logPrefix) override;
  // The result of the save; 1007001 (with an Error entry) when a key cannot
  // form an element name.
  qxErrorEnum ConvertToXML(std::string& xml, const std::string& logPrefix) override;
  CategoryID GetDataCategoryTypeID() const override;
  qxXMLDataObject* CreateInstance() const override;
  qxMICDefinitionList* CopyInstance() const override;
  // The first failing definition's code, in key order; 0 otherwise.
  virtual qxErrorEnum IsValid() const;

  Definitions& GetMICDefinitions() { return _definitions; }
  const Definitions& GetMICDefinitions() const { return _definitions; }

 protected:
  static bool _registered;

 private:
  void _DeleteDefinitions();
  void _CopyDefinitions(const qxMICDefinitionList& other);

  Definitions _definitions;
};
