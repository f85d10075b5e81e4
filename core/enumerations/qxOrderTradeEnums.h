// Order and trade enumerations.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include "qxEnum.h"

class QX_CORE_API qxBuySellEnum : public qxEnum {
  QX_ENUM_PATTERN(qxBuySellEnum)
};

class QX_CORE_API qxPostingCodeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxPostingCodeEnum)
};

class QX_CORE_API qxOrderTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOrderTypeEnum)
};

class QX_CORE_API qxTimeRestrictionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTimeRestrictionEnum)
};

class QX_CORE_API qxExecutionRestrictionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxExecutionRestrictionEnum)
};

class QX_CORE_API qxOpenCloseEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOpenCloseEnum)
};

class QX_CORE_API qxOrderStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOrderStatusEnum)
};

class QX_CORE_API qxOrderTransactionStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOrderTransactionStatusEnum)
};

class QX_CORE_API qxTradeStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTradeStatusEnum)
};

class QX_CORE_API qxTradeTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTradeTypeEnum)
};

class QX_CORE_API qxTradeTransactionTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTradeTransactionTypeEnum)
};

class QX_CORE_API qxExchangeTradeTransactionSendReasonEnum : public qxEnum {
  QX_ENUM_PATTERN(qxExchangeTradeTransactionSendReasonEnum)
};

class QX_CORE_API qxOrderFlagEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOrderFlagEnum)
};

class QX_CORE_API qxOrderVolumeAmendMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOrderVolumeAmendMethodEnum)
};

class QX_CORE_API qxOrderRoutingTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOrderRoutingTypeEnum)
};

class QX_CORE_API qxProfitAndLossCalculationPriceTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxProfitAndLossCalculationPriceTypeEnum)
};

class QX_CORE_API qxAggressorIndicatorEnum : public qxEnum {
  QX_ENUM_PATTERN(qxAggressorIndicatorEnum)
};

class QX_CORE_API qxProfitAndLossHistoryEntryTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxProfitAndLossHistoryEntryTypeEnum)
};

class QX_CORE_API qxAllocationPartyTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxAllocationPartyTypeEnum)
};

class QX_CORE_API qxProfTradeOrderCapacityEnum : public qxEnum {
  QX_ENUM_PATTERN(qxProfTradeOrderCapacityEnum)
};

class QX_CORE_API qxTradeInputSourceEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTradeInputSourceEnum)
};

class QX_CORE_API qxOpenAveragePriceRoundingMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOpenAveragePriceRoundingMethodEnum)
};

class QX_CORE_API qxFillSourceEnum : public qxEnum {
  QX_ENUM_PATTERN(qxFillSourceEnum)
};

class QX_CORE_API qxPositionTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxPositionTypeEnum)
};

class QX_CORE_API qxPandLDataPeriodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxPandLDataPeriodEnum)
};

class QX_CORE_API qxOrderEndOfDayTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOrderEndOfDayTypeEnum)
};
