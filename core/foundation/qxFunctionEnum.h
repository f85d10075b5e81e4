// Function codes of the trading system's services, which double as user permissions.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include "qxEnum.h"

class QX_CORE_API qxFunctionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxFunctionEnum)
};
