// Product masks: qxProductStateBitMask, the trading state of an exchange
// product, with a parser of exchange state words and tests of the market
// state; qxProductFlagBitMask, 64-bit flags of product attributes.
#pragma once

#include <cstdint>
#include <string>

#include "qxCoreExport.h"
#include "qxNamedBitMask.h"

class QX_CORE_API qxProductStateBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxProductStateBitMask)

 public:
  static constexpr uint32_t PREOPEN = 0x1;
  static constexpr uint32_t OPEN = 0x2;
  static constexpr uint32_t PRECLOSED = 0x4;
  static constexpr uint32_t CLOSE_AUCTION = 0x800000;

  // Upper-cases `token` (ASCII letters only) and looks it up among the
  // exchange state words. Known: `mask` holds that word's bit alone (every
  // earlier bit and marker gone) and the answer is true. Unknown: false, and
  // `mask` keeps its value. Nothing is trimmed.
  static bool GetStateBitMaskValueForTokenString(const std::string& token, qxProductStateBitMask& mask);

  // Tests of the stored value; no validity test, so NULL and NO_CHANGE
  // answer false to all five.
  bool IsAuction() const { return (GetValue() & (PREOPEN | PRECLOSED | CLOSE_AUCTION)) != 0; }
  bool IsMarketOpenForAuctionMode() const {
    return (GetValue() & (PREOPEN | OPEN | PRECLOSED | CLOSE_AUCTION)) != 0;
  }
  bool IsMarketOpenForTrading() const {
    return (GetValue() & (OPEN | PRECLOSED)) == OPEN && (GetValue() & CLOSE_AUCTION) == 0;
  }
  bool IsMarketOpenForOrderManagement() const { return (GetValue() & (PREOPEN | OPEN)) != 0; }
  bool IsMarketOpen() const { return (GetValue() & OPEN) != 0; }
};

class QX_CORE_API qxProductFlagBitMask : public qxBitMask64 {
  QX_BITMASK64_FULL_MEMBERS(qxProductFlagBitMask)
};
