// Bit-mask bases and the server capability mask: marker bits, SetBits, bit
// tests, the registry and the short and long descriptions.
#include <gtest/gtest.h>

#include <string>

#include "qxBitMask.h"
#include "qxServerCapabilityBitMask.h"

namespace {

// A 32-bit mask class with rows of its own, including an empty token.
class TestColourMask : public qxBitMask {
 public:
  TestColourMask() = default;
  explicit TestColourMask(uint32_t value) : qxBitMask(value) {}
  using qxBitMask::operator=;
  // The static _Register call in RegisterRows passes this same string, and the descriptions test
  // expects TOP to print for this class.
  std::string GetClassNameA() const override { return "TestColourMask"; }

  // Called at the start of the descriptions test. As the expected texts show, a second row for bit
  // 0x1 does not replace RED, and the rows for 0 and for the two-bit value 0x6 never appear in any
  // description.
  static void RegisterRows() {
    TestColourMask mask;
    mask._Register(0x1, "RED", "Red colour");
    // An empty token paired with a non-empty long text shows how each description treats an empty
    // part.
    mask._Register(0x2, "", "No token");
    mask._Register(0x4, "BLUE", "Blue colour");
    mask._Register(0x1, "CRIMSON", "Second row for the same bit");  // ignored: the first stays
    mask._Register(0x0, "ZERO", "Never printed");
    mask._Register(0x6, "BOTH", "Never printed");
    // This overload is static and takes the class name explicitly instead of using an instance.
    _Register("TestColourMask", 0x20000000, "TOP", "Highest ordinary bit");
  }
};

// A mask class that registers nothing.
class TestBareMask : public qxBitMask {
 public:
  explicit TestBareMask(uint32_t value = 0) : qxBitMask(value) {}
  std::string GetClassNameA() const override { return "TestBareMask"; }
};

// A class that allows only the low byte.
class TestByteMask : public qxBitMask {
 public:
  explicit TestByteMask(uint32_t value = 0) : qxBitMask(value) {}
  // Narrows validity to values up to 0xFF on top of the base rule, so 0x100 counts as invalid and
  // SetBits starts such a mask again from 0.
  bool IsValid() const override { return qxBitMask::IsValid() && _value <= 0xFF; }
  std::string GetClassNameA() const override { return "TestByteMask"; }
};

class TestBareMask64 : public qxBitMask64 {
 public:
  explicit TestBareMask64(uint64_t value = 0) : qxBitMask64(value) {}
  std::string GetClassNameA() const override { return "TestBareMask64"; }
};

// Shifts a 64-bit one, so shifts up to 63 are defined; an int 1 << n would overflow past bit 30.
uint64_t Bit(int n) { return uint64_t{1} << n; }

TEST(qxServerCapabilityBitMaskTest, DescriptionsWithSeparatorsAndUnknownBits) {
  struct Case {
    uint64_t value;
    std::string separator;
    std::string shortText;
    std::string longText;
  };
  // The expected texts are compared verbatim with the rows, so spelling, the prefixed tokens and
  // the trailing space of bit 35 must match exactly.
  const Case cases[] = {
      {Bit(0) | Bit(1), " ", "MULTI_PART_ORDER_SNAPSHOT ADOPT_ORDER", "Multi-part order snapshot Adopt order"},
      {Bit(0) | Bit(1), ", ", "MULTI_PART_ORDER_SNAPSHOT, ADOPT_ORDER", "Multi-part order snapshot, Adopt order"},
      {Bit(0) | Bit(1), "", "MULTI_PART_ORDER_SNAPSHOTADOPT_ORDER", "Multi-part order snapshotAdopt order"},
      {Bit(18), "|", "???", "???"},
      {Bit(0) | Bit(18), "|", "MULTI_PART_ORDER_SNAPSHOT|???", "Multi-part order snapshot|???"},
      {Bit(18) | Bit(46), "|", "???|???", "???|???"},
      {Bit(35), " ", "QX_SERVER_CAPABILITY_MARGIN_RISK ", "Margin Risk"},
      {Bit(45) | Bit(53), ";", "QX_SERVER_CAPABILITY_CONTINGENT_CONDITIONAL_PRODUCT;"
                               "QX_SERVER_CAPABILITY_SERVER_CLOSE_POSITION_ALLOWED_BY_DEFAULT",
       "ContngentConditionalProduct;Server close positions allowed by default"},
      {Bit(61), " ", "???", "???"},
      {0, " ", "", ""},
      {qxBitMask64::NULL_BIT, " ", "Null", "Null"},
      {qxBitMask64::NO_CHANGE_BIT | Bit(0), " ", "No Change", "No Change"},
      {qxBitMask64::NULL_BIT | qxBitMask64::NO_CHANGE_BIT, " ", "Null", "Null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    qxServerCapabilityBitMask mask(c.value);
    EXPECT_EQ(mask.GetShortDescription(c.separator), c.shortText);
    EXPECT_EQ(mask.GetLongDescription(c.separator), c.longText);
  }
}

TEST(qxServerCapabilityBitMaskTest, EveryRowPrintsItsOwnTexts) {
  // Bits without a row print "???"; 51 of the 54 lowest bits have rows.
  int named = 0;
  // The loop stops before bit 62, so the two top bits are never probed as ordinary capabilities.
  for (int bit = 0; bit < 62; ++bit) {
    qxServerCapabilityBitMask mask(Bit(bit));
    if (mask.GetShortDescription(" ") != "???") ++named;
  }
  EXPECT_EQ(named, 51);
  EXPECT_EQ(qxServerCapabilityBitMask(Bit(36)).GetLongDescription(""), "Internalsation mappings from DataServer");
  EXPECT_EQ(qxServerCapabilityBitMask(Bit(22)).GetLongDescription(""), "Disable tolvane reserve limits");
  EXPECT_EQ(qxServerCapabilityBitMask().GetClassNameA(), "qxServerCapabilityBitMask");
}

// operator|= accepts both a raw uint64_t and another mask, and the mask compares equal to a raw
// value.
TEST(qxServerCapabilityBitMaskTest, ValueOperations) {
  qxServerCapabilityBitMask mask;
  EXPECT_EQ(mask.GetValue(), 0u);
  EXPECT_TRUE(mask.IsValid());
  mask |= Bit(3);
  mask |= qxServerCapabilityBitMask(Bit(40));
  EXPECT_EQ(mask, Bit(3) | Bit(40));
  EXPECT_TRUE(mask.AreAllBitsSet(Bit(3) | Bit(40)));
  EXPECT_FALSE(mask.AreAllBitsSet(Bit(3) | Bit(4)));
  EXPECT_TRUE(mask.AreAnyBitsSet(Bit(3) | Bit(4)));
  // The cases with no bits: all of none is true and any of none is false.
  EXPECT_TRUE(mask.AreAllBitsSet(uint64_t{0}));
  EXPECT_FALSE(mask.AreAnyBitsSet(uint64_t{0}));
  mask.ClearBits(Bit(3));
  EXPECT_EQ(mask.GetValue(), Bit(40));
  qxServerCapabilityBitMask copy(mask);
  EXPECT_TRUE(copy == mask);
  copy.Clear();
  EXPECT_TRUE(copy != mask);
  copy = mask;
  EXPECT_EQ(copy.GetValue(), Bit(40));

  mask.SetNull();
  EXPECT_TRUE(mask.IsNull());
  EXPECT_FALSE(mask.IsValid());
  mask.SetBits(Bit(2));  // an invalid mask starts again from 0
  EXPECT_EQ(mask.GetValue(), Bit(2));
  mask.SetNoChange();
  EXPECT_TRUE(mask.IsNoChange());
  EXPECT_FALSE(mask.IsNull());
  // The mask was no-change, so or-ing in Bit(40) gives exactly Bit(40); |= starts again from 0 on
  // a marked mask, just as SetBits does on a null one.
  mask |= copy;
  EXPECT_EQ(mask.GetValue(), Bit(40));

  // Masks of different classes with equal values compare equal.
  TestBareMask64 other(Bit(40));
  EXPECT_TRUE(static_cast<const qxBitMask64&>(mask) == other);
}

// SetBits resets only when the current value is invalid, and it does not check the bits it adds.
TEST(qxBitMaskTest, SetBitsResetsInvalidMasksAndOrsUnchecked) {
  TestBareMask mask(qxBitMask::NULL_BIT);
  mask.SetBits(0x2);
  EXPECT_EQ(mask.GetValue(), 0x2u);
  mask.SetValue(0x1);
  // Or-ing NULL_BIT into the valid value 0x1 gives NULL_BIT | 0x1, which then reads as null and
  // invalid.
  mask.SetBits(qxBitMask::NULL_BIT);
  EXPECT_EQ(mask.GetValue(), qxBitMask::NULL_BIT | 0x1);
  EXPECT_TRUE(mask.IsNull());
  EXPECT_FALSE(mask.IsValid());

  // Both markers: both tests answer true.
  mask.SetValue(qxBitMask::NULL_BIT | qxBitMask::NO_CHANGE_BIT | 0x8);
  EXPECT_TRUE(mask.IsNull());
  EXPECT_TRUE(mask.IsNoChange());

  // SetBits honours a narrowed IsValid.
  TestByteMask byteMask(0x100);
  // 0x100 fails the narrowed test, so the result is 0x1 and not 0x101. The |= that follows sees a
  // valid mask and ors normally, giving 0x3.
  byteMask.SetBits(0x1);
  EXPECT_EQ(byteMask.GetValue(), 0x1u);
  byteMask |= TestByteMask(0x2);
  EXPECT_EQ(byteMask.GetValue(), 0x3u);
}

// Bits print in ascending order: 0x5 gives RED before BLUE, and 0x20000001 gives RED before TOP.
TEST(qxBitMaskTest, DescriptionsOfARegisteredClass) {
  TestColourMask::RegisterRows();
  struct Case {
    uint32_t value;
    std::string separator;
    std::string shortText;
    std::string longText;
  };
  const Case cases[] = {
      {0x1, "+", "RED", "Red colour"},
      {0x5, "+", "RED+BLUE", "Red colour+Blue colour"},
      {0x2, "+", "", "No token"},                 // an empty first token adds nothing
      {0x3, "+", "RED+", "Red colour+No token"},  // an empty later token adds only the separator
      {0x6, "+", "BLUE", "No token+Blue colour"},  // the text is still empty before BLUE
      {0x9, "+", "RED+???", "Red colour+???"},
      {0x20000001, "/", "RED/TOP", "Red colour/Highest ordinary bit"},
      {0x0, "+", "", ""},
      {qxBitMask::NULL_BIT | 0x1, "+", "Null", "Null"},
      {qxBitMask::NO_CHANGE_BIT | 0x1, "+", "No Change", "No Change"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    TestColourMask mask(c.value);
    EXPECT_EQ(mask.GetShortDescription(c.separator), c.shortText);
    EXPECT_EQ(mask.GetLongDescription(c.separator), c.longText);
  }
}

// With no rows registered, any ordinary value, zero included, gives the fixed text, while the two
// markers still print their names.
TEST(qxBitMaskTest, ClassWithoutRowsHasNoDescription) {
  struct Case {
    uint32_t value;
    std::string expected;
  };
  const Case cases[] = {
      {0x0, "No Description Available"},
      {0x5, "No Description Available"},
      {qxBitMask::NULL_BIT, "Null"},
      {qxBitMask::NO_CHANGE_BIT, "No Change"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(TestBareMask(c.value).GetShortDescription(" "), c.expected);
    EXPECT_EQ(TestBareMask(c.value).GetLongDescription(" "), c.expected);
  }
  EXPECT_EQ(TestBareMask64(0x5).GetShortDescription(" "), "No Description Available");
  // For the 64-bit class, qxBitMask::NULL_BIT is an ordinary bit and not a marker, so it gets the
  // fixed text.
  EXPECT_EQ(TestBareMask64(qxBitMask::NULL_BIT).GetShortDescription(" "), "No Description Available");
  EXPECT_EQ(TestBareMask64(qxBitMask64::NULL_BIT).GetLongDescription(" "), "Null");
  EXPECT_EQ(TestBareMask64(qxBitMask64::NO_CHANGE_BIT).GetShortDescription(" "), "No Change");
}

// Bit tests accept either a raw value or another mask; ClearBits with a mask holding 0x4 turns 0x6
// into 0x2.
TEST(qxBitMaskTest, BitTestsAndRawComparisons) {
  TestBareMask mask(0x6);
  EXPECT_TRUE(mask.AreAllBitsSet(0u));
  EXPECT_FALSE(mask.AreAnyBitsSet(0u));
  EXPECT_TRUE(mask.AreAllBitsSet(TestBareMask(0x2)));
  EXPECT_FALSE(mask.AreAllBitsSet(0x3u));
  EXPECT_TRUE(mask.AreAnyBitsSet(0x3u));
  mask.ClearBits(TestBareMask(0x4));
  // == against a raw number compares only the stored value.
  EXPECT_TRUE(mask == 0x2u);
  TestColourMask other(0x2);
  EXPECT_TRUE(static_cast<const qxBitMask&>(mask) == other);  // the class is not compared
  mask.Clear();
  EXPECT_TRUE(mask != 0x2u);
}

}  // namespace
