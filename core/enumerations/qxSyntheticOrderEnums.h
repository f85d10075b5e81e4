// Synthetic-order and algorithm enumerations: synthetic order types with their
// capabilities, child order types and states, spread machine choices, strategy
// calculations, Tolvane jobs and parameters, and price playback.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include <string>

#include "qxEnum.h"

class QX_CORE_API qxSyntheticOrderTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSyntheticOrderTypeEnum)

  // The token without its "QX_SYTNH_ORDER_TYPE_", "QX_SYNTH_ORDER_TYPE_" or
  // "QX_SYNTHETIC_ORDER_TYPE_" prefix. Returns false, with suffix emptied,
  // when the token has none of them (UNDEFINED, NO_CHANGE, unregistered).
  bool GetShortDescriptionSuffix(std::string& suffix) const;

  bool IsVariantOfTolvane() const;
  bool CanBeParentOfSyntheticSpreadOrders() const;
  bool RequiresGroupSubmission() const;
  bool CanBeShattered() const;
  // Only the shatter request passes through, and only for types that can be shattered.
  bool IsSupportedPassThroughAction(qxEnumValue action) const;
  // True for every value but Tolvane and care orders, UNDEFINED and NO_CHANGE included.
  bool CanParentOrdersBeShownOnPricingScreens() const;
  bool CanChildOrdersBeShownOnPricingScreens() const;
};

class QX_CORE_API qxConditionalOrderPriceTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxConditionalOrderPriceTypeEnum)
};

class QX_CORE_API qxSyntheticChildOrderTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSyntheticChildOrderTypeEnum)

  // Takeout, hedge and scratch orders under a spread or Tolvane parent.
  bool SupportsUserAmendments(const qxSyntheticOrderTypeEnum& parentType) const;
  bool IsSpreadWorkingChildOrder() const;
  // Takeout orders count as hedges.
  bool IsSpreadHedgeChildOrder() const;
};

class QX_CORE_API qxSpreadChildOrderStateEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSpreadChildOrderStateEnum)
};

class QX_CORE_API qxSyntheticStrategyLegCalculationPriceTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSyntheticStrategyLegCalculationPriceTypeEnum)

  // Sets the value whose token is "QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_PRICE_TYPE_"
  // followed by the suffix, matched exactly; "LAST" also sets LAST_DEFAULT.
  // Returns true when the value was set; an unknown suffix leaves the value and
  // returns false.
  bool SetFromShortDescriptionStringSuffix(const std::string& suffix);
};

class QX_CORE_API qxSyntheticStrategyCalculationTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSyntheticStrategyCalculationTypeEnum)

  bool operator<(const qxSyntheticStrategyCalculationTypeEnum& other) const;
};

class QX_CORE_API qxTolvaneParameterTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTolvaneParameterTypeEnum)
};

class QX_CORE_API qxSyntheticLegCalculationTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSyntheticLegCalculationTypeEnum)
};

class QX_CORE_API qxPricePlaybackJobStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxPricePlaybackJobStatusEnum)
};

class QX_CORE_API qxTolvaneJobStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTolvaneJobStatusEnum)
};

class QX_CORE_API qxSpreadMachineHedgeAggressionMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSpreadMachineHedgeAggressionMethodEnum)
};

class QX_CORE_API qxSyntheticSpreadPayupMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSyntheticSpreadPayupMethodEnum)
};

class QX_CORE_API qxPricePlaybackTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxPricePlaybackTypeEnum)
};

class QX_CORE_API qxSpreadLegWorkingOrderChoiceEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSpreadLegWorkingOrderChoiceEnum)
};
