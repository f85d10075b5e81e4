/*
 * Holds an algorithm specification of category ALGO: script source, typed script input and output
 * parameter definitions, limits, module names, a synthetic order type and a hide-parent flag. Each
 * definition list owns its entries and has a name map that points into it; _AddDefinition,
 * _ReplaceDefinitions, _ClearDefinitions and _CopyDefinitions keep the two in step. A fixed set of
 * system parameter definitions, built once and shared by every spec, covers the names the script
 * does not define. ConvertToXML and _ReadDocument handle the same children in the same order, and
 * the user-string functions turn name=value pairs ended by 0x01 into parameters and back.
 */
#include "qxTolvaneAlgorithmSpec.h"

#include <memory>
#include <utility>
#include <vector>

#include "qxLog.h"
#include "qxStringHelper.h"
#include "qxXMLElement.h"

namespace {

constexpr uint32_t CATEGORY_ID = qxXMLDataObject::CategoryCode("ALGO");

const char* const SOURCE = "qxTolvaneAlgorithmSpec";

// Each user-string pair is a name, this separator, a value and the terminator below; for example
// "a=1\x01b=2\x01" holds a=1 and b=2.
constexpr char PAIR_SEPARATOR = '=';
constexpr char PAIR_TERMINATOR = '\x01';

// Plain texts, so a specification built by another source file's static
// initialiser never sees them unbuilt.
struct SystemParameter {
  const char* name;
  qxEnumValue type;
};
// These names are used only when the script defines no parameter of the same name (see
// ExtractParametersFromUserString).
constexpr SystemParameter SYSTEM_PARAMETERS[] = {
    {"$backTestingEnabled", QX_TOLVANE_PARAMETER_TYPE_BOOL},
    {"$backTestingStartTime", QX_TOLVANE_PARAMETER_TYPE_DATE_TIME},
    {"$backTestingEndTime", QX_TOLVANE_PARAMETER_TYPE_DATE_TIME},
    {"$backTestingSpeedMultiplier", QX_TOLVANE_PARAMETER_TYPE_DECIMAL},
    {"$classroomPlaybackEnabled", QX_TOLVANE_PARAMETER_TYPE_BOOL},
    {"$classroomNumber", QX_TOLVANE_PARAMETER_TYPE_VOLUME},
};

// Lets callers skip building a log message when its level is off.
bool ShouldLog(qxEnumValue level) { return qxLogManager::ShouldLog(qxLogLevelEnum(level)); }

// One pair of a user string, starting at position: name and value, and the
// position after the pair's 0x01. False for a pair that is not in the form
// name "=" value 0x01 with a name that is not empty.
bool NextPair(const std::string& text, size_t& position, std::string& name, std::string& value) {
  // Example: for "a=1\x01" from position 0, the separator is at 1, the first 0x01 at 3 comes after
  // it, and the terminator is at 3, so the name is "a", the value is "1" and position becomes 4.
  const size_t separator = text.find(PAIR_SEPARATOR, position);
  // A separator at position itself means an empty name, as in "=1\x01".
  if (separator == std::string::npos || separator == position) return false;
  // A 0x01 before the "=" ends a pair that has no "=": it must not become part of the next name.
  const size_t early = text.find(PAIR_TERMINATOR, position);
  // When no 0x01 follows position, early is npos and never less than separator, so this test
  // passes.
  if (early < separator) return false;
  // An empty value is still accepted: for "a=\x01" the terminator is at separator + 1 and the
  // value is "".
  if (separator + 1 == text.size()) return false;
  const size_t terminator = text.find(PAIR_TERMINATOR, separator + 1);
  // A last pair without its 0x01, such as "a=1", is rejected.
  if (terminator == std::string::npos) return false;
  name.assign(text, position, separator - position);
  value.assign(text, separator + 1, terminator - separator - 1);
  position = terminator + 1;
  return true;
}

}  // namespace

// ---- construction ----

