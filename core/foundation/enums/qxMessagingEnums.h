// Messaging enumerations: message types, recipients, channels, request status and reply
// handlers, with the short pieces of text from which message subjects are built.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include <string>

#include "qxEnum.h"

class QX_CORE_API qxMessageTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxMessageTypeEnum)
  // "BX", "RQ", or "RP" (responses and receipts alike); empty for any other value.
  std::string GetShortSubjectName() const;
};

class QX_CORE_API qxMessageRecipientTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxMessageRecipientTypeEnum)
  // "CL", "SRV", "EX", "RC", "LCL", "LSRV"; "UN" for any other value.
  std::string GetShortSubjectName() const;
};

class QX_CORE_API qxRequestStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxRequestStatusEnum)
};

class QX_CORE_API qxMessageChannelEnum : public qxEnum {
  QX_ENUM_PATTERN(qxMessageChannelEnum)
  bool operator<(const qxMessageChannelEnum& other) const;
  // Appends ".CH" and the channel number (0 for CHANNEL_0 ... 8 for
  // DIRECT_PRICE_ROUTE), ".UNDEFINED" or ".NO_CHANGE"; keeps what subject held.
  void AppendSubscriptionSubjectSuffix(std::string& subject) const;
  std::string GetSubscriptionSubjectSuffix() const;
};

class QX_CORE_API qxReplyHandlerTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxReplyHandlerTypeEnum)
  bool operator<(const qxReplyHandlerTypeEnum& other) const;
  // Appends ".SY", ".AS", ".UNDEFINED", ".NO_CHANGE" or ".UNKNOWN"; keeps what subject held.
  void AppendSubscriptionSubjectSuffix(std::string& subject) const;
  std::string GetSubscriptionSubjectSuffix() const;
  // "SYNC" or "ASYNC"; empty for any other value.
  std::string GetSyncAsyncTypeStr() const;
};
