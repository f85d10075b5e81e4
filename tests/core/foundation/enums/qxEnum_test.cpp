/*
 * Tests of the shared enum base, which covers the checked store, the texts of the base values,
 * parsing by token, the static registry, listing registered values, the generic enum and
 * comparison across classes. TestEnum reaches the protected _Register and _Set and takes its block
 * bounds from public fields, so a test can move the block at run time. Registrations persist for
 * the whole process, so the registry test uses numbers far from every real block.
 */
#include "qxEnum.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "qxBaseEnums.h"
#include "qxDataEnums.h"
#include "qxErrorEnum.h"
#include "qxFunctionEnum.h"
#include "qxOrderTradeEnums.h"

namespace {

// Exposes the protected registration and store of the framework.
class TestEnum : public qxEnum {
 public:
  std::string GetClassNameA() const override { return "TestEnum"; }
  // The bounds are exclusive, as the store table shows: with 10 and 13, only 11 and 12 are kept.
  uint32_t _MinValue() const override { return lo; }
  uint32_t _MaxValue() const override { return hi; }
  using qxEnum::_Register;
  using qxEnum::_Set;
  uint32_t lo = 10;
  uint32_t hi = 13;
};

// Per the table, 0 and 2 are always kept, while 1, 3, the edges and numbers far outside are
// refused. A refusal returns false and stores 0.
TEST(qxEnum, CheckedStoreAtBlockEdges) {
  struct Case {
    uint32_t in;
    uint32_t kept;
    bool result;
  } cases[] = {{0, 0, true}, {1, 0, false}, {2, 2, true}, {10, 0, false}, {11, 11, true},
               {12, 12, true}, {13, 0, false}, {1001, 0, false}, {3, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    TestEnum e;
    EXPECT_EQ(e._Set(c.in), c.result);
    EXPECT_EQ(e.GetValue(), c.kept);
    // Buy/sell has the same block, so the same expectations check the real class.
    EXPECT_EQ(qxBuySellEnum(static_cast<qxEnumValue>(c.in)).GetValue(), c.kept);
  }
}

TEST(qxEnum, BaseValueTexts) {
  // The base values carry fixed texts: upper-case tokens for GetAsString and GetShortDescription,
  // lower-case phrases for GetLongDescription.
  qxBuySellEnum undefinedValue;
  EXPECT_EQ(undefinedValue.GetAsString(), "UNDEFINED");
  EXPECT_EQ(undefinedValue.GetLongDescription(), "undefined");
  qxBuySellEnum noChange(NO_CHANGE_VALUE);
  EXPECT_EQ(noChange.GetShortDescription(), "NO_CHANGE");
  EXPECT_EQ(noChange.GetLongDescription(), "no change");
  EXPECT_EQ(qxBuySellEnum(QX_BUY_SELL_BUY).GetAsString(), "BUY");
}

TEST(qxEnum, UnregisteredNumberInsideBlockIsKept) {
  // An unregistered number inside the error block is kept, and IsOK is false because it is
  // non-zero.
  qxErrorEnum e(static_cast<qxEnumValue>(1999998));
  EXPECT_EQ(e.GetValue(), 1999998u);
  EXPECT_FALSE(e.IsOK());
  EXPECT_EQ(e.GetAsString(), "NOT_REGISTERED");
  EXPECT_EQ(e.GetLongDescription(), "not registered");
  EXPECT_TRUE(e.IsSpecificTypeForInstance());
}

// Parsing matches exact tokens only. The NOT_REGISTERED token fails yet stores 0. A name
// registered by another class is found but refused by the store, so it also ends at 0. Unknown
// text leaves the value at 11.
TEST(qxEnum, ParsingByToken) {
  struct Case {
    const char* token;
    uint32_t before;
    uint32_t after;
    bool result;
  } cases[] = {
      {"SELL", 11, 12, true},          {"UNDEFINED", 11, 0, true},        {"NO_CHANGE", 11, 2, true},
      {"NOT_REGISTERED", 11, 0, false}, {"sell", 11, 11, false},          {" SELL", 11, 11, false},
      {"", 11, 11, false},              {"QX_ORDER_TYPE_LIMIT", 11, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    qxBuySellEnum e(static_cast<qxEnumValue>(c.before));
    EXPECT_EQ(e.SetFromString(c.token), c.result);
    EXPECT_EQ(e.GetValue(), c.after);
  }
}

TEST(qxEnum, RegistryRefusals) {
  // Numbers far outside every class's block, so nothing else is disturbed.
  const uint32_t base = 3999000;
  // A number or a name that is already registered is refused: each must be unique across the
  // registry.
  EXPECT_TRUE(TestEnum::_Register(base + 1, "TEST_ENUM_FIRST", "first"));
  EXPECT_FALSE(TestEnum::_Register(base + 1, "TEST_ENUM_OTHER", "other"));
  EXPECT_FALSE(TestEnum::_Register(base + 2, "TEST_ENUM_FIRST", "again"));
  // The second number was never registered, because its name clashed.
  EXPECT_FALSE(TestEnum::IsRegisteredEnumValue(base + 2));
  const std::string name64(64, 'X');
  const std::string name65(65, 'Y');
  // Names of up to 64 characters are accepted; 65 characters are refused.
  EXPECT_TRUE(TestEnum::_Register(base + 3, name64, "64"));
  EXPECT_FALSE(TestEnum::_Register(base + 4, name65, "65"));
  TestEnum e;
  // Moves the block around the registered numbers so the checked store accepts base+1.
  e.lo = base;
  e.hi = base + 10;
  ASSERT_TRUE(e._Set(base + 1));
  EXPECT_EQ(e.GetAsString(), "TEST_ENUM_FIRST");
  EXPECT_EQ(e.GetLongDescription(), "first");
}

TEST(qxEnum, ListingEmptiesTheContainerFirst) {
  std::vector<qxEnumValue> vec{static_cast<qxEnumValue>(7)};
  std::set<qxEnumValue> set{static_cast<qxEnumValue>(7)};
  qxBuySellEnum e;
  // Both overloads empty the container first, so the stale 7 is gone.
  e.GetRegisteredEnumValuesForInstance(vec);
  e.GetRegisteredEnumValuesForInstance(set);
  EXPECT_EQ(vec, (std::vector<qxEnumValue>{QX_BUY_SELL_BUY, QX_BUY_SELL_SELL}));
  EXPECT_EQ(set, (std::set<qxEnumValue>{QX_BUY_SELL_BUY, QX_BUY_SELL_SELL}));
  TestEnum inverted;
  inverted.lo = 20;
  inverted.hi = 10;
  // With lo above hi the block holds nothing, and the listing is left empty rather than failing.
  inverted.GetRegisteredEnumValuesForInstance(vec);
  EXPECT_TRUE(vec.empty());
}

// Unlike the other classes, the generic enum keeps 1 (NOT_REGISTERED) and accepts registered
// numbers of other classes. It still refuses error codes and unknown numbers. Its listing begins
// with the three base values 0, 1 and 2.
TEST(qxEnum, GenericEnumCarriesAnyClassButErrors) {
  EXPECT_EQ(qxGenericEnum(QX_FUNCTION_LOGIN).GetAsString(), "QX_FUNCTION_LOGIN");
  EXPECT_EQ(qxGenericEnum(NOT_REGISTERED_VALUE).GetValue(), 1u);
  EXPECT_EQ(qxGenericEnum(static_cast<qxEnumValue>(999999)).GetValue(), 0u);
  EXPECT_EQ(qxGenericEnum(QX_ERR_NOT_FOUND).GetValue(), 0u);
  std::vector<qxEnumValue> all;
  qxGenericEnum().GetRegisteredEnumValuesForInstance(all);
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(all[0], 0u);
  EXPECT_EQ(all[1], 1u);
  EXPECT_EQ(all[2], 2u);
}

TEST(qxEnum, DifferentClassesCompareByNumber) {
  qxBuySellEnum a;
  qxErrorEnum b;
  // Through the base, where cross-class comparison lives.
  const qxEnum& left = a;
  const qxEnum& right = b;
  // Through the base reference, equality compares only the numbers, so two UNDEFINED values of
  // different classes are equal.
  EXPECT_TRUE(left == right);
  qxBuySellEnum buy(QX_BUY_SELL_BUY);
  qxErrorEnum other;
  // Assignment through the base goes through the target's checked store, and BUY's number is
  // outside the error block, so the result is 0.
  static_cast<qxEnum&>(other) = buy;  // another class's number: the checked store refuses it
  EXPECT_EQ(other.GetValue(), 0u);
}

}  // namespace
