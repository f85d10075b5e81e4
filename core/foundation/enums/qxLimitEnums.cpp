/*
 * Defines the limit enumerations and gives two groups behaviour through local tables looked up by
 * value. One table of log texts serves both account and user node states. The other maps each
 * account state to a severity rank and an equivalent error. IsWorse compares ranks, SetIfWorse
 * escalates only when IsWorse agrees, and GetEquivalentError reads the error column. A value
 * missing from a table falls back to "NOT_RECOGNISED", or to a row with rank 0 and no error.
 */
#include "qxLimitEnums.h"

#include <string_view>

#include "qxEnumTable.h"

QX_ENUM_DEFINE(qxAccountNodeTypeEnum)
QX_ENUM_DEFINE(qxUserNodeTypeEnum)
QX_ENUM_DEFINE(qxLimitTypeEnum)
QX_ENUM_DEFINE(qxLimitEnum)
QX_ENUM_DEFINE(qxLimitActionEnum)
QX_ENUM_DEFINE(qxLimitAccountStateEnum)
QX_ENUM_DEFINE(qxLimitCategoryEnum)
QX_ENUM_DEFINE(qxAccountNodeStateEnum)
QX_ENUM_DEFINE(qxUserNodeStateEnum)
QX_ENUM_DEFINE(qxLimitServerModeEnum)
QX_ENUM_DEFINE(qxLimitWildcardAggregationEnum)
QX_ENUM_DEFINE(qxLimitWildcardAggregationGUIEnum)

namespace {

// Per-value texts and codes, one line per value.
struct LogText {
  uint32_t value;
  std::string_view text;
};

// Holds account and user node states in one table, so their numbers must differ across both enums
// as well as within each one.
constexpr LogText kNodeStateLogTexts[] = {
    {UNDEFINED_VALUE, "UNDEFINED"},
    {NO_CHANGE_VALUE, "NO_CHANGE"},
    {QX_ACCOUNT_NODE_STATE_ACTIVE, "ACTIVE"},
    {QX_ACCOUNT_NODE_STATE_DELETED, "DELETED"},
    {QX_USER_NODE_STATE_ACTIVE, "ACTIVE"},
    {QX_USER_NODE_STATE_DISABLED, "DISABLED"},
    {QX_USER_NODE_STATE_DELETED, "DELETED"},
};
// Fails the build if two rows share a value, which would leave the lookup with two answers for one
// value.
static_assert(qxEnumTable::EntriesUnique(kNodeStateLogTexts));

std::string NodeStateLogText(uint32_t value) {
  const LogText* row = qxEnumTable::FindEntry(kNodeStateLogTexts, value);
  // Any value not in the table, from either enum, logs as NOT_RECOGNISED.
  return std::string(row != nullptr ? row->text : "NOT_RECOGNISED");
}

struct AccountStateRow {
  uint32_t value;
  uint32_t severity;  // 0: outside the severity order
  qxEnumValue error;  // UNDEFINED_VALUE: no error
};

constexpr AccountStateRow kAccountStates[] = {
    {QX_LIMIT_ACCOUNT_STATE_ACCOUNT_STATE_AWAITING_DATA, 0, QX_ERR_LIMIT_ACCOUNT_NOT_READY},
    {QX_LIMIT_ACCOUNT_STATE_ACCOUNT_STATE_ACTIVE, 1, UNDEFINED_VALUE},
    {QX_LIMIT_ACCOUNT_STATE_ACCOUNT_STATE_WARNING_SENT, 2, UNDEFINED_VALUE},
    {QX_LIMIT_ACCOUNT_STATE_ACCOUNT_STATE_SEVERE_WARNING_SENT, 3, UNDEFINED_VALUE},
    {QX_LIMIT_ACCOUNT_STATE_ACCOUNT_STATE_RESTRICTED, 4, QX_ERR_LIMIT_ACCOUNT_RESTRICTED},
    {QX_LIMIT_ACCOUNT_STATE_ACCOUNT_STATE_DISABLED, 5, QX_ERR_LIMIT_ACCOUNT_DISABLED},
};
static_assert(qxEnumTable::EntriesUnique(kAccountStates));

// Answers for any unlisted value: rank 0 keeps it out of escalation, and UNDEFINED_VALUE as error
// means success.
constexpr AccountStateRow kOtherAccountState = {UNDEFINED_VALUE, 0, UNDEFINED_VALUE};

// Returns a reference to a static row, so the result stays valid for the whole program.
const AccountStateRow& AccountState(uint32_t value) {
  const AccountStateRow* row = qxEnumTable::FindEntry(kAccountStates, value);
  return row != nullptr ? *row : kOtherAccountState;
}

}  // namespace

bool qxLimitCategoryEnum::operator<(const qxLimitCategoryEnum& other) const { return _LessThan(other); }

bool qxLimitAccountStateEnum::operator<(const qxLimitAccountStateEnum& other) const { return _LessThan(other); }

// With ACTIVE (1) and RESTRICTED (4) as other, 4 > 1 gives true. From DISABLED (5) no rank is
// higher, so the result is false. AWAITING_DATA (0) gives false either way.
bool qxLimitAccountStateEnum::IsWorse(const qxLimitAccountStateEnum& other) const {
  const uint32_t mine = AccountState(_value).severity;
  const uint32_t theirs = AccountState(other._value).severity;
  // States outside the order never escalate, and nothing escalates into them.
  return mine != 0 && theirs != 0 && theirs > mine;
}

bool qxLimitAccountStateEnum::SetIfWorse(const qxLimitAccountStateEnum& other) {
  if (!IsWorse(other)) return false;
  _Set(other._value);
  return true;
}

// For example, WARNING_SENT carries UNDEFINED_VALUE, so the returned error's IsOK() is true.
qxErrorEnum qxLimitAccountStateEnum::GetEquivalentError() const { return qxErrorEnum(AccountState(_value).error); }

std::string qxAccountNodeStateEnum::GetAsLogString() const { return NodeStateLogText(_value); }

std::string qxUserNodeStateEnum::GetAsLogString() const { return NodeStateLogText(_value); }
