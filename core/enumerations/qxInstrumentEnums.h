// Instrument and calendar enumerations.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include "qxEnum.h"

class QX_CORE_API qxProductStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxProductStatusEnum)
};

class QX_CORE_API qxStrategyTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxStrategyTypeEnum)
};

class QX_CORE_API qxProductCategoryEnum : public qxEnum {
  QX_ENUM_PATTERN(qxProductCategoryEnum)
};

class QX_CORE_API qxSettlementTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSettlementTypeEnum)
};

class QX_CORE_API qxProductIDFieldEnum : public qxEnum {
  QX_ENUM_PATTERN(qxProductIDFieldEnum)
};

class QX_CORE_API qxProductTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxProductTypeEnum)
};

class QX_CORE_API qxExchangeProductLevelEnum : public qxEnum {
  QX_ENUM_PATTERN(qxExchangeProductLevelEnum)
};

class QX_CORE_API qxMonthEnum : public qxEnum {
  QX_ENUM_PATTERN(qxMonthEnum)
};

class QX_CORE_API qxCallPutEnum : public qxEnum {
  QX_ENUM_PATTERN(qxCallPutEnum)
};

class QX_CORE_API qxOptionExerciseTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOptionExerciseTypeEnum)
};

class QX_CORE_API qxOptionPremiumEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOptionPremiumEnum)
};

class QX_CORE_API qxTreasuryTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTreasuryTypeEnum)
};

class QX_CORE_API qxBondFrequencyEnum : public qxEnum {
  QX_ENUM_PATTERN(qxBondFrequencyEnum)
};

class QX_CORE_API qxBondDayConventionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxBondDayConventionEnum)
};

class QX_CORE_API qxYieldCalculationTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxYieldCalculationTypeEnum)
};

class QX_CORE_API qxBondCompoundingTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxBondCompoundingTypeEnum)
};

class QX_CORE_API qxPointValueCalculationMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxPointValueCalculationMethodEnum)
};

class QX_CORE_API qxWarrantTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxWarrantTypeEnum)
};

class QX_CORE_API qxProductSearchTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxProductSearchTypeEnum)
};

class QX_CORE_API qxTestProductCategoryEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTestProductCategoryEnum)
};

class QX_CORE_API qxProductNamingMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxProductNamingMethodEnum)
};

class QX_CORE_API qxSeriesNamingMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSeriesNamingMethodEnum)
};
