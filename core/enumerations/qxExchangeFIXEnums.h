// Exchange, FIX and MiFID enumerations: FIX session states and message kinds,
// exchange connection states, CME market-data modes, CTI codes and the MiFID
// order fields with their outside codes. Rows are in the enumeration tables.
// The five MiFID classes define their non-virtual members here, so every
// deliverable that includes this header compiles them in.
#pragma once

#include <string>

#include "qxEnum.h"
#include "qxErrorEnum.h"

class QX_CORE_API qxCMEMarketDataModeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxCMEMarketDataModeEnum)
};

class QX_CORE_API qxFIXMessageTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxFIXMessageTypeEnum)
  // True for the six order messages (new order single to execution report);
  // false for session messages, UNDEFINED and NO_CHANGE.
  bool IsOrderRelated() const;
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
  bool operator<(const qxCTICodeEnum& other) const;
};

class QX_CORE_API qxFIXProductIDMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxFIXProductIDMethodEnum)
};

class QX_CORE_API qxTradingCapacityEnum : public qxEnum {
  QX_ENUM_PATTERN_INLINE(qxTradingCapacityEnum, 14400, 14404)
  bool operator<(const qxTradingCapacityEnum& other) const { return _value < other._value; }

  // The MiFID II trading capacity code: "DEAL", "MTCH" or "AOTC"; the empty
  // text for UNDEFINED and NO_CHANGE.
  std::string GetMIFIDCode() const;
};

class QX_CORE_API qxClientIDQualifierEnum : public qxEnum {
  QX_ENUM_PATTERN_INLINE(qxClientIDQualifierEnum, 14500, 14503)
  bool operator<(const qxClientIDQualifierEnum& other) const { return _value < other._value; }
};

class QX_CORE_API qxExecutionDecisionQualifierEnum : public qxEnum {
  QX_ENUM_PATTERN_INLINE(qxExecutionDecisionQualifierEnum, 14600, 14603)
  bool operator<(const qxExecutionDecisionQualifierEnum& other) const { return _value < other._value; }
};

class QX_CORE_API qxInvestmentDecisionQualifierEnum : public qxEnum {
  QX_ENUM_PATTERN_INLINE(qxInvestmentDecisionQualifierEnum, 14700, 14703)
  bool operator<(const qxInvestmentDecisionQualifierEnum& other) const { return _value < other._value; }
};

class QX_CORE_API qxMultiLegReportingTypeEnum : public qxEnum {
  QX_ENUM_PATTERN_INLINE(qxMultiLegReportingTypeEnum, 14800, 14804)
  bool operator<(const qxMultiLegReportingTypeEnum& other) const { return _value < other._value; }

  // Writes the FIX tag 442 value ("1", "2" or "3") into fixValue and answers
  // success; for UNDEFINED and NO_CHANGE empties fixValue and answers
  // QX_ERR_INVALID_PARAMETER.
  [[nodiscard]] qxErrorEnum GetAsFIXMultiLegReportingType(std::string& fixValue) const;
  // "1", "2" or "3" (exactly, whole text) set the type and answer success; any
  // other text sets UNDEFINED and answers QX_ERR_INVALID_PARAMETER.
  [[nodiscard]] qxErrorEnum SetFromFIXMultiLegReportingType(const std::string& fixValue);
};
