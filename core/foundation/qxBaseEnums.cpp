#include "qxBaseEnums.h"

#include "qxEnumTable.h"

QX_ENUM_DEFINE(qxBoolEnum)
QX_ENUM_DEFINE(qxValueStatusEnum)
QX_ENUM_DEFINE(qxCaseSensitivityEnum)
QX_ENUM_DEFINE(qxLogLevelEnum)
QX_ENUM_DEFINE(qxOrderingEnum)
QX_ENUM_DEFINE(qxComparisonEnum)
QX_ENUM_DEFINE(qxUsingEnum)
QX_ENUM_DEFINE(qxAddOrSubtractEnum)
QX_ENUM_DEFINE(qxDatabaseStatementAggregateEnum)
