#include "qxMessagingEnums.h"

#include "qxEnumTable.h"

// Defines the out-of-line members of each messaging enumeration, one macro per class.
QX_ENUM_DEFINE(qxMessageTypeEnum)
QX_ENUM_DEFINE(qxMessageRecipientTypeEnum)
QX_ENUM_DEFINE(qxRequestStatusEnum)
QX_ENUM_DEFINE(qxMessageChannelEnum)
QX_ENUM_DEFINE(qxReplyHandlerTypeEnum)
