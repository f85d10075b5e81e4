// Trading-limit enumerations: limit types and kinds, actions, account states with their
// escalation, node types and states, limit-server modes and wildcard aggregation.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include <string>

#include "qxEnum.h"
#include "qxErrorEnum.h"

class QX_CORE_API qxAccountNodeTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxAccountNodeTypeEnum)
};

class QX_CORE_API qxUserNodeTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxUserNodeTypeEnum)
};

class QX_CORE_API qxLimitTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxLimitTypeEnum)
};

class QX_CORE_API qxLimitEnum : public qxEnum {
  QX_ENUM_PATTERN(qxLimitEnum)
};

class QX_CORE_API qxLimitActionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxLimitActionEnum)
};

class QX_CORE_API qxLimitAccountStateEnum : public qxEnum {
  QX_ENUM_PATTERN(qxLimitAccountStateEnum)
  // By number: AWAITING_DATA sorts first although it is outside the severity order.
  bool operator<(const qxLimitAccountStateEnum& other) const;
  // Severity order: ACTIVE < WARNING_SENT < SEVERE_WARNING_SENT < RESTRICTED < DISABLED.
  // True when other is later in that order than this state; nothing is worse
  // than AWAITING_DATA, DISABLED, UNDEFINED or NO_CHANGE.
  bool IsWorse(const qxLimitAccountStateEnum& other) const;
  // Adopts other when IsWorse(other); answers whether it did.
  bool SetIfWorse(const qxLimitAccountStateEnum& other);
  // The error an order meets in this state: NOT_READY while awaiting data,
  // RESTRICTED, DISABLED; 0 (success) otherwise.
  qxErrorEnum GetEquivalentError() const;
};

class QX_CORE_API qxLimitCategoryEnum : public qxEnum {
  QX_ENUM_PATTERN(qxLimitCategoryEnum)
  bool operator<(const qxLimitCategoryEnum& other) const;
};

class QX_CORE_API qxAccountNodeStateEnum : public qxEnum {
  QX_ENUM_PATTERN(qxAccountNodeStateEnum)
  // "ACTIVE", "DELETED"; "UNDEFINED", "NO_CHANGE", or "NOT_RECOGNISED" for other values.
  std::string GetAsLogString() const;
};

class QX_CORE_API qxUserNodeStateEnum : public qxEnum {
  QX_ENUM_PATTERN(qxUserNodeStateEnum)
  // "ACTIVE", "DELETED", "DISABLED"; "UNDEFINED", "NO_CHANGE", or "NOT_RECOGNISED" for other values.
  std::string GetAsLogString() const;
};

class QX_CORE_API qxLimitServerModeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxLimitServerModeEnum)
};

class QX_CORE_API qxLimitWildcardAggregationEnum : public qxEnum {
  QX_ENUM_PATTERN(qxLimitWildcardAggregationEnum)
};

class QX_CORE_API qxLimitWildcardAggregationGUIEnum : public qxEnum {
  QX_ENUM_PATTERN(qxLimitWildcardAggregationGUIEnum)
};
