/*
 * Implements the definition's constructors, its member-by-member copy, and its conversion to and
 * from children of a caller's element. ConvertToXML writes six value children and then one
 * ValidValues element with a ValidValue child per entry. ConvertFromXML reads them back in that
 * same order, and only the first three children can stop it.
 */
#include "qxTolvaneParameterDefinition.h"

#include "qxStringHelper.h"
#include "qxXMLElement.h"

// The type keeps its own default; every constructor except the copy sets _readOnly to true.
qxTolvaneParameterDefinition::qxTolvaneParameterDefinition()
    : _optional(true), _isSystemParameter(false), _readOnly(true) {}

qxTolvaneParameterDefinition::qxTolvaneParameterDefinition(const std::string& name,
                                                           const qxTolvaneParameterTypeEnum& parameterType,
                                                           bool optional)
    : _name(name), _parameterType(parameterType), _optional(optional), _isSystemParameter(false), _readOnly(true) {}

// Only this protected form takes the system flag, so outside code cannot build a system parameter
// definition.
qxTolvaneParameterDefinition::qxTolvaneParameterDefinition(const std::string& name,
                                                           const qxTolvaneParameterTypeEnum& parameterType,
                                                           bool optional, bool isSystemParameter)
    : _name(name),
      _parameterType(parameterType),
      _optional(optional),
      _isSystemParameter(isSystemParameter),
      _readOnly(true) {}

// Copies every field, _readOnly and the valid values included.
qxTolvaneParameterDefinition::qxTolvaneParameterDefinition(const qxTolvaneParameterDefinition& other)
    : _name(other._name),
      _parameterType(other._parameterType),
      _optional(other._optional),
      _isSystemParameter(other._isSystemParameter),
      _readOnly(other._readOnly),
      _description(other._description),
      _validValues(other._validValues) {}

qxErrorEnum qxTolvaneParameterDefinition::ConvertToXML(qxXMLElement& element) const {
  // The first six stop at the first failure, which only an invalid element gives.
  qxErrorEnum result = element.AddChildValue("Name", _name);
  if (result.IsOK()) result = element.AddChildValue("ParameterType", qxStringHelper::GetAsString(_parameterType));
  if (result.IsOK()) result = element.AddChildValue("Optional", qxStringHelper::GetAsString(_optional));
  if (result.IsOK()) {
    result = element.AddChildValue("SystemParameter", qxStringHelper::GetAsString(_isSystemParameter));
  }
  if (result.IsOK()) result = element.AddChildValue("ReadOnly", qxStringHelper::GetAsString(_readOnly));
  if (result.IsOK()) result = element.AddChildValue("Description", _description);

  // Added even for an empty list, so a definition with no valid values still writes an empty
  // ValidValues element; the codes of its ValidValue children are discarded and never change the
  // result.
  qxXMLElement validValues = element.AddChildElement("ValidValues");
  for (const std::string& value : _validValues) {
    (void)validValues.AddChildValue("ValidValue", value);
  }
  return result;
}

qxErrorEnum qxTolvaneParameterDefinition::ConvertFromXML(qxXMLElement& element) {
  qxErrorEnum result = element.GetChildValue("Name", _name);
  if (!result.IsOK()) return result;
  result = element.GetChildValue("ParameterType", _parameterType);
  if (!result.IsOK()) return result;
  result = element.GetChildValue("Optional", _optional);
  if (!result.IsOK()) return result;

  (void)element.GetChildValue("SystemParameter", _isSystemParameter);
  (void)element.GetChildValue("ReadOnly", _readOnly);
  (void)element.GetChildValue("Description", _description);

  // The three optional reads above discard their codes. GetNextChildElement continues past the
  // children already read, so ValidValues is found only after them; without it the read still
  // succeeds.
  qxXMLElement validValues = element.GetNextChildElement("ValidValues");
  if (!validValues.IsValid()) return qxErrorEnum();
  // The loop ends at the first child not named ValidValue. Reading twice into one object therefore
  // doubles the list.
  for (qxXMLElement value = validValues.GetFirstChildElement(); value.IsValid() && value.GetName() == "ValidValue";
       value = validValues.GetNextChildElement()) {
    _validValues.push_back(value.GetTextValue());
  }
  return qxErrorEnum();
}
