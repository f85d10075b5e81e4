// qxTolvaneAlgorithmSpec: the data object (category "ALGO") that describes one
// scripted algorithm of the Tolvane module: its source code, the parameters
// and output parameters it declares, its synthetic order type, per-product
// limits, the script modules it uses and the hide-parent flag. Every
// specification also knows the six system parameters. It parses, writes and
// checks user strings, the one-line text form of parameter values.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "qxDorvelExport.h"
#include "qxErrorEnum.h"
#include "qxSyntheticOrderEnums.h"
#include "qxTolvaneLimit.h"
#include "qxTolvaneParameter.h"
#include "qxTolvaneParameterDefinition.h"
#include "qxValueWrapper.h"
#include "qxXMLDataObject.h"

class QX_DORVEL_API qxTolvaneAlgorithmSpec : public qxXMLDataObject {
 public:
  using DefinitionList = std::vector<qxTolvaneParameterDefinition*>;  // owned by the algorithm spec
  using LimitList = std::vector<qxTolvaneLimit*>;                     // owned by the algorithm spec
  using ParameterList = std::vector<qxTolvaneParameter*>;
  using ConstParameterList = std::vector<const qxTolvaneParameter*>;

  qxTolvaneAlgorithmSpec();
  qxTolvaneAlgorithmSpec(const qxTolvaneAlgorithmSpec& other);
  ~qxTolvaneAlgorithmSpec() override;

  [[nodiscard]] qxErrorEnum ConvertFromXML(const std::string& xml, const std::string& logPrefix) override;
  [[nodiscard]] qxErrorEnum ConvertToXML(std::string& xml, const std::string& logPrefix) override;
  CategoryID GetDataCategoryTypeID() const override;
  qxXMLDataObject* CreateInstance() const override;
  qxTolvaneAlgorithmSpec* CopyInstance() const override;

  const std::string& GetScriptSourceCode() const { return _scriptSourceCode; }
  void SetScriptSourceCode(const std::string& scriptSourceCode) { _scriptSourceCode = scriptSourceCode; }

  // A definition put into a list through the non-const getter is owned and
  // deleted like the others but cannot be found by name.
  const DefinitionList& GetScriptParameterDefinitions() const { return _scriptParameterDefinitions; }
  DefinitionList& GetScriptParameterDefinitions() { return _scriptParameterDefinitions; }
  const qxTolvaneParameterDefinition* GetScriptParameterDefinition(const std::string& name) const;
  // Adds a copy. False, with an Error entry, when the name is already declared.
  bool AddScriptParameterDefinition(const qxTolvaneParameterDefinition& definition);
  // Replaces the definitions with copies of the given ones, added as
  // AddScriptParameterDefinition adds them (null entries are skipped); the
  // list given may be this specification's own.
  void SetScriptParameterDefinitions(const DefinitionList& definitions);
  void ClearScriptParameterDefinitions();

  const DefinitionList& GetScriptOutputParameterDefinitions() const { return _scriptOutputParameterDefinitions; }
  DefinitionList& GetScriptOutputParameterDefinitions() { return _scriptOutputParameterDefinitions; }
  const qxTolvaneParameterDefinition* GetScriptOutputParameterDefinition(const std::string& name) const;
  bool AddScriptOutputParameterDefinition(const qxTolvaneParameterDefinition& definition);
  void SetScriptOutputParameterDefinitions(const DefinitionList& definitions);
  void ClearScriptOutputParameterDefinitions();

  const qxSyntheticOrderTypeEnum& GetSyntheticOrderType() const { return _syntheticOrderType; }
  void SetSyntheticOrderType(const qxSyntheticOrderTypeEnum& syntheticOrderType) {
    _syntheticOrderType = syntheticOrderType;
  }

  const LimitList& GetLimits() const { return _limits; }
  // Replaces the limits with copies of the given ones (null entries are
  // skipped); the given limits stay the caller's. The list given may be
  // this specification's own.
  void SetLimits(const LimitList& limits);
  bool AddLimit(const qxTolvaneLimit& limit);
  void ClearLimits();

