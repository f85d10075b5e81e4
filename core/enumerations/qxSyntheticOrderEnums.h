// Synthetic-order and algorithm enumerations.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include "qxEnum.h"

class QX_CORE_API qxSyntheticOrderTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSyntheticOrderTypeEnum)
};

class QX_CORE_API qxConditionalOrderPriceTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxConditionalOrderPriceTypeEnum)
};

class QX_CORE_API qxSyntheticChildOrderTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSyntheticChildOrderTypeEnum)
};

class QX_CORE_API qxSpreadChildOrderStateEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSpreadChildOrderStateEnum)
};

class QX_CORE_API qxSyntheticStrategyLegCalculationPriceTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSyntheticStrategyLegCalculationPriceTypeEnum)
};

class QX_CORE_API qxSyntheticStrategyCalculationTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSyntheticStrategyCalculationTypeEnum)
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
