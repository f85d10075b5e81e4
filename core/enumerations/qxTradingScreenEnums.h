// Trading-screen enumerations.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include "qxEnum.h"

class QX_CORE_API qxGridEventEnum : public qxEnum {
  QX_ENUM_PATTERN(qxGridEventEnum)
};

class QX_CORE_API qxClickTradingActionsEnum : public qxEnum {
  QX_ENUM_PATTERN(qxClickTradingActionsEnum)
};

class QX_CORE_API qxGridStripeMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxGridStripeMethodEnum)
};

class QX_CORE_API qxTradeGUIActionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTradeGUIActionEnum)
};

class QX_CORE_API qxTradeGUICashTradeActionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTradeGUICashTradeActionEnum)
};

class QX_CORE_API qxGridLogCategoryEnum : public qxEnum {
  QX_ENUM_PATTERN(qxGridLogCategoryEnum)
};

class QX_CORE_API qxOrderTicketTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOrderTicketTypeEnum)
};

class QX_CORE_API qxHoverPriceInfoTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxHoverPriceInfoTypeEnum)
};

class QX_CORE_API qxGridOptionColumGroupEnum : public qxEnum {
  QX_ENUM_PATTERN(qxGridOptionColumGroupEnum)
};

class QX_CORE_API qxSpreadOrderColorIndexEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSpreadOrderColorIndexEnum)
};

class QX_CORE_API qxGridDateTimeFormatEnum : public qxEnum {
  QX_ENUM_PATTERN(qxGridDateTimeFormatEnum)
};

class QX_CORE_API qxGridTimePrecisionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxGridTimePrecisionEnum)
};

class QX_CORE_API qxGridBrightnessTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxGridBrightnessTypeEnum)
};

class QX_CORE_API qxVolumeFormatEnum : public qxEnum {
  QX_ENUM_PATTERN(qxVolumeFormatEnum)
};

class QX_CORE_API qxWorkpaceGroupTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxWorkpaceGroupTypeEnum)
};
