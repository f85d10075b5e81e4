// The named masks' own texts and operations: order, market-data, product,
// security and display masks, each against the examples of its family.
#include <gtest/gtest.h>

#include <string>

#include "qxDisplayBitMasks.h"
#include "qxMarketDataBitMasks.h"
#include "qxOrderBitMasks.h"
#include "qxProductBitMasks.h"
#include "qxSecurityBitMasks.h"

namespace {

// One expectation: a mask reached through a base pointer, so the class's own description overrides
// run, with the separator to pass and the expected short and long texts.
struct TextCase {
  const qxBitMask* mask;
  const char* separator;
  const char* shortText;
  const char* longText;
};

// Walks `count` rows. The scoped trace names the class and the decimal value, so a failure shows
// which row broke.
void CheckTexts(const TextCase* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const TextCase& c = cases[i];
    SCOPED_TRACE(c.mask->GetClassNameA() + " " + std::to_string(c.mask->GetValue()));
    EXPECT_EQ(c.mask->GetShortDescription(c.separator), c.shortText);
    EXPECT_EQ(c.mask->GetLongDescription(c.separator), c.longText);
  }
}

TEST(qxNamedBitMasks, TextsWithSeparatorsAndUnknownBits) {
  const qxUserOrderFlagsBitMask userFlags(0x10000001u);
  const qxUserOrderFlagsBitMask userNoChange(0x40000000u);
  const qxUserOrderFlagsBitMask userNull(0x80000000u);
  const qxConditionalOrderFlagsBitMask conditional(0x85u);
  const qxOrderFillSummaryFieldBitMask fill(0x9u);
  const qxOrderBookInterestBitMask noInterest(0u);
  const qxDataInterestBitMask volumeAtBest(0x8000u);
  const qxDataInterestBitMask priceAndVolume(0x280u);
  // Bit 17 alone; its name itself contains two consecutive blanks, which is why no "|" appears in
  // the expected text.
  const qxDataInterestBitMask twoBlanks(0x20000u);
  const qxFixMDQuoteConditionBitMask quote(0x3u);
  const qxProductStateBitMask preopenLimits(0x21u);
  const qxSecurityNodeChangeBitMask change(0x6u);
  const qxSecurityNodeChangeBitMask noChangeParts(0u);
  const qxSecurityNodeAccessBaseBitMask access3(3u);
  const qxSecurityNodeAccessBaseBitMask access4(4u);
  const qxGenericDataAccessLevelBaseBitMask level4(4u);
  const qxGenericDataAccessLevelBaseBitMask level5(5u);
  const qxAttributeChangeBitMask attributeChange(0x1Fu);
  const qxDatabaseModeBitMask mode0(0u);
  // 0x16 sets bits 1, 2 and 4, all named; 0x9 sets bits 0 and 3, neither of which is named.
  const qxDatabaseModeBitMask mode6(6u);
  const qxDatabaseModeBitMask mode16(0x16u);
  const qxDatabaseModeBitMask mode9(0x9u);
  const qxKeyboardModifierBitMask keys(0x5u);
  // 0x41 is bits 0 and 6, whose short and long names differ.
  const qxProductTreeSelectableNodeBaseBitMask tree(0x41u);
  const qxProductTypeGUIDisplayBaseBitMask typeUnknown(0x200u);
  const qxHIDEventTargetFilterBitMask hidUnknown(0x10u);
  const qxAttributeTreeDrilldownBitMask drilldown(0x9u);
  const TextCase cases[] = {
      {&userFlags, ",", "QX_USER_ORDER_FLAG_1,QX_USER_ORDER_FLAG_29", "USER_ORDER_FLAG_1,USER_ORDER_FLAG_29"},
      {&userFlags, ", ", "QX_USER_ORDER_FLAG_1, QX_USER_ORDER_FLAG_29", "USER_ORDER_FLAG_1, USER_ORDER_FLAG_29"},
      {&userNoChange, " ", "No Change", "No Change"},
      {&userNull, " ", "Null", "Null"},
      {&conditional, " ",
       "QX_CONDITIONAL_ORDER_FLAG_STOP_ENTRY_BRACKET_EXECUTION_RESTRICTION_STOP ??? "
       "QX_CONDITIONAL_ORDER_FLAG_TWAP_AGGRESSIVE_FLAG",
       "StopEntryBracket use Stop ??? TWAP aggressive flag"},
      {&fill, "|", "TREE_LEVEL|BUY_SELL", "TreeLevel|BuySell"},
      {&fill, ", ", "TREE_LEVEL, BUY_SELL", "TreeLevel, BuySell"},
      {&noInterest, " ", "", ""},
      {&volumeAtBest, " ", "Volume at Best", "at Best"},
      {&priceAndVolume, "|", "Market Data Price|Tick Data 100 Volume", "Market Data Price|Tick Data 100 Volume"},
      {&twoBlanks, "|", "PandL  Data 5 Minute", "PandL  Data 5 Minute"},
      {&quote, " ", "Implied(K) Best(C)", "Implied Best"},
      {&preopenLimits, " ", "PREOPEN PRICE_LIMITS", "pre-open price limits enabled"},
      {&change, "/", "Description change/Basic info", "Description change/Basic info"},
      {&noChangeParts, "/", "", ""},
      {&access3, "+", "Read+Write", "Security node read access rights+Security node write access rights"},
      {&access4, "+", "???", "???"},
      {&level4, "+", "Execute", "Execute"},
      {&level5, "+", "Read+Execute", "Read+Execute"},
      {&attributeChange, ",", "UPDATE,UP,DOWN,UPDATE_WITHOUT_FLASH,UPDATE_FORCED_FLASH",
       "update,up,down,update without flash,update with forced flash"},
      {&mode0, ",", "", ""},
      {&mode6, ",", "THREADED,NO_MUTEXES", "threaded,not mutex locked"},
      {&mode16, ",", "THREADED,NO_MUTEXES,SHARED", "threaded,not mutex locked,shared data structures"},
      {&mode9, ",", "???,???", "???,???"},
      {&keys, "+", "Shift+Alt", "Shift+Alt"},
      {&tree, ", ", "Type, Version", "Product Type, Version Number"},
      {&typeUnknown, " ", "???", "???"},
      {&hidUnknown, " ", "???", "???"},
      {&drilldown, ", ", "Expandable, Enabled", "expandable, Enabled"},
  };
  CheckTexts(cases, std::size(cases));

  // 0x1FF sets bits 0 to 8, and each of the nine has a name.
  const qxProductTypeGUIDisplayBaseBitMask allTypes(0x1FFu);
  EXPECT_EQ(allTypes.GetShortDescription(" "), "Future Option Equity Strategy Currency Bond Warrant Forward NDF");
  // 0x1FFFF sets bits 0 to 16, and each of the 17 bits has a name, listed in bit order.
  const qxOrderBookInterestBitMask allInterests(0x1FFFFu);
  EXPECT_EQ(allInterests.GetShortDescription(","),
            "ALL_CONFIRMED,EARLY_SUBMIT,EARLY_AMEND,EARLY_PULL,EARLY_HOLD,EARLY_UNHOLD,SUBMIT_ERRORS,AMEND_ERRORS,"
            "PULL_ERRORS,HOLD_ERRORS,UNHOLD_ERRORS,AWAITING_USER_APPROVAL,EARLY_SUBMIT_ORDER_BYPASS,"
            "EARLY_AMEND_ORDER_BYPASS,ATTACH_ERRORS,DETACH_ERRORS,EARLY_PULL_ORDER_BYPASS");
}

