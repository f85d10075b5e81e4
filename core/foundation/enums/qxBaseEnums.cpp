/*
 * Defines the out-of-line members of the base enumerations and the keyword table behind the four
 * GetAsOperator methods. qxValueStatusEnum gets only its three virtual members here, since the
 * rest is inline in its header. The keywords share one table keyed by number and searched in
 * order, and a number without a row gives an empty string.
 */
#include "qxBaseEnums.h"

#include <string_view>

#include "qxEnumTable.h"

QX_ENUM_DEFINE(qxBoolEnum)
QX_ENUM_DEFINE_VIRTUALS(qxValueStatusEnum)
static_assert(qxEnumTable::Find("qxValueStatusEnum").minValue == 240u &&
                  qxEnumTable::Find("qxValueStatusEnum").maxValue == 244u,
              "qxValueStatusEnum's inline bounds differ from its class table row");
QX_ENUM_DEFINE(qxCaseSensitivityEnum)
QX_ENUM_DEFINE(qxLogLevelEnum)
QX_ENUM_DEFINE(qxOrderingEnum)
QX_ENUM_DEFINE(qxComparisonEnum)
QX_ENUM_DEFINE(qxUsingEnum)
QX_ENUM_DEFINE(qxAddOrSubtractEnum)
QX_ENUM_DEFINE(qxDatabaseStatementAggregateEnum)

namespace {

// Statement keywords of the four statement vocabularies, one line per value.
struct OperatorRow {
  uint32_t value;
  std::string_view keyword;
};

constexpr OperatorRow kOperators[] = {
    {QX_COMPARISON_EQUALS, "="},
    {QX_COMPARISON_NOT_EQUALS, "!="},
    {QX_COMPARISON_GREATER_THAN, ">"},
    {QX_COMPARISON_LESS_THAN, "<"},
    {QX_COMPARISON_GREATER_THAN_OR_EQUAL, ">="},
    {QX_COMPARISON_LESS_THAN_OR_EQUAL, "<="},
    {QX_ADD_OR_SUBTRACT_ADD, "+"},
    {QX_ADD_OR_SUBTRACT_SUBTRACT, "-"},
    {QX_USING_USING_TIMESTAMP, "USING TIMESTAMP"},
    {QX_USING_USING_TTL, "USING TTL"},
    {QX_DATABASE_STATEMENT_AGGREGATE_COUNT_OF, "COUNT"},
    {QX_DATABASE_STATEMENT_AGGREGATE_MAX_OF, "MAX"},
    {QX_DATABASE_STATEMENT_AGGREGATE_MIN_OF, "MIN"},
    {QX_DATABASE_STATEMENT_AGGREGATE_SUM_OF, "SUM"},
    {QX_DATABASE_STATEMENT_AGGREGATE_AVG_OF, "AVG"},
};
// Rejects at compile time a number listed twice, which would hide the later keyword.
static_assert(qxEnumTable::EntriesUnique(kOperators));

std::string OperatorOf(uint32_t value) {
  const OperatorRow* row = qxEnumTable::FindEntry(kOperators, value);
  return row != nullptr ? std::string(row->keyword) : std::string();
}

}  // namespace

// Goes through the assignment so the number passes the same checked store.
qxBoolEnum::qxBoolEnum(bool value) { *this = value; }

qxBoolEnum& qxBoolEnum::operator=(bool value) {
  _Set(value ? QX_BOOL_TRUE : QX_BOOL_FALSE);
  return *this;
}

void qxValueStatusEnum::SetFromString(const std::string& text) {
  if (text == "VALID") {
    _Set(QX_VALUE_STATUS_VALID);
  } else if (text == "NULL") {
    _Set(QX_VALUE_STATUS_NULL);
  } else if (text == "NOCHANGE") {
    _Set(QX_VALUE_STATUS_NOCHANGE);
  } else {
    // Unlike the base token lookup, an unmatched text does not keep the old value: "valid" in
    // lower case clears it to 0.
    Clear();
  }
}

// Compares raw numbers, so UNDEFINED (0) and NO_CHANGE (2) sort below every level.
bool qxLogLevelEnum::operator<(const qxLogLevelEnum& other) const { return _LessThan(other); }

// Level 0 stores DBG itself. _Set's result is dropped, so a sum outside the block leaves UNDEFINED
// as the only sign of failure.
void qxLogLevelEnum::SetFromNumericLogLevel(uint32_t level) {
  // Unsigned arithmetic: the sum wraps rather than overflows.
  _Set(level + static_cast<uint32_t>(QX_LOG_LEVEL_DBG));
}

std::string qxComparisonEnum::GetAsOperator() const { return OperatorOf(_value); }
std::string qxUsingEnum::GetAsOperator() const { return OperatorOf(_value); }
std::string qxAddOrSubtractEnum::GetAsOperator() const { return OperatorOf(_value); }
std::string qxDatabaseStatementAggregateEnum::GetAsOperator() const { return OperatorOf(_value); }
