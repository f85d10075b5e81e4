/*
 * Implements the enumeration base: a registry of two maps, number to token and description and
 * token to number, filled through _Register, plus the checked store every assignment uses. _Set
 * asks the object's virtual bounds, so a number counts only if it lies strictly between them or is
 * UNDEFINED or NO_CHANGE. Lookups in either direction read the same maps, and a class's registered
 * numbers are listed by walking the number map between its bounds. qxGenericEnum takes fixed
 * bounds and registers nothing.
 */
#include "qxEnum.h"

#include "qxEnumTable.h"

// The table checks run once here, so a bad row fails the build of core itself.
static_assert(qxEnumTable::RowsInsideTheirBlocks(), "an enumeration row lies outside its class's block");
static_assert(qxEnumTable::RowsUnique(), "an enumeration number or token is registered twice, or a token is too long");
static_assert(qxEnumTable::OpenRowsHaveTexts(), "an open enumeration row has no text in enum_open_texts.def, or a text has no row");

// The registry is built on first use and never destroyed, so a lookup from any
// static initialiser or destructor finds it.
std::map<uint32_t, std::pair<std::string, std::string>>& qxEnum::_Map() {
  static auto* map = new std::map<uint32_t, std::pair<std::string, std::string>>();
  return *map;
}

std::map<std::string, uint32_t>& qxEnum::_ReverseMap() {
  static auto* map = new std::map<std::string, uint32_t>();
  return *map;
}

// Checks both maps before inserting into either, so the two stay in step and a refused row changes
// nothing.
bool qxEnum::_Register(uint32_t value, const std::string& token, const std::string& description) {
  auto& map = _Map();
  auto& reverse = _ReverseMap();
  if (map.count(value) != 0) return false;
  if (reverse.count(token) != 0) return false;
  if (token.size() > 64) return false;
  map.emplace(value, std::make_pair(token, description));
  reverse.emplace(token, value);
  return true;
}

bool qxEnum::_RegisterValues() {
  // Results are ignored. The function always returns true so it can initialise _registered.
  _Register(UNDEFINED_VALUE, QX_ENUM_UNDEFINED_NAME, "undefined");
  _Register(NOT_REGISTERED_VALUE, QX_ENUM_NOT_REGISTERED_NAME, "not registered");
  _Register(NO_CHANGE_VALUE, QX_ENUM_NO_CHANGE_NAME, "no change");
  return true;
}

// Runs before the registration file's initialisers: this file is linked first.
bool qxEnum::_registered = qxEnum::_RegisterValues();

bool qxEnum::_Set(uint32_t value) {
  _value = _Checked(value, _MinValue(), _MaxValue());
  // True only when the number survived the check. Storing 0 or 2 also returns true, while a bound
  // itself is refused, giving 0 and false.
  return _value == value;
}

const qxEnum& qxEnum::operator=(uint32_t value) {
  _Set(value);
  return *this;
}

const qxEnum& qxEnum::operator=(qxEnumValue value) {
  _Set(value);
  return *this;
}

const qxEnum& qxEnum::operator=(const qxEnum& other) {
  // Checked against this object's class, so assigning an object of another class stores 0.
  _Set(other._value);
  return *this;
}

// Strict on both sides, so UNDEFINED (0) never qualifies.
bool qxEnum::IsSpecificTypeForInstance() const { return _MinValue() < _value && _value < _MaxValue(); }

bool qxEnum::IsRegisteredEnumValue(uint32_t value) { return _Map().count(value) != 0; }

namespace {
// Texts of value 1 for a number nothing registered; should the registry ever
// be read before the base values are in, these stand in for them.
const std::pair<std::string, std::string>& NotRegisteredTexts(
    const std::map<uint32_t, std::pair<std::string, std::string>>& map) {
  static const auto* fallback = new std::pair<std::string, std::string>(QX_ENUM_NOT_REGISTERED_NAME, "not registered");
  auto it = map.find(NOT_REGISTERED_VALUE);
  return it != map.end() ? it->second : *fallback;
}
}  // namespace

const std::string& qxEnum::GetShortDescription() const {
  const auto& map = _Map();
  auto it = map.find(_value);
  return it != map.end() ? it->second.first : NotRegisteredTexts(map).first;
}

const std::string& qxEnum::GetLongDescription() const {
  const auto& map = _Map();
  auto it = map.find(_value);
  return it != map.end() ? it->second.second : NotRegisteredTexts(map).second;
}

bool qxEnum::SetFromShortDescriptionString(const std::string& token) {
  const auto& reverse = _ReverseMap();
  auto it = reverse.find(token);
  // The map spans all classes; the class check comes only from _Set.
  if (it == reverse.end()) return false;
  return _Set(it->second);
}

void qxEnum::GetRegisteredEnumValuesForInstance(std::set<qxEnumValue>& values) const {
  values.clear();
  const uint32_t lo = _MinValue();
  const uint32_t hi = _MaxValue();
  if (lo > hi) return;
  const auto& map = _Map();
  // Both bounds are inclusive here and numbers come in ascending order. For qxGenericEnum (0 to
  // 999999) that lists the base values 0, 1 and 2 too.
  for (auto it = map.lower_bound(lo); it != map.end() && it->first <= hi; ++it) {
    values.insert(static_cast<qxEnumValue>(it->first));
  }
}

void qxEnum::GetRegisteredEnumValuesForInstance(std::vector<qxEnumValue>& values) const {
  values.clear();
  const uint32_t lo = _MinValue();
  const uint32_t hi = _MaxValue();
  if (lo > hi) return;
  const auto& map = _Map();
  for (auto it = map.lower_bound(lo); it != map.end() && it->first <= hi; ++it) {
    values.push_back(static_cast<qxEnumValue>(it->first));
  }
}

// qxGenericEnum: bounds 0 and 999999, no rows.
qxGenericEnum::qxGenericEnum(qxEnumValue value) { _value = _Checked(value, 0, 999999); }
// Copies the raw number without a check, as the pattern's same-class copies do.
qxGenericEnum::qxGenericEnum(const qxGenericEnum& other) : qxEnum() { _value = other._value; }
const qxGenericEnum& qxGenericEnum::operator=(qxEnumValue value) {
  _Set(value);
  return *this;
}
const qxGenericEnum& qxGenericEnum::operator=(const qxGenericEnum& other) {
  _value = other._value;
  return *this;
}
bool qxGenericEnum::operator==(const qxGenericEnum& other) const { return _value == other._value; }
bool qxGenericEnum::operator!=(const qxGenericEnum& other) const { return _value != other._value; }
std::string qxGenericEnum::GetClassNameA() const { return "qxGenericEnum"; }
uint32_t qxGenericEnum::_MinValue() const { return 0; }
uint32_t qxGenericEnum::_MaxValue() const { return 999999; }
// Nothing to register: _registered is set directly, so no initialiser runs.
bool qxGenericEnum::_RegisterValues() { return true; }
bool qxGenericEnum::_registered = true;
