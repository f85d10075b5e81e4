/*
 * Maps messaging enum values to short subject texts through small local tables looked up by value,
 * with a fixed text for unlisted values. Channel suffixes are computed instead of looked up, as
 * the offset from CHANNEL_0. Each Get form starts from an empty string and calls its Append form,
 * so the two always produce the same text.
 */
#include "qxMessagingEnums.h"

#include <string_view>

#include "qxEnumTable.h"

QX_ENUM_DEFINE(qxMessageTypeEnum)
QX_ENUM_DEFINE(qxMessageRecipientTypeEnum)
QX_ENUM_DEFINE(qxRequestStatusEnum)
QX_ENUM_DEFINE(qxMessageChannelEnum)
QX_ENUM_DEFINE(qxReplyHandlerTypeEnum)

namespace {

// Subject pieces, one line per value.
struct SubjectPiece {
  uint32_t value;
  std::string_view text;
};

// Only the values must be distinct: RESPONSE and RECEIPT share "RP".
constexpr SubjectPiece kMessageTypeSubjects[] = {
    {QX_MESSAGE_TYPE_BROADCAST, "BX"},
    {QX_MESSAGE_TYPE_REQUEST, "RQ"},
    {QX_MESSAGE_TYPE_RESPONSE, "RP"},
    {QX_MESSAGE_TYPE_RECEIPT, "RP"},
};
static_assert(qxEnumTable::EntriesUnique(kMessageTypeSubjects));

constexpr SubjectPiece kRecipientTypeSubjects[] = {
    {QX_MESSAGE_RECIPIENT_TYPE_CL, "CL"},
    {QX_MESSAGE_RECIPIENT_TYPE_SVR, "SRV"},
    {QX_MESSAGE_RECIPIENT_TYPE_EX, "EX"},
    {QX_MESSAGE_RECIPIENT_TYPE_RC, "RC"},
    {QX_MESSAGE_RECIPIENT_TYPE_LCL, "LCL"},
    {QX_MESSAGE_RECIPIENT_TYPE_LSVR, "LSRV"},
};
static_assert(qxEnumTable::EntriesUnique(kRecipientTypeSubjects));

struct ReplyHandlerPiece {
  uint32_t value;
  std::string_view suffix;
  std::string_view typeWord;
};

// UNDEFINED and NO_CHANGE get named suffixes but an empty type word.
constexpr ReplyHandlerPiece kReplyHandlerPieces[] = {
    {QX_REPLY_HANDLER_TYPE_REPLY_HANDLER_TYPE_SYNC, ".SY", "SYNC"},
    {QX_REPLY_HANDLER_TYPE_REPLY_HANDLER_TYPE_ASYNC, ".AS", "ASYNC"},
    {UNDEFINED_VALUE, ".UNDEFINED", ""},
    {NO_CHANGE_VALUE, ".NO_CHANGE", ""},
};
static_assert(qxEnumTable::EntriesUnique(kReplyHandlerPieces));

// Used for every value not in the table; callers read only its suffix and type word.
constexpr ReplyHandlerPiece kUnknownReplyHandler = {NOT_REGISTERED_VALUE, ".UNKNOWN", ""};

const ReplyHandlerPiece& ReplyHandler(uint32_t value) {
  const ReplyHandlerPiece* piece = qxEnumTable::FindEntry(kReplyHandlerPieces, value);
  return piece != nullptr ? *piece : kUnknownReplyHandler;
}

// Takes the array by reference, so N carries the table's full length into the lookup.
template <std::size_t N>
std::string SubjectOf(const SubjectPiece (&table)[N], uint32_t value, std::string_view otherwise) {
  const SubjectPiece* piece = qxEnumTable::FindEntry(table, value);
  return std::string(piece != nullptr ? piece->text : otherwise);
}

}  // namespace

std::string qxMessageTypeEnum::GetShortSubjectName() const { return SubjectOf(kMessageTypeSubjects, _value, ""); }

std::string qxMessageRecipientTypeEnum::GetShortSubjectName() const {
  return SubjectOf(kRecipientTypeSubjects, _value, "UN");
}

bool qxMessageChannelEnum::operator<(const qxMessageChannelEnum& other) const { return _LessThan(other); }

void qxMessageChannelEnum::AppendSubscriptionSubjectSuffix(std::string& subject) const {
  if (_value == UNDEFINED_VALUE) {
    subject += ".UNDEFINED";
  } else if (_value == NO_CHANGE_VALUE) {
    subject += ".NO_CHANGE";
  } else {
    // The channel number counts from CHANNEL_0.
    subject += ".CH";
    // CHANNEL_0 plus 3 appends ".CH3".
    subject += std::to_string(_value - static_cast<uint32_t>(QX_MESSAGE_CHANNEL_CHANNEL_0));
  }
}

std::string qxMessageChannelEnum::GetSubscriptionSubjectSuffix() const {
  std::string suffix;
  // Appends to an empty string, so the result is the suffix alone.
  AppendSubscriptionSubjectSuffix(suffix);
  return suffix;
}

bool qxReplyHandlerTypeEnum::operator<(const qxReplyHandlerTypeEnum& other) const { return _LessThan(other); }

void qxReplyHandlerTypeEnum::AppendSubscriptionSubjectSuffix(std::string& subject) const {
  subject += ReplyHandler(_value).suffix;
}

std::string qxReplyHandlerTypeEnum::GetSubscriptionSubjectSuffix() const {
  std::string suffix;
  AppendSubscriptionSubjectSuffix(suffix);
  return suffix;
}

// Empty for UNDEFINED, NO_CHANGE and any unlisted value, all of whose rows hold an empty type
// word.
std::string qxReplyHandlerTypeEnum::GetSyncAsyncTypeStr() const { return std::string(ReplyHandler(_value).typeWord); }
