// Trading-screen enumerations: click-trading actions with their volume and
// action predicates, grid events and display settings, order tickets, trade
// screen actions, volume notations and workspace groups.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include <string>

#include "qxEnum.h"

class QX_CORE_API qxGridEventEnum : public qxEnum {
  QX_ENUM_PATTERN(qxGridEventEnum)

  bool operator<(const qxGridEventEnum& other) const;
};

class QX_CORE_API qxClickTradingActionsEnum : public qxEnum {
  QX_ENUM_PATTERN(qxClickTradingActionsEnum)

  bool operator<(const qxClickTradingActionsEnum& other) const;

  // Each predicate answers true exactly for its own actions.
  bool IsClickJoinMarketAction() const;
  bool IsClickTradeAction() const;
  bool IsShowJoinMarketTicketAction() const;
  bool IsShowTradeTicketAction() const;
  bool IsShowAmendTicketAction() const;
  bool IsClickDimeAction() const;
  bool IsCombinedClickJoinMarketOrPullAction() const;
  bool IsCombinedJoinMarketTicketOrPullAction() const;
  bool IsCombinedClickTradeOrPullAction() const;
  bool IsCombinedTradeTicketOrPullAction() const;

  // Every value uses exactly one of the four order volumes: the primary one
  // unless it is an action of the second, third or fourth volume (UNDEFINED
  // and NO_CHANGE use the primary one).
  bool UsesPrimaryOrderVolume() const;
  bool UsesSecondaryOrderVolume() const;
  bool UsesThirdOrderVolume() const;
  bool UsesFourthOrderVolume() const;
};

class QX_CORE_API qxGridStripeMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxGridStripeMethodEnum)

  bool operator<(const qxGridStripeMethodEnum& other) const;
};

class QX_CORE_API qxTradeGUIActionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTradeGUIActionEnum)
};

class QX_CORE_API qxTradeGUICashTradeActionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTradeGUICashTradeActionEnum)
};

class QX_CORE_API qxGridLogCategoryEnum : public qxEnum {
  QX_ENUM_PATTERN(qxGridLogCategoryEnum)

  bool operator<(const qxGridLogCategoryEnum& other) const;
};

class QX_CORE_API qxOrderTicketTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOrderTicketTypeEnum)
};

class QX_CORE_API qxHoverPriceInfoTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxHoverPriceInfoTypeEnum)

  bool operator<(const qxHoverPriceInfoTypeEnum& other) const;
};

class QX_CORE_API qxGridOptionColumGroupEnum : public qxEnum {
  QX_ENUM_PATTERN(qxGridOptionColumGroupEnum)

  bool operator<(const qxGridOptionColumGroupEnum& other) const;
};

class QX_CORE_API qxSpreadOrderColorIndexEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSpreadOrderColorIndexEnum)

  bool operator<(const qxSpreadOrderColorIndexEnum& other) const;
};

class QX_CORE_API qxGridDateTimeFormatEnum : public qxEnum {
  QX_ENUM_PATTERN(qxGridDateTimeFormatEnum)

  bool operator<(const qxGridDateTimeFormatEnum& other) const;
};

class QX_CORE_API qxGridTimePrecisionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxGridTimePrecisionEnum)

  bool operator<(const qxGridTimePrecisionEnum& other) const;
};

class QX_CORE_API qxGridBrightnessTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxGridBrightnessTypeEnum)

  bool operator<(const qxGridBrightnessTypeEnum& other) const;
};

class QX_CORE_API qxVolumeFormatEnum : public qxEnum {
  QX_ENUM_PATTERN(qxVolumeFormatEnum)
};

class QX_CORE_API qxWorkpaceGroupTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxWorkpaceGroupTypeEnum)

  bool operator<(const qxWorkpaceGroupTypeEnum& other) const;

  // Prefix of the group's data instances: "Home_", "Laptop_", else empty.
  std::string GetDataInstancePrefix() const;
};
