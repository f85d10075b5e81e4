/*
 * Checks how the messaging enumerations turn into subject fragments: the short names of message
 * and recipient types, the channel and reply-handler suffixes, and ordering by raw number. Each
 * table row builds a wrapper from a raw value and compares the returned text; the suffix cases
 * also confirm that the Append call adds to an existing subject exactly the suffix that the Get
 * call returns.
 */
#include "qxMessagingEnums.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(qxMessageTypeEnum, ShortSubjectNames) {
  struct Case {
    uint32_t value;
    const char* name;
  } cases[] = {{QX_MESSAGE_TYPE_BROADCAST, "BX"}, {QX_MESSAGE_TYPE_REQUEST, "RQ"}, {QX_MESSAGE_TYPE_RESPONSE, "RP"},
               {QX_MESSAGE_TYPE_RECEIPT, "RP"},   {UNDEFINED_VALUE, ""},           {NO_CHANGE_VALUE, ""}};
  // RECEIPT is expected to share RP with RESPONSE, and both special values give an empty name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(qxMessageTypeEnum(static_cast<qxEnumValue>(c.value)).GetShortSubjectName(), c.name);
  }
}

TEST(qxMessageRecipientTypeEnum, ShortSubjectNames) {
  struct Case {
    uint32_t value;
    const char* name;
  } cases[] = {{QX_MESSAGE_RECIPIENT_TYPE_CL, "CL"},   {QX_MESSAGE_RECIPIENT_TYPE_SVR, "SRV"},
               {QX_MESSAGE_RECIPIENT_TYPE_EX, "EX"},   {QX_MESSAGE_RECIPIENT_TYPE_RC, "RC"},
               {QX_MESSAGE_RECIPIENT_TYPE_LCL, "LCL"}, {QX_MESSAGE_RECIPIENT_TYPE_LSVR, "LSRV"},
               {UNDEFINED_VALUE, "UN"},                {NO_CHANGE_VALUE, "UN"}};
  // Unlike the message type, both special values fall back to UN here, and SVR and LSVR read SRV
  // and LSRV.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(qxMessageRecipientTypeEnum(static_cast<qxEnumValue>(c.value)).GetShortSubjectName(), c.name);
  }
}

TEST(qxMessageChannelEnum, SubjectSuffixes) {
  struct Case {
    uint32_t value;
    const char* suffix;
  } cases[] = {{301, ".CH0"}, {302, ".CH1"}, {306, ".CH5"},         {307, ".CH6"},         {308, ".CH7"},
               {309, ".CH8"}, {0, ".UNDEFINED"}, {2, ".NO_CHANGE"}, {310, ".UNDEFINED"}, {300, ".UNDEFINED"}};
  // Values 301 to 309 map to .CH0 to .CH8; 300 and 310, just outside that run, give .UNDEFINED,
  // while 0 and 2 are expected as .UNDEFINED and .NO_CHANGE.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const qxMessageChannelEnum channel(static_cast<qxEnumValue>(c.value));
    EXPECT_EQ(channel.GetSubscriptionSubjectSuffix(), c.suffix);
    std::string subject = "BX.SRV.PRICE";
    channel.AppendSubscriptionSubjectSuffix(subject);
    EXPECT_EQ(subject, std::string("BX.SRV.PRICE") + c.suffix);
  }
}

TEST(qxMessageChannelEnum, OrdersByNumber) {
  // INTRA_PROCESS_CHANNEL is expected above CHANNEL_5 by raw number, and a value never compares
  // less than itself.
  EXPECT_TRUE(qxMessageChannelEnum(QX_MESSAGE_CHANNEL_CHANNEL_5) <
              qxMessageChannelEnum(QX_MESSAGE_CHANNEL_INTRA_PROCESS_CHANNEL));
  EXPECT_FALSE(qxMessageChannelEnum(QX_MESSAGE_CHANNEL_CHANNEL_0) < qxMessageChannelEnum(QX_MESSAGE_CHANNEL_CHANNEL_0));
}

TEST(qxReplyHandlerTypeEnum, SuffixesAndTypeWords) {
  struct Case {
    uint32_t value;
    const char* suffix;
    const char* typeWord;
  } cases[] = {{QX_REPLY_HANDLER_TYPE_REPLY_HANDLER_TYPE_SYNC, ".SY", "SYNC"},
               {QX_REPLY_HANDLER_TYPE_REPLY_HANDLER_TYPE_ASYNC, ".AS", "ASYNC"},
               {UNDEFINED_VALUE, ".UNDEFINED", ""},
               {NO_CHANGE_VALUE, ".NO_CHANGE", ""}};
  // The special values give the same dotted words as the channel does, but an empty sync or async
  // word.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const qxReplyHandlerTypeEnum handler(static_cast<qxEnumValue>(c.value));
    EXPECT_EQ(handler.GetSubscriptionSubjectSuffix(), c.suffix);
    EXPECT_EQ(handler.GetSyncAsyncTypeStr(), c.typeWord);
    std::string subject = "RQ";
    handler.AppendSubscriptionSubjectSuffix(subject);
    EXPECT_EQ(subject, std::string("RQ") + c.suffix);
  }
  EXPECT_TRUE(qxReplyHandlerTypeEnum(QX_REPLY_HANDLER_TYPE_REPLY_HANDLER_TYPE_SYNC) <
              qxReplyHandlerTypeEnum(QX_REPLY_HANDLER_TYPE_REPLY_HANDLER_TYPE_ASYNC));
}

}  // namespace
