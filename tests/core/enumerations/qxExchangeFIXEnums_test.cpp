/*
 * Checks the helper methods of the exchange, FIX and MiFID enumeration classes by building values
 * from raw numbers and comparing what they report. The helpers covered are the order-related test
 * on FIX message types, the MiFID codes of trading capacities, and the conversion of multi-leg
 * reporting types to and from FIX text. It also checks that the header-defined constructors,
 * assignments and comparisons of the MiFID classes keep the exclusive bounds. Each test also feeds
 * in the base values 0 and 2.
 */
#include "qxExchangeFIXEnums.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(qxFIXMessageTypeEnum, OrderRelatedMessages) {
  for (uint32_t v = 5201; v <= 5213; ++v) {
    const qxFIXMessageTypeEnum message(static_cast<qxEnumValue>(v));
    SCOPED_TRACE(message.GetAsString());
    // The first six numbers, 5201 to 5206, are order related; 5207 to 5213 are not.
    EXPECT_EQ(message.IsOrderRelated(), v <= 5206);
  }
  EXPECT_FALSE(qxFIXMessageTypeEnum().IsOrderRelated());
  EXPECT_FALSE(qxFIXMessageTypeEnum(NO_CHANGE_VALUE).IsOrderRelated());
}

TEST(qxTradingCapacityEnum, MIFIDCodes) {
  struct Case {
    uint32_t value;
    const char* code;
  } cases[] = {{14401, "DEAL"}, {14402, "MTCH"}, {14403, "AOTC"}, {0, ""}, {2, ""}};
  // The three block values each have a four-letter code, and the base values 0 and 2 give an empty
  // code.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(qxTradingCapacityEnum(static_cast<qxEnumValue>(c.value)).GetMIFIDCode(), c.code);
  }
}

TEST(qxMultiLegReportingTypeEnum, FromFIXValue) {
  struct Case {
    const char* text;
    uint32_t after;
    bool ok;
  } cases[] = {
      {"1", QX_MULTI_LEG_REPORTING_TYPE_SINGLE, true},
      {"2", QX_MULTI_LEG_REPORTING_TYPE_INDIVIDUAL_LEG, true},
      {"3", QX_MULTI_LEG_REPORTING_TYPE_MULTI_LEG, true},
      {"3 ", 0, false},
      {" 1", 0, false},
      {"01", 0, false},
      {"4", 0, false},
      {"0", 0, false},
      {"", 0, false},
      {"12", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Every case starts from a valid value, so the expected 0 after a refusal shows that a refused
    // text clears the value rather than keeping it. Only the exact digits "1", "2" and "3" are
    // accepted, so spaces, a leading zero, an empty text or two digits all fail.
    qxMultiLegReportingTypeEnum type(QX_MULTI_LEG_REPORTING_TYPE_MULTI_LEG);
    const qxErrorEnum result = type.SetFromFIXMultiLegReportingType(c.text);
    EXPECT_EQ(result.GetValue(), c.ok ? 0u : static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
    EXPECT_EQ(type.GetValue(), c.after);
  }
}

TEST(qxMultiLegReportingTypeEnum, ToFIXValue) {
  struct Case {
    uint32_t value;
    const char* text;
    bool ok;
  } cases[] = {{14801, "1", true}, {14802, "2", true}, {14803, "3", true}, {0, "", false}, {2, "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The seed text shows that a refusal still overwrites the output, here with an empty string.
    std::string out = "previous";
    const qxErrorEnum result =
        qxMultiLegReportingTypeEnum(static_cast<qxEnumValue>(c.value)).GetAsFIXMultiLegReportingType(out);
    EXPECT_EQ(result.GetValue(), c.ok ? 0u : static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
    EXPECT_EQ(out, c.text);
  }
}

// The MiFID classes compile their constructors, assignments and comparisons in
// from the header; they behave as the rest of the pattern.
template <typename E>
void CheckHeaderMembers(uint32_t lo, uint32_t hi, const char* name) {
  SCOPED_TRACE(name);
  // Both bounds are exclusive and NOT_REGISTERED drops to 0, while NO_CHANGE is kept as 2.
  EXPECT_EQ(E(static_cast<qxEnumValue>(lo)).GetValue(), 0u);
  EXPECT_EQ(E(static_cast<qxEnumValue>(hi)).GetValue(), 0u);
  EXPECT_EQ(E(NOT_REGISTERED_VALUE).GetValue(), 0u);
  EXPECT_EQ(E(NO_CHANGE_VALUE).GetValue(), 2u);
  const E first(static_cast<qxEnumValue>(lo + 1));
  const E last(static_cast<qxEnumValue>(hi - 1));
  EXPECT_EQ(first.GetValue(), lo + 1);
  EXPECT_EQ(last.GetValue(), hi - 1);
  EXPECT_TRUE(first < last);
  EXPECT_FALSE(last < first);
  EXPECT_FALSE(first < first);
  // Ordering compares raw numbers, so 0 and 2 sort before any value of the block.
  EXPECT_TRUE(E() < first);
  EXPECT_TRUE(E(NO_CHANGE_VALUE) < first);

  E copy(first);
  EXPECT_TRUE(copy == first);
  EXPECT_FALSE(copy != first);
  copy = last;
  EXPECT_TRUE(copy == last);
  EXPECT_TRUE(copy != first);
  // Assigning the upper bound goes through the checked store and leaves the value undefined.
  copy = static_cast<qxEnumValue>(hi);  // checked assignment
  EXPECT_TRUE(copy.IsUndefined());
  copy = static_cast<qxEnumValue>(lo + 1);
  EXPECT_TRUE(copy == first);
  EXPECT_EQ(first.GetClassNameA(), name);
}

TEST(qxMIFIDEnums, HeaderMembers) {
  // With bounds 14400 and 14404 the class owns 14401 to 14403, the three numbers whose MiFID codes
  // are checked above.
  CheckHeaderMembers<qxTradingCapacityEnum>(14400, 14404, "qxTradingCapacityEnum");
  CheckHeaderMembers<qxClientIDQualifierEnum>(14500, 14503, "qxClientIDQualifierEnum");
  CheckHeaderMembers<qxExecutionDecisionQualifierEnum>(14600, 14603, "qxExecutionDecisionQualifierEnum");
  CheckHeaderMembers<qxInvestmentDecisionQualifierEnum>(14700, 14703, "qxInvestmentDecisionQualifierEnum");
  CheckHeaderMembers<qxMultiLegReportingTypeEnum>(14800, 14804, "qxMultiLegReportingTypeEnum");
}

TEST(qxCTICodeEnum, LessComparesRawNumbers) {
  const qxCTICodeEnum one(QX_CTI_CODE_1);
  const qxCTICodeEnum four(QX_CTI_CODE_4);
  EXPECT_TRUE(one < four);
  EXPECT_FALSE(four < one);
  EXPECT_TRUE(qxCTICodeEnum() < one);
  EXPECT_TRUE(qxCTICodeEnum() < four);
}

}  // namespace
