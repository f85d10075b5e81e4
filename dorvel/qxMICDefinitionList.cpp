/*
 * Holds MIC definitions keyed by MIC code and moves them between CSV rows and XML. A
 * qxMICDefinition is filled from a registry row by fixed column positions, with the operating-MIC
 * and status columns reduced to two flags. It can also be written back as a row, or patched in
 * place from a later row for the same MIC, with a text report of what changed. qxMICDefinitionList
 * owns heap-allocated definitions, deep-copies them on copy and assignment, and writes them under
 * one MICDefinitions element. On reading, it keys each definition by the MIC that definition
 * holds.
 */
#include "qxMICDefinitionList.h"

#include "qxCSVFileReader.h"
#include "qxLog.h"
#include "qxStringHelper.h"
#include "qxXMLElement.h"

namespace {

const char* const ROOT_NAME = "MICDefinitionList";
const char* const DEFINITIONS_NAME = "MICDefinitions";
const char* const SOURCE = "qxMICDefinitionList";
// Each entry's element name is the prefix plus its key, e.g. "MICDefinition-XCME".
const std::string DEFINITION_PREFIX = "MICDefinition-";

// CSV columns of the two flags.
const uint32_t OPERATING_MIC_COLUMN = 4;
// Column 4 holds "O" for an operating MIC; column 10 holds the status text.
const uint32_t STATUS_COLUMN = 10;

bool BeginsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// Exact, case-sensitive match: any other text, including "o" or padded text, reads as not
// operating.
bool IsOperatingMICText(const std::string& column) { return column == "O"; }

// The registry marks live markets MODIFIED (older files) or UPDATED (newer
// ones) as well as ACTIVE; only the other statuses are withdrawn codes.
bool IsActiveText(const std::string& column) {
  // Also exact; any other status text, an empty one included, makes the definition inactive.
  return column == "ACTIVE" || column == "MODIFIED" || column == "UPDATED";
}

}  // namespace

// ---- qxMICDefinition ---------------------------------------------------------------

qxMICDefinition::qxMICDefinition() : _isOperatingMIC(false), _isActive(false) {}

qxMICDefinition::qxMICDefinition(const qxMICDefinition& other) = default;

qxMICDefinition& qxMICDefinition::operator=(const qxMICDefinition& other) {
  if (this == &other) return *this;
  _mic = other._mic;
  _country = other._country;
  _isoCountryCode = other._isoCountryCode;
  _operatingMIC = other._operatingMIC;
  _isOperatingMIC = other._isOperatingMIC;
  _name = other._name;
  _acronym = other._acronym;
  _city = other._city;
  _website = other._website;
  _statusDate = other._statusDate;
  _isActive = other._isActive;
  _creationDate = other._creationDate;
  _comments = other._comments;
  return *this;
}

qxMICDefinition::~qxMICDefinition() = default;

qxErrorEnum qxMICDefinition::IsValid() const {
  // Only the MIC is required; every other field may be empty.
  return _mic.empty() ? qxErrorEnum(QX_ERR_INVALID_PARAMETER) : qxErrorEnum();
}

std::string qxMICDefinition::GetAsLogString() const {
  std::string text = "MIC: ";
  text.append(_mic).append(", ");
  text.append("Name: ").append(_name).append(", ");
  text.append("Operating MIC: ").append(_operatingMIC).append(", ");
  text.append("Country: ").append(_isoCountryCode).append(", ");
  return text;
}

qxErrorEnum qxMICDefinition::ConvertFromCSV(const qxCSVFileRow& row) {
  // A row of the wrong width is rejected before any field is touched, so the definition keeps its
  // values.
  if (row.GetColCount() != CSV_COLUMN_COUNT) return qxErrorEnum(QX_ERR_CSV_FILE_READ_ERROR);
  _mic = row.GetColValue(0);
  _country = row.GetColValue(1);
  _isoCountryCode = row.GetColValue(2);
  _operatingMIC = row.GetColValue(3);
  // Only the two flag columns are interpreted; the other eleven are kept as raw text.
  _isOperatingMIC = IsOperatingMICText(row.GetColValue(OPERATING_MIC_COLUMN));
  _name = row.GetColValue(5);
  _acronym = row.GetColValue(6);
  _city = row.GetColValue(7);
  _website = row.GetColValue(8);
  _statusDate = row.GetColValue(9);
  _isActive = IsActiveText(row.GetColValue(STATUS_COLUMN));
  _creationDate = row.GetColValue(11);
  _comments = row.GetColValue(12);
  return qxErrorEnum();
}