const qxTolvaneAlgorithmSpec::DefinitionMap& qxTolvaneAlgorithmSpec::_SystemParameterDefinitions() {
  // Never destroyed: prototypes that point at them may outlive static destruction.
  static const DefinitionMap* const definitions = [] {
    // Built on the first call under the language's one-time initialisation of function-local
    // statics, so concurrent first calls build it only once.
    auto* map = new DefinitionMap();
    for (const SystemParameter& parameter : SYSTEM_PARAMETERS) {
      const auto* definition = new qxTolvaneParameterDefinition(
          parameter.name, qxTolvaneParameterTypeEnum(parameter.type), true, true);
      (*map)[parameter.name] = definition;
    }
    return map;
  }();
  return *definitions;
}

// Every spec starts from the shared system map, with order type Tolvane and the parent order not
// hidden.
qxTolvaneAlgorithmSpec::qxTolvaneAlgorithmSpec()
    : _systemParameterDefinitionsByName(_SystemParameterDefinitions()),
      _syntheticOrderType(QX_SYNTH_ORDER_TYPE_TOLVANE),
      _hideParentOrder(false) {}

// The base is built fresh rather than copied; the scalar fields, modules and system map come over
// directly, while definitions and limits are duplicated below.
qxTolvaneAlgorithmSpec::qxTolvaneAlgorithmSpec(const qxTolvaneAlgorithmSpec& other)
    : qxXMLDataObject(),
      _scriptSourceCode(other._scriptSourceCode),
      _systemParameterDefinitionsByName(other._systemParameterDefinitionsByName),
      _syntheticOrderType(other._syntheticOrderType),
      _modules(other._modules),
      _hideParentOrder(other._hideParentOrder) {
  // Every definition is copied, those of a repeated name included, and the
  // name maps point at the copies of the definitions the source's maps name.
  _CopyDefinitions(other._scriptParameterDefinitions, other._scriptParameterDefinitionsByName,
                   _scriptParameterDefinitions, _scriptParameterDefinitionsByName);
  _CopyDefinitions(other._scriptOutputParameterDefinitions, other._scriptOutputParameterDefinitionsByName,
                   _scriptOutputParameterDefinitions, _scriptOutputParameterDefinitionsByName);
  SetLimits(other._limits);
}

// Frees only the definitions and limits this spec owns; the system definitions are shared and
// stay.
qxTolvaneAlgorithmSpec::~qxTolvaneAlgorithmSpec() {
  ClearScriptParameterDefinitions();
  ClearScriptOutputParameterDefinitions();
  ClearLimits();
}

qxXMLDataObject::CategoryID qxTolvaneAlgorithmSpec::GetDataCategoryTypeID() const { return CATEGORY_ID; }

qxXMLDataObject* qxTolvaneAlgorithmSpec::CreateInstance() const { return new qxTolvaneAlgorithmSpec(); }

qxTolvaneAlgorithmSpec* qxTolvaneAlgorithmSpec::CopyInstance() const { return new qxTolvaneAlgorithmSpec(*this); }

// ---- definitions ----

bool qxTolvaneAlgorithmSpec::_AddDefinition(const qxTolvaneParameterDefinition& definition, DefinitionList& list,
                                            std::map<std::string, qxTolvaneParameterDefinition*>& byName) {
  // A name already in the map is refused and logged, leaving both list and map unchanged;
  // otherwise a copy made by CopyInstance is owned by the list and keyed by its own name.
  if (byName.find(definition.GetName()) != byName.end()) {
    _LogError(SOURCE, "", "Paramter already exists with name: " + definition.GetName());
    return false;
  }
  qxTolvaneParameterDefinition* copy = definition.CopyInstance();
  list.push_back(copy);
  byName[copy->GetName()] = copy;
  return true;
}

void qxTolvaneAlgorithmSpec::_ClearDefinitions(DefinitionList& list,
                                               std::map<std::string, qxTolvaneParameterDefinition*>& byName) {
  // Both containers are emptied after the deletes, so the map keeps no freed pointers.
  for (qxTolvaneParameterDefinition* definition : list) delete definition;
  list.clear();
  byName.clear();
}

