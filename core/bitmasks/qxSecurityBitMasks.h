// Security, user and account masks: what a change of a security node touches,
// access rights to a security node and to generic data, the field-presence
// bits of user-node and account-node definitions, and the flags of an account
// node with their conversions to and from those presence bits.
#pragma once

#include <cstdint>
#include <string>

#include "qxCoreExport.h"
#include "qxNamedBitMask.h"

class QX_CORE_API qxSecurityNodeChangeBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxSecurityNodeChangeBitMask)
};

// Access rights held as the values 0 to 3 (none, read, write, full).
class QX_CORE_API qxSecurityNodeAccessBaseBitMask : public qxBitMask {
  QX_BITMASK_REDUCED_MEMBERS(qxSecurityNodeAccessBaseBitMask)

 public:
  // Valid only below 4: SetBits replaces a mask of 4 or more (NULL and
  // NO_CHANGE among them) instead of combining with it.
  bool IsValid() const override { return GetValue() < 4; }
};

// Access levels held as the values 0 to 4 (none, read, write, read / write, execute).
class QX_CORE_API qxGenericDataAccessLevelBaseBitMask : public qxBitMask {
  QX_BITMASK_REDUCED_MEMBERS(qxGenericDataAccessLevelBaseBitMask)
};

// A set bit: the user-node definition or update carries that field.
class QX_CORE_API qxUserNodeDefinitionFieldsBitMask : public qxBitMask64 {
  QX_BITMASK64_FULL_MEMBERS(qxUserNodeDefinitionFieldsBitMask)
};

// A set bit: the account-node definition or update carries that field.
class QX_CORE_API qxAccountNodeDefinitionFieldsBitMask : public qxBitMask64 {
  QX_BITMASK64_FULL_MEMBERS(qxAccountNodeDefinitionFieldsBitMask)

 public:
  static constexpr uint64_t GENERATE_EXCHANGE_STRATEGY_POSITIONS = 0x8000;
  static constexpr uint64_t GENERATE_SYNTHETIC_STRATEGY_POSITIONS = 0x10000;
};

// Whether exchange and synthetic strategy positions are generated for an
// account node. Each flag has one presence bit in the account-node fields.
class QX_CORE_API qxAccountNodeFlagBitMask : public qxBitMask64 {
  QX_BITMASK64_FULL_MEMBERS(qxAccountNodeFlagBitMask)

 public:
  static constexpr uint64_t GENERATE_EXCHANGE_STRATEGY_POSITIONS = 0x1;
  static constexpr uint64_t GENERATE_SYNTHETIC_STRATEGY_POSITIONS = 0x2;

  // Each flag whose presence bit is set in `presence` takes its state from
  // `source`; the others keep theirs. A NULL or NO_CHANGE mask becomes exactly
  // the selected flags of the source; the source's markers never pass.
  void MergeFromAccountNodeFlagsBitMaskUsingPresenceFieldsBitMask(
      const qxAccountNodeFlagBitMask& source, const qxAccountNodeDefinitionFieldsBitMask& presence);
  // `fields` becomes the presence bits of the flags set here (whatever it held).
  void ConvertToAccountNodeDefinitionFieldsBitMask(qxAccountNodeDefinitionFieldsBitMask& fields) const;
  // This mask becomes the flags whose presence bits are set in `fields`; always valid.
  void ConvertFromAccountNodeDefinitionFieldsBitMask(const qxAccountNodeDefinitionFieldsBitMask& fields);

  // true sets the flag (a NULL or NO_CHANGE mask becomes that flag alone);
  // false clears that one bit and nothing else.
  void SetGenerateSyntheticStrategyPositions(bool on) {
    if (on) {
      SetBits(GENERATE_SYNTHETIC_STRATEGY_POSITIONS);
    } else {
      ClearBits(GENERATE_SYNTHETIC_STRATEGY_POSITIONS);
    }
  }
  void SetGenerateExchangeStrategyPositions(bool on) {
    if (on) {
      SetBits(GENERATE_EXCHANGE_STRATEGY_POSITIONS);
    } else {
      ClearBits(GENERATE_EXCHANGE_STRATEGY_POSITIONS);
    }
  }
  bool GetGenerateSyntheticStrategyPositions() const {
    return (GetValue() & GENERATE_SYNTHETIC_STRATEGY_POSITIONS) != 0;
  }
  bool GetGenerateExchangeStrategyPositions() const {
    return (GetValue() & GENERATE_EXCHANGE_STRATEGY_POSITIONS) != 0;
  }
};
