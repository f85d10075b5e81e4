// Masks without rows: the generic masks for unnamed flags, which print their
// value as base-2 digits; the highlight flags of an attribute (a plain 64-bit
// word), the extended highlight flags (a 64-bit mask whose 64 bits are all
// flags) and the pair that carries both.
#pragma once

#include <cstdint>
#include <string>

#include "qxCoreExport.h"
#include "qxNamedBitMask.h"

// 32-bit flags without names. SetBits is a plain OR (no reset of a NULL or
// NO_CHANGE value). The separator forms of the descriptions stay the base's,
// so they answer "No Description Available" for any valid value.
class QX_CORE_API qxGenericBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxGenericBitMask)

 public:
  void SetBits(uint32_t bits) override;
  void SetBits(const qxBitMask& other) override;
  using qxBitMask::GetLongDescription;
  using qxBitMask::GetShortDescription;
  // The value's base-2 digits, most significant first, no leading zeros
  // (empty for 0).
  virtual std::string GetShortDescription() const;
  // The base-2 digits, " ( ", the value in decimal, " )".
  virtual std::string GetLongDescription() const;
};

// 64-bit flags without names: plain OR, and both descriptions are the base-2
// texts whatever the separator.
class QX_CORE_API qxGenericBitMask64 : public qxBitMask64 {
  QX_BITMASK64_FULL_MEMBERS(qxGenericBitMask64)

 public:
  void SetBits(const uint64_t& bits) override;
  void SetBits(const qxBitMask64& other) override;
  // The separator is accepted and not used.
  std::string GetShortDescription(const std::string& separator) const override;
  std::string GetLongDescription(const std::string& separator) const override;
};

// The highlight flags of an attribute: all 64 bits are flags; no NULL or
// NO_CHANGE value, no registry, no virtual function.
class QX_CORE_API qxAttributeHighlightBitMask {
 public:
  qxAttributeHighlightBitMask() : _value(0) {}
  qxAttributeHighlightBitMask(const uint64_t& value) : _value(value) {}
  qxAttributeHighlightBitMask(const qxAttributeHighlightBitMask& other) : _value(other._value) {}

  void SetValue(uint64_t value) { _value = value; }
  uint64_t GetValue() const { return _value; }

  void SetBits(const uint64_t& bits) { _value |= bits; }
  void SetBits(const qxAttributeHighlightBitMask& other) { _value |= other._value; }
  void ClearBits(const uint64_t& bits) { _value &= ~bits; }
  void ClearBits(const qxAttributeHighlightBitMask& other) { _value &= ~other._value; }
  void Clear() { _value = 0; }
  bool AreAllBitsSet(const uint64_t& bits) const { return (_value & bits) == bits; }
  bool AreAllBitsSet(const qxAttributeHighlightBitMask& other) const { return AreAllBitsSet(other._value); }
  bool AreAnyBitsSet(const uint64_t& bits) const { return (_value & bits) != 0; }
  bool AreAnyBitsSet(const qxAttributeHighlightBitMask& other) const { return AreAnyBitsSet(other._value); }

  qxAttributeHighlightBitMask& operator=(const qxAttributeHighlightBitMask& other) {
    _value = other._value;
    return *this;
  }
  qxAttributeHighlightBitMask& operator=(const uint64_t& value) {
    _value = value;
    return *this;
  }
  qxAttributeHighlightBitMask& operator|=(const qxAttributeHighlightBitMask& other) {
    SetBits(other);
    return *this;
  }
  qxAttributeHighlightBitMask& operator|=(const uint64_t& bits) {
    SetBits(bits);
    return *this;
  }
  bool operator==(const qxAttributeHighlightBitMask& other) const { return _EqualTo(other); }
  bool operator==(const uint64_t& value) const { return _EqualTo(value); }
  bool operator!=(const qxAttributeHighlightBitMask& other) const { return _NotEqualTo(other); }
  bool operator!=(const uint64_t& value) const { return _NotEqualTo(value); }

