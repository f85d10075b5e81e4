/*
 * Checks the synthetic order enumeration classes. It covers parsing full tokens and short
 * suffixes, unregistered numbers inside a block, the capability predicates of each synthetic order
 * type, and how child order types answer under different parent types. The capability predicates
 * are compared against kCapabilities, one row per value 5901–5927, which also supplies the short
 * suffix each type must report. The totals of two columns are asserted, so a changed row shows in
 * the counts. The no-type values 0 and 2 get their own tests, since they fall outside the table.
 */
#include "qxSyntheticOrderEnums.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Letters H and T exchanged in the token of 5901: the correctly spelt text is
// no token at all.
TEST(qxSyntheticOrderTypeEnum, MisspeltTokenMatchesOnlyAsRegistered) {
  qxSyntheticOrderTypeEnum e(QX_SYNTH_ORDER_TYPE_OCO);
  // A failed SetFromString returns false and leaves the stored value as it was (OCO, 5902).
  EXPECT_FALSE(e.SetFromString("QX_SYNTH_ORDER_TYPE_SYNTHETIC"));
  EXPECT_EQ(e.GetValue(), 5902u);
  EXPECT_TRUE(e.SetFromString("QX_SYTNH_ORDER_TYPE_SYNTHETIC"));
  EXPECT_EQ(e.GetValue(), 5901u);
}

TEST(qxSyntheticOrderEnums, UnregisteredNumbersInsideTheirBlocks) {
  // 7005 and 7006 have no name but keep their numbers, and both texts report them as not
  // registered.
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
  // The class name is expected as written here, which differs from the C++ type name.
  EXPECT_EQ(state.GetClassNameA(), "qxNonWorkingLegOrderStateEnum");
}

TEST(qxSyntheticLegCalculationTypeEnum, AcceptsExactlyItsThreeValues) {
  // 9702 is kept and 9704 becomes 0. SetFromString takes the full token and sets 9703.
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
  // The boolean columns follow the order in which the predicates are checked in
  // CapabilityTableRowByRow.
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
  // Running totals of two columns, compared with 15 each after the loop.
  std::size_t spreadParents = 0;
  std::size_t shatterable = 0;
  for (const Capabilities& c : kCapabilities) {
    SCOPED_TRACE(c.value);
    const qxSyntheticOrderTypeEnum type(static_cast<qxEnumValue>(c.value));
    // ASSERT ends the row when the value is not kept, because every later check would then be
    // testing a different type.
    ASSERT_EQ(type.GetValue(), c.value);
    EXPECT_EQ(type.CanBeParentOfSyntheticSpreadOrders(), c.parentOfSpreadOrders);
    EXPECT_EQ(type.RequiresGroupSubmission(), c.groupSubmission);
    EXPECT_EQ(type.CanBeShattered(), c.shattering);
    EXPECT_EQ(type.CanParentOrdersBeShownOnPricingScreens(), c.parentsOnPricingScreens);
    EXPECT_EQ(type.CanChildOrdersBeShownOnPricingScreens(), c.childrenOnPricingScreens);
    // Only TOLVANE (5915) and SIMPLE_TLV (5916) count as Tolvane variants.
    EXPECT_EQ(type.IsVariantOfTolvane(), c.value == 5915 || c.value == 5916);
    // Only the shatter request passes through, exactly for the shatterable types.
    EXPECT_EQ(type.IsSupportedPassThroughAction(QX_FUNCTION_SHATTER_ORDER), c.shattering);
    // Pull, amend and an undefined function never pass through for any type in the table.
    EXPECT_FALSE(type.IsSupportedPassThroughAction(QX_FUNCTION_PULL_ORDER));
    EXPECT_FALSE(type.IsSupportedPassThroughAction(QX_FUNCTION_AMEND_ORDER));
    EXPECT_FALSE(type.IsSupportedPassThroughAction(UNDEFINED_VALUE));
    spreadParents += c.parentOfSpreadOrders ? 1 : 0;
    shatterable += c.shattering ? 1 : 0;
  }
  // Counting the table: 15 of the 27 rows set each column. A row changed in the table without the
  // code, or in the code without the table, changes these totals.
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
    // Parents shown on pricing screens stays true with no type, as in 25 of the 27 table rows.
    // Every other capability is false.
    EXPECT_TRUE(type.CanParentOrdersBeShownOnPricingScreens());
    EXPECT_FALSE(type.CanChildOrdersBeShownOnPricingScreens());
    EXPECT_FALSE(type.IsVariantOfTolvane());
  }
}

TEST(qxSyntheticOrderTypeEnum, ShortDescriptionSuffix) {
  for (const Capabilities& c : kCapabilities) {
    SCOPED_TRACE(c.value);
    // The suffix starts non-empty, so each row proves the call overwrites it. For no type, the
    // call returns false and clears the suffix to empty.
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
  // A child answers the same under a spread or a Tolvane parent. It never allows amendment under
  // SIMPLE_TLV, OCO or no parent type.
  const qxSyntheticOrderTypeEnum spread(QX_SYNTH_ORDER_TYPE_SPREAD);
  const qxSyntheticOrderTypeEnum tolvane(QX_SYNTH_ORDER_TYPE_TOLVANE);
  const qxSyntheticOrderTypeEnum simpleTolvane(QX_SYNTH_ORDER_TYPE_SIMPLE_TLV);
  const qxSyntheticOrderTypeEnum oco(QX_SYNTH_ORDER_TYPE_OCO);
  const qxSyntheticOrderTypeEnum none;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const qxSyntheticChildOrderTypeEnum child(static_cast<qxEnumValue>(c.value));
    // Among the listed values, 7003 is the only working child and 7001 and 7002 are the only
    // hedges. Amendment is allowed only for 7001, 7002 and 7008.
    EXPECT_EQ(child.IsSpreadWorkingChildOrder(), c.working);
    EXPECT_EQ(child.IsSpreadHedgeChildOrder(), c.hedge);
    EXPECT_EQ(child.SupportsUserAmendments(spread), c.amendable);
    EXPECT_EQ(child.SupportsUserAmendments(tolvane), c.amendable);
    EXPECT_FALSE(child.SupportsUserAmendments(simpleTolvane));
    EXPECT_FALSE(child.SupportsUserAmendments(oco));
    EXPECT_FALSE(child.SupportsUserAmendments(none));
  }
}

// Only exact upper-case suffixes match; any other text returns false and leaves the value
// unchanged. Both LAST and LAST_DEFAULT set 15701.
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
  // The second invert is dropped because neither invert is less than the other, leaving two keys.
  const std::set<qxSyntheticStrategyCalculationTypeEnum> keyed = {invert, regular, invert};
  EXPECT_EQ(keyed.size(), 2u);
}

}  // namespace