  const std::set<std::string>& GetModules() const { return _modules; }
  void SetModules(const std::set<std::string>& modules) { _modules = modules; }
  bool AddModule(const std::string& name);
  void ClearModules() { _modules.clear(); }

  bool GetHideParentOrder() const { return _hideParentOrder; }
  void SetHideParentOrder(bool hideParentOrder) { _hideParentOrder = hideParentOrder; }

  // ---- user strings: name "=" value and the byte 0x01 after each pair ----
  // Parses into new typed parameters appended to parameters (the caller's,
  // also after a failure). Script definitions are looked up before system
  // ones. Returns 0, or QX_ERR_INVALID_PARAMETER for a malformed pair, an
  // undeclared name or a value that does not parse (that parameter is
  // appended NULL); parsing stops at the first failure.
  [[nodiscard]] qxErrorEnum ExtractParametersFromUserString(const std::string& userString,
                                                            ParameterList& parameters) const;
  // Parses into name and value texts; a later pair of one name wins. Returns
  // 0, or QX_ERR_INVALID_PARAMETER for a malformed pair.
  [[nodiscard]] static qxErrorEnum ExtractParametersFromUserString(const std::string& userString,
                                                                   std::map<std::string, std::string>& parameters);
  // Appends one pair per parameter that has a value; always 0.
  static qxErrorEnum AddParametersToUserString(const ParameterList& parameters, std::string& userString);
  static qxErrorEnum AddParametersToUserString(const ConstParameterList& parameters, std::string& userString);
  // False, with message "Mandatory parameter: <name> is not set", when a
  // mandatory script parameter is NULL or missing (the smallest missing name).
  bool ValidateParameters(const ParameterList& parameters, std::string& message) const;

 protected:
  const qxTolvaneParameterDefinition* _GetSystemParameterDefinition(const std::string& name) const;

 private:
  using DefinitionMap = std::map<std::string, const qxTolvaneParameterDefinition*>;

  qxTolvaneAlgorithmSpec& operator=(const qxTolvaneAlgorithmSpec&) = delete;

 protected:
  static bool _registered;

 private:
  // The six system parameter definitions, built at the first call and shared
  // by every specification of the process.
  static const DefinitionMap& _SystemParameterDefinitions();

  static bool _AddDefinition(const qxTolvaneParameterDefinition& definition, DefinitionList& list,
                             std::map<std::string, qxTolvaneParameterDefinition*>& byName);
  static void _ClearDefinitions(DefinitionList& list, std::map<std::string, qxTolvaneParameterDefinition*>& byName);
  // The definitions of list become copies of those of from, added one by one.
  static void _ReplaceDefinitions(const DefinitionList& from, DefinitionList& list,
                                  std::map<std::string, qxTolvaneParameterDefinition*>& byName);
  static void _CopyDefinitions(const DefinitionList& from,
                               const std::map<std::string, qxTolvaneParameterDefinition*>& fromByName,
                               DefinitionList& to, std::map<std::string, qxTolvaneParameterDefinition*>& toByName);
  qxErrorEnum _ReadDocument(qxXMLElement& root);
  template <typename List>
  static void _AppendToUserString(const List& parameters, std::string& userString);

  std::string _scriptSourceCode;
  DefinitionList _scriptParameterDefinitions;
  std::map<std::string, qxTolvaneParameterDefinition*> _scriptParameterDefinitionsByName;
  DefinitionMap _systemParameterDefinitionsByName;  // the process-wide six, not owned
  qxSyntheticOrderTypeEnum _syntheticOrderType;
  LimitList _limits;
  std::set<std::string> _modules;
  DefinitionList _scriptOutputParameterDefinitions;
  std::map<std::string, qxTolvaneParameterDefinition*> _scriptOutputParameterDefinitionsByName;
  bool _hideParentOrder;
};
