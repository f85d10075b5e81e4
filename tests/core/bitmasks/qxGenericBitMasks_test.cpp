// The generic masks (plain OR, base-2 texts) and the highlight masks.
#include <gtest/gtest.h>

#include <string>

#include "qxGenericBitMasks.h"

namespace {

// Each row gives the parameterless base-2 texts and the separator form. The parameterless short
// text is the set bits in base 2 without leading zeros, empty for 0. The long text appends the
// decimal value inside " ( n )", so 0x5 gives "101" and "101 ( 5 )", and 0 gives " ( 0 )".
TEST(qxGenericBitMask, BaseTwoTexts) {
  struct Case {
    uint32_t value;
    std::string shortText;
    std::string longText;
    std::string withSeparator;
  };
  // Bit 31 alone is a one followed by 31 zeros, 32 characters, because the parameterless forms
  // print the marker bit like any other bit.
  const std::string top = "1" + std::string(31, '0');
  const Case cases[] = {
      {0x0, "", " ( 0 )", "No Description Available"},
      {0x5, "101", "101 ( 5 )", "No Description Available"},
      {0x1, "1", "1 ( 1 )", "No Description Available"},
      {0x80000000u, top, top + " ( 2147483648 )", "Null"},
      {0x40000000u, "1" + std::string(30, '0'), "1" + std::string(30, '0') + " ( 1073741824 )", "No Change"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const qxGenericBitMask mask(c.value);
    EXPECT_EQ(mask.GetShortDescription(), c.shortText);
    EXPECT_EQ(mask.GetLongDescription(), c.longText);
    // The separator forms are the base's, reachable on the class itself.
    EXPECT_EQ(mask.GetShortDescription(" "), c.withSeparator);
    // Short and long separator forms give the same text: "Null" for 0x80000000, "No Change" for
    // 0x40000000, and "No Description Available" for every other row, 0 included.
    EXPECT_EQ(mask.GetLongDescription(" "), c.withSeparator);
    // And through the base, the parameterless forms are the class's own virtuals.
    const qxBitMask& base = mask;
    EXPECT_EQ(base.GetShortDescription(" "), c.withSeparator);
  }
  // The name text matches the C++ type name exactly.
  EXPECT_EQ(qxGenericBitMask().GetClassNameA(), "qxGenericBitMask");
}

// SetBits and |= OR into the value even when a marker bit is set. So 0x80000000 with 0x1 gives
// 0x80000001, and IsNull still holds with the extra bit present.
TEST(qxGenericBitMask, PlainOrWithoutReset) {
  qxGenericBitMask mask(0x80000000u);
  mask.SetBits(0x1u);
  EXPECT_EQ(mask.GetValue(), 0x80000001u);
  EXPECT_TRUE(mask.IsNull());
  mask |= 0x2u;
  EXPECT_EQ(mask.GetValue(), 0x80000003u);

  // With a mask of any class: its raw value, markers included.
  qxGenericBitMask other(0x40000000u);
  // The overload taking a qxBitMask reference ORs in the other mask's raw value, marker bits
  // included: 0x80000003 | 0x40000000 = 0xC0000003.
  mask.SetBits(static_cast<const qxBitMask&>(other));
  EXPECT_EQ(mask.GetValue(), 0xC0000003u);
  qxGenericBitMask target(0x4u);
  target |= other;
  EXPECT_EQ(target.GetValue(), 0x40000004u);
  // The base's tests and states are unchanged.
  target.SetNull();
  // SetNull replaces the whole value, so the 0x4 and 0x40000000 bits are gone afterwards.
  EXPECT_EQ(target.GetValue(), 0x80000000u);
}

// The 64-bit generic mask prints the same base-2 texts whatever separator is passed. All 64 ones
// print as 64 ones plus the decimal 18446744073709551615, and 6 prints as "110".
TEST(qxGenericBitMask64, BaseTwoTextsIgnoreTheSeparator) {
  const qxGenericBitMask64 all(~uint64_t{0});
  for (const std::string separator : {"", " ", ", "}) {
    SCOPED_TRACE(separator);
    EXPECT_EQ(all.GetShortDescription(separator), std::string(64, '1'));
    EXPECT_EQ(all.GetLongDescription(separator), std::string(64, '1') + " ( 18446744073709551615 )");
  }
  EXPECT_EQ(qxGenericBitMask64(uint64_t{0}).GetLongDescription("|"), " ( 0 )");
  EXPECT_EQ(qxGenericBitMask64(uint64_t{6}).GetShortDescription("|"), "110");
  // No marker test in the texts.
  const qxBitMask64& base = all;
  // Through the base reference IsNull is true for all ones, since bit 63 is set, yet the text
  // reached through the base stays 64 ones rather than "Null".
  EXPECT_TRUE(base.IsNull());
  EXPECT_EQ(base.GetShortDescription(" "), std::string(64, '1'));

  // OR here keeps the bit-62 marker instead of resetting it, giving (1 << 62) | 1.
  qxGenericBitMask64 mask(uint64_t{1} << 62);
  mask |= uint64_t{0x1};
  EXPECT_EQ(mask.GetValue(), (uint64_t{1} << 62) | 1);
  EXPECT_EQ(mask.GetClassNameA(), "qxGenericBitMask64");
}

// In this class bit 63 is an ordinary flag. A mask with only bit 63 is valid and neither NULL nor
// NO_CHANGE, and SetNull and SetNoChange leave its value as it was.
TEST(qxExtendedAttributeHighlightBitMask, AllSixtyFourBitsAreFlags) {
  qxExtendedAttributeHighlightBitMask mask(uint64_t{1} << 63);
  EXPECT_FALSE(mask.IsNull());
  EXPECT_FALSE(mask.IsNoChange());
  EXPECT_TRUE(mask.IsValid());
  mask.SetNull();
  EXPECT_EQ(mask.GetValue(), uint64_t{1} << 63);
  mask.SetNoChange();
  EXPECT_EQ(mask.GetValue(), uint64_t{1} << 63);
  mask.SetBits(uint64_t{0x1});
  EXPECT_EQ(mask.GetValue(), (uint64_t{1} << 63) | 1);
  for (const uint64_t value : {uint64_t{0}, uint64_t{1}, uint64_t{3} << 62}) {
    SCOPED_TRACE(value);
    // For 0, for 1 and for bits 62 and 63 together, both separator forms give the fixed "No
    // Description Available".
    EXPECT_EQ(qxExtendedAttributeHighlightBitMask(value).GetShortDescription(" "), "No Description Available");
    EXPECT_EQ(qxExtendedAttributeHighlightBitMask(value).GetLongDescription(" "), "No Description Available");
  }
}

TEST(qxAttributeHighlightBitMask, PlainWord) {
  // The mask holds just one 64-bit word, with no vtable pointer or other field, since its size
  // equals that of uint64_t.
  static_assert(sizeof(qxAttributeHighlightBitMask) == sizeof(uint64_t));
  qxAttributeHighlightBitMask mask;
  EXPECT_EQ(mask.GetValue(), 0u);
  for (const uint64_t value : {uint64_t{0}, uint64_t{5}, ~uint64_t{0}}) {
    mask.SetValue(value);
    // With an empty test mask, AreAllBitsSet is true and AreAnyBitsSet is false whatever the
    // value, here 0, 5 and all ones.
    EXPECT_TRUE(mask.AreAllBitsSet(uint64_t{0}));
    EXPECT_FALSE(mask.AreAnyBitsSet(uint64_t{0}));
  }
  mask = uint64_t{1} << 63;
  mask |= uint64_t{0x6};
  EXPECT_TRUE(mask == ((uint64_t{1} << 63) | 0x6));
  // ClearBits removes the other mask's bits: (bit 63 | 0x6) without 0x2 leaves bit 63 and 0x4.
  mask.ClearBits(qxAttributeHighlightBitMask(uint64_t{0x2}));
  EXPECT_TRUE(mask.AreAllBitsSet(uint64_t{0x4}));
  EXPECT_FALSE(mask.AreAnyBitsSet(uint64_t{0x2}));
  EXPECT_TRUE(mask != qxAttributeHighlightBitMask());
  // Clear returns to the default value 0, which is what the equality with a default mask checks.
  mask.Clear();
  EXPECT_TRUE(mask == qxAttributeHighlightBitMask());
}

TEST(qxAttributeHighlightAndExtendedHightBitMaskPair, HalvesChangeApart) {
  qxAttributeHighlightAndExtendedHightBitMaskPair pair;
  // SetBits acts only on the highlight half and SetExtendedBits only on the extended half, so 0x1
  // lands in the highlights while the extended half stays 0.
  pair.SetBits(uint64_t{0x1});
  EXPECT_EQ(pair.GetHighlights().GetValue(), 0x1u);
  EXPECT_EQ(pair.GetExtendedHighlights().GetValue(), 0x0u);
  pair.SetExtendedBits(uint64_t{1} << 63);
  EXPECT_EQ(pair.GetHighlights().GetValue(), 0x1u);
  EXPECT_EQ(pair.GetExtendedHighlights().GetValue(), uint64_t{1} << 63);
  EXPECT_TRUE(pair.AreAllExtendedBitsSet(uint64_t{1} << 63));
  // Bit 63 is set only in the extended half, so the plain test, which reads the highlight half, is
  // false.
  EXPECT_FALSE(pair.AreAnyBitsSet(uint64_t{1} << 63));

  const qxAttributeHighlightAndExtendedHightBitMaskPair copy(pair);
  EXPECT_TRUE(copy == pair);
  // Built from its two halves; equality compares both halves, as the next checks show.
  qxAttributeHighlightAndExtendedHightBitMaskPair other(qxAttributeHighlightBitMask(uint64_t{0x1}),
                                                        qxExtendedAttributeHighlightBitMask(uint64_t{0}));
  EXPECT_TRUE(other != pair);  // the extended halves differ
  other.SetExtendedBits(uint64_t{1} << 63);
  EXPECT_TRUE(other == pair);
  other.ClearBits(uint64_t{0x1});
  EXPECT_TRUE(other != pair);  // the highlight halves differ
  other.ClearExtendedBits(uint64_t{1} << 63);
  EXPECT_FALSE(other.AreAnyExtendedBitsSet(~uint64_t{0}));
  pair.Clear();
  // Clear empties both halves, so the pair equals a default-constructed one.
  EXPECT_TRUE(pair == qxAttributeHighlightAndExtendedHightBitMaskPair());
  EXPECT_EQ(pair.GetClassNameA(), "qxAttributeHighlightAndExtendedHightBitMaskPair");
}

}  // namespace
