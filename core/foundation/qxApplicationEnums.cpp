#include "qxApplicationEnums.h"

#include "qxEnumTable.h"

// Emits the out-of-line members of each enumeration class declared in the header, one macro per
// class.
QX_ENUM_DEFINE(qxClientServerEnum)
QX_ENUM_DEFINE(qxApplicationTypeEnum)
QX_ENUM_DEFINE(qxApplicationStatusEnum)
QX_ENUM_DEFINE(qxFTStateEnum)
QX_ENUM_DEFINE(qxFTActionEnum)
QX_ENUM_DEFINE(qxExpectedApplicationStatusEnum)
QX_ENUM_DEFINE(qxAPIConnectionTypeEnum)
