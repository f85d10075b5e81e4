// Base system enumerations: value status, log level, bool, case sensitivity and the
// vocabularies for building database statements.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include "qxEnum.h"

class QX_CORE_API qxBoolEnum : public qxEnum {
  QX_ENUM_PATTERN(qxBoolEnum)
};

// Inline members: every decimal, money and value type copies its status, so
// the copies and stores must not cross the library boundary.
class QX_CORE_API qxValueStatusEnum : public qxEnum {
  QX_ENUM_PATTERN_INLINE(qxValueStatusEnum, 240u, 244u)
};

class QX_CORE_API qxCaseSensitivityEnum : public qxEnum {
  QX_ENUM_PATTERN(qxCaseSensitivityEnum)
};

class QX_CORE_API qxLogLevelEnum : public qxEnum {
  QX_ENUM_PATTERN(qxLogLevelEnum)
};

class QX_CORE_API qxOrderingEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOrderingEnum)
};

class QX_CORE_API qxComparisonEnum : public qxEnum {
  QX_ENUM_PATTERN(qxComparisonEnum)
};

class QX_CORE_API qxUsingEnum : public qxEnum {
  QX_ENUM_PATTERN(qxUsingEnum)
};

class QX_CORE_API qxAddOrSubtractEnum : public qxEnum {
  QX_ENUM_PATTERN(qxAddOrSubtractEnum)
};

class QX_CORE_API qxDatabaseStatementAggregateEnum : public qxEnum {
  QX_ENUM_PATTERN(qxDatabaseStatementAggregateEnum)
};