qxErrorEnum qxMICDefinition::ConvertToCSV(qxCSVFileRow& row) const {
  // Cleared first, then filled in column order 0 to 12, which matches the positions ConvertFromCSV
  // reads.
  row.Clear();
  row.AddColumn(qxCSVFileReader::GetAsCSVColumn(_mic));
  row.AddColumn(qxCSVFileReader::GetAsCSVColumn(_country));
  row.AddColumn(qxCSVFileReader::GetAsCSVColumn(_isoCountryCode));
  row.AddColumn(qxCSVFileReader::GetAsCSVColumn(_operatingMIC));
  // Flags are written as fixed codes, not the original text, so a row read with status "MODIFIED"
  // is written back as "ACTIVE"; reading that again still gives active.
  row.AddColumn(_isOperatingMIC ? "O" : "S");
  row.AddColumn(qxCSVFileReader::GetAsCSVColumn(_name));
  row.AddColumn(qxCSVFileReader::GetAsCSVColumn(_acronym));
  row.AddColumn(qxCSVFileReader::GetAsCSVColumn(_city));
  row.AddColumn(qxCSVFileReader::GetAsCSVColumn(_website));
  row.AddColumn(qxCSVFileReader::GetAsCSVColumn(_statusDate));
  row.AddColumn(_isActive ? "ACTIVE" : "DELETED");
  row.AddColumn(qxCSVFileReader::GetAsCSVColumn(_creationDate));
  row.AddColumn(qxCSVFileReader::GetAsCSVColumn(_comments));
  return qxErrorEnum();
}

qxErrorEnum qxMICDefinition::UpdateFromCSV(const qxCSVFileRow& row, std::string& report) {
  // Both checks run before any change, so a wrong-width row or a row for another MIC leaves both
  // the fields and the report untouched.
  if (row.GetColCount() != CSV_COLUMN_COUNT) return qxErrorEnum(QX_ERR_CSV_FILE_READ_ERROR);
  if (row.GetColValue(0) != _mic) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);

  struct TextColumn {
    uint32_t column;
    const char* reportName;
    // A pointer to the string member to assign, so one lambda can update any text field.
    std::string qxMICDefinition::*field;
  };
  auto reportItem = [&report](const char* reportName) {
    // report is appended to and never cleared; a separator goes in only when it already holds
    // text.
    if (!report.empty()) report.append(", ");
    report.append(reportName);
  };
  auto updateText = [&](const TextColumn& text) {
    const std::string value = row.GetColValue(text.column);
    // An empty column means no change; a non-empty one is stored and reported even when it equals
    // the current value.
    if (value.empty()) return;
    this->*text.field = value;
    reportItem(text.reportName);
    // E.g. a row with only city "Paris" and status "DELETED" filled appends "city='Paris',
    // isActive=false".
    report.append("='").append(value).append("'");
  };
  auto updateFlag = [&](uint32_t column, const char* reportName, bool (*parse)(const std::string&), bool& field) {
    const std::string value = row.GetColValue(column);
    if (value.empty()) return;
    field = parse(value);
    reportItem(reportName);
    report.append("=").append(field ? "true" : "false");
  };

  // Columns are visited in row order, so report items come out in that order; column 0, the MIC,
  // is only compared and never replaced.
  updateText({1, "country", &qxMICDefinition::_country});
  updateText({2, "isoCountryCode", &qxMICDefinition::_isoCountryCode});
  updateText({3, "operatingMIC", &qxMICDefinition::_operatingMIC});
  updateFlag(OPERATING_MIC_COLUMN, "isOperatingMIC", IsOperatingMICText, _isOperatingMIC);
  updateText({5, "name", &qxMICDefinition::_name});
  updateText({6, "acronym", &qxMICDefinition::_acronym});
  updateText({7, "city", &qxMICDefinition::_city});
  updateText({8, "website", &qxMICDefinition::_website});
  updateText({9, "statusDate", &qxMICDefinition::_statusDate});
  updateFlag(STATUS_COLUMN, "isActive", IsActiveText, _isActive);
  updateText({11, "creationDate", &qxMICDefinition::_creationDate});
  updateText({12, "comments", &qxMICDefinition::_comments});
  return qxErrorEnum();
}

