// Price and market-data enumerations: price notations with their default steps,
// kinds of prices and updates, tick-data periods with their subject texts and
// trading session types.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include <string>

#include "qxEnum.h"

class qxDecimal;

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

  // Writes the notation's default numeric value, the size of its smallest step
  // as a fraction of one price unit, as a VALID decimal with the notation's
  // places; a NULL decimal for a value that is no notation (0, 2).
  void GetDefaultNumericValue(qxDecimal& value) const;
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

  // The four fixed volumes and the custom volume.
  bool IsVolumeBased() const;
  // The periods aligned to the actual trading schedule.
  bool IsActualScheduleBased() const;
  // The text naming the period in a subscription subject; the token for a
  // period without a text of its own (0 and 2 included).
  std::string GetSubscriptionSubjectDescription() const;
};

class QX_CORE_API qxMatchingAlgorithmEnum : public qxEnum {
  QX_ENUM_PATTERN(qxMatchingAlgorithmEnum)
};

class QX_CORE_API qxTickContinuationTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTickContinuationTypeEnum)
};

// Pelmora and Dorvel compile the non-virtual members of this class in, so
// they are defined here; the bounds must match the class table (checked in core).
class QX_CORE_API qxMarketByOrderActionTypeEnum : public qxEnum {
  QX_ENUM_PATTERN_INLINE(qxMarketByOrderActionTypeEnum, 14300, 14307)

  bool operator<(const qxMarketByOrderActionTypeEnum& other) const { return _value < other._value; }
};

class QX_CORE_API qxTradingSessionTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTradingSessionTypeEnum)

  bool operator<(const qxTradingSessionTypeEnum& other) const;

  // The session type whose token is "QX_TRADING_SESSION_TYPE_" followed by the
  // suffix, matched exactly; UNDEFINED when there is none.
  static qxTradingSessionTypeEnum CreateFromString(const std::string& suffix);
};
