// The 64-bit named masks: their registration routines over the row tables,
// the account-node flag conversions, the generic 64-bit mask and the extended
// highlight mask.
#include <string>

#include "qxBitMaskRows.h"
#include "qxGenericBitMasks.h"
#include "qxProductBitMasks.h"
#include "qxSecurityBitMasks.h"
#include "qxStringHelper.h"

// This mirrors the 32-bit file: only the 64-bit entries define _RegisterValues here, over kRows64
// with 64-bit values passed to _Register.
#define QX_BITMASK_CLASS(X, rows)
#define QX_BITMASK64_CLASS(X, rows)                                                                  \
  bool X::_RegisterValues() {                                                                        \
    qxBitMaskRows::ForEachRow(qxBitMaskRows::kRows64, #X,                                            \
                              [this](uint64_t value, const std::string& token, const std::string& text) { \
                                _Register(value, token, text);                                       \
                              });                                                                    \
    return true;                                                                                     \
  }
#define QX_BITMASK_FOUNDATION_CLASS(X)
#include "bitmask_classes.def"
#undef QX_BITMASK_CLASS
#undef QX_BITMASK64_CLASS
#undef QX_BITMASK_FOUNDATION_CLASS

// ---- qxAccountNodeFlagBitMask ---------------------------------------------------------

namespace {

// The flags whose presence bits `fields` holds; its markers and other bits are ignored.
uint64_t FlagsPresentIn(const qxAccountNodeDefinitionFieldsBitMask& fields) {
  // Maps presence bit 0x8000 to flag 0x1 and presence bit 0x10000 to flag 0x2. For fields 0x18000
  // the result is 0x3; for 0x8000 it is 0x1.
  uint64_t flags = 0;
  if ((fields.GetValue() & qxAccountNodeDefinitionFieldsBitMask::GENERATE_EXCHANGE_STRATEGY_POSITIONS) != 0) {
    flags |= qxAccountNodeFlagBitMask::GENERATE_EXCHANGE_STRATEGY_POSITIONS;
  }
  if ((fields.GetValue() & qxAccountNodeDefinitionFieldsBitMask::GENERATE_SYNTHETIC_STRATEGY_POSITIONS) != 0) {
    flags |= qxAccountNodeFlagBitMask::GENERATE_SYNTHETIC_STRATEGY_POSITIONS;
  }
  return flags;
}

}  // namespace

void qxAccountNodeFlagBitMask::MergeFromAccountNodeFlagsBitMaskUsingPresenceFieldsBitMask(
    const qxAccountNodeFlagBitMask& source, const qxAccountNodeDefinitionFieldsBitMask& presence) {
  // For example, with this mask 0x1, source 0x2 and presence 0x10000: selected is 0x2 and taken is
  // 0x2. Clearing leaves 0x1, and setting gives 0x3, while flag 0x1 keeps its own state.
  const uint64_t selected = FlagsPresentIn(presence);
  // Read before clearing: the source may be this mask.
  const uint64_t taken = source.GetValue() & selected;
  // Clearing first makes a selected flag that is off in the source end up off here, which OR-ing
  // alone could not do.
  ClearBits(selected);
  SetBits(taken);
}

void qxAccountNodeFlagBitMask::ConvertToAccountNodeDefinitionFieldsBitMask(
    qxAccountNodeDefinitionFieldsBitMask& fields) const {
  // Plain assignment stores 0 raw, dropping any presence bits and markers `fields` held, so the
  // result names only these two flags.
  fields = uint64_t{0};
  if ((GetValue() & GENERATE_EXCHANGE_STRATEGY_POSITIONS) != 0) {
    fields.SetBits(qxAccountNodeDefinitionFieldsBitMask::GENERATE_EXCHANGE_STRATEGY_POSITIONS);
  }
  if ((GetValue() & GENERATE_SYNTHETIC_STRATEGY_POSITIONS) != 0) {
    fields.SetBits(qxAccountNodeDefinitionFieldsBitMask::GENERATE_SYNTHETIC_STRATEGY_POSITIONS);
  }
}

void qxAccountNodeFlagBitMask::ConvertFromAccountNodeDefinitionFieldsBitMask(
    const qxAccountNodeDefinitionFieldsBitMask& fields) {
  // Starting from 0 discards a marker or stray bits. The guard below leaves the value at 0 without
  // calling SetBits when no presence bit is set.
  SetValue(0);
  const uint64_t flags = FlagsPresentIn(fields);
  if (flags != 0) SetBits(flags);
}

// ---- qxGenericBitMask64 ---------------------------------------------------------------

// Registers nothing: the class has no rows.
bool qxGenericBitMask64::_RegisterValues() { return true; }

// ORs raw, with no reset of a marker value, like the 32-bit generic mask.
void qxGenericBitMask64::SetBits(const uint64_t& bits) { _value |= bits; }

void qxGenericBitMask64::SetBits(const qxBitMask64& other) { _value |= other.GetValue(); }

// The separator is ignored. This is the same binary form as the 32-bit mask, with a bound of 64
// for when bit 63 is set; for example, 6 gives "110".
std::string qxGenericBitMask64::GetShortDescription(const std::string& /*separator*/) const {
  std::string digits;
  uint64_t bit = 1;
  for (int count = 0; count < 64 && bit <= _value; ++count, bit <<= 1) {
    digits.insert(digits.begin(), (_value & bit) != 0 ? '1' : '0');
  }
  return digits;
}

std::string qxGenericBitMask64::GetLongDescription(const std::string& separator) const {
  return GetShortDescription(separator) + " ( " + qxStringHelper::GetAsString(_value) + " )";
}

// ---- qxExtendedAttributeHighlightBitMask ----------------------------------------------

// Registers nothing: the class has no rows.
bool qxExtendedAttributeHighlightBitMask::_RegisterValues() { return true; }

// Both are empty, so SetNull and SetNoChange leave the stored value as it is.
void qxExtendedAttributeHighlightBitMask::SetNull() {}

void qxExtendedAttributeHighlightBitMask::SetNoChange() {}
