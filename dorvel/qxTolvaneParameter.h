// Typed values of the parameters of a Tolvane script: the abstract
// qxTolvaneParameter, the template that gives each of the eleven parameter
// types its value and text rules, and the factory that makes one by type.
#pragma once

#include <string>

#include "qxDateTime.h"
#include "qxDecimal.h"
#include "qxDorvelExport.h"
#include "qxDoubleValueWrapper.h"
#include "qxEnum.h"
#include "qxErrorEnum.h"
#include "qxBaseEnums.h"
#include "qxSyntheticOrderEnums.h"
#include "qxValueWrapper.h"

class qxTolvaneAlgorithmSpec;

class QX_DORVEL_API qxTolvaneParameter {
 public:
  qxTolvaneParameter() : _isSystemParameter(false) {}
  explicit qxTolvaneParameter(const std::string& name) : _name(name), _isSystemParameter(false) {}
  qxTolvaneParameter(const qxTolvaneParameter& other) = default;
  virtual ~qxTolvaneParameter() = default;

  // A new object of the same type with the same name, flag and value; the caller deletes it.
  virtual qxTolvaneParameter* CopyInstance() const = 0;
  virtual qxTolvaneParameterTypeEnum GetParameterType() const = 0;
  virtual bool IsNull() const = 0;
  virtual void SetNull() = 0;
  // Replaces text with the value's text; NULL values give the empty text.
  virtual void PersistValueToString(std::string& text) const = 0;
  // Returns 0, or QX_ERR_INVALID_PARAMETER with the value NULL.
  [[nodiscard]] virtual qxErrorEnum PersistValueFromString(const std::string& text) = 0;

  const std::string& GetName() const { return _name; }
  void SetName(const std::string& name) { _name = name; }
  bool GetIsSystemParameter() const { return _isSystemParameter; }

  // A new NULL parameter of the type's class, the caller's; null (and an
  // Error entry) for a type outside the eleven.
  static qxTolvaneParameter* CreateInstance(const qxTolvaneParameterTypeEnum& parameterType);

 protected:
  // The algorithm spec sets it while it parses a user string.
  friend class qxTolvaneAlgorithmSpec;
  void SetIsSystemParameter(bool isSystemParameter) { _isSystemParameter = isSystemParameter; }

 private:
  qxTolvaneParameter& operator=(const qxTolvaneParameter&) = delete;

  std::string _name;
  bool _isSystemParameter;
};

// The text rules shared by instances of one value type. Each returns or
// takes the value as the user string writes it.
class QX_DORVEL_API qxTolvaneParameterText {
 public:
  using UIntWrapper = qxValueWrapper<unsigned int, -1, -2>;
  using IntWrapper = qxValueWrapper<int, 2147483647, 2147483646>;

  // Decimal digits with an optional leading '-' (int) or none (unsigned);
  // a number outside the value's range is refused rather than wrapped.
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, qxDecimal& value);
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, UIntWrapper& value);
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, std::string& value);
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, qxDoubleValueWrapper& value);
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, IntWrapper& value);
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, qxBoolEnum& value);
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, qxDateTime& value);

  // The empty text for NULL, and for NO_CHANGE of the wrappers and decimals.
  static void GetAsString(const qxDecimal& value, std::string& text);
  static void GetAsString(const UIntWrapper& value, std::string& text);
  static void GetAsString(const std::string& value, std::string& text);
  static void GetAsString(const qxDoubleValueWrapper& value, std::string& text);
  static void GetAsString(const IntWrapper& value, std::string& text);
  static void GetAsString(const qxBoolEnum& value, std::string& text);
  // "%Y%m%d:%H:%M:%S" in local time; NULL prints the epoch instant.
  static void GetAsString(const qxDateTime& value, std::string& text);

  static bool IsNull(const qxDecimal& value) { return value.IsNull(); }
  static bool IsNull(const UIntWrapper& value) { return value.IsNull(); }
  static bool IsNull(const std::string& value) { return value.empty(); }
  static bool IsNull(const qxDoubleValueWrapper& value) { return value.GetValue() == qxDoubleValueWrapper::NULL_VALUE; }
  static bool IsNull(const IntWrapper& value) { return value.IsNull(); }
  static bool IsNull(const qxBoolEnum& value) { return value.IsUndefined(); }
  static bool IsNull(const qxDateTime& value) { return value.IsNull(); }

  static void SetNull(qxDecimal& value) { value.SetNull(); }
  static void SetNull(UIntWrapper& value) { value.SetNull(); }
  static void SetNull(std::string& value) { value.clear(); }
  static void SetNull(qxDoubleValueWrapper& value) { value.SetNull(); }
  static void SetNull(IntWrapper& value) { value.SetNull(); }
  static void SetNull(qxBoolEnum& value) { value.Clear(); }
  static void SetNull(qxDateTime& value) { value.SetNull(); }
};