// The 64-bit families follow the same rules. Bit 1 of the product flags has no name, 0x18000 is
// bits 15 and 16, and bit 63 alone answers "Null".
TEST(qxNamedBitMasks, SixtyFourBitTexts) {
  const qxProductFlagBitMask tas(uint64_t{0x1});
  EXPECT_EQ(tas.GetShortDescription(" "), "IS_TAS_CONTRACT");
  EXPECT_EQ(tas.GetLongDescription(" "), "Is TAS contract");
  EXPECT_EQ(qxProductFlagBitMask(uint64_t{0x2}).GetShortDescription(" "), "???");
  EXPECT_EQ(qxUserNodeDefinitionFieldsBitMask(uint64_t{0x800}).GetShortDescription(" "),
            "QX_USER_NODE_DEFINITION_FIELD_SYNTHETIC_PRICE_SERVER_INSTANCE");
  EXPECT_EQ(qxAccountNodeDefinitionFieldsBitMask(uint64_t{0x18000}).GetLongDescription(", "),
            "Generate exchange strategy positions, Generate synthetic strategy positions");
  EXPECT_EQ(qxAccountNodeFlagBitMask(uint64_t{1} << 63).GetShortDescription(" "), "Null");
}

// The full member sets store raw values and OR through SetBits, which resets
// a NULL or NO_CHANGE mask first.
TEST(qxNamedBitMasks, FullMemberSetOperators) {
  qxOrderBookInterestBitMask interest(0x80000000u);
  EXPECT_TRUE(interest.IsNull());
  // A NULL mask is reset before the OR, so 0x80000000 |= 0x1 gives 0x1, not the 0x80000001 that
  // the generic mask keeps.
  interest |= 0x1u;
  EXPECT_EQ(interest, 0x1u);
  interest |= qxOrderBookInterestBitMask(0x4u);
  EXPECT_EQ(interest.GetValue(), 0x5u);
  // Assigning a raw value stores it as it is, marker included, so the mask reads as NO_CHANGE.
  interest = 0x40000000u;
  EXPECT_TRUE(interest.IsNoChange());
  EXPECT_TRUE(interest == qxOrderBookInterestBitMask(0x40000000u));
  EXPECT_TRUE(interest != 0x1u);

  const qxUserOrderFlagsBitMask nullFlags(0x80000000u);
  EXPECT_TRUE(nullFlags == 0x80000000u);
  EXPECT_TRUE(nullFlags.IsNull());

  // The no-change instance is not valid, so the next |= starts from 0 and leaves only 0x2.
  qxOrderTransactionFlagsBitMask flags = qxOrderTransactionFlagsBitMask::GetNoChangeInstance();
  EXPECT_TRUE(flags.IsNoChange());
  EXPECT_FALSE(flags.IsValid());
  flags |= 0x2u;
  EXPECT_EQ(flags, 0x2u);

  // Bit 62 marks the 64-bit mask as NO_CHANGE, and the |= resets it, leaving just 0x8.
  qxAccountNodeDefinitionFieldsBitMask fields(uint64_t{1} << 62);
  fields |= uint64_t{0x8};
  EXPECT_EQ(fields, uint64_t{0x8});
}