// Every field is written, empty ones included; AddChildValue results are ignored and success is
// returned.
qxErrorEnum qxMICDefinition::ConvertToXML(qxXMLElement& element, const std::string& /*logPrefix*/) const {
  (void)element.AddChildValue("MIC", _mic);
  (void)element.AddChildValue("Country", _country);
  (void)element.AddChildValue("ISOCountryCode", _isoCountryCode);
  (void)element.AddChildValue("OperatingMIC", _operatingMIC);
  (void)element.AddChildValue("IsOperatingMIC", qxStringHelper::GetAsString(_isOperatingMIC));
  (void)element.AddChildValue("Name", _name);
  (void)element.AddChildValue("Acronym", _acronym);
  (void)element.AddChildValue("City", _city);
  (void)element.AddChildValue("Website", _website);
  (void)element.AddChildValue("StatusDate", _statusDate);
  (void)element.AddChildValue("IsActive", qxStringHelper::GetAsString(_isActive));
  (void)element.AddChildValue("CreationDate", _creationDate);
  (void)element.AddChildValue("Comments", _comments);
  return qxErrorEnum();
}

qxErrorEnum qxMICDefinition::ConvertFromXML(qxXMLElement& element, const std::string& /*logPrefix*/) {
  struct TextChild {
    const char* name;
    std::string qxMICDefinition::*field;
  };
  // Static, so it is built once and shared by every call; it lists the eleven text fields, and the
  // two flags are handled apart.
  static const TextChild textChildren[] = {
      {"MIC", &qxMICDefinition::_mic},
      {"Country", &qxMICDefinition::_country},
      {"ISOCountryCode", &qxMICDefinition::_isoCountryCode},
      {"OperatingMIC", &qxMICDefinition::_operatingMIC},
      {"Name", &qxMICDefinition::_name},
      {"Acronym", &qxMICDefinition::_acronym},
      {"City", &qxMICDefinition::_city},
      {"Website", &qxMICDefinition::_website},
      {"StatusDate", &qxMICDefinition::_statusDate},
      {"CreationDate", &qxMICDefinition::_creationDate},
      {"Comments", &qxMICDefinition::_comments},
  };
  for (qxXMLElement child = element.GetNextChildElement(); child.IsValid(); child = element.GetNextChildElement()) {
    std::string text;
    if (!child.GetValue(text).IsOK()) continue;  // no text: the field stays
    const std::string name = child.GetName();
    if (name == "IsOperatingMIC") {
      (void)qxStringHelper::SetFromString(text, _isOperatingMIC);
    } else if (name == "IsActive") {
      (void)qxStringHelper::SetFromString(text, _isActive);
    } else {
      // Linear search by child name; a name not in the table is ignored.
      for (const TextChild& textChild : textChildren) {
        if (name == textChild.name) {
          this->*textChild.field = text;
          break;
        }
      }
    }
  }
  return qxErrorEnum();
}

// ---- qxMICDefinitionList -----------------------------------------------------------

qxMICDefinitionList::qxMICDefinitionList() = default;

// Each definition is cloned, so the copy owns its own objects and frees them independently.
qxMICDefinitionList::qxMICDefinitionList(const qxMICDefinitionList& other) : qxXMLDataObject() {
  _CopyDefinitions(other);
}

