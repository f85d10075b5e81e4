/*
 * Implements both flag-set bases in the same steps: marker checks, setting bits, and descriptions
 * read from a registry keyed by class name. Each width has its own registry, built on first use
 * and shared by every derived class of that width. _Register adds rows to it. _Describe handles
 * the Null and No Change markers first, and only a value with neither marker reaches DescribeBits.
 */
#include "qxBitMask.h"

namespace {

// The steps both bases share after the marker states: unknown class, then
// every set bit in ascending order, the separator before every text but the first.
template <typename Value, typename Map>
std::string DescribeBits(Value value, const Map& registry, const std::string& className,
                         const std::string& separator, bool shortTokens) {
  auto rows = registry.find(className);
  if (rows == registry.end()) return "No Description Available";
  std::string result;
  Value bit = 1;
  // The loop ends once bit is past value, or after the type's width so the shift cannot run off
  // the top. Example: value 5 (binary 101) tests 1, 2 and 4, then stops at 8, giving token(1) +
  // separator + token(4). Value 0 never enters the loop and yields an empty string.
  for (unsigned count = 0; count < sizeof(Value) * 8 && bit <= value; ++count, bit <<= 1) {
    if ((value & bit) == 0) continue;
    auto row = rows->second.find(bit);
    if (!result.empty()) result += separator;
    if (row == rows->second.end()) {
      result += "???";
    } else {
      result += shortTokens ? row->second.first : row->second.second;
    }
  }
  return result;
}

template <typename Map, typename Value>
bool RegisterRow(Map& registry, const std::string& className, Value bit, const std::string& shortToken,
                 const std::string& longText) {
  // emplace keeps an existing row: the first registration wins.
  registry[className].emplace(bit, std::make_pair(shortToken, longText));
  return true;
}

}  // namespace

qxBitMask::~qxBitMask() = default;

// A value with either marker bit is invalid, even if named bits are also set; for example NULL_BIT
// | 1.
bool qxBitMask::IsValid() const { return (_value & (NULL_BIT | NO_CHANGE_BIT)) == 0; }

bool qxBitMask::IsNoChange() const { return (_value & NO_CHANGE_BIT) != 0; }

bool qxBitMask::IsNull() const { return (_value & NULL_BIT) != 0; }

void qxBitMask::SetBits(const qxBitMask& bits) {
  if (!IsValid()) _value = 0;
  SetBits(bits._value);
}

void qxBitMask::SetBits(uint32_t bits) {
  // Example: a Null mask given SetBits(0x3) is first cleared to 0 and then becomes 0x3, so the
  // marker is replaced, not combined with the new bits.
  if (!IsValid()) _value = 0;
  _value |= bits;
}

// The marker replaces every bit, so a later SetBits starts again from 0.
void qxBitMask::SetNull() { _value = NULL_BIT; }

void qxBitMask::SetNoChange() { _value = NO_CHANGE_BIT; }

std::string qxBitMask::GetShortDescription(const std::string& separator) const { return _Describe(separator, true); }

std::string qxBitMask::GetLongDescription(const std::string& separator) const { return _Describe(separator, false); }

std::string qxBitMask::_Describe(const std::string& separator, bool shortTokens) const {
  // Null is tested before No Change, so a value with both marker bits describes as "Null".
  if (IsNull()) return "Null";
  if (IsNoChange()) return "No Change";
  return DescribeBits(_value, _GetDescriptionMap(), GetClassNameA(), separator, shortTokens);
}

qxBitMask::DescriptionMap& qxBitMask::_GetDescriptionMap() {
  // Built by the first registration and never destroyed, so descriptions stay
  // available to static destructors of any library.
  static auto* map = new DescriptionMap();
  return *map;
}

bool qxBitMask::_Register(const std::string& className, uint32_t bit, const std::string& shortToken,
                          const std::string& longText) {
  // This width's own registry is used, so a 32-bit class and a 64-bit class with the same name
  // keep separate rows.
  return RegisterRow(_GetDescriptionMap(), className, bit, shortToken, longText);
}

qxBitMask64::~qxBitMask64() = default;

bool qxBitMask64::IsValid() const { return (_value & (NULL_BIT | NO_CHANGE_BIT)) == 0; }

bool qxBitMask64::IsNoChange() const { return (_value & NO_CHANGE_BIT) != 0; }

bool qxBitMask64::IsNull() const { return (_value & NULL_BIT) != 0; }

void qxBitMask64::SetBits(const qxBitMask64& bits) {
  if (!IsValid()) _value = 0;
  SetBits(bits._value);
}

void qxBitMask64::SetBits(const uint64_t& bits) {
  if (!IsValid()) _value = 0;
  _value |= bits;
}

void qxBitMask64::SetNull() { _value = NULL_BIT; }

void qxBitMask64::SetNoChange() { _value = NO_CHANGE_BIT; }

std::string qxBitMask64::GetShortDescription(const std::string& separator) const {
  return _Describe(separator, true);
}

std::string qxBitMask64::GetLongDescription(const std::string& separator) const {
  return _Describe(separator, false);
}

std::string qxBitMask64::_Describe(const std::string& separator, bool shortTokens) const {
  if (IsNull()) return "Null";
  if (IsNoChange()) return "No Change";
  return DescribeBits(_value, _GetDescriptionMap(), GetClassNameA(), separator, shortTokens);
}

// Built the same way as the 32-bit registry and likewise never destroyed.
qxBitMask64::DescriptionMap& qxBitMask64::_GetDescriptionMap() {
  static auto* map = new DescriptionMap();
  return *map;
}

bool qxBitMask64::_Register(const std::string& className, uint64_t bit, const std::string& shortToken,
                            const std::string& longText) {
  return RegisterRow(_GetDescriptionMap(), className, bit, shortToken, longText);
}