// The rows show how token lookup behaves. Letter case is ignored, and "trading" is another word
// for the 0x2 state. "price_limits_enabled" is known but the short-text form "PRICE_LIMITS" is
// not, nor are "FAST" or "HALT". Blanks are not trimmed, the empty word is unknown, and bytes
// above 0x7F are not matched case-insensitively.
TEST(qxNamedBitMasks, ProductStateWords) {
  struct Case {
    const char* word;
    bool known;
    uint32_t value;
  };
  const Case cases[] = {
      {"open", true, 0x2},        {"Open", true, 0x2},           {"OPEN", true, 0x2},
      {"trading", true, 0x2},     {"price_limits_enabled", true, 0x20},
      {"START_FAST", true, 0x40}, {"TRADING_HALT", true, 0x400000}, {"Freeze", true, 0x200000},
      {"holiday", true, 0x8},     {"expiring", true, 0x20000000},
      {"PRICE_LIMITS", false, 0}, {"FAST", false, 0},            {"HALT", false, 0},
      {" OPEN", false, 0},        {"OPEN ", false, 0},           {"", false, 0},
      {"OP\xC9N", false, 0},      {"\xE9xpired", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    qxProductStateBitMask mask(0x2000001u);  // PREOPEN and NETTING
    EXPECT_EQ(qxProductStateBitMask::GetStateBitMaskValueForTokenString(c.word, mask), c.known);
    // On success the word's value replaces the mask, so "open" leaves exactly 0x2 and drops
    // PREOPEN and NETTING. On failure the mask keeps 0x2000001.
    EXPECT_EQ(mask.GetValue(), c.known ? c.value : 0x2000001u);
  }
  // The whole value is replaced, markers included.
  qxProductStateBitMask nullMask;
  nullMask.SetNull();
  EXPECT_TRUE(qxProductStateBitMask::GetStateBitMaskValueForTokenString("HOLIDAY", nullMask));
  EXPECT_EQ(nullMask.GetValue(), 0x8u);
  // Replacing drops the 0x80000000 marker, so the mask is valid afterwards.
  EXPECT_TRUE(nullMask.IsValid());
}

// In these rows, IsMarketOpen follows the 0x2 bit alone. Order management needs 0x1 or 0x2.
// Auction mode needs any of 0x1, 0x2, 0x4 or 0x800000. Trading needs 0x2 and is lost when 0x4 or
// 0x800000 joins it, but not when 0x1 does. IsAuction holds for 0x1, 0x4 and 0x800000 but not for
// 0x10000000. Both marker values answer false to all five tests.
TEST(qxNamedBitMasks, MarketStateTests) {
  struct Case {
    uint32_t value;
    bool auction, auctionMode, trading, orderManagement, open;
  };
  const Case cases[] = {
      {0x1, true, true, false, true, false},             // PREOPEN
      {0x2, false, true, true, true, true},              // OPEN
      {0x6, true, true, false, true, true},              // OPEN, PRECLOSED
      {0x800002, true, true, false, true, true},         // OPEN, CLOSE_AUCTION
      {0x3, true, true, true, true, true},               // PREOPEN, OPEN
      {0x4, true, true, false, false, false},            // PRECLOSED
      {0x800000, true, true, false, false, false},       // CLOSE_AUCTION
      {0x10000000, false, false, false, false, false},   // INTRADAY_AUCTION
      {0x8, false, false, false, false, false},          // CLOSED
      {0x0, false, false, false, false, false},
      {0x80000000, false, false, false, false, false},   // NULL
      {0x40000000, false, false, false, false, false},   // NO_CHANGE
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const qxProductStateBitMask mask(c.value);
    EXPECT_EQ(mask.IsAuction(), c.auction);
    EXPECT_EQ(mask.IsMarketOpenForAuctionMode(), c.auctionMode);
    EXPECT_EQ(mask.IsMarketOpenForTrading(), c.trading);
    EXPECT_EQ(mask.IsMarketOpenForOrderManagement(), c.orderManagement);
    EXPECT_EQ(mask.IsMarketOpen(), c.open);
  }
}

// Validity here means a value below 4, so 4 alone is invalid though it is not a marker, and
// SetBits on an invalid mask replaces the value instead of ORing into it.
TEST(qxNamedBitMasks, SecurityNodeAccessIsValidBelowFour) {
  qxSecurityNodeAccessBaseBitMask access(4u);
  EXPECT_FALSE(access.IsValid());
  EXPECT_FALSE(access.IsNull());
  EXPECT_FALSE(access.IsNoChange());
  access.SetBits(0x1u);  // replaced, not combined
  EXPECT_EQ(access.GetValue(), 1u);

  access = qxSecurityNodeAccessBaseBitMask(2u);
  access.SetBits(0x1u);
  // 2 is valid, so SetBits ORs: 2 | 1 = 3. Then 3 | 4 = 7, which is 4 or more and so invalid.
  EXPECT_EQ(access.GetValue(), 3u);
  EXPECT_TRUE(access.IsValid());
  access.SetBits(0x4u);
  EXPECT_EQ(access.GetValue(), 7u);
  EXPECT_FALSE(access.IsValid());
  access |= 0x2u;  // the base's |= reaches the class's IsValid too
  EXPECT_EQ(access.GetValue(), 2u);

  access.SetNull();
  EXPECT_FALSE(access.IsValid());
  // After SetNull the mask is invalid, so the overload taking a mask also replaces, giving 1.
  access.SetBits(qxSecurityNodeAccessBaseBitMask(1u));
  EXPECT_EQ(access.GetValue(), 1u);

  // The data access level keeps the base's test: 4 and 5 are valid.
  qxGenericDataAccessLevelBaseBitMask level(5u);
  EXPECT_TRUE(level.IsValid());
  // 5 is valid for this class, so SetBits combines: 5 | 2 = 7.
  level.SetBits(0x2u);
  EXPECT_EQ(level.GetValue(), 7u);
}

// Conversion to fields maps flag bit 0 to 0x8000 and flag bit 1 to 0x10000, and replaces the
// target's whole value, marker included. Other flag bits and bit 63 are dropped. So 0x3 over
// fields 0x1 gives 0x18000 with the 0x1 gone, and NULL | 0x1 gives 0x8000.
TEST(qxNamedBitMasks, AccountNodeFlagConversions) {
  const uint64_t kNull = uint64_t{1} << 63;
  struct ToCase {
    uint64_t flags;
    uint64_t fieldsBefore;
    uint64_t fieldsAfter;
  };
  const ToCase toCases[] = {
      {0x3, 0x1, 0x18000}, {0x1, 0x0, 0x8000}, {0x2, 0x0, 0x10000}, {0x4, 0x7, 0x0},
      {kNull, 0x5, 0x0},   {0x0, kNull, 0x0},   {kNull | 0x1, 0x0, 0x8000},
  };
  for (const ToCase& c : toCases) {
    SCOPED_TRACE(c.flags);
    qxAccountNodeDefinitionFieldsBitMask fields(c.fieldsBefore);
    qxAccountNodeFlagBitMask(c.flags).ConvertToAccountNodeDefinitionFieldsBitMask(fields);
    EXPECT_EQ(fields.GetValue(), c.fieldsAfter);
    // The result is valid in every row, even where the fields started NULL or the flags were NULL.
    EXPECT_TRUE(fields.IsValid());
  }

  struct FromCase {
    uint64_t fields;
    uint64_t flags;
  };
  // The reverse reads only 0x8000 and 0x10000. 0x7FFF and 0x20000 give 0, bit 63 is ignored so
  // NULL | 0x8000 gives 0x1, and the NULL flags target is replaced entirely.
  const FromCase fromCases[] = {
      {0x18000, 0x3}, {0x8000, 0x1}, {0x10000, 0x2}, {0x7FFF, 0x0}, {0x20000, 0x0}, {kNull, 0x0}, {kNull | 0x8000, 0x1},
  };
  for (const FromCase& c : fromCases) {
    SCOPED_TRACE(c.fields);
    qxAccountNodeFlagBitMask flags(kNull);
    flags.ConvertFromAccountNodeDefinitionFieldsBitMask(qxAccountNodeDefinitionFieldsBitMask(c.fields));
    EXPECT_EQ(flags.GetValue(), c.flags);
  }
}

// Presence 0x8000 selects flag bit 0 and 0x10000 selects flag bit 1. Each selected bit is copied
// from the source, set or clear, and unselected bits stay. For example, with target 0x1 and source
// 0x2, presence 0x10000 brings bit 1 over set, giving 0x3, while presence 0x8000 brings bit 0 over
// clear, giving 0x0.
TEST(qxNamedBitMasks, AccountNodeFlagMerge) {
  const uint64_t kNull = uint64_t{1} << 63;
  struct Case {
    uint64_t target;
    uint64_t source;
    uint64_t presence;
    uint64_t result;
  };
  // A NULL target loses its marker even when nothing is selected. A NULL source still has its bits
  // read, so source NULL | 0x2 with both bits selected gives 0x2.
  const Case cases[] = {
      {0x1, 0x2, 0x10000, 0x3}, {0x1, 0x2, 0x8000, 0x0}, {0x1, 0x2, 0x18000, 0x2}, {0x1, 0x2, 0x0, 0x1},
      {kNull, 0x2, 0x0, 0x0},   {kNull, 0x3, 0x8000, 0x1}, {0x1, kNull | 0x2, 0x18000, 0x2},
      {0x5, 0x0, 0x8000, 0x4},  // unselected bits keep their state
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    // Targets repeat across rows, so the presence value is traced too.
    SCOPED_TRACE(c.presence);
    qxAccountNodeFlagBitMask mask(c.target);
    mask.MergeFromAccountNodeFlagsBitMaskUsingPresenceFieldsBitMask(
        qxAccountNodeFlagBitMask(c.source), qxAccountNodeDefinitionFieldsBitMask(c.presence));
    EXPECT_EQ(mask.GetValue(), c.result);
  }
}

// A mask merged from itself ends as it would from an equal copy: a valid one
// keeps its flags, a NULL one takes the (empty) selected flags.
TEST(qxNamedBitMasks, AccountNodeFlagMergeFromItself) {
  const uint64_t kNull = uint64_t{1} << 63;
  struct Case {
    uint64_t value;
    uint64_t presence;
  };
  const Case cases[] = {{0x1, 0x8000}, {0x3, 0x18000}, {0x6, 0x10000}, {kNull | 0x1, 0x8000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const qxAccountNodeDefinitionFieldsBitMask presence(c.presence);
    qxAccountNodeFlagBitMask fromCopy(c.value);
    fromCopy.MergeFromAccountNodeFlagsBitMaskUsingPresenceFieldsBitMask(qxAccountNodeFlagBitMask(c.value), presence);
    qxAccountNodeFlagBitMask mask(c.value);
    // The mask is its own source, so the merge reads the same flags it writes. The result must
    // equal the merge from the separate copy above.
    mask.MergeFromAccountNodeFlagsBitMaskUsingPresenceFieldsBitMask(mask, presence);
    EXPECT_EQ(mask.GetValue(), fromCopy.GetValue());
  }
}

// On a NULL mask both getters answer false. Setting a flag to false leaves the mask NULL, while
// setting one to true replaces the marker: the synthetic flag is 0x2 and the exchange flag is 0x1.
TEST(qxNamedBitMasks, AccountNodeFlagSettersAndGetters) {
  qxAccountNodeFlagBitMask mask;
  mask.SetNull();
  EXPECT_FALSE(mask.GetGenerateExchangeStrategyPositions());
  EXPECT_FALSE(mask.GetGenerateSyntheticStrategyPositions());
  mask.SetGenerateSyntheticStrategyPositions(false);
  EXPECT_TRUE(mask.IsNull());
  mask.SetGenerateSyntheticStrategyPositions(true);
  EXPECT_EQ(mask.GetValue(), 0x2u);
  mask.SetGenerateExchangeStrategyPositions(true);
  EXPECT_EQ(mask.GetValue(), 0x3u);
  EXPECT_TRUE(mask.GetGenerateExchangeStrategyPositions());
  mask.SetGenerateSyntheticStrategyPositions(false);
  EXPECT_EQ(mask.GetValue(), 0x1u);
  EXPECT_FALSE(mask.GetGenerateSyntheticStrategyPositions());
}

// Shift is 0x1, Ctrl 0x2 and Alt 0x4, so 0x5 means Shift and Alt. A NULL mask answers false for
// every key.
TEST(qxNamedBitMasks, KeyboardModifierTests) {
  qxKeyboardModifierBitMask keys(0x5u);
  EXPECT_TRUE(keys.IsShiftKeyDown());
  EXPECT_FALSE(keys.IsCtrlKeyDown());
  EXPECT_TRUE(keys.IsAltKeyDown());
  keys.SetNull();
  EXPECT_FALSE(keys.IsShiftKeyDown());
  EXPECT_FALSE(keys.IsCtrlKeyDown());
  EXPECT_FALSE(keys.IsAltKeyDown());
  keys = qxKeyboardModifierBitMask(0x2u);
  EXPECT_TRUE(keys.IsCtrlKeyDown());
}

}  // namespace