void qxTolvaneAlgorithmSpec::_ReplaceDefinitions(const DefinitionList& from, DefinitionList& list,
                                                 std::map<std::string, qxTolvaneParameterDefinition*>& byName) {
  // The copies are made before the definitions held go: from may be list
  // itself or hold some of its definitions.
  DefinitionList copies;
  std::map<std::string, qxTolvaneParameterDefinition*> copiesByName;
  for (const qxTolvaneParameterDefinition* definition : from) {
    // Null entries are skipped, and a repeated name keeps only its first definition while each
    // later one is logged and dropped.
    if (definition != nullptr) _AddDefinition(*definition, copies, copiesByName);
  }
  // Only once every copy exists are the old definitions freed and the new ones swapped in.
  _ClearDefinitions(list, byName);
  list.swap(copies);
  byName.swap(copiesByName);
}

void qxTolvaneAlgorithmSpec::_CopyDefinitions(const DefinitionList& from,
                                              const std::map<std::string, qxTolvaneParameterDefinition*>& fromByName,
                                              DefinitionList& to,
                                              std::map<std::string, qxTolvaneParameterDefinition*>& toByName) {
  // Maps each source pointer to its copy so that the name map can point at copies; if the source
  // list holds A and B, both named "x", and its map names B, then the copy's map names B's copy.
  std::map<const qxTolvaneParameterDefinition*, qxTolvaneParameterDefinition*> copies;
  for (const qxTolvaneParameterDefinition* definition : from) {
    if (definition == nullptr) continue;
    qxTolvaneParameterDefinition* copy = definition->CopyInstance();
    to.push_back(copy);
    copies[definition] = copy;
  }
  // A map entry whose pointer is not in the source list gets no entry in the copy.
  for (const auto& [name, definition] : fromByName) {
    const auto found = copies.find(definition);
    if (found != copies.end()) toByName[name] = found->second;
  }
}

const qxTolvaneParameterDefinition* qxTolvaneAlgorithmSpec::GetScriptParameterDefinition(
    const std::string& name) const {
  const auto found = _scriptParameterDefinitionsByName.find(name);
  // Null when the name is not a script input parameter; a non-null pointer stays owned by the
  // spec.
  return found == _scriptParameterDefinitionsByName.end() ? nullptr : found->second;
}

bool qxTolvaneAlgorithmSpec::AddScriptParameterDefinition(const qxTolvaneParameterDefinition& definition) {
  // False for a name that is already defined; the spec stores its own copy, so the caller keeps
  // the definition it passed.
  return _AddDefinition(definition, _scriptParameterDefinitions, _scriptParameterDefinitionsByName);
}

void qxTolvaneAlgorithmSpec::SetScriptParameterDefinitions(const DefinitionList& definitions) {
  // The spec's own list may be passed here, since the copies are made before the old definitions
  // are freed.
  _ReplaceDefinitions(definitions, _scriptParameterDefinitions, _scriptParameterDefinitionsByName);
}

void qxTolvaneAlgorithmSpec::ClearScriptParameterDefinitions() {
  _ClearDefinitions(_scriptParameterDefinitions, _scriptParameterDefinitionsByName);
}

const qxTolvaneParameterDefinition* qxTolvaneAlgorithmSpec::GetScriptOutputParameterDefinition(
    const std::string& name) const {
  const auto found = _scriptOutputParameterDefinitionsByName.find(name);
  return found == _scriptOutputParameterDefinitionsByName.end() ? nullptr : found->second;
}

bool qxTolvaneAlgorithmSpec::AddScriptOutputParameterDefinition(const qxTolvaneParameterDefinition& definition) {
  return _AddDefinition(definition, _scriptOutputParameterDefinitions, _scriptOutputParameterDefinitionsByName);
}

void qxTolvaneAlgorithmSpec::SetScriptOutputParameterDefinitions(const DefinitionList& definitions) {
  _ReplaceDefinitions(definitions, _scriptOutputParameterDefinitions, _scriptOutputParameterDefinitionsByName);
}

