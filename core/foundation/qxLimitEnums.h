// Trading-limit enumerations: limit types and kinds, actions, account states, node types
// and states, limit-server modes and wildcard aggregation.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include "qxEnum.h"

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
};

class QX_CORE_API qxLimitCategoryEnum : public qxEnum {
  QX_ENUM_PATTERN(qxLimitCategoryEnum)
};

class QX_CORE_API qxAccountNodeStateEnum : public qxEnum {
  QX_ENUM_PATTERN(qxAccountNodeStateEnum)
};

class QX_CORE_API qxUserNodeStateEnum : public qxEnum {
  QX_ENUM_PATTERN(qxUserNodeStateEnum)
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
