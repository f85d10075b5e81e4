// Application and fault-tolerance enumerations: application type with its predicates,
// client/server, application status, fault-tolerance state and action, API connection type.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include "qxEnum.h"

class QX_CORE_API qxClientServerEnum : public qxEnum {
  QX_ENUM_PATTERN(qxClientServerEnum)
};

class QX_CORE_API qxApplicationTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxApplicationTypeEnum)
};

class QX_CORE_API qxApplicationStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxApplicationStatusEnum)
};

class QX_CORE_API qxFTStateEnum : public qxEnum {
  QX_ENUM_PATTERN(qxFTStateEnum)
};

class QX_CORE_API qxFTActionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxFTActionEnum)
};

class QX_CORE_API qxExpectedApplicationStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxExpectedApplicationStatusEnum)
};

class QX_CORE_API qxAPIConnectionTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxAPIConnectionTypeEnum)
};
