/*
 * Holds exchange definitions keyed by mnemonic and moves them to and from XML. Each
 * qxExchangeDefinition writes its fields as child elements, with its MIC and price-stream lists
 * joined by commas, and reads them back by child name, splitting and trimming the lists.
 * qxExchangeDefinitionList owns heap-allocated definitions, deep-copies them on copy and
 * assignment, and deletes them on destruction. When it reads XML it keys each new definition by
 * the mnemonic it read, not by the element name. The queries fill caller maps with non-owning
 * pointers or MIC-to-mnemonic pairs, and the static helpers compare names after removing the
 * "NEW_" prefix and "_SIM" suffix.
 */
#include "qxExchangeDefinitionList.h"

#include <deque>

#include "qxStringHelper.h"
#include "qxStringParser.h"
#include "qxXMLElement.h"

namespace {

const char* const ROOT_NAME = "ExchangeDefinitionList";
const char* const DEFINITIONS_NAME = "ExchangeDefinitions";
const char* const SOURCE = "qxExchangeDefinitionList";
// Each definition's element is named with this prefix plus its map key, e.g.
// "ExchangeDefinition-CME"; on reading only the prefix is checked.
const std::string DEFINITION_PREFIX = "ExchangeDefinition-";

// Decorations of an exchange name: a new-generation exchange and a simulation.
const std::string& NewPrefix() {
  static const std::string prefix = "NEW_";
  return prefix;
}
const std::string& SimSuffix() {
  static const std::string suffix = "_SIM";
  return suffix;
}

bool BeginsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}
bool EndsWith(const std::string& text, const std::string& suffix) {
  // The size check comes first so text.size() - suffix.size() never wraps below zero; e.g. "SIM"
  // against "_SIM" is simply false instead of giving compare an out-of-range position.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Uses a bare comma and no blanks, e.g. {"XCME","XCBT"} gives "XCME,XCBT"; an empty vector gives
// an empty string.
std::string Join(const std::vector<std::string>& items) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text.push_back(',');
    text.append(items[i]);
  }
  return text;
}

// The comma-separated text as trimmed pieces; empty pieces between commas stay.
void Split(const std::string& text, std::vector<std::string>& items) {
  // Cleared first so the result replaces, rather than extends, what the field held.
  items.clear();
  std::deque<std::string> pieces;
  qxStringParser::ExtractAllSubstrings(text, pieces, false, ',');
  for (std::string& piece : pieces) {
    // Trimming both sides makes "XCME, XCBT" read back as "XCME" and "XCBT", which matches what
    // Join writes.
    qxStringHelper::LeftTrim(piece);
    qxStringHelper::RightTrim(piece);
    items.push_back(piece);
  }
}

}  // namespace

// ---- qxExchangeDefinition ----------------------------------------------------------

qxExchangeDefinition::qxExchangeDefinition() : _isExchange(false), _isPriceSource(false), _isOrderDestination(false) {}

qxExchangeDefinition::qxExchangeDefinition(const qxExchangeDefinition& other) = default;

const qxExchangeDefinition& qxExchangeDefinition::operator=(const qxExchangeDefinition& other) {
  if (this == &other) return *this;
  _mnemonic = other._mnemonic;
  _mics = other._mics;
  _description = other._description;
  _isExchange = other._isExchange;
  _isPriceSource = other._isPriceSource;
  _isOrderDestination = other._isOrderDestination;
  _priceStreams = other._priceStreams;
  return *this;
}

qxExchangeDefinition::~qxExchangeDefinition() = default;

qxErrorEnum qxExchangeDefinition::IsValid() const {
  // Only the mnemonic is checked; description, flags and lists may all be empty.
  return _mnemonic.empty() ? qxErrorEnum(QX_ERR_INVALID_PARAMETER) : qxErrorEnum();
}

std::string qxExchangeDefinition::GetAsLogString() const {
  auto flag = [](bool value) { return value ? "true" : "false"; };
  std::string text = "Mnemonic: ";
  text.append(_mnemonic);
  text.append(", Description: ").append(_description);
  text.append(", Is exchange: ").append(flag(_isExchange));
  text.append(", Is price source: ").append(flag(_isPriceSource));
  text.append(", Is order destination: ").append(flag(_isOrderDestination));
  text.append(", MICs: ").append(Join(_mics));
  text.append(", Price streams: ").append(Join(_priceStreams));
  return text;
}

// Every field is written, empty ones included, and each AddChildValue result is ignored, so
// success is always returned.
qxErrorEnum qxExchangeDefinition::ConvertToXML(qxXMLElement& element, const std::string& /*logPrefix*/) const {
  (void)element.AddChildValue("Mnemonic", _mnemonic);
  (void)element.AddChildValue("Description", _description);
  (void)element.AddChildValue("IsExchange", qxStringHelper::GetAsString(_isExchange));
  (void)element.AddChildValue("IsPriceSource", qxStringHelper::GetAsString(_isPriceSource));
  (void)element.AddChildValue("IsOrderDestination", qxStringHelper::GetAsString(_isOrderDestination));
  (void)element.AddChildValue("MICs", Join(_mics));
  (void)element.AddChildValue("PriceStreams", Join(_priceStreams));
  return qxErrorEnum();
}