qxMICDefinitionList& qxMICDefinitionList::operator=(const qxMICDefinitionList& other) {
  if (this == &other) return *this;
  // The self-check above keeps this delete from freeing the source before it is copied.
  _DeleteDefinitions();
  _CopyDefinitions(other);
  return *this;
}

qxMICDefinitionList::~qxMICDefinitionList() { _DeleteDefinitions(); }

void qxMICDefinitionList::_DeleteDefinitions() {
  for (auto& entry : _definitions) delete entry.second;
  _definitions.clear();
}

void qxMICDefinitionList::_CopyDefinitions(const qxMICDefinitionList& other) {
  for (const auto& [key, definition] : other._definitions) _definitions.emplace(key, new qxMICDefinition(*definition));
}

qxXMLDataObject::CategoryID qxMICDefinitionList::GetDataCategoryTypeID() const {
  return CategoryID(CategoryCode("XMIC"));
}

qxXMLDataObject* qxMICDefinitionList::CreateInstance() const { return new qxMICDefinitionList(); }

qxMICDefinitionList* qxMICDefinitionList::CopyInstance() const { return new qxMICDefinitionList(*this); }

qxErrorEnum qxMICDefinitionList::IsValid() const {
  // Returns the first failing definition's code in key order; an empty list is valid.
  for (const auto& entry : _definitions) {
    const qxErrorEnum result = entry.second->IsValid();
    if (!result.IsOK()) return result;
  }
  return qxErrorEnum();
}

qxErrorEnum qxMICDefinitionList::ConvertToXML(std::string& xml, const std::string& logPrefix) {
  // A key that no element name can hold (a blank, say) makes the tree throw;
  // the frame then gives QX_ERR_XML_SAVE_FAILED with an Error entry.
  return _ConvertToXMLFrame(ROOT_NAME, xml, logPrefix, SOURCE, [&](qxXMLElement& root) {
    // The level object is built once; ShouldLog is asked per element, so no log text is built when
    // debug is off.
    const qxLogLevelEnum debug(QX_LOG_LEVEL_DBG);
    qxXMLElement definitions = root.AddChildElement(DEFINITIONS_NAME);
    for (const auto& [key, definition] : _definitions) {
      const std::string elementName = DEFINITION_PREFIX + key;
      qxXMLElement element = definitions.AddChildElement(elementName);
      if (qxLogManager::ShouldLog(debug)) {
        qxLog(debug, SOURCE, __LINE__) << "Converting MIC definition to XML. Element: " << elementName
                                       << qxLog::qxLogTerminator();
      }
      (void)definition->ConvertToXML(element, logPrefix);
    }
  });
}

qxErrorEnum qxMICDefinitionList::ConvertFromXML(const std::string& xml, const std::string& logPrefix) {
  return _ConvertFromXMLFrame(xml, logPrefix, SOURCE, "MIC definition list", [&](qxXMLElement& root) {
    // Every MICDefinitions child is read and other children are skipped; the list is not cleared
    // first, so held definitions stay.
    for (qxXMLElement child = root.GetNextChildElement(); child.IsValid(); child = root.GetNextChildElement()) {
      if (child.GetName() != DEFINITIONS_NAME) continue;
      // Definitions stand together; the first other element ends them. The
      // prefix alone names the definition of an empty key, which is read too.
      for (qxXMLElement element = child.GetNextChildElement();
           element.IsValid() && BeginsWith(element.GetName(), DEFINITION_PREFIX);
           element = child.GetNextChildElement()) {
        // Keyed by the MIC child read into this object, not by the element-name suffix; a later
        // definition of a MIC already held is deleted.
        qxMICDefinition* definition = new qxMICDefinition();
        (void)definition->ConvertFromXML(element, logPrefix);
        // The first definition of a key stays.
        if (!_definitions.emplace(definition->GetMIC(), definition).second) delete definition;
      }
    }
    return qxErrorEnum();
  });
}
