/*
 * Instantiates the error enumeration and defines qxException's defaulted virtual destructor.
 */
#include "qxErrorEnum.h"

#include "qxEnumTable.h"

QX_ENUM_DEFINE(qxErrorEnum)

qxException::~qxException() = default;
