// Price and market-data enumerations.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include "qxEnum.h"

class QX_CORE_API qxMarketDepthUpdateTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxMarketDepthUpdateTypeEnum)
};

class QX_CORE_API qxPriceTradeVolumesUpdateTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxPriceTradeVolumesUpdateTypeEnum)
};

class QX_CORE_API qxTradingPeriodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTradingPeriodEnum)
};

class QX_CORE_API qxPriceFormatEnum : public qxEnum {
  QX_ENUM_PATTERN(qxPriceFormatEnum)
};

class QX_CORE_API qxPriceTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxPriceTypeEnum)
};

class QX_CORE_API qxPriceChangeDirectionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxPriceChangeDirectionEnum)
};

class QX_CORE_API qxImpliedPricingMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxImpliedPricingMethodEnum)
};

class QX_CORE_API qxSupplementalPriceTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSupplementalPriceTypeEnum)
};

class QX_CORE_API qxSupplementalPriceValueTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSupplementalPriceValueTypeEnum)
};

class QX_CORE_API qxTickDataPeriodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTickDataPeriodEnum)
};

class QX_CORE_API qxMatchingAlgorithmEnum : public qxEnum {
  QX_ENUM_PATTERN(qxMatchingAlgorithmEnum)
};

class QX_CORE_API qxTickContinuationTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTickContinuationTypeEnum)
};

class QX_CORE_API qxMarketByOrderActionTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxMarketByOrderActionTypeEnum)
};

class QX_CORE_API qxTradingSessionTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTradingSessionTypeEnum)
};