void qxTolvaneAlgorithmSpec::ClearScriptOutputParameterDefinitions() {
  _ClearDefinitions(_scriptOutputParameterDefinitions, _scriptOutputParameterDefinitionsByName);
}

const qxTolvaneParameterDefinition* qxTolvaneAlgorithmSpec::_GetSystemParameterDefinition(
    const std::string& name) const {
  // Looks only at system definitions; ExtractParametersFromUserString turns to it when the script
  // defines no parameter of that name.
  const auto found = _systemParameterDefinitionsByName.find(name);
  return found == _systemParameterDefinitionsByName.end() ? nullptr : found->second;
}

// ---- limits and modules ----

void qxTolvaneAlgorithmSpec::SetLimits(const LimitList& limits) { qxTolvaneLimit::CopyList(limits, _limits); }

// Always true: the limit is copied and owned by the spec, and a duplicate is not refused.
bool qxTolvaneAlgorithmSpec::AddLimit(const qxTolvaneLimit& limit) {
  _limits.push_back(limit.CopyInstance());
  return true;
}

void qxTolvaneAlgorithmSpec::ClearLimits() { qxTolvaneLimit::ClearList(_limits); }

// Always true, whatever insert does with the name.
bool qxTolvaneAlgorithmSpec::AddModule(const std::string& name) {
  _modules.insert(name);
  return true;
}

// ---- XML ----

qxErrorEnum qxTolvaneAlgorithmSpec::ConvertToXML(std::string& xml, const std::string& logPrefix) {
  // A list item fails only on an invalid element, and then the document
  // itself was not created and is not written.
  return _ConvertToXMLFrame("TolvaneAlgorithmSpec", xml, logPrefix, SOURCE, [this](qxXMLElement& root) {
    // result holds the first failure; after it, later items and lists are skipped, but the empty
    // Limits, Modules and OutputParameters elements and HideParentOrder are still written.
    qxErrorEnum result;
    (void)root.AddChildValue("ScriptSourceCode", _scriptSourceCode);

    qxXMLElement parameters = root.AddChildElement("Parameters");
    for (const qxTolvaneParameterDefinition* definition : _scriptParameterDefinitions) {
      if (!result.IsOK()) break;
      // Null definitions write nothing, not even an empty element.
      if (definition == nullptr) continue;
      qxXMLElement element = parameters.AddChildElement("Parameter");
      result = definition->ConvertToXML(element);
    }

    (void)root.AddChildValue("SyntheticOrderType", qxStringHelper::GetAsString(_syntheticOrderType));

    qxXMLElement limits = root.AddChildElement("Limits");
    if (result.IsOK()) result = qxTolvaneLimit::ConvertListToXML(_limits, limits);

    qxXMLElement modules = root.AddChildElement("Modules");
    for (const std::string& name : _modules) {
      if (!result.IsOK()) break;
      qxXMLElement element = modules.AddChildElement("Module");
      // Each module becomes a Module element with a Name child, which is the shape _ReadDocument
      // reads back.
      result = element.AddChildValue("Name", name);
    }

    qxXMLElement outputParameters = root.AddChildElement("OutputParameters");
    for (const qxTolvaneParameterDefinition* definition : _scriptOutputParameterDefinitions) {
      if (!result.IsOK()) break;
      if (definition == nullptr) continue;
      qxXMLElement element = outputParameters.AddChildElement("OutputParameter");
      result = definition->ConvertToXML(element);
    }

    (void)root.AddChildValue("HideParentOrder", qxStringHelper::GetAsString(_hideParentOrder));
  });
}

qxErrorEnum qxTolvaneAlgorithmSpec::ConvertFromXML(const std::string& xml, const std::string& logPrefix) {
  return _ConvertFromXMLFrame(xml, logPrefix, SOURCE, "Tolvane Algorithm Spec", [this](qxXMLElement& root) {
    return _ReadDocument(root);
  });
}

