// Flag sets: qxBitMask (32 bits) and qxBitMask64 (64 bits), the abstract bases
// of every named flag-set class. The top bit marks the value NULL, the next
// NO_CHANGE. Each derived class names itself with GetClassNameA and registers
// a short token and a long text per named bit; the descriptions print the set
// bits through that registry, joined by the caller's separator.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "qxCoreExport.h"

class QX_CORE_API qxBitMask {
 public:
  static constexpr uint32_t NULL_BIT = 0x80000000u;
  static constexpr uint32_t NO_CHANGE_BIT = 0x40000000u;

  virtual ~qxBitMask();
  // Neither marker bit set; a derived class may narrow it.
  virtual bool IsValid() const;
  virtual bool IsNoChange() const;
  virtual bool IsNull() const;
  // An invalid mask is cleared first; then the bits are OR-ed in unchecked.
  virtual void SetBits(const qxBitMask& bits);
  virtual void SetBits(uint32_t bits);
  virtual void SetNull();
  virtual void SetNoChange();
  // "Null", "No Change", "No Description Available" for a class without rows,
  // else the tokens (texts) of the set bits, "???" for a bit without a row.
  virtual std::string GetShortDescription(const std::string& separator) const;
  virtual std::string GetLongDescription(const std::string& separator) const;
  // The class's own name, its key in the registry.
  virtual std::string GetClassNameA() const = 0;

  void SetValue(uint32_t value) { _value = value; }
  uint32_t GetValue() const { return _value; }

  qxBitMask& operator=(uint32_t value) {
    _value = value;
    return *this;
  }
  qxBitMask& operator=(const qxBitMask& other) {
    _value = other._value;
    return *this;
  }
  // Raw values only; the classes are not compared.
  bool operator==(const qxBitMask& other) const { return _EqualTo(other); }
  bool operator==(uint32_t value) const { return _EqualTo(value); }
  bool operator!=(const qxBitMask& other) const { return _NotEqualTo(other); }
  bool operator!=(uint32_t value) const { return _NotEqualTo(value); }
  qxBitMask& operator|=(uint32_t bits) {
    SetBits(bits);
    return *this;
  }
  qxBitMask& operator|=(const qxBitMask& bits) {
    SetBits(bits);
    return *this;
  }

  bool AreAllBitsSet(uint32_t bits) const { return (_value & bits) == bits; }
  bool AreAllBitsSet(const qxBitMask& bits) const { return AreAllBitsSet(bits._value); }
  bool AreAnyBitsSet(uint32_t bits) const { return (_value & bits) != 0; }
  bool AreAnyBitsSet(const qxBitMask& bits) const { return AreAnyBitsSet(bits._value); }
  void ClearBits(uint32_t bits) { _value &= ~bits; }
  void ClearBits(const qxBitMask& bits) { ClearBits(bits._value); }
  void Clear() { _value = 0; }

 protected:
  using DescriptionMap = std::map<std::string, std::map<uint32_t, std::pair<std::string, std::string>>>;

  qxBitMask() : _value(0) {}
  qxBitMask(uint32_t value) : _value(value) {}
  qxBitMask(const qxBitMask& other) : _value(other._value) {}

  bool _EqualTo(const qxBitMask& other) const { return _value == other._value; }
  bool _EqualTo(uint32_t value) const { return _value == value; }
  bool _NotEqualTo(const qxBitMask& other) const { return _value != other._value; }
  bool _NotEqualTo(uint32_t value) const { return _value != value; }

  // Class name -> bit -> (short token, long text). Filled while core loads.
  static DescriptionMap& _GetDescriptionMap();
  // The first row registered for a class and bit stays. Always true.
  static bool _Register(const std::string& className, uint32_t bit, const std::string& shortToken,
                        const std::string& longText);
  bool _Register(uint32_t bit, const std::string& shortToken, const std::string& longText) {
    return _Register(GetClassNameA(), bit, shortToken, longText);
  }

  uint32_t _value;

 private:
  std::string _Describe(const std::string& separator, bool shortTokens) const;
};

class QX_CORE_API qxBitMask64 {
 public:
  static constexpr uint64_t NULL_BIT = 0x8000000000000000ull;
  static constexpr uint64_t NO_CHANGE_BIT = 0x4000000000000000ull;

  virtual ~qxBitMask64();
  virtual bool IsValid() const;
  virtual bool IsNoChange() const;
  virtual bool IsNull() const;
  virtual void SetBits(const qxBitMask64& bits);
  virtual void SetBits(const uint64_t& bits);
  virtual void SetNull();
  virtual void SetNoChange();
  virtual std::string GetShortDescription(const std::string& separator) const;
  virtual std::string GetLongDescription(const std::string& separator) const;
  virtual std::string GetClassNameA() const = 0;

  void SetValue(uint64_t value) { _value = value; }
  uint64_t GetValue() const { return _value; }

  qxBitMask64& operator=(const uint64_t& value) {
    _value = value;
    return *this;
  }
  qxBitMask64& operator=(const qxBitMask64& other) {
    _value = other._value;
    return *this;
  }
  bool operator==(const qxBitMask64& other) const { return _EqualTo(other); }
  bool operator==(const uint64_t& value) const { return _EqualTo(value); }
  bool operator!=(const qxBitMask64& other) const { return _NotEqualTo(other); }
  bool operator!=(const uint64_t& value) const { return _NotEqualTo(value); }
  qxBitMask64& operator|=(const uint64_t& bits) {
    SetBits(bits);
    return *this;
  }
  qxBitMask64& operator|=(const qxBitMask64& bits) {
    SetBits(bits);
    return *this;
  }

  bool AreAllBitsSet(const uint64_t& bits) const { return (_value & bits) == bits; }
  bool AreAllBitsSet(const qxBitMask64& bits) const { return AreAllBitsSet(bits._value); }
  bool AreAnyBitsSet(const uint64_t& bits) const { return (_value & bits) != 0; }
  bool AreAnyBitsSet(const qxBitMask64& bits) const { return AreAnyBitsSet(bits._value); }
  void ClearBits(const uint64_t& bits) { _value &= ~bits; }
  void ClearBits(const qxBitMask64& bits) { ClearBits(bits._value); }
  void Clear() { _value = 0; }

 protected:
  using DescriptionMap = std::map<std::string, std::map<uint64_t, std::pair<std::string, std::string>>>;

  qxBitMask64() : _value(0) {}
  qxBitMask64(const uint64_t& value) : _value(value) {}
  qxBitMask64(const qxBitMask64& other) : _value(other._value) {}

  bool _EqualTo(const qxBitMask64& other) const { return _value == other._value; }
  bool _EqualTo(const uint64_t& value) const { return _value == value; }
  bool _NotEqualTo(const qxBitMask64& other) const { return _value != other._value; }
  bool _NotEqualTo(const uint64_t& value) const { return _value != value; }

  static DescriptionMap& _GetDescriptionMap();
  static bool _Register(const std::string& className, uint64_t bit, const std::string& shortToken,
                        const std::string& longText);
  bool _Register(uint64_t bit, const std::string& shortToken, const std::string& longText) {
    return _Register(GetClassNameA(), bit, shortToken, longText);
  }

  uint64_t _value;

 private:
  std::string _Describe(const std::string& separator, bool shortTokens) const;
};