qxErrorEnum qxExchangeDefinition::ConvertFromXML(qxXMLElement& element, const std::string& /*logPrefix*/) {
  // GetNextChildElement hands out element's children one per call and an invalid element at the
  // end; unknown names are skipped, and a repeated name overwrites the earlier value.
  for (qxXMLElement child = element.GetNextChildElement(); child.IsValid(); child = element.GetNextChildElement()) {
    const std::string name = child.GetName();
    std::string text;
    // When a child's text can't be read, the scalar fields keep what they held, while the two
    // lists below are split regardless.
    const bool hasText = child.GetValue(text).IsOK();
    if (name == "Mnemonic") {
      if (hasText) _mnemonic = text;
    } else if (name == "Description") {
      if (hasText) _description = text;
    } else if (name == "IsExchange") {
      if (hasText) (void)qxStringHelper::SetFromString(text, _isExchange);
    } else if (name == "IsPriceSource") {
      if (hasText) (void)qxStringHelper::SetFromString(text, _isPriceSource);
    } else if (name == "IsOrderDestination") {
      if (hasText) (void)qxStringHelper::SetFromString(text, _isOrderDestination);
    } else if (name == "MICs") {
      Split(text, _mics);  // an empty element empties the list
    } else if (name == "PriceStreams") {
      Split(text, _priceStreams);
    }
  }
  return qxErrorEnum();
}

// ---- qxExchangeDefinitionList ------------------------------------------------------

qxExchangeDefinitionList::qxExchangeDefinitionList() = default;

// Each definition is cloned with new, so the two lists never share a pointer and each deletes only
// its own.
qxExchangeDefinitionList::qxExchangeDefinitionList(const qxExchangeDefinitionList& other) : qxXMLDataObject() {
  _CopyDefinitions(other);
}

qxExchangeDefinitionList& qxExchangeDefinitionList::operator=(const qxExchangeDefinitionList& other) {
  // Needed because _DeleteDefinitions runs first: on self-assignment it would free the very
  // definitions _CopyDefinitions is about to copy.
  if (this == &other) return *this;
  _DeleteDefinitions();
  _CopyDefinitions(other);
  return *this;
}

qxExchangeDefinitionList::~qxExchangeDefinitionList() { _DeleteDefinitions(); }

// Frees each owned definition, then clears the map so no freed pointer is left for a later copy or
// the destructor.
void qxExchangeDefinitionList::_DeleteDefinitions() {
  for (auto& entry : _definitions) delete entry.second;
  _definitions.clear();
}

void qxExchangeDefinitionList::_CopyDefinitions(const qxExchangeDefinitionList& other) {
  // Called only on an empty map (at construction or right after _DeleteDefinitions), and source
  // keys are unique, so each emplace inserts.
  for (const auto& [key, definition] : other._definitions) {
    _definitions.emplace(key, new qxExchangeDefinition(*definition));
  }
}

qxXMLDataObject::CategoryID qxExchangeDefinitionList::GetDataCategoryTypeID() const {
  return CategoryID(CategoryCode("EXCH"));
}

qxXMLDataObject* qxExchangeDefinitionList::CreateInstance() const { return new qxExchangeDefinitionList(); }

qxExchangeDefinitionList* qxExchangeDefinitionList::CopyInstance() const { return new qxExchangeDefinitionList(*this); }

qxErrorEnum qxExchangeDefinitionList::IsValid() const {
  // Stops at the first definition, in key order, whose check fails; an empty list is valid.
  for (const auto& entry : _definitions) {
    const qxErrorEnum result = entry.second->IsValid();
    if (!result.IsOK()) return result;
  }
  return qxErrorEnum();
}

qxErrorEnum qxExchangeDefinitionList::ConvertToXML(std::string& xml, const std::string& logPrefix) {
  // A key that no element name can hold (a blank, say) makes the tree throw;
  // the frame then gives QX_ERR_XML_SAVE_FAILED with an Error entry.
  return _ConvertToXMLFrame(ROOT_NAME, xml, logPrefix, SOURCE, [&](qxXMLElement& root) {
    // Layout written: the root, one ExchangeDefinitions child, then one element per map entry
    // named by the prefix plus the key.
    qxXMLElement definitions = root.AddChildElement(DEFINITIONS_NAME);
    for (const auto& [key, definition] : _definitions) {
      const std::string elementName = DEFINITION_PREFIX + key;
      qxXMLElement element = definitions.AddChildElement(elementName);
      (void)definition->ConvertToXML(element, logPrefix);
    }
  });
}