// Read definitions and modules are added to those already held, not put in their place; scalar
// fields are overwritten only when their child is found.
qxErrorEnum qxTolvaneAlgorithmSpec::_ReadDocument(qxXMLElement& root) {
  qxErrorEnum result;
  (void)root.GetChildValue("ScriptSourceCode", _scriptSourceCode);

  // A list item that does not read ends its list and the reading of the later lists.
  const auto readDefinitions = [&result](qxXMLElement& list, const char* itemName, DefinitionList& definitions,
                                         std::map<std::string, qxTolvaneParameterDefinition*>& byName) {
    for (qxXMLElement element = list.GetFirstChildElement(itemName); element.IsValid() && result.IsOK();
         element = list.GetNextChildElement(itemName)) {
      // The unique_ptr frees a definition that fails to read, and release hands it to the list
      // only after its map entry is set.
      auto definition = std::make_unique<qxTolvaneParameterDefinition>();
      result = definition->ConvertFromXML(element);
      if (!result.IsOK()) break;
      // Unlike _AddDefinition, nothing is refused here: a repeated name keeps both definitions in
      // the list while the map names the later one.
      byName[definition->GetName()] = definition.get();
      definitions.push_back(definition.release());
    }
  };

  // The lists are fetched with GetNextChildElement in the same order ConvertToXML writes them.
  qxXMLElement parameters = root.GetNextChildElement("Parameters");
  readDefinitions(parameters, "Parameter", _scriptParameterDefinitions, _scriptParameterDefinitionsByName);

  (void)root.GetChildValue("SyntheticOrderType", _syntheticOrderType);

  qxXMLElement limits = root.GetNextChildElement("Limits");
  // Limits are read only when every parameter definition read.
  if (result.IsOK()) result = qxTolvaneLimit::ConvertListFromXML(limits, _limits);

  qxXMLElement modules = root.GetNextChildElement("Modules");
  for (qxXMLElement element = modules.GetFirstChildElement("Module"); element.IsValid() && result.IsOK();
       element = modules.GetNextChildElement("Module")) {
    std::string name;
    // A Module without a readable Name stops the modules and, through result, the output
    // parameters too.
    result = element.GetChildValue("Name", name);
    if (!result.IsOK()) break;
    _modules.insert(name);
  }

  qxXMLElement outputParameters = root.GetNextChildElement("OutputParameters");
  readDefinitions(outputParameters, "OutputParameter", _scriptOutputParameterDefinitions,
                  _scriptOutputParameterDefinitionsByName);

  (void)root.GetChildValue("HideParentOrder", _hideParentOrder);
  // The first failure, or success; ScriptSourceCode, SyntheticOrderType and HideParentOrder are
  // read whatever result holds.
  return result;
}

// ---- user strings ----

qxErrorEnum qxTolvaneAlgorithmSpec::ExtractParametersFromUserString(const std::string& userString,
                                                                    ParameterList& parameters) const {
  qxErrorEnum result;
  size_t position = 0;
  std::string name;
  std::string value;
  // The loop ends at the end of the text or once a value fails to persist; that failing parameter
  // is still added to the list.
  while (result.IsOK() && position < userString.size()) {
    // A malformed pair returns at once, and parameters added before it stay in the list.
    if (!NextPair(userString, position, name, value)) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
    if (ShouldLog(QX_LOG_LEVEL_INF)) {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), SOURCE, __LINE__)
          << "fieldName: " << name << " value: " << value << qxLog::qxLogTerminator();
    }
    bool isSystemParameter = false;
    // Script definitions win; a name found only among the system definitions becomes a system
    // parameter, so "$classroomNumber=3\x01" gives a volume-typed parameter marked as system when
    // the script has no such name.
    const qxTolvaneParameterDefinition* definition = GetScriptParameterDefinition(name);
    if (definition == nullptr) {
      definition = _GetSystemParameterDefinition(name);
      isSystemParameter = true;
    }
    if (definition == nullptr) {
      if (ShouldLog(QX_LOG_LEVEL_INF)) {
        qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), SOURCE, __LINE__)
            << "Unable to find parameter definition for parameter named: " << name << qxLog::qxLogTerminator();
      }
      return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
    }
    qxTolvaneParameter* parameter = qxTolvaneParameter::CreateInstance(definition->GetParameterType());
    // A type that CreateInstance cannot build ends the read with an error.
    if (parameter == nullptr) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
    parameter->SetName(name);
    parameter->SetIsSystemParameter(isSystemParameter);
    result = parameter->PersistValueFromString(value);
    parameters.push_back(parameter);
  }
  return result;
}

