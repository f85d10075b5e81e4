/*
 * Tests of the basic enum classes: value-status parsing and its checked store, log levels set from
 * a numeric level, severity ordering and texts, the bool conversion, the operator keywords of the
 * statement enums and the case-sensitivity texts. Most tests start each case from a non-default
 * value, so that a result of 0 shows the value was overwritten rather than left alone.
 */
#include "qxBaseEnums.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(qxValueStatusEnum, SetFromStringTakesOnlyTheThreeNamesExactly) {
  // Only the three exact names are accepted. Lower case, padded text, the empty string and even
  // the shared NO_CHANGE and UNDEFINED tokens all end at 0.
  struct Case {
    const char* text;
    uint32_t expected;
  } cases[] = {
      {"VALID", QX_VALUE_STATUS_VALID}, {"NULL", QX_VALUE_STATUS_NULL}, {"NOCHANGE", QX_VALUE_STATUS_NOCHANGE},
      {"valid", 0},                     {"NO_CHANGE", 0},               {"UNDEFINED", 0},
      {"", 0},                          {" VALID", 0},                  {"VALID ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A rejected text ends at 0, not at the prior NULL, so this class's SetFromString resets the
    // value on failure.
    qxValueStatusEnum status(QX_VALUE_STATUS_NULL);  // whatever it held before
    status.SetFromString(c.text);
    EXPECT_EQ(status.GetValue(), c.expected);
  }
}

TEST(qxValueStatusEnum, CheckedStoreAtTheBlockEdges) {
  // 240 and 244 are the block's edges and are refused. The reserved value 1 (NOT_REGISTERED_VALUE)
  // is refused too, while NO_CHANGE is kept as 2.
  EXPECT_EQ(qxValueStatusEnum(static_cast<qxEnumValue>(244)).GetValue(), 0u);
  EXPECT_EQ(qxValueStatusEnum(static_cast<qxEnumValue>(240)).GetValue(), 0u);
  EXPECT_EQ(qxValueStatusEnum(NOT_REGISTERED_VALUE).GetValue(), 0u);
  EXPECT_EQ(qxValueStatusEnum(NO_CHANGE_VALUE).GetValue(), 2u);
}

// The level is added to the DBG number with unsigned 32-bit wrap-around, and DBG is 31 since
// 2^32-1 wraps to 30. Level 8 gives 39, past FTL at 38, and is refused. 2^32-29 gives 31-29 = 2,
// which is kept as NO_CHANGE.
TEST(qxLogLevelEnum, NumericLevelCountsFromDebugAndWraps) {
  struct Case {
    uint32_t level;
    uint32_t expected;
  } cases[] = {
      {0, QX_LOG_LEVEL_DBG},   {1, QX_LOG_LEVEL_INF}, {5, QX_LOG_LEVEL_WRN},
      {7, QX_LOG_LEVEL_FTL},   {8, 0},                {4294967295u, 0},     // wraps to 30, the lower bound
      {4294967267u, 2},        // 2^32 - 29 wraps round to NO_CHANGE
      {4294967266u, 0},        // wraps to 1, which no class keeps
      {4294967265u, 0},        // wraps to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Starts at ERR so that a refused level reading 0 proves SetFromNumericLogLevel overwrites the
    // value.
    qxLogLevelEnum level(QX_LOG_LEVEL_ERR);
    level.SetFromNumericLogLevel(c.level);
    EXPECT_EQ(level.GetValue(), c.expected);
  }
}

TEST(qxLogLevelEnum, LevelsOrderBySeverity) {
  // UNDEFINED (0) sorts below DBG, the least severe level.
  const qxLogLevelEnum undefinedLevel;
  const qxLogLevelEnum info(QX_LOG_LEVEL_INF);
  const qxLogLevelEnum warning(QX_LOG_LEVEL_WRN);
  EXPECT_TRUE(info < warning);
  EXPECT_FALSE(warning < info);
  EXPECT_FALSE(warning < warning);
  EXPECT_TRUE(undefinedLevel < qxLogLevelEnum(QX_LOG_LEVEL_DBG));
  // GetAsString gives the short code and GetLongDescription the full word.
  EXPECT_EQ(warning.GetAsString(), "WRN");
  EXPECT_EQ(warning.GetLongDescription(), "Warning");
}