// One instance per parameter type; the value starts NULL.
template <qxEnumValue TypeCode, typename T>
class qxTolvaneParameterTemplate : public qxTolvaneParameter {
 public:
  using ValueType = T;

  qxTolvaneParameterTemplate() { _SetNull(_value); }
  qxTolvaneParameterTemplate(const qxTolvaneParameterTemplate& other) = default;
  ~qxTolvaneParameterTemplate() override = default;

  qxTolvaneParameter* CopyInstance() const override { return new qxTolvaneParameterTemplate(*this); }
  qxTolvaneParameterTypeEnum GetParameterType() const override { return qxTolvaneParameterTypeEnum(TypeCode); }
  bool IsNull() const override { return _IsNull(_value); }
  void SetNull() override { _SetNull(_value); }
  void PersistValueToString(std::string& text) const override { _GetAsString(_value, text); }
  [[nodiscard]] qxErrorEnum PersistValueFromString(const std::string& text) override {
    const qxErrorEnum result = _SetFromString(text, _value);
    if (!result.IsOK()) _SetNull(_value);
    return result;
  }

  // Typed access to the value.
  const T& GetValue() const { return _value; }
  void SetValue(const T& value) { _value = value; }

 protected:
  [[nodiscard]] qxErrorEnum _SetFromString(const std::string& text, T& value) const {
    return qxTolvaneParameterText::SetFromString(text, value);
  }
  void _GetAsString(const T& value, std::string& text) const { qxTolvaneParameterText::GetAsString(value, text); }
  bool _IsNull(const T& value) const { return qxTolvaneParameterText::IsNull(value); }
  void _SetNull(T& value) const { qxTolvaneParameterText::SetNull(value); }

 private:
  qxTolvaneParameterTemplate& operator=(const qxTolvaneParameterTemplate&) = delete;

  T _value;
};

using qxTolvanePriceParameter = qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_PRICE, qxDecimal>;
using qxTolvaneVolumeParameter =
    qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_VOLUME, qxTolvaneParameterText::UIntWrapper>;
using qxTolvaneOrderIDParameter =
    qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_ORDER_ID, qxTolvaneParameterText::UIntWrapper>;
using qxTolvaneStringParameter = qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_STRING, std::string>;
using qxTolvaneDecimalParameter = qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_DECIMAL, qxDecimal>;
using qxTolvaneDoubleParameter = qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_DOUBLE, qxDoubleValueWrapper>;
using qxTolvaneInt32Parameter =
    qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_INT32, qxTolvaneParameterText::IntWrapper>;
using qxTolvaneBoolParameter = qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_BOOL, qxBoolEnum>;
using qxTolvaneProductIDParameter = qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_PRODUCT_ID, std::string>;
using qxTolvaneDateTimeParameter = qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_DATE_TIME, qxDateTime>;
using qxTolvaneWildcardableProductIDParameter =
    qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_WILDCARDABLE_PRODUCT_ID, std::string>;

// Built once in the library, so every program shares one type identity per instance.
extern template class QX_DORVEL_API qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_PRICE, qxDecimal>;
extern template class QX_DORVEL_API
    qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_VOLUME, qxTolvaneParameterText::UIntWrapper>;
extern template class QX_DORVEL_API
    qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_ORDER_ID, qxTolvaneParameterText::UIntWrapper>;
extern template class QX_DORVEL_API qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_STRING, std::string>;
extern template class QX_DORVEL_API qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_DECIMAL, qxDecimal>;
extern template class QX_DORVEL_API
    qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_DOUBLE, qxDoubleValueWrapper>;
extern template class QX_DORVEL_API
    qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_INT32, qxTolvaneParameterText::IntWrapper>;
extern template class QX_DORVEL_API qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_BOOL, qxBoolEnum>;
extern template class QX_DORVEL_API qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_PRODUCT_ID, std::string>;
extern template class QX_DORVEL_API qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_DATE_TIME, qxDateTime>;
extern template class QX_DORVEL_API
    qxTolvaneParameterTemplate<QX_TOLVANE_PARAMETER_TYPE_WILDCARDABLE_PRODUCT_ID, std::string>;
