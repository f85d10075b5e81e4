// Exchange definitions: qxExchangeDefinition (mnemonic, description, role
// flags, MICs and price streams of one reachable exchange) and
// qxExchangeDefinitionList, the data object (category EXCH) holding them by
// mnemonic, with its queries and the exchange-name comparisons that ignore
// the "NEW_" and "_SIM" decorations.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "qxDorvelExport.h"
#include "qxErrorEnum.h"
#include "qxXMLDataObject.h"

class qxXMLElement;

class QX_DORVEL_API qxExchangeDefinition {
 public:
  qxExchangeDefinition();
  qxExchangeDefinition(const qxExchangeDefinition& other);
  const qxExchangeDefinition& operator=(const qxExchangeDefinition& other);
  virtual ~qxExchangeDefinition();

  // 1000002 when the mnemonic is empty, else 0.
  virtual qxErrorEnum IsValid() const;
  std::string GetAsLogString() const;

  // Reads the children by name; always 0.
  qxErrorEnum ConvertFromXML(qxXMLElement& element, const std::string& logPrefix);
  // Appends one child per field (nothing when the element is invalid); 0.
  qxErrorEnum ConvertToXML(qxXMLElement& element, const std::string& logPrefix) const;

  const std::string& GetMnemonic() const { return _mnemonic; }
  void SetMnemonic(const std::string& value) { _mnemonic = value; }
  const std::vector<std::string>& GetMICs() const { return _mics; }
  void SetMICs(const std::vector<std::string>& value) { _mics = value; }
  const std::string& GetDescription() const { return _description; }
  void SetDescription(const std::string& value) { _description = value; }
  bool IsExchange() const { return _isExchange; }
  void SetIsExchange(bool value) { _isExchange = value; }
  bool IsPriceSource() const { return _isPriceSource; }
  void SetIsPriceSource(bool value) { _isPriceSource = value; }
  bool IsOrderDestination() const { return _isOrderDestination; }
  void SetIsOrderDestination(bool value) { _isOrderDestination = value; }
  const std::vector<std::string>& GetPriceStreams() const { return _priceStreams; }
  void SetPriceStreams(const std::vector<std::string>& value) { _priceStreams = value; }

 private:
  std::string _mnemonic;
  std::vector<std::string> _mics;
  std::string _description;
  bool _isExchange;
  bool _isPriceSource;
  bool _isOrderDestination;
  std::vector<std::string> _priceStreams;
};

class QX_DORVEL_API qxExchangeDefinitionList : public qxXMLDataObject {
 public:
  // Owned by the list; a definition inserted through the non-const
  // GetExchangeDefinitions becomes the list's to delete.
  using Definitions = std::map<std::string, qxExchangeDefinition*>;
  // Pointers into the list, valid while it holds the definitions.
  using DefinitionView = std::map<std::string, const qxExchangeDefinition*>;

  qxExchangeDefinitionList();
  qxExchangeDefinitionList(const qxExchangeDefinitionList& other);
  qxExchangeDefinitionList& operator=(const qxExchangeDefinitionList& other);
  ~qxExchangeDefinitionList() override;

  // Adds the definitions read; a mnemonic already held keeps its
  // definition. 1000002 when the text is not a document.
  qxErrorEnum ConvertFromXML(const std::string& xml, const std::string& logPrefix) override;
  // The result of the save; 1007001 (with an Error entry) when a key cannot
  // form an element name.
  qxErrorEnum ConvertToXML(std::string& xml, const std::string& logPrefix) override;
  CategoryID GetDataCategoryTypeID() const override;
  qxXMLDataObject* CreateInstance() const override;
  qxExchangeDefinitionList* CopyInstance() const override;
  // The first failing definition's code, in key order; 0 otherwise.
  virtual qxErrorEnum IsValid() const;

  Definitions& GetExchangeDefinitions() { return _definitions; }
  const Definitions& GetExchangeDefinitions() const { return _definitions; }

  // False (description unchanged) when the mnemonic is not held.
  bool GetDescriptionForMnemonic(const std::string& mnemonic, std::string& description) const;
  // Add the definitions with the role; keys already in the map keep theirs.
  void GetExchangesOnly(DefinitionView& definitions) const;
  void GetPriceSourcesOnly(DefinitionView& definitions) const;
  void GetOrderDestinationsOnly(DefinitionView& definitions) const;
  // Adds MIC -> the first mnemonic (in key order) listing the MIC whose
  // "_SIM" suffix and "NEW_" prefix match the two flags; MICs already in the
  // map keep their value.
  void ProcessExchangeDefinitionList(std::map<std::string, std::string>& micToMnemonic, bool simulation,
                                     bool newGeneration) const;

  // The name without one leading "NEW_" and then one trailing "_SIM".
  static void StripKorvaneExchangeName(const std::string& name, std::string& stripped);
  // The stripped name equals base (base itself is not stripped).
  static bool IsEquivalentExchange(const std::string& name, const std::string& base);
  static bool IsOneOfEquivalentExchanges(const std::string& name, const std::set<std::string>& bases);
  static bool IsCMEExchangeDestination(const std::string& name);

 protected:
  static bool _registered;

 private:
  void _DeleteDefinitions();
  void _CopyDefinitions(const qxExchangeDefinitionList& other);

  Definitions _definitions;
};
