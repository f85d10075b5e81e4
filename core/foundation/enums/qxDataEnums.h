// Data, field-type and interface enumerations, and the active status of stored data.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include <string>

#include "qxEnum.h"

class QX_CORE_API qxDataActiveStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxDataActiveStatusEnum)
  // The last piece of a "."-joined key: ".STATUS_ACTIVE", ".STATUS_INACTIVE", or
  // ".*" (any status) for every other value.
  std::string GetIndexedMapTail() const;
};

class QX_CORE_API qxInterfaceCategoryEnum : public qxEnum {
  QX_ENUM_PATTERN(qxInterfaceCategoryEnum)
};

class QX_CORE_API qxFieldTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxFieldTypeEnum)
};

class QX_CORE_API qxDataCategoryEnum : public qxEnum {
  QX_ENUM_PATTERN(qxDataCategoryEnum)
};

class QX_CORE_API qxActionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxActionEnum)
};

class QX_CORE_API qxDataInterestCategoryEnum : public qxEnum {
  QX_ENUM_PATTERN(qxDataInterestCategoryEnum)
};

class QX_CORE_API qxLocalDataSourceEnum : public qxEnum {
  QX_ENUM_PATTERN(qxLocalDataSourceEnum)
};
