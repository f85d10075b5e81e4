/*
 * Checks the order and trade enumeration classes through their public calls: parsing a token
 * suffix, predicates over raw value ranges, character and sign codes, combining two sides,
 * ordering, trade multipliers and copy semantics. Most tests are table-driven: each row builds an
 * enum from a raw number or a string and compares GetValue or a text result, while SCOPED_TRACE
 * names the failing row. The raw numbers 0 and 2 stand for UNDEFINED and NO_CHANGE, as the period
 * test shows by their names. A default-constructed enum and NO_CHANGE_VALUE act as "no value", so
 * they give no code, no side and no predicate.
 */
#include "qxOrderTradeEnums.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// CreateFromString takes only the part after the token prefix and needs an exact match. Lower
// case, the full token, a trailing space, the empty string and a suffix belonging to another enum
// ("IOC") all give 0.
TEST(qxOrderTypeEnum, CreateFromSuffix) {
  struct Case {
    const char* suffix;
    uint32_t expected;
  } cases[] = {
      {"LIMIT", QX_ORDER_TYPE_LIMIT},
      {"EXCHANGE_FOR_PHYSICAL", QX_ORDER_TYPE_EXCHANGE_FOR_PHYSICAL},
      {"limit", 0},
      {"", 0},
      {"QX_ORDER_TYPE_LIMIT", 0},
      {"IOC", 0},
      {"LIMIT ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suffix);
    EXPECT_EQ(qxOrderTypeEnum::CreateFromString(c.suffix).GetValue(), c.expected);
  }
}

// Time restriction tokens exist under two prefixes, so the suffix must resolve under either.
// ON_OPEN_GTC and ON_PRE_OPEN_GTC are found only through the short QX_TIME_RES_ form. A fragment
// of the long prefix, such as RESTRICTION_GFD, gives 0.
TEST(qxTimeRestrictionEnum, CreateFromSuffixTriesLongThenShortPrefix) {
  struct Case {
    const char* suffix;
    uint32_t expected;
  } cases[] = {
      {"GFD", QX_TIME_RESTRICTION_GFD},
      {"TIMED", QX_TIME_RESTRICTION_TIMED},
      {"ON_OPEN", QX_TIME_RESTRICTION_ON_OPEN},
      {"ON_PRE_OPEN", QX_TIME_RESTRICTION_ON_PRE_OPEN},
      {"ON_OPEN_GTC", QX_TIME_RES_ON_OPEN_GTC},
      {"ON_PRE_OPEN_GTC", QX_TIME_RES_ON_PRE_OPEN_GTC},
      {"gfd", 0},
      {"RESTRICTION_GFD", 0},
      {"OPN", 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suffix);
    EXPECT_EQ(qxTimeRestrictionEnum::CreateFromString(c.suffix).GetValue(), c.expected);
  }
}

// The same two-prefix lookup applies here: ICEBERG, TRAIL_STOP and BRACKET resolve under
// QX_EXEC_RESTRICTION_. TSTP is not taken as an abbreviation.
TEST(qxExecutionRestrictionEnum, CreateFromSuffixTriesLongThenShortPrefix) {
  struct Case {
    const char* suffix;
    uint32_t expected;
  } cases[] = {
      {"IOC", QX_EXECUTION_RESTRICTION_IOC},
      {"FOK", QX_EXECUTION_RESTRICTION_FOK},
      {"STOP", QX_EXECUTION_RESTRICTION_STOP},
      {"ICEBERG", QX_EXEC_RESTRICTION_ICEBERG},
      {"TRAIL_STOP", QX_EXEC_RESTRICTION_TRAIL_STOP},
      {"BRACKET", QX_EXEC_RESTRICTION_BRACKET},
      {"TSTP", 0},
      {"stop", 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suffix);
    EXPECT_EQ(qxExecutionRestrictionEnum::CreateFromString(c.suffix).GetValue(), c.expected);
  }
}

TEST(qxOrderEnums, Predicates) {
  // Across 1001–1010, IsWholesaleTrade is true from 1003 upward; for example, 1002 gives false and
  // 1003 gives true.
  for (uint32_t v = 1001; v <= 1010; ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(qxOrderTypeEnum(static_cast<qxEnumValue>(v)).IsWholesaleTrade(), v >= 1003);
  }
  EXPECT_FALSE(qxOrderTypeEnum().IsWholesaleTrade());
  EXPECT_FALSE(qxOrderTypeEnum(NO_CHANGE_VALUE).IsWholesaleTrade());

  // Within 1051–1056, only 1053 and 1055 count as stop variants.
  for (uint32_t v = 1051; v <= 1056; ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(qxExecutionRestrictionEnum(static_cast<qxEnumValue>(v)).IsVariantOfStop(), v == 1053 || v == 1055);
  }
  EXPECT_FALSE(qxExecutionRestrictionEnum().IsVariantOfStop());

  // Both working-order predicates must agree on every listed value. They are true only for these
  // five numbers and false for 0, 2 and the other statuses.
  const std::set<uint32_t> working = {1101, 1102, 1103, 1107, 1110};
  for (uint32_t v : {0u, 2u, 1101u, 1102u, 1103u, 1104u, 1105u, 1106u, 1107u, 1108u, 1109u, 1110u}) {
    SCOPED_TRACE(v);
    const qxOrderStatusEnum status(static_cast<qxEnumValue>(v));
    EXPECT_EQ(status.IsWorkingOrder(), working.count(v) == 1);
    EXPECT_EQ(status.IsWorkingOrderForGUIs(), working.count(v) == 1);
  }
}

// An enum with no value maps to an empty string, not to a placeholder letter.
TEST(qxOpenCloseEnum, Codes) {
  EXPECT_EQ(qxOpenCloseEnum(QX_OPEN).GetAsCode(), "O");
  EXPECT_EQ(qxOpenCloseEnum(QX_CLOSE).GetAsCode(), "C");
  EXPECT_EQ(qxOpenCloseEnum(QX_CLOSE_TODAY).GetAsCode(), "T");
  EXPECT_EQ(qxOpenCloseEnum().GetAsCode(), "");
  EXPECT_EQ(qxOpenCloseEnum(NO_CHANGE_VALUE).GetAsCode(), "");
}

// GetOverallBuySell combines sides like signs: equal sides give BUY, for example sell with sell,
// and opposite sides give SELL. Any undefined or no-change side makes the result UNDEFINED.
TEST(qxBuySellEnum, OverallSide) {
  const qxBuySellEnum buy(QX_BUY_SELL_BUY);
  const qxBuySellEnum sell(QX_BUY_SELL_SELL);
  const qxBuySellEnum undefinedSide;
  const qxBuySellEnum noChange(NO_CHANGE_VALUE);
  struct Case {
    const qxBuySellEnum* first;
    const qxBuySellEnum* second;
    const char* expected;
  } cases[] = {
      {&buy, &buy, "BUY"},
      {&sell, &sell, "BUY"},
      {&buy, &sell, "SELL"},
      {&sell, &buy, "SELL"},
      {&buy, &undefinedSide, "UNDEFINED"},
      {&undefinedSide, &sell, "UNDEFINED"},
      {&noChange, &sell, "UNDEFINED"},
      {&sell, &noChange, "UNDEFINED"},
      {&noChange, &noChange, "UNDEFINED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first->GetAsString() + " " + c.second->GetAsString());
    EXPECT_EQ(qxBuySellEnum::GetOverallBuySell(*c.first, *c.second).GetAsString(), c.expected);
  }
}

// Only BUY and SELL have a letter and a sign. 0 and 2 give a blank character and an empty sign.
TEST(qxBuySellEnum, CharacterCodeAndSign) {
  struct Case {
    uint32_t value;
    char code;
    const char* sign;
  } cases[] = {{QX_BUY_SELL_BUY, 'B', "+"}, {QX_BUY_SELL_SELL, 'S', "-"}, {0, ' ', ""}, {2, ' ', ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const qxBuySellEnum side(static_cast<qxEnumValue>(c.value));
    EXPECT_EQ(side.GetAsSingleCharacterCode(), c.code);
    EXPECT_EQ(side.GetSignString(), c.sign);
  }
}

// operator< compares stored numbers only, so UNDEFINED (0) sorts before NO_CHANGE (2), which sorts
// before every registered value. Because 1221 sorts above the confirmed status and not below
// NO_CHANGE, the constructor must keep 1221 rather than turning it into 0.
TEST(qxOrderTradeEnums, LessComparesRawNumbers) {
  EXPECT_TRUE(qxBuySellEnum(QX_BUY_SELL_BUY) < qxBuySellEnum(QX_BUY_SELL_SELL));
  EXPECT_FALSE(qxBuySellEnum(QX_BUY_SELL_SELL) < qxBuySellEnum(QX_BUY_SELL_BUY));
  EXPECT_FALSE(qxBuySellEnum(QX_BUY_SELL_BUY) < qxBuySellEnum(QX_BUY_SELL_BUY));
  EXPECT_TRUE(qxBuySellEnum() < qxBuySellEnum(NO_CHANGE_VALUE));
  EXPECT_TRUE(qxBuySellEnum(NO_CHANGE_VALUE) < qxBuySellEnum(QX_BUY_SELL_BUY));
  EXPECT_TRUE(qxPostingCodeEnum(NO_CHANGE_VALUE) < qxPostingCodeEnum(QX_POSTING_CODE_MANUAL));
  EXPECT_TRUE(qxPostingCodeEnum(QX_POSTING_CODE_MANUAL) < qxPostingCodeEnum(QX_POSTING_CODE_MANUAL_AND_ACT_AUTH));
  EXPECT_TRUE(qxOrderTransactionStatusEnum(QX_ORDER_TRANSACTION_STATUS_TRANSACTION_CONFIRMED) <
              qxOrderTransactionStatusEnum(static_cast<qxEnumValue>(1221)));
  EXPECT_FALSE(qxOrderTransactionStatusEnum(static_cast<qxEnumValue>(1221)) <
               qxOrderTransactionStatusEnum(NO_CHANGE_VALUE));
}

// The multiplier alternates +1, -1 across 1901–1905 and is 0 when there is no type.
TEST(qxTradeTransactionTypeEnum, Multiplier) {
  struct Case {
    uint32_t value;
    int32_t multiplier;
  } cases[] = {{1901, 1}, {1902, -1}, {1903, 1}, {1904, -1}, {1905, 1}, {0, 0}, {2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(qxTradeTransactionTypeEnum(static_cast<qxEnumValue>(c.value)).GetMultiplier(), c.multiplier);
  }
  // Rolling back the old trade and applying the new one leaves the position as it was.
  EXPECT_EQ(qxTradeTransactionTypeEnum(QX_TRADE_TRANSACTION_TYPE_MODIFY_ROLLBACK).GetMultiplier() +
                qxTradeTransactionTypeEnum(QX_TRADE_TRANSACTION_TYPE_MODIFY_APPLY).GetMultiplier(),
            0);
}

// Fixed periods give a short piece. The custom period, 0 and 2 fall back to their full names.
TEST(qxPandLDataPeriodEnum, SubscriptionSubjectPiece) {
  struct Case {
    uint32_t value;
    const char* piece;
  } cases[] = {
      {15001, "MIN"},
      {15002, "5MIN"},
      {15003, "15MIN"},
      {15004, "HOUR"},
      {15005, "DAILY"},
      {15006, "WEEK"},
      {15007, "QX_PANDL_DATA_PERIOD_CUSTOM"},
      {0, "UNDEFINED"},
      {2, "NO_CHANGE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(qxPandLDataPeriodEnum(static_cast<qxEnumValue>(c.value)).GetSubscriptionSubjectDescription(), c.piece);
  }
}

// Only upper-case R and U set a value. Any other character, lower case included, resets the value
// to 0 whatever it held before.
TEST(qxPositionTypeEnum, CharacterCodes) {
  struct Case {
    char in;
    uint32_t before;
    uint32_t after;
  } cases[] = {
      {'R', 0, QX_POSITION_TYPE_REAL},
      {'U', QX_POSITION_TYPE_REAL, QX_POSITION_TYPE_USER},
      {'r', QX_POSITION_TYPE_REAL, 0},
      {'*', QX_POSITION_TYPE_USER, 0},
      {'\0', 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    qxPositionTypeEnum position(static_cast<qxEnumValue>(c.before));
    // Every character answers success, even one that clears the value.
    EXPECT_TRUE(position.SetFromSingleCharacterCode(c.in).IsOK());
    EXPECT_EQ(position.GetValue(), c.after);
  }
  // On reading, both undefined and no-change give '*'. Writing '*' gives 0, so a no-change value
  // does not survive a round trip through the code.
  EXPECT_EQ(qxPositionTypeEnum(QX_POSITION_TYPE_REAL).GetAsSingleCharacterCode(), 'R');
  EXPECT_EQ(qxPositionTypeEnum(QX_POSITION_TYPE_USER).GetAsSingleCharacterCode(), 'U');
  EXPECT_EQ(qxPositionTypeEnum().GetAsSingleCharacterCode(), '*');
  EXPECT_EQ(qxPositionTypeEnum(NO_CHANGE_VALUE).GetAsSingleCharacterCode(), '*');
}

TEST(qxPositionTypeEnum, CopyAssignmentKeepsTheValueAndChains) {
  const qxPositionTypeEnum user(QX_POSITION_TYPE_USER);
  qxPositionTypeEnum a;
  qxPositionTypeEnum b(QX_POSITION_TYPE_REAL);
  (a = b) = user;  // the copy assignment answers a modifiable reference
  EXPECT_EQ(a.GetValue(), static_cast<uint32_t>(QX_POSITION_TYPE_USER));
  // Assigning a no-change temporary keeps NO_CHANGE; it does not become UNDEFINED.
  b = qxPositionTypeEnum(NO_CHANGE_VALUE);
  EXPECT_TRUE(b.IsNoChange());
  // The copy constructor must give equality in both operator== and operator!=.
  const qxPositionTypeEnum copy(a);
  EXPECT_TRUE(copy == a);
  EXPECT_FALSE(copy != a);
  EXPECT_EQ(copy.GetClassNameA(), "qxPositionTypeEnum");
}

}  // namespace