 private:
  bool _EqualTo(const qxAttributeHighlightBitMask& other) const { return _value == other._value; }
  bool _EqualTo(const uint64_t& value) const { return _value == value; }
  bool _NotEqualTo(const qxAttributeHighlightBitMask& other) const { return _value != other._value; }
  bool _NotEqualTo(const uint64_t& value) const { return _value != value; }

  uint64_t _value;
};

// The extended highlight flags of an attribute: all 64 bits are flags, so the
// mask is always valid (SetBits is a plain OR) and never NULL or NO_CHANGE.
class QX_CORE_API qxExtendedAttributeHighlightBitMask : public qxBitMask64 {
  QX_BITMASK64_FULL_MEMBERS(qxExtendedAttributeHighlightBitMask)

 public:
  bool IsValid() const override { return true; }
  bool IsNoChange() const override { return false; }
  bool IsNull() const override { return false; }
  // Both do nothing: bits 62 and 63 are flags here.
  void SetNull() override;
  void SetNoChange() override;
};

// The two highlight masks of one attribute, carried together.
class QX_CORE_API qxAttributeHighlightAndExtendedHightBitMaskPair {
 public:
  qxAttributeHighlightAndExtendedHightBitMaskPair() = default;
  qxAttributeHighlightAndExtendedHightBitMaskPair(const qxAttributeHighlightAndExtendedHightBitMaskPair& other)
      : _highlights(other._highlights), _extendedHighlights(other._extendedHighlights) {}
  qxAttributeHighlightAndExtendedHightBitMaskPair(const qxAttributeHighlightBitMask& highlights,
                                                  const qxExtendedAttributeHighlightBitMask& extendedHighlights)
      : _highlights(highlights), _extendedHighlights(extendedHighlights) {}

  qxAttributeHighlightAndExtendedHightBitMaskPair& operator=(
      const qxAttributeHighlightAndExtendedHightBitMaskPair& other) {
    _highlights = other._highlights;
    _extendedHighlights = other._extendedHighlights;
    return *this;
  }
  bool operator==(const qxAttributeHighlightAndExtendedHightBitMaskPair& other) const {
    return _highlights == other._highlights && _extendedHighlights == other._extendedHighlights;
  }
  bool operator!=(const qxAttributeHighlightAndExtendedHightBitMaskPair& other) const { return !(*this == other); }

  void SetBits(const uint64_t& bits) { _highlights.SetBits(bits); }
  void ClearBits(const uint64_t& bits) { _highlights.ClearBits(bits); }
  bool AreAllBitsSet(const uint64_t& bits) const { return _highlights.AreAllBitsSet(bits); }
  bool AreAnyBitsSet(const uint64_t& bits) const { return _highlights.AreAnyBitsSet(bits); }

  void SetExtendedBits(const uint64_t& bits) { _extendedHighlights.SetBits(bits); }
  void ClearExtendedBits(const uint64_t& bits) { _extendedHighlights.ClearBits(bits); }
  bool AreAllExtendedBitsSet(const uint64_t& bits) const { return _extendedHighlights.AreAllBitsSet(bits); }
  bool AreAnyExtendedBitsSet(const uint64_t& bits) const { return _extendedHighlights.AreAnyBitsSet(bits); }

  const qxAttributeHighlightBitMask& GetHighlights() const { return _highlights; }
  const qxExtendedAttributeHighlightBitMask& GetExtendedHighlights() const { return _extendedHighlights; }

  void Clear() {
    _highlights.Clear();
    _extendedHighlights.Clear();
  }

  virtual std::string GetClassNameA() const { return "qxAttributeHighlightAndExtendedHightBitMaskPair"; }

 private:
  qxAttributeHighlightBitMask _highlights;
  qxExtendedAttributeHighlightBitMask _extendedHighlights;
};
