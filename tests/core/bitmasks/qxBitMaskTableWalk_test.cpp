// Walks every named mask class of the catalogue and every row of its table:
// the registry holds exactly the class's rows, each single-bit row prints its
// token and text, rows under 0, several bits or a marker value never print,
// and every class prints "", "Null", "No Change" and "???" alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "qxBitMaskRows.h"
#include "qxDisplayBitMasks.h"
#include "qxGenericBitMasks.h"
#include "qxMarketDataBitMasks.h"
#include "qxOrderBitMasks.h"
#include "qxProductBitMasks.h"
#include "qxSecurityBitMasks.h"
#include "qxServerCapabilityBitMask.h"

namespace {

using qxBitMaskRows::Row;

// Opens the two registries for reading.
class Registry32 : public qxBitMask {
 public:
  static const DescriptionMap& Map() { return _GetDescriptionMap(); }
  std::string GetClassNameA() const override { return "Registry32"; }
};
class Registry64 : public qxBitMask64 {
 public:
  static const DescriptionMap& Map() { return _GetDescriptionMap(); }
  std::string GetClassNameA() const override { return "Registry64"; }
};

template <typename Value>
bool IsSingleBit(Value value) {
  return value != 0 && (value & (value - 1)) == 0;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::stringstream stream(text);
  std::string piece;
  while (std::getline(stream, piece, separator)) pieces.push_back(piece);
  return pieces;
}

// Checks one class against its rows. Base is qxBitMask or qxBitMask64; the
// class is printed through the base, as the reduced classes name themselves
// only there.
template <typename Mask, typename Base, typename Registry, typename Value, size_t N>
void WalkClass(const char* name, const Row<Value> (&table)[N], size_t* classes) {
  SCOPED_TRACE(name);
  ++*classes;
  std::vector<Row<Value>> rows;
  for (const Row<Value>& row : table) {
    if (row.className == name) rows.push_back(row);
  }

  const Mask empty;
  const Base& base = empty;
  EXPECT_EQ(base.GetClassNameA(), name);
  EXPECT_TRUE(base.IsValid());

  // The registry holds exactly the table's rows.
  const auto entry = Registry::Map().find(name);
  ASSERT_NE(entry, Registry::Map().end());
  ASSERT_EQ(entry->second.size(), rows.size());
  for (const Row<Value>& row : rows) {
    SCOPED_TRACE(row.value);
    const auto found = entry->second.find(row.value);
    ASSERT_NE(found, entry->second.end());
    EXPECT_EQ(found->second.first, row.token);
    EXPECT_EQ(found->second.second, row.text);
  }

  constexpr Value kNull = Value{1} << (sizeof(Value) * 8 - 1);
  constexpr Value kNoChange = Value{1} << (sizeof(Value) * 8 - 2);
  const Mask nullMask(kNull);
  const Mask noChangeMask(kNoChange);
  EXPECT_EQ(static_cast<const Base&>(nullMask).GetShortDescription(" "), "Null");
  EXPECT_EQ(static_cast<const Base&>(nullMask).GetLongDescription(" "), "Null");
  EXPECT_EQ(static_cast<const Base&>(noChangeMask).GetShortDescription(" "), "No Change");
  EXPECT_EQ(static_cast<const Base&>(noChangeMask).GetLongDescription(" "), "No Change");
  EXPECT_EQ(base.GetShortDescription(" "), "");
  EXPECT_EQ(base.GetLongDescription(" "), "");

  // Each single-bit row prints its own token and text; the other rows never print.
  Value printable = 0;
  std::vector<std::string> silentTokens;
  for (const Row<Value>& row : rows) {
    SCOPED_TRACE(row.value);
    if (IsSingleBit(row.value) && !row.sentinel) {
      const Mask mask(row.value);
      EXPECT_EQ(static_cast<const Base&>(mask).GetShortDescription("|"), row.token);
      EXPECT_EQ(static_cast<const Base&>(mask).GetLongDescription("|"), row.text);
      printable |= row.value;
    } else {
      silentTokens.emplace_back(row.token);
    }
  }

  // All ordinary bits set: every printable token once, in bit order, "???"
  // for the bits without a row, and no silent row.
  const Value allOrdinary = kNoChange - 1;
  const Mask all(allOrdinary);
  const std::vector<std::string> pieces = Split(static_cast<const Base&>(all).GetShortDescription("|"), '|');
  ASSERT_EQ(pieces.size(), sizeof(Value) * 8 - 2);
  for (size_t bit = 0; bit < pieces.size(); ++bit) {
    SCOPED_TRACE(bit);
    const Value value = Value{1} << bit;
    if ((printable & value) == 0) {
      EXPECT_EQ(pieces[bit], "???");
      continue;
    }
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row<Value>& r) { return r.value == value; });
    EXPECT_EQ(pieces[bit], row->token);
  }
  for (const std::string& token : silentTokens) {
    const bool printedAsItself = std::count(pieces.begin(), pieces.end(), token) != 0;
    // A silent row's token may equal another row's token only by coincidence; none does here.
    EXPECT_FALSE(printedAsItself) << token;
  }
}

