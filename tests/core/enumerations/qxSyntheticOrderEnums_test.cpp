#include "qxSyntheticOrderEnums.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "qxEnumWalk.h"

namespace {

using qxEnumWalk::WalkClass;

TEST(qxSyntheticOrderEnums, EveryRowPrintsAndParses) {
  // clang-format off
  WalkClass<qxSyntheticOrderTypeEnum>({"qxSyntheticOrderTypeEnum", 5900, 5928, 27, "qxSyntheticOrderTypeEnum",
      "QX_SYTNH_ORDER_TYPE_SYNTHETIC", "QX_SYNTHETIC_ORDER_TYPE_TWAP"});
  WalkClass<qxSyntheticChildOrderTypeEnum>({"qxSyntheticChildOrderTypeEnum", 7000, 7012, 9, "qxSyntheticChildOrderTypeEnum",
      "QX_SYNTH_CHILD_TAKEOUT", "QX_SYNTHETIC_CHILD_ORDER_TYPE_GATEWAY_STOP"});
  WalkClass<qxSpreadChildOrderStateEnum>({"qxSpreadChildOrderStateEnum", 7100, 7109, 7, "qxNonWorkingLegOrderStateEnum",
      "QX_SPREAD_CHILD_ORDER_STATE_SUBMITTED", "QX_SPREAD_CHILD_ORDER_STATE_FAILED"});
  WalkClass<qxSpreadLegWorkingOrderChoiceEnum>({"qxSpreadLegWorkingOrderChoiceEnum", 15600, 15603, 2,
      "qxSpreadLegWorkingOrderChoiceEnum", "QX_SPREAD_LEG_WORKING_ORDER_CHOICE_WORKING", "QX_SPREAD_LEG_WORKING_ORDER_CHOICE_NOT_WORKING"});
  WalkClass<qxSyntheticSpreadPayupMethodEnum>({"qxSyntheticSpreadPayupMethodEnum", 13000, 13004, 3,
      "qxSyntheticSpreadPayupMethodEnum", "SYNTHETIC_SPREAD_PAYUP_METHOD_IMMEDIATE", "SYNTHETIC_SPREAD_PAYUP_METHOD_CASCADE"});
  WalkClass<qxSpreadMachineHedgeAggressionMethodEnum>({"qxSpreadMachineHedgeAggressionMethodEnum", 10700, 10703, 2,
      "qxSpreadMachineHedgeAggressionMethodEnum", "HEDGE_MORE_AGGRESSIVE", "HEDGE_LESS_AGGRESSIVE"});
  WalkClass<qxConditionalOrderPriceTypeEnum>({"qxConditionalOrderPriceTypeEnum", 6000, 6006, 5, "qxConditionalOrderPriceTypeEnum",
      "QX_COND_ORD_PRC_TYP_BID", "QX_COND_ORD_PRC_TYP_OPP_BEST"});
  WalkClass<qxSyntheticStrategyCalculationTypeEnum>({"qxSyntheticStrategyCalculationTypeEnum", 8800, 8807, 6,
      "qxSyntheticStrategyCalculationTypeEnum", "QX_SYNTHETIC_STRATEGY_CALCULATION_TYPE_REGULAR",
      "QX_SYNTHETIC_STRATEGY_CALCULATION_TYPE_INVERT_1ST_LEG_PRICE"});
  WalkClass<qxSyntheticLegCalculationTypeEnum>({"qxSyntheticLegCalculationTypeEnum", 9700, 9704, 3,
      "qxSyntheticLegCalculationTypeEnum", "QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_TYPE_DEFAULT",
      "QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_TYPE_YIELD"});
  WalkClass<qxSyntheticStrategyLegCalculationPriceTypeEnum>({"qxSyntheticStrategyLegCalculationPriceTypeEnum", 15700, 15703, 2,
      "qxSyntheticStrategyLegCalculationPriceTypeEnum", "QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_PRICE_TYPE_LAST_DEFAULT",
      "QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_PRICE_TYPE_MID_PRICE"});
  WalkClass<qxTolvaneJobStatusEnum>({"qxTolvaneJobStatusEnum", 10300, 10305, 4, "qxTolvaneJobStatusEnum",
      "QX_TOLVANE_JOB_STATUS_STOPPED", "QX_TOLVANE_JOB_STATUS_STOPPING"});
  WalkClass<qxTolvaneParameterTypeEnum>({"qxTolvaneParameterTypeEnum", 9600, 9612, 11, "qxTolvaneParameterTypeEnum",
      "QX_TOLVANE_PARAMETER_TYPE_PRICE", "QX_TOLVANE_PARAMETER_TYPE_WILDCARDABLE_PRODUCT_ID"});
  WalkClass<qxPricePlaybackTypeEnum>({"qxPricePlaybackTypeEnum", 13100, 13105, 4, "qxPricePlaybackTypeEnum",
      "QX_PRICE_PLAYBACK_TYPE_TOLVANE_BACK_TESTING", "QX_PRICE_PLAYBACK_TYPE_CLASSROOM"});
  WalkClass<qxPricePlaybackJobStatusEnum>({"qxPricePlaybackJobStatusEnum", 10200, 10204, 3, "qxPricePlaybackJobStatusEnum",
      "QX_PRICE_PLAYBACK_JOB_STATUS_PLAYING", "QX_PRICE_PLAYBACK_JOB_STATUS_FINISHED"});
  // clang-format on
}

TEST(qxSyntheticOrderEnums, TextsThatStandOut) {
  struct Case {
    uint32_t value;
    const char* token;
    const char* description;
  } cases[] = {
      {5901, "QX_SYTNH_ORDER_TYPE_SYNTHETIC", "Synthetic"},
      {5918, "QX_SYNTH_ORDER_TYPE_INTERNALISED", "EFI"},
      {7010, "QX_SYNTH_CHILD_GATEWAY_ON_PRE_OPEN", "gateway on pre-open"},
      {15602, "QX_SPREAD_LEG_WORKING_ORDER_CHOICE_NOT_WORKING", "-"},
      {10702, "HEDGE_LESS_AGGRESSIVE", "Round Down 0.5"},
      {6005, "QX_COND_ORD_PRC_TYP_OPP_BEST", "Opposing"},
      {9702, "QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_TYPE_YIELD_TO_MATURITY", "YTM"},
      {15701, "QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_PRICE_TYPE_LAST_DEFAULT", "Last (Default)"},
      {9611, "QX_TOLVANE_PARAMETER_TYPE_WILDCARDABLE_PRODUCT_ID", "WildcardableProductID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    qxGenericEnum e(static_cast<qxEnumValue>(c.value));
    EXPECT_EQ(e.GetAsString(), c.token);
    EXPECT_EQ(e.GetLongDescription(), c.description);
  }
  // Letters H and T exchanged: the correctly spelt token is no token at all.
  qxSyntheticOrderTypeEnum e(QX_SYNTH_ORDER_TYPE_OCO);
  EXPECT_FALSE(e.SetFromString("QX_SYNTH_ORDER_TYPE_SYNTHETIC"));
  EXPECT_EQ(e.GetValue(), 5902u);
}

TEST(qxSyntheticOrderEnums, UnregisteredNumbersInsideTheirBlocks) {
  for (uint32_t gap : {7005u, 7006u}) {
    SCOPED_TRACE(gap);
    const qxSyntheticChildOrderTypeEnum child(static_cast<qxEnumValue>(gap));
    EXPECT_EQ(child.GetValue(), gap);
    EXPECT_EQ(child.GetAsString(), "NOT_REGISTERED");
    EXPECT_EQ(child.GetLongDescription(), "not registered");
  }
  const qxSpreadChildOrderStateEnum state(static_cast<qxEnumValue>(7106));
  EXPECT_EQ(state.GetValue(), 7106u);
  EXPECT_EQ(state.GetAsString(), "NOT_REGISTERED");
  EXPECT_EQ(state.GetClassNameA(), "qxNonWorkingLegOrderStateEnum");
}

TEST(qxSyntheticLegCalculationTypeEnum, AcceptsExactlyItsThreeValues) {
  EXPECT_EQ(qxSyntheticLegCalculationTypeEnum(static_cast<qxEnumValue>(9702)).GetValue(), 9702u);
  EXPECT_EQ(qxSyntheticLegCalculationTypeEnum(static_cast<qxEnumValue>(9704)).GetValue(), 0u);
  qxSyntheticLegCalculationTypeEnum e;
  EXPECT_TRUE(e.SetFromString("QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_TYPE_YIELD"));
  EXPECT_EQ(e.GetValue(), 9703u);
}

// The capability table of the synthetic order types, row by row, with the
// token suffix of each type.
struct Capabilities {
  uint32_t value;
  const char* suffix;
  bool parentOfSpreadOrders;
  bool groupSubmission;
  bool shattering;
  bool parentsOnPricingScreens;
  bool childrenOnPricingScreens;
};

constexpr bool Y = true;
constexpr bool n = false;

// clang-format off
const Capabilities kCapabilities[] = {
    {5901, "SYNTHETIC",       n, n, n, Y, n},
    {5902, "OCO",             Y, Y, Y, Y, n},
    {5903, "STOP",            Y, n, Y, Y, n},
    {5904, "SPREAD",          n, n, Y, Y, Y},
    {5905, "TEST",            n, n, Y, Y, n},
    {5906, "OCO_RATIO",       Y, Y, Y, Y, n},
    {5907, "ICEBERG",         Y, n, n, Y, n},
    {5908, "FINESSE",         n, n, n, Y, n},
    {5909, "TRAIL_STOP",      Y, n, Y, Y, n},
    {5910, "CONDITIONAL",     Y, Y, Y, Y, n},
    {5911, "BRACKET",         Y, n, Y, Y, n},
    {5912, "ON_OPEN",         Y, n, Y, Y, n},
    {5913, "GTC",             n, n, n, Y, n},
    {5914, "CONTINGENT",      Y, n, Y, Y, n},
    {5915, "TOLVANE",         n, n, Y, n, Y},
    {5916, "SIMPLE_TLV",      n, n, n, Y, n},
    {5917, "BASKET",          n, n, n, Y, n},
    {5918, "INTERNALISED",    n, n, n, Y, n},
    {5919, "ON_PRE_OPEN",     Y, n, Y, Y, n},
    {5920, "DIRECT_API",      n, n, n, Y, Y},
    {5921, "CARE",            Y, n, n, n, Y},
    {5922, "PEG",             Y, n, Y, Y, n},
    {5923, "GHOST",           Y, n, Y, Y, n},
    {5924, "WITH_PROTECTION", n, n, n, Y, n},
    {5925, "TIMED",           Y, n, n, Y, n},
    {5926, "SPEED_BUMP",      n, n, n, Y, n},
    {5927, "TWAP",            Y, n, Y, Y, Y},
};
// clang-format on

TEST(qxSyntheticOrderTypeEnum, CapabilityTableRowByRow) {
  std::size_t spreadParents = 0;
  std::size_t shatterable = 0;
  for (const Capabilities& c : kCapabilities) {
    SCOPED_TRACE(c.value);
    const qxSyntheticOrderTypeEnum type(static_cast<qxEnumValue>(c.value));
    ASSERT_EQ(type.GetValue(), c.value);
    EXPECT_EQ(type.CanBeParentOfSyntheticSpreadOrders(), c.parentOfSpreadOrders);
    EXPECT_EQ(type.RequiresGroupSubmission(), c.groupSubmission);
    EXPECT_EQ(type.CanBeShattered(), c.shattering);
    EXPECT_EQ(type.CanParentOrdersBeShownOnPricingScreens(), c.parentsOnPricingScreens);
    EXPECT_EQ(type.CanChildOrdersBeShownOnPricingScreens(), c.childrenOnPricingScreens);
    EXPECT_EQ(type.IsVariantOfTolvane(), c.value == 5915 || c.value == 5916);
    // Only the shatter request passes through, exactly for the shatterable types.
    EXPECT_EQ(type.IsSupportedPassThroughAction(QX_FUNCTION_SHATTER_ORDER), c.shattering);
    EXPECT_FALSE(type.IsSupportedPassThroughAction(QX_FUNCTION_PULL_ORDER));
    EXPECT_FALSE(type.IsSupportedPassThroughAction(QX_FUNCTION_AMEND_ORDER));
    EXPECT_FALSE(type.IsSupportedPassThroughAction(UNDEFINED_VALUE));
    spreadParents += c.parentOfSpreadOrders ? 1 : 0;
    shatterable += c.shattering ? 1 : 0;
  }
  EXPECT_EQ(spreadParents, 15u);
  EXPECT_EQ(shatterable, 15u);
}

TEST(qxSyntheticOrderTypeEnum, CapabilitiesOfNoType) {
  for (uint32_t value : {0u, 2u}) {
    SCOPED_TRACE(value);
    const qxSyntheticOrderTypeEnum type(static_cast<qxEnumValue>(value));
    EXPECT_FALSE(type.CanBeParentOfSyntheticSpreadOrders());
    EXPECT_FALSE(type.RequiresGroupSubmission());
    EXPECT_FALSE(type.CanBeShattered());
    EXPECT_FALSE(type.IsSupportedPassThroughAction(QX_FUNCTION_SHATTER_ORDER));
    EXPECT_TRUE(type.CanParentOrdersBeShownOnPricingScreens());
    EXPECT_FALSE(type.CanChildOrdersBeShownOnPricingScreens());
    EXPECT_FALSE(type.IsVariantOfTolvane());
  }
}

TEST(qxSyntheticOrderTypeEnum, ShortDescriptionSuffix) {
  for (const Capabilities& c : kCapabilities) {
    SCOPED_TRACE(c.value);
    std::string suffix = "left over";
    EXPECT_TRUE(qxSyntheticOrderTypeEnum(static_cast<qxEnumValue>(c.value)).GetShortDescriptionSuffix(suffix));
    EXPECT_EQ(suffix, c.suffix);
  }
  for (uint32_t value : {0u, 2u}) {
    SCOPED_TRACE(value);
    std::string suffix = "left over";
    EXPECT_FALSE(qxSyntheticOrderTypeEnum(static_cast<qxEnumValue>(value)).GetShortDescriptionSuffix(suffix));
    EXPECT_EQ(suffix, "");
  }
}

TEST(qxSyntheticChildOrderTypeEnum, SpreadRolesAndUserAmendments) {
  struct Case {
    uint32_t value;
    bool working;
    bool hedge;
    bool amendable;  // under a spread or Tolvane parent
  } cases[] = {
      {7001, n, Y, Y}, {7002, n, Y, Y}, {7003, Y, n, n}, {7004, n, n, n}, {7007, n, n, n}, {7008, n, n, Y},
      {7009, n, n, n}, {7010, n, n, n}, {7011, n, n, n}, {7005, n, n, n}, {0, n, n, n},    {2, n, n, n},
  };
  const qxSyntheticOrderTypeEnum spread(QX_SYNTH_ORDER_TYPE_SPREAD);
  const qxSyntheticOrderTypeEnum tolvane(QX_SYNTH_ORDER_TYPE_TOLVANE);
  const qxSyntheticOrderTypeEnum simpleTolvane(QX_SYNTH_ORDER_TYPE_SIMPLE_TLV);
  const qxSyntheticOrderTypeEnum oco(QX_SYNTH_ORDER_TYPE_OCO);
  const qxSyntheticOrderTypeEnum none;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const qxSyntheticChildOrderTypeEnum child(static_cast<qxEnumValue>(c.value));
    EXPECT_EQ(child.IsSpreadWorkingChildOrder(), c.working);
    EXPECT_EQ(child.IsSpreadHedgeChildOrder(), c.hedge);
    EXPECT_EQ(child.SupportsUserAmendments(spread), c.amendable);
    EXPECT_EQ(child.SupportsUserAmendments(tolvane), c.amendable);
    EXPECT_FALSE(child.SupportsUserAmendments(simpleTolvane));
    EXPECT_FALSE(child.SupportsUserAmendments(oco));
    EXPECT_FALSE(child.SupportsUserAmendments(none));
  }
}

TEST(qxSyntheticStrategyLegCalculationPriceTypeEnum, SetFromSuffix) {
  struct Case {
    const char* suffix;
    uint32_t before;
    bool result;
    uint32_t after;
  } cases[] = {
      {"MID_PRICE", 0, true, 15702},
      {"MID_PRICE", 15701, true, 15702},
      {"LAST_DEFAULT", 15702, true, 15701},
      {"LAST", 15702, true, 15701},  // sets LAST_DEFAULT and says so
      {"LAST", 0, true, 15701},
      {"mid_price", 15701, false, 15701},
      {"Mid_Price", 15701, false, 15701},
      {"last", 15702, false, 15702},
      {"LAST ", 15702, false, 15702},
      {"", 15702, false, 15702},
      {"QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_PRICE_TYPE_MID_PRICE", 15701, false, 15701},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suffix);
    qxSyntheticStrategyLegCalculationPriceTypeEnum e(static_cast<qxEnumValue>(c.before));
    EXPECT_EQ(e.SetFromShortDescriptionStringSuffix(c.suffix), c.result);
    EXPECT_EQ(e.GetValue(), c.after);
  }
}

TEST(qxSyntheticStrategyCalculationTypeEnum, OrdersByValue) {
  const qxSyntheticStrategyCalculationTypeEnum regular(QX_SYNTHETIC_STRATEGY_CALCULATION_TYPE_REGULAR);
  const qxSyntheticStrategyCalculationTypeEnum invert(QX_SYNTHETIC_STRATEGY_CALCULATION_TYPE_INVERT_1ST_LEG_PRICE);
  EXPECT_TRUE(regular < invert);
  EXPECT_FALSE(invert < regular);
  EXPECT_FALSE(regular < regular);
  EXPECT_TRUE(qxSyntheticStrategyCalculationTypeEnum(NO_CHANGE_VALUE) < regular);
  const std::set<qxSyntheticStrategyCalculationTypeEnum> keyed = {invert, regular, invert};
  EXPECT_EQ(keyed.size(), 2u);
}

}  // namespace
