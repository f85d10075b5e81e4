#include "qxBaseEnums.h"

#include "qxEnumTable.h"

// Defines the members of each base enumeration. qxValueStatusEnum, whose pattern is inline, uses
// the other macro, and a compile-time check fails the build when its inline bounds 240..244 and
// its table row drift apart.
QX_ENUM_DEFINE(qxBoolEnum)
QX_ENUM_DEFINE_VIRTUALS(qxValueStatusEnum)
static_assert(qxEnumTable::Find("qxValueStatusEnum").minValue == 240u &&
                  qxEnumTable::Find("qxValueStatusEnum").maxValue == 244u,
              "qxValueStatusEnum's inline bounds differ from its class table row");
QX_ENUM_DEFINE(qxCaseSensitivityEnum)
QX_ENUM_DEFINE(qxLogLevelEnum)
QX_ENUM_DEFINE(qxOrderingEnum)
QX_ENUM_DEFINE(qxComparisonEnum)
QX_ENUM_DEFINE(qxUsingEnum)
QX_ENUM_DEFINE(qxAddOrSubtractEnum)
QX_ENUM_DEFINE(qxDatabaseStatementAggregateEnum)