TEST(qxBoolEnum, FromBool) {
  const qxBoolEnum undefinedBool;
  EXPECT_TRUE(undefinedBool.IsUndefined());
  EXPECT_EQ(qxBoolEnum(false).GetValue(), static_cast<uint32_t>(QX_BOOL_FALSE));
  EXPECT_EQ(qxBoolEnum(true).GetAsString(), "TRUE");
  qxBoolEnum b(true);
  // Assigning a bool returns a reference to the same object, so assignments can be chained.
  qxBoolEnum& self = (b = false);
  EXPECT_EQ(&self, &b);
  EXPECT_EQ(b.GetAsString(), "FALSE");
  EXPECT_EQ(b.GetLongDescription(), "False");
}

TEST(qxStatementEnums, GetAsOperator) {
  struct Case {
    std::string keyword;
    std::string expected;
  } cases[] = {
      {qxComparisonEnum(QX_COMPARISON_EQUALS).GetAsOperator(), "="},
      {qxComparisonEnum(QX_COMPARISON_NOT_EQUALS).GetAsOperator(), "!="},
      {qxComparisonEnum(QX_COMPARISON_GREATER_THAN).GetAsOperator(), ">"},
      {qxComparisonEnum(QX_COMPARISON_LESS_THAN).GetAsOperator(), "<"},
      {qxComparisonEnum(QX_COMPARISON_GREATER_THAN_OR_EQUAL).GetAsOperator(), ">="},
      {qxComparisonEnum(QX_COMPARISON_LESS_THAN_OR_EQUAL).GetAsOperator(), "<="},
      {qxAddOrSubtractEnum(QX_ADD_OR_SUBTRACT_ADD).GetAsOperator(), "+"},
      {qxAddOrSubtractEnum(QX_ADD_OR_SUBTRACT_SUBTRACT).GetAsOperator(), "-"},
      {qxUsingEnum(QX_USING_USING_TIMESTAMP).GetAsOperator(), "USING TIMESTAMP"},
      {qxUsingEnum(QX_USING_USING_TTL).GetAsOperator(), "USING TTL"},
      {qxDatabaseStatementAggregateEnum(QX_DATABASE_STATEMENT_AGGREGATE_COUNT_OF).GetAsOperator(), "COUNT"},
      {qxDatabaseStatementAggregateEnum(QX_DATABASE_STATEMENT_AGGREGATE_MAX_OF).GetAsOperator(), "MAX"},
      {qxDatabaseStatementAggregateEnum(QX_DATABASE_STATEMENT_AGGREGATE_MIN_OF).GetAsOperator(), "MIN"},
      {qxDatabaseStatementAggregateEnum(QX_DATABASE_STATEMENT_AGGREGATE_SUM_OF).GetAsOperator(), "SUM"},
      {qxDatabaseStatementAggregateEnum(QX_DATABASE_STATEMENT_AGGREGATE_AVG_OF).GetAsOperator(), "AVG"},
      // No keyword for the base values.
      {qxComparisonEnum().GetAsOperator(), ""},
      {qxAddOrSubtractEnum().GetAsOperator(), ""},
      {qxUsingEnum().GetAsOperator(), ""},
      {qxDatabaseStatementAggregateEnum().GetAsOperator(), ""},
      {qxComparisonEnum(NO_CHANGE_VALUE).GetAsOperator(), ""},
  };
  // The keywords are computed when the table is built, before the loop runs, so the loop only
  // compares strings.
  for (const Case& c : cases) {
    // Every base-value case traces the same empty text, so a failure among them is told apart only
    // by the order of its messages.
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.keyword, c.expected);
  }
}

TEST(qxCaseSensitivityEnum, BothValuesHaveTexts) {
  // Only 27 has its text pinned; for 26 the test only requires some non-empty description.
  EXPECT_EQ(qxCaseSensitivityEnum(static_cast<qxEnumValue>(27)).GetLongDescription(), "case sensitive");
  EXPECT_FALSE(qxCaseSensitivityEnum(static_cast<qxEnumValue>(26)).GetLongDescription().empty());
}

}  // namespace
