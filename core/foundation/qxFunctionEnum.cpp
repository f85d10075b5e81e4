#include "qxFunctionEnum.h"

#include "qxEnumTable.h"

// Defines the out-of-line members of the function-code enumeration through the table macro.
QX_ENUM_DEFINE(qxFunctionEnum)
