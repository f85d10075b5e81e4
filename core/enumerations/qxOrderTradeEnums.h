// Order and trade enumerations: order types and restrictions with their token
// factories, order and transaction states, sides, trade kinds and sources, and
// the position and profit-and-loss vocabulary. Rows are in the enumeration tables.
#pragma once

#include <string>

#include "qxEnum.h"
#include "qxErrorEnum.h"

class QX_CORE_API qxBuySellEnum : public qxEnum {
  QX_ENUM_PATTERN(qxBuySellEnum)
  bool operator<(const qxBuySellEnum& other) const;

  // BUY when both sides are the same, SELL when they differ; UNDEFINED when
  // either side is UNDEFINED or NO_CHANGE.
  static qxBuySellEnum GetOverallBuySell(const qxBuySellEnum& first, const qxBuySellEnum& second);
  // 'B' or 'S'; a space for UNDEFINED and NO_CHANGE.
  char GetAsSingleCharacterCode() const;
  // "+" or "-"; the empty text for UNDEFINED and NO_CHANGE.
  std::string GetSignString() const;
};

class QX_CORE_API qxPostingCodeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxPostingCodeEnum)
  bool operator<(const qxPostingCodeEnum& other) const;
};

class QX_CORE_API qxOrderTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOrderTypeEnum)
  // The order type whose token is "QX_ORDER_TYPE_" + suffix; UNDEFINED when
  // no token of this class matches exactly.
  static qxOrderTypeEnum CreateFromString(const std::string& suffix);
  // True for the eight wholesale trade types (block trade to exchange for physical).
  bool IsWholesaleTrade() const;
};

class QX_CORE_API qxTimeRestrictionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTimeRestrictionEnum)
  // The time restriction whose token is "QX_TIME_RESTRICTION_" + suffix or,
  // failing that, "QX_TIME_RES_" + suffix; UNDEFINED when neither matches.
  static qxTimeRestrictionEnum CreateFromString(const std::string& suffix);
};

class QX_CORE_API qxExecutionRestrictionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxExecutionRestrictionEnum)
  // The execution restriction whose token is "QX_EXECUTION_RESTRICTION_" +
  // suffix or, failing that, "QX_EXEC_RESTRICTION_" + suffix; UNDEFINED when
  // neither matches.
  static qxExecutionRestrictionEnum CreateFromString(const std::string& suffix);
  // True for STOP and TRAIL_STOP.
  bool IsVariantOfStop() const;
};

class QX_CORE_API qxOpenCloseEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOpenCloseEnum)
  // "O", "C" or "T"; the empty text for UNDEFINED and NO_CHANGE.
  std::string GetAsCode() const;
};

class QX_CORE_API qxOrderStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOrderStatusEnum)
  // Both true for processing, held, confirmed, unknown and gateway-held orders.
  bool IsWorkingOrderForGUIs() const;
  bool IsWorkingOrder() const;
};

class QX_CORE_API qxOrderTransactionStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOrderTransactionStatusEnum)
  bool operator<(const qxOrderTransactionStatusEnum& other) const;
};

class QX_CORE_API qxTradeStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTradeStatusEnum)
};

class QX_CORE_API qxTradeTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTradeTypeEnum)
};

class QX_CORE_API qxTradeTransactionTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTradeTransactionTypeEnum)
  // +1 for transactions that add a trade, -1 for those that take one away,
  // 0 for UNDEFINED and NO_CHANGE.
  int32_t GetMultiplier() const;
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

// Written out rather than through the pattern macro: its copy assignment goes
// through the checked store and is defined here, so every deliverable that
// copies a position type compiles it in.
class QX_CORE_API qxPositionTypeEnum : public qxEnum {
 public:
  qxPositionTypeEnum() {}
  qxPositionTypeEnum(qxEnumValue value);
  qxPositionTypeEnum(const qxPositionTypeEnum& other);
  const qxPositionTypeEnum& operator=(qxEnumValue value);
  qxPositionTypeEnum& operator=(const qxPositionTypeEnum& other) {
    _Set(other);
    return *this;
  }
  bool operator==(const qxPositionTypeEnum& other) const;
  bool operator!=(const qxPositionTypeEnum& other) const;
  using qxEnum::operator==;
  using qxEnum::operator!=;
  std::string GetClassNameA() const override;

  // 'R' sets REAL, 'U' sets USER, any other character sets UNDEFINED; the
  // result is always success.
  qxErrorEnum SetFromSingleCharacterCode(char code);
  // 'R' or 'U'; '*' for UNDEFINED and NO_CHANGE.
  char GetAsSingleCharacterCode() const;

 protected:
  uint32_t _MinValue() const override;
  uint32_t _MaxValue() const override;

 private:
  static bool _RegisterValues();
  static bool _registered;
};

class QX_CORE_API qxPandLDataPeriodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxPandLDataPeriodEnum)
  // The period's piece of a subscription subject ("MIN", "5MIN", ...); the
  // token for CUSTOM, UNDEFINED and NO_CHANGE.
  std::string GetSubscriptionSubjectDescription() const;
};

class QX_CORE_API qxOrderEndOfDayTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOrderEndOfDayTypeEnum)
};
