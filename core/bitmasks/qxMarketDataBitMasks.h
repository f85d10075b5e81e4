// Market-data and price masks: exchange price filters (also read by token from
// a configuration key), data interests, price interests, FIX market-data trade
// and quote conditions, kinds of settlement price and the parts of a product
// definition that change during the day. Named 32-bit masks.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "qxCoreExport.h"
#include "qxNamedBitMask.h"

class qxCmdLineArgs;

class QX_CORE_API qxExchangePriceFilterBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxExchangePriceFilterBitMask)

 public:
  // ORs in the bit of every short token in the comma-separated value of the
  // configuration key `keyName`; logs each applied token at Info and each
  // unknown one at Error. The mask is not cleared first; nothing is reported
  // back to the caller.
  void ReadFromEnvValue(const std::string& keyName);

 private:
  // The bit whose short token equals `token` exactly; 0 when none does.
  uint32_t _GetBitmaskValueForFlag(const std::string& token) const;
};

// The value of the configuration key `keyName` split at ',' and each piece
// trimmed of blanks, tabs, line feeds and carriage returns, added to `tokens`
// (texts already there stay). An unset or empty key adds nothing.
QX_CORE_API void GetEnvValueAsStringSet(const qxCmdLineArgs& reader, const std::string& keyName,
                                        std::set<std::string>& tokens);

class QX_CORE_API qxDataInterestBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxDataInterestBitMask)
};

class QX_CORE_API qxPriceInterestBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxPriceInterestBitMask)
};

// Tokens carry the one-character FIX code in parentheses; the texts do not.
class QX_CORE_API qxFixMDTradeConditionBitMask : public qxBitMask {
  QX_BITMASK_REDUCED_MEMBERS(qxFixMDTradeConditionBitMask)
};

class QX_CORE_API qxFixMDQuoteConditionBitMask : public qxBitMask {
  QX_BITMASK_REDUCED_MEMBERS(qxFixMDQuoteConditionBitMask)
};

class QX_CORE_API qxSettlementPriceBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxSettlementPriceBitMask)
};

class QX_CORE_API qxIntraDayProductDefinitionUpdateBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxIntraDayProductDefinitionUpdateBitMask)
};
