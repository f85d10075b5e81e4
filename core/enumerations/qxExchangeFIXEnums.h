// Exchange, FIX and MiFID enumerations.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include "qxEnum.h"

class QX_CORE_API qxCMEMarketDataModeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxCMEMarketDataModeEnum)
};

class QX_CORE_API qxFIXMessageTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxFIXMessageTypeEnum)
};

class QX_CORE_API qxExchangeStateEnum : public qxEnum {
  QX_ENUM_PATTERN(qxExchangeStateEnum)
};

class QX_CORE_API qxFIXMessageSectionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxFIXMessageSectionEnum)
};

class QX_CORE_API qxFIXConnectionStateEnum : public qxEnum {
  QX_ENUM_PATTERN(qxFIXConnectionStateEnum)
};

class QX_CORE_API qxCTICodeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxCTICodeEnum)
};

class QX_CORE_API qxFIXProductIDMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxFIXProductIDMethodEnum)
};

class QX_CORE_API qxTradingCapacityEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTradingCapacityEnum)
};

class QX_CORE_API qxClientIDQualifierEnum : public qxEnum {
  QX_ENUM_PATTERN(qxClientIDQualifierEnum)
};

class QX_CORE_API qxExecutionDecisionQualifierEnum : public qxEnum {
  QX_ENUM_PATTERN(qxExecutionDecisionQualifierEnum)
};

class QX_CORE_API qxInvestmentDecisionQualifierEnum : public qxEnum {
  QX_ENUM_PATTERN(qxInvestmentDecisionQualifierEnum)
};

class QX_CORE_API qxMultiLegReportingTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxMultiLegReportingTypeEnum)
};
