// The enumeration framework: qxEnumValue numbers every enumerator of every
// class, qxEnum is the base of all enumeration classes and keeps the one
// process-wide registry of tokens and descriptions, filled while core loads.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qxCoreExport.h"

// One numbering for all classes; each class owns a block of it.
enum qxEnumValue : uint32_t {
  UNDEFINED_VALUE = 0,
  NOT_REGISTERED_VALUE = 1,
  NO_CHANGE_VALUE = 2,
#define QX_ENUM_ID(identifier, value) identifier = value,
#include "enum_ids.def"
#undef QX_ENUM_ID
};

// Names of the three base values, shared by every class.
inline constexpr const char* QX_ENUM_UNDEFINED_NAME = "UNDEFINED";
inline constexpr const char* QX_ENUM_NOT_REGISTERED_NAME = "NOT_REGISTERED";
inline constexpr const char* QX_ENUM_NO_CHANGE_NAME = "NO_CHANGE";

class QX_CORE_API qxEnum {
 public:
  virtual std::string GetClassNameA() const = 0;

  uint32_t GetValue() const { return _value; }
  qxEnumValue GetEnumValue() const { return static_cast<qxEnumValue>(_value); }

  // Checked stores: a number outside this object's class becomes 0.
  const qxEnum& operator=(uint32_t value);
  const qxEnum& operator=(qxEnumValue value);
  const qxEnum& operator=(const qxEnum& other);

  void SetNoChange() { _value = NO_CHANGE_VALUE; }
  void Clear() { _value = UNDEFINED_VALUE; }

  bool IsUndefined() const { return _value == UNDEFINED_VALUE; }
  bool IsNoChange() const { return _value == NO_CHANGE_VALUE; }
  bool IsSpecificTypeForInstance() const;
  bool IsSecurityError() const { return _value >= 1001000u && _value <= 1001048u; }
  bool IsTimeout() const { return _value == 1000213u || _value == 1000214u; }
  static bool IsRegisteredEnumValue(uint32_t value);

  // Texts point into the registry; an unregistered number gives those of 1.
  const std::string& GetShortDescription() const;
  const std::string& GetAsString() const { return GetShortDescription(); }
  const std::string& GetLongDescription() const;

  // Exact, case-sensitive token lookup. Unknown token: false, value kept.
  // Token of another class: value 0, false.
  bool SetFromShortDescriptionString(const std::string& token);
  bool SetFromString(const std::string& token) { return SetFromShortDescriptionString(token); }

  void GetRegisteredEnumValuesForInstance(std::set<qxEnumValue>& values) const;
  void GetRegisteredEnumValuesForInstance(std::vector<qxEnumValue>& values) const;

  // Plain number comparisons, without regard to class.
  constexpr bool operator==(qxEnumValue value) const { return _value == static_cast<uint32_t>(value); }
  bool operator==(uint32_t value) const { return _value == value; }
  bool operator==(const qxEnum& other) const { return _value == other._value; }
  bool operator!=(qxEnumValue value) const { return _value != static_cast<uint32_t>(value); }
  bool operator!=(uint32_t value) const { return _value != value; }
  bool operator!=(const qxEnum& other) const { return _value != other._value; }

 protected:
  constexpr qxEnum() : _value(UNDEFINED_VALUE) {}

  virtual uint32_t _MinValue() const = 0;
  virtual uint32_t _MaxValue() const = 0;

  bool _Set(uint32_t value);
  bool _Set(qxEnumValue value) { return _Set(static_cast<uint32_t>(value)); }
  bool _Set(const qxEnum& other) { return _Set(other._value); }

  bool _EqualTo(uint32_t value) const { return _value == value; }
  bool _EqualTo(const qxEnum& other) const { return _value == other._value; }
  bool _NotEqualTo(uint32_t value) const { return _value != value; }
  bool _NotEqualTo(const qxEnum& other) const { return _value != other._value; }
  bool _LessThan(uint32_t value) const { return _value < value; }
  bool _LessThan(const qxEnum& other) const { return _value < other._value; }
  bool _GreaterThan(uint32_t value) const { return _value > value; }
  bool _GreaterThan(const qxEnum& other) const { return _value > other._value; }

  // The checked store with explicit bounds, for constructors.
  static constexpr uint32_t _Checked(uint32_t value, uint32_t minValue, uint32_t maxValue) {
    if (minValue < value && value < maxValue) return value;
    if (value == UNDEFINED_VALUE || value == NO_CHANGE_VALUE) return value;
    return UNDEFINED_VALUE;
  }

  // Refuses (false, nothing stored) a number or token already registered and
  // a token longer than 64 characters.
  static bool _Register(uint32_t value, const std::string& token, const std::string& description);
  // Token to number; the token factories of derived classes look up here.
  static std::map<std::string, uint32_t>& _ReverseMap();

  uint32_t _value;

 private:
  qxEnum(const qxEnum& other);

  static bool _RegisterValues();
  static bool _registered;
  static std::map<uint32_t, std::pair<std::string, std::string>>& _Map();
};

// The members both shapes below declare alike.
#define QX_ENUM_PATTERN_COMMON                                                 \
  using qxEnum::operator==;                                                    \
  using qxEnum::operator!=;                                                    \
  std::string GetClassNameA() const override;                                  \
                                                                               \
 protected:                                                                    \
  uint32_t _MinValue() const override;                                         \
  uint32_t _MaxValue() const override;                                         \
                                                                               \
 private:                                                                      \
  static bool _RegisterValues();                                               \
  static bool _registered;                                                     \
                                                                               \
 public:

// The shape every enumeration class has; its bounds and class-name text come
// from the class table, its members are defined with QX_ENUM_DEFINE.
#define QX_ENUM_PATTERN(X)                                                     \
 public:                                                                       \
  X() {}                                                                       \
  X(qxEnumValue value);                                                        \
  X(const X& other);                                                           \
  const X& operator=(qxEnumValue value);                                       \
  const X& operator=(const X& other);                                          \
  bool operator==(const X& other) const;                                       \
  bool operator!=(const X& other) const;                                       \
  QX_ENUM_PATTERN_COMMON

// The same shape for the classes whose members other deliverables compile in:
// everything but the three virtual members is defined in the header.
#define QX_ENUM_PATTERN_INLINE(X, MINVALUE, MAXVALUE)                          \
 public:                                                                       \
  constexpr X() {}                                                             \
  constexpr X(qxEnumValue value) { _value = _Checked(value, MINVALUE, MAXVALUE); } \
  constexpr X(const X& other) : qxEnum() { _value = other._value; }            \
  const X& operator=(qxEnumValue value) { _Set(value); return *this; }         \
  const X& operator=(const X& other) { _value = other._value; return *this; }  \
  bool operator==(const X& other) const { return _value == other._value; }     \
  bool operator!=(const X& other) const { return _value != other._value; }     \
  QX_ENUM_PATTERN_COMMON

// Holds an enumerator of any class but the error codes; registers nothing.
class QX_CORE_API qxGenericEnum : public qxEnum {
  QX_ENUM_PATTERN(qxGenericEnum)
};