qxErrorEnum qxTolvaneAlgorithmSpec::ExtractParametersFromUserString(const std::string& userString,
                                                                    std::map<std::string, std::string>& parameters) {
  qxErrorEnum result;
  size_t position = 0;
  std::string name;
  std::string value;
  // The pairs are stored once the whole text is read: userString may be one
  // of the map's values.
  std::vector<std::pair<std::string, std::string>> pairs;
  // Unlike the list overload, a bad pair still lets the pairs read before it reach the map.
  while (position < userString.size()) {
    if (!NextPair(userString, position, name, value)) {
      result = qxErrorEnum(QX_ERR_INVALID_PARAMETER);
      break;
    }
    if (ShouldLog(QX_LOG_LEVEL_DBG)) {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_DBG), SOURCE, __LINE__)
          << "fieldName: " << name << " value: " << value << qxLog::qxLogTerminator();
    }
    pairs.emplace_back(name, value);
  }
  for (auto& [pairName, pairValue] : pairs) parameters[pairName] = std::move(pairValue);
  return result;
}

template <typename List>
void qxTolvaneAlgorithmSpec::_AppendToUserString(const List& parameters, std::string& userString) {
  std::string value;
  for (const qxTolvaneParameter* parameter : parameters) {
    // Null and unset parameters write nothing.
    if (parameter == nullptr || parameter->IsNull()) continue;
    parameter->PersistValueToString(value);
    // A value with no text (NO_CHANGE) would write a pair that no parser reads back.
    if (value.empty()) continue;
    // A parameter named "qty" whose value text is "5" adds "qty=5\x01".
    userString += parameter->GetName();
    userString += PAIR_SEPARATOR;
    userString += value;
    userString += PAIR_TERMINATOR;
  }
}

// Always success, whatever was skipped.
qxErrorEnum qxTolvaneAlgorithmSpec::AddParametersToUserString(const ParameterList& parameters,
                                                              std::string& userString) {
  _AppendToUserString(parameters, userString);
  return qxErrorEnum();
}

qxErrorEnum qxTolvaneAlgorithmSpec::AddParametersToUserString(const ConstParameterList& parameters,
                                                              std::string& userString) {
  _AppendToUserString(parameters, userString);
  return qxErrorEnum();
}

// Collects every non-optional script definition by name, then strikes off each one matched by a
// parameter; parameters with other names are ignored.
bool qxTolvaneAlgorithmSpec::ValidateParameters(const ParameterList& parameters, std::string& message) const {
  message.clear();
  std::map<std::string, const qxTolvaneParameterDefinition*> mandatory;
  for (const qxTolvaneParameterDefinition* definition : _scriptParameterDefinitions) {
    if (definition != nullptr && !definition->GetOptional()) mandatory[definition->GetName()] = definition;
  }
  for (const qxTolvaneParameter* parameter : parameters) {
    if (parameter == nullptr) continue;
    const auto found = mandatory.find(parameter->GetName());
    if (found == mandatory.end()) continue;
    // An unset parameter with a mandatory name fails at once, even if a later parameter with the
    // same name is set.
    if (parameter->IsNull()) {
      message = "Mandatory parameter: " + parameter->GetName() + " is not set";
      return false;
    }
    // Once a name is erased, a repeated parameter with that name is no longer checked.
    mandatory.erase(found);
  }
  if (mandatory.empty()) return true;
  // Only the first missing name in the map's sorted order is reported.
  message = "Mandatory parameter: " + mandatory.begin()->first + " is not set";
  return false;
}
