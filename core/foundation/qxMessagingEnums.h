// Messaging enumerations: message types, recipients, channels, request status and reply handlers.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include "qxEnum.h"

class QX_CORE_API qxMessageTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxMessageTypeEnum)
};

class QX_CORE_API qxMessageRecipientTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxMessageRecipientTypeEnum)
};

class QX_CORE_API qxRequestStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxRequestStatusEnum)
};

class QX_CORE_API qxMessageChannelEnum : public qxEnum {
  QX_ENUM_PATTERN(qxMessageChannelEnum)
};

class QX_CORE_API qxReplyHandlerTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxReplyHandlerTypeEnum)
};
