/*
 * Tests of the data enums: the indexed-map tail of the active-status enum, the checked store
 * keeping unregistered in-block numbers, and an interface category whose long description is its
 * own identifier.
 */
#include "qxDataEnums.h"

#include <gtest/gtest.h>

namespace {

// Only ACTIVE and INACTIVE get a specific tail. ACTIVE_OR_INACTIVE and both base values fall to
// the ".*" wildcard.
TEST(qxDataActiveStatusEnum, IndexedMapTail) {
  struct Case {
    uint32_t value;
    const char* tail;
  } cases[] = {
      {QX_DATA_ACTIVE_STATUS_STATUS_ACTIVE, ".STATUS_ACTIVE"},
      {QX_DATA_ACTIVE_STATUS_STATUS_INACTIVE, ".STATUS_INACTIVE"},
      {QX_DATA_ACTIVE_STATUS_STATUS_ACTIVE_OR_INACTIVE, ".*"},
      {UNDEFINED_VALUE, ".*"},
      {NO_CHANGE_VALUE, ".*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(qxDataActiveStatusEnum(static_cast<qxEnumValue>(c.value)).GetIndexedMapTail(), c.tail);
  }
}

TEST(qxDataEnums, NumbersOfTheBlockWithoutARowAreKept) {
  // 139 lies inside the field-type block and is kept, while 148 is refused as the edge.
  EXPECT_EQ(qxFieldTypeEnum(static_cast<qxEnumValue>(139)).GetValue(), 139u);
  EXPECT_EQ(qxFieldTypeEnum(static_cast<qxEnumValue>(139)).GetAsString(), "NOT_REGISTERED");
  EXPECT_EQ(qxFieldTypeEnum(static_cast<qxEnumValue>(148)).GetValue(), 0u);
  EXPECT_EQ(qxDataCategoryEnum(static_cast<qxEnumValue>(5601)).GetValue(), 5601u);
  // A four-character data category code is far above the block.
  EXPECT_EQ(qxDataCategoryEnum(static_cast<qxEnumValue>(0x53505244)).GetValue(), 0u);
}

TEST(qxInterfaceCategoryEnum, TestCategoryIsDescribedByItsIdentifier) {
  // GetAsString gives the short token "TEST", while GetLongDescription gives the full identifier.
  const qxInterfaceCategoryEnum test(static_cast<qxEnumValue>(1512));
  EXPECT_EQ(test.GetAsString(), "TEST");
  EXPECT_EQ(test.GetLongDescription(), "QX_INTERFACE_CATEGORY_TEST");
  qxInterfaceCategoryEnum parsed(static_cast<qxEnumValue>(1501));
  // The full identifier is not a parseable token, and the refused parse leaves 1501 untouched.
  EXPECT_FALSE(parsed.SetFromString("QX_INTERFACE_CATEGORY_TEST"));
  EXPECT_EQ(parsed.GetValue(), 1501u);
}

}  // namespace
