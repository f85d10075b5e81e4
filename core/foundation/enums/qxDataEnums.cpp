/*
 * Defines the pattern members of the data enumerations. Only the active status adds logic, turning
 * its registry token into a key tail.
 */
#include "qxDataEnums.h"

#include "qxEnumTable.h"

QX_ENUM_DEFINE(qxDataActiveStatusEnum)
QX_ENUM_DEFINE(qxInterfaceCategoryEnum)
QX_ENUM_DEFINE(qxFieldTypeEnum)
QX_ENUM_DEFINE(qxDataCategoryEnum)
QX_ENUM_DEFINE(qxActionEnum)
QX_ENUM_DEFINE(qxDataInterestCategoryEnum)
QX_ENUM_DEFINE(qxLocalDataSourceEnum)

std::string qxDataActiveStatusEnum::GetIndexedMapTail() const {
  std::string tail(".");
  if (_value == QX_DATA_ACTIVE_STATUS_STATUS_ACTIVE || _value == QX_DATA_ACTIVE_STATUS_STATUS_INACTIVE) {
    tail += GetShortDescription();
  } else {
    tail += "*";
  }
  return tail;
}
