// Order masks: the fields of an order fill summary, how an order transaction
// is carried out, the numbered user order flags, strategy-leg price options,
// conditional-order options, order-transaction broadcast flags and the
// order-book events of interest. Named 32-bit masks; rows registered at load.
#pragma once

#include <cstdint>
#include <string>

#include "qxCoreExport.h"
#include "qxNamedBitMask.h"

class QX_CORE_API qxOrderFillSummaryFieldBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxOrderFillSummaryFieldBitMask)
};

class QX_CORE_API qxOrderTransactionFlagsBitMask : public qxBitMask {
  QX_BITMASK_FULL_REF_MEMBERS(qxOrderTransactionFlagsBitMask)

 public:
  // A new mask holding NO_CHANGE: in an update the stored flags stay.
  static qxOrderTransactionFlagsBitMask GetNoChangeInstance() {
    return qxOrderTransactionFlagsBitMask(qxBitMask::NO_CHANGE_BIT);
  }
};

// Thirty numbered flags, flag n in bit n-1.
class QX_CORE_API qxUserOrderFlagsBitMask : public qxBitMask {
  QX_BITMASK_FULL_REF_MEMBERS(qxUserOrderFlagsBitMask)
};

class QX_CORE_API qxStrategyLegFlagsBitMask : public qxBitMask {
  QX_BITMASK_FULL_REF_MEMBERS(qxStrategyLegFlagsBitMask)
};

class QX_CORE_API qxConditionalOrderFlagsBitMask : public qxBitMask {
  QX_BITMASK_FULL_REF_MEMBERS(qxConditionalOrderFlagsBitMask)
};

class QX_CORE_API qxOrderTransactionBroadcastBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxOrderTransactionBroadcastBitMask)
};

class QX_CORE_API qxOrderBookInterestBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxOrderBookInterestBitMask)
};
