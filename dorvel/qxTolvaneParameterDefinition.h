// A parameter that a Tolvane script declares: name, type, flags, description
// and the list of valid values, with the element form it takes inside an
// algorithm specification's document.
#pragma once

#include <string>
#include <vector>

#include "qxDorvelExport.h"
#include "qxErrorEnum.h"
#include "qxSyntheticOrderEnums.h"

class qxXMLElement;
class qxTolvaneAlgorithmSpec;

class QX_DORVEL_API qxTolvaneParameterDefinition {
 public:
  // Optional, not a system parameter, read-only; type UNDEFINED.
  qxTolvaneParameterDefinition();
  qxTolvaneParameterDefinition(const std::string& name, const qxTolvaneParameterTypeEnum& parameterType,
                               bool optional);
  qxTolvaneParameterDefinition(const qxTolvaneParameterDefinition& other);
  virtual ~qxTolvaneParameterDefinition() = default;

  // A new copy; the caller deletes it.
  qxTolvaneParameterDefinition* CopyInstance() const { return new qxTolvaneParameterDefinition(*this); }

  const std::string& GetName() const { return _name; }
  void SetName(const std::string& name) { _name = name; }
  const qxTolvaneParameterTypeEnum& GetParameterType() const { return _parameterType; }
  void SetParameterType(const qxTolvaneParameterTypeEnum& parameterType) { _parameterType = parameterType; }
  bool GetOptional() const { return _optional; }
  void SetOptional(bool optional) { _optional = optional; }
  bool GetIsSystemParameter() const { return _isSystemParameter; }
  bool GetReadOnly() const { return _readOnly; }
  void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
  const std::string& GetDescription() const { return _description; }
  void SetDescription(const std::string& description) { _description = description; }
  const std::vector<std::string>& GetValidValues() const { return _validValues; }
  void SetValidValues(const std::vector<std::string>& validValues) { _validValues = validValues; }

  // Writes the children into element. Returns 0, or QX_ERR_MSG_INVALID_FIELD
  // when element is invalid.
  [[nodiscard]] qxErrorEnum ConvertToXML(qxXMLElement& element) const;
  // Reads the children in the writer's order. Returns 0, or the code of a
  // missing or unreadable "Name", "ParameterType" or "Optional" (the fields
  // after it keep their values). Valid values are appended to those held.
  [[nodiscard]] qxErrorEnum ConvertFromXML(qxXMLElement& element);

 protected:
  // The algorithm spec builds its system parameter definitions with it.
  friend class qxTolvaneAlgorithmSpec;
  qxTolvaneParameterDefinition(const std::string& name, const qxTolvaneParameterTypeEnum& parameterType,
                               bool optional, bool isSystemParameter);

 private:
  qxTolvaneParameterDefinition& operator=(const qxTolvaneParameterDefinition&) = delete;

  std::string _name;
  qxTolvaneParameterTypeEnum _parameterType;
  bool _optional;
  bool _isSystemParameter;
  bool _readOnly;
  std::string _description;
  std::vector<std::string> _validValues;
};