qxErrorEnum qxExchangeDefinitionList::ConvertFromXML(const std::string& xml, const std::string& logPrefix) {
  return _ConvertFromXMLFrame(xml, logPrefix, SOURCE, "exchange definition list", [&](qxXMLElement& root) {
    // Every ExchangeDefinitions child of the root is read and other children are skipped; nothing
    // is cleared first, so definitions already held stay.
    for (qxXMLElement child = root.GetNextChildElement(); child.IsValid(); child = root.GetNextChildElement()) {
      if (child.GetName() != DEFINITIONS_NAME) continue;
      // Definitions stand together; the first other element ends them. The
      // prefix alone names the definition of an empty key, which is read too.
      for (qxXMLElement element = child.GetNextChildElement();
           element.IsValid() && BeginsWith(element.GetName(), DEFINITION_PREFIX);
           element = child.GetNextChildElement()) {
        // The key is the Mnemonic child read into this object, not the element-name suffix: an
        // element "ExchangeDefinition-X" whose Mnemonic is "CME" is stored under "CME".
        qxExchangeDefinition* definition = new qxExchangeDefinition();
        (void)definition->ConvertFromXML(element, logPrefix);
        // The first definition of a key stays.
        if (!_definitions.emplace(definition->GetMnemonic(), definition).second) delete definition;
      }
    }
    return qxErrorEnum();
  });
}

bool qxExchangeDefinitionList::GetDescriptionForMnemonic(const std::string& mnemonic, std::string& description) const {
  // Looks up by map key; description is written only on a hit.
  const auto found = _definitions.find(mnemonic);
  if (found == _definitions.end()) return false;
  description = found->second->GetDescription();
  return true;
}

// The caller's map is not cleared, so calling two of these filters on one map gives the union of
// both roles.
void qxExchangeDefinitionList::GetExchangesOnly(DefinitionView& definitions) const {
  for (const auto& [key, definition] : _definitions) {
    if (definition->IsExchange()) definitions.emplace(key, definition);
  }
}

void qxExchangeDefinitionList::GetPriceSourcesOnly(DefinitionView& definitions) const {
  for (const auto& [key, definition] : _definitions) {
    if (definition->IsPriceSource()) definitions.emplace(key, definition);
  }
}

void qxExchangeDefinitionList::GetOrderDestinationsOnly(DefinitionView& definitions) const {
  for (const auto& [key, definition] : _definitions) {
    if (definition->IsOrderDestination()) definitions.emplace(key, definition);
  }
}

void qxExchangeDefinitionList::ProcessExchangeDefinitionList(std::map<std::string, std::string>& micToMnemonic,
                                                             bool simulation, bool newGeneration) const {
  // Inverts the definitions into MIC -> sorted set of mnemonics; the set also drops a MIC that one
  // definition lists twice.
  std::map<std::string, std::set<std::string>> keysByMIC;
  for (const auto& [key, definition] : _definitions) {
    for (const std::string& mic : definition->GetMICs()) keysByMIC[mic].insert(key);
  }
  for (const auto& [mic, keys] : keysByMIC) {
    for (const std::string& key : keys) {
      // Example: a MIC listed by "CME", "CME_SIM" and "NEW_CME", with simulation false and
      // newGeneration true: "CME" fails the prefix test, "CME_SIM" fails both, and "NEW_CME"
      // matches and is taken. A MIC with no matching key adds nothing.
      if (EndsWith(key, SimSuffix()) == simulation && BeginsWith(key, NewPrefix()) == newGeneration) {
        micToMnemonic.emplace(mic, key);
        break;
      }
    }
  }
}

void qxExchangeDefinitionList::StripKorvaneExchangeName(const std::string& name, std::string& stripped) {
  // The prefix goes before the suffix test, so "NEW_CME_SIM" becomes "CME"; a name with neither
  // decoration comes back unchanged.
  stripped = name;
  if (BeginsWith(stripped, NewPrefix())) stripped.erase(0, NewPrefix().size());
  if (EndsWith(stripped, SimSuffix())) stripped.erase(stripped.size() - SimSuffix().size());
}

bool qxExchangeDefinitionList::IsEquivalentExchange(const std::string& name, const std::string& base) {
  std::string stripped;
  StripKorvaneExchangeName(name, stripped);
  // E.g. "NEW_CME" against base "CME" is true, but against "NEW_CME" it is false, since base is
  // compared as given.
  return stripped == base;
}

bool qxExchangeDefinitionList::IsOneOfEquivalentExchanges(const std::string& name, const std::set<std::string>& bases) {
  std::string stripped;
  StripKorvaneExchangeName(name, stripped);
  return bases.count(stripped) > 0;
}

bool qxExchangeDefinitionList::IsCMEExchangeDestination(const std::string& name) {
  // Built once on first call; e.g. "NEW_NYMEX_SIM" strips to "NYMEX" and counts, while "CMEX" does
  // not.
  static const std::set<std::string> cmeExchanges = {"CME", "CBOTGL", "NYMEX", "BOVESPA", "MEXDER"};
  return IsOneOfEquivalentExchanges(name, cmeExchanges);
}