TEST(qxNamedBitMaskTable, EveryClassAndRow) {
  size_t classes = 0;
#define QX_BITMASK_CLASS(X, rows) WalkClass<X, qxBitMask, Registry32>(#X, qxBitMaskRows::kRows32, &classes);
#define QX_BITMASK64_CLASS(X, rows) WalkClass<X, qxBitMask64, Registry64>(#X, qxBitMaskRows::kRows64, &classes);
#define QX_BITMASK_FOUNDATION_CLASS(X)
#include "bitmask_classes.def"
#undef QX_BITMASK_CLASS
#undef QX_BITMASK64_CLASS
#undef QX_BITMASK_FOUNDATION_CLASS
  EXPECT_EQ(classes, 31u);
}

TEST(qxNamedBitMaskTable, CatalogueAndRegistries) {
  // The catalogue: 27 32-bit classes, the server-capability mask in 28th
  // place, then the 64-bit classes; every one of them has rows in the registry.
  const std::vector<std::string> expected = {
      "qxSettlementPriceBitMask", "qxDatabaseModeBitMask", "qxProductStateBitMask",
      "qxIntraDayProductDefinitionUpdateBitMask", "qxAttributeChangeBitMask", "qxAttributeTrendBitMask",
      "qxAttributeTreeDrilldownBitMask", "qxOrderBookInterestBitMask", "qxDataObjectCacheObserverBitMask",
      "qxSecurityNodeAccessBaseBitMask", "qxProductTreeSelectableNodeBaseBitMask",
      "qxProductTypeGUIDisplayBaseBitMask", "qxGenericDataAccessLevelBaseBitMask", "qxKeyboardModifierBitMask",
      "qxFixMDQuoteConditionBitMask", "qxFixMDTradeConditionBitMask", "qxPriceInterestBitMask",
      "qxDataInterestBitMask", "qxSecurityNodeChangeBitMask", "qxHIDEventTargetFilterBitMask",
      "qxOrderTransactionBroadcastBitMask", "qxExchangePriceFilterBitMask", "qxConditionalOrderFlagsBitMask",
      "qxStrategyLegFlagsBitMask", "qxUserOrderFlagsBitMask", "qxOrderTransactionFlagsBitMask",
      "qxOrderFillSummaryFieldBitMask", "qxServerCapabilityBitMask", "qxProductFlagBitMask",
      "qxAccountNodeFlagBitMask", "qxAccountNodeDefinitionFieldsBitMask", "qxUserNodeDefinitionFieldsBitMask"};
  ASSERT_EQ(std::size(qxBitMaskRows::kCatalogue), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i]);
    EXPECT_EQ(qxBitMaskRows::kCatalogue[i].className, expected[i]);
    const bool in32 = Registry32::Map().count(expected[i]) == 1;
    const bool in64 = Registry64::Map().count(expected[i]) == 1;
    EXPECT_EQ(in32, i < 27);
    EXPECT_EQ(in64, i >= 27);
  }
  // 51 server-capability rows stand beside the others in the 64-bit registry.
  EXPECT_EQ(Registry64::Map().at("qxServerCapabilityBitMask").size(), 51u);

  // The masks without rows leave no entry, so they print "No Description Available".
  EXPECT_EQ(Registry32::Map().count("qxGenericBitMask"), 0u);
  EXPECT_EQ(Registry64::Map().count("qxGenericBitMask64"), 0u);
  EXPECT_EQ(Registry64::Map().count("qxExtendedAttributeHighlightBitMask"), 0u);
}

}  // namespace
