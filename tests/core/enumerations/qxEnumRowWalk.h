// One walk over the rows of an enumeration class, checked against rows copied
// from the system's own tables: each value answers its token and description and
// parses back from its token, the registry holds exactly these rows inside
// the block, the bounds and the numbers next to them become 0, and the base
// values behave as in every class.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>

#include "qxEnum.h"

template <typename E, typename Row, std::size_t N>
void WalkEnumRows(const char* classNameText, uint32_t lo, uint32_t hi, const Row (&rows)[N]) {
  SCOPED_TRACE(classNameText);
  EXPECT_EQ(E().GetClassNameA(), classNameText);

  std::set<qxEnumValue> expected;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    expected.insert(static_cast<qxEnumValue>(row.value));
    const E e(static_cast<qxEnumValue>(row.value));
    EXPECT_EQ(e.GetValue(), row.value);
    EXPECT_EQ(e.GetAsString(), row.token);
    EXPECT_EQ(e.GetShortDescription(), row.token);
    EXPECT_EQ(e.GetLongDescription(), row.description);
    EXPECT_TRUE(e.IsSpecificTypeForInstance());

    E parsed;
    EXPECT_TRUE(parsed.SetFromShortDescriptionString(row.token));
    EXPECT_EQ(parsed.GetValue(), row.value);
    E assigned;
    assigned = static_cast<qxEnumValue>(row.value);
    EXPECT_TRUE(assigned == e);
    EXPECT_FALSE(assigned != e);
    const E copied(e);
    EXPECT_EQ(copied.GetValue(), row.value);
  }

  std::set<qxEnumValue> registered;
  E().GetRegisteredEnumValuesForInstance(registered);
  EXPECT_EQ(registered, expected);

  // The exclusive bounds themselves belong to no value of the class.
  for (uint32_t outside : {lo, hi, hi + 1}) {
    SCOPED_TRACE(outside);
    EXPECT_EQ(E(static_cast<qxEnumValue>(outside)).GetValue(), 0u);
    E assigned(static_cast<qxEnumValue>(rows[0].value));
    assigned = static_cast<qxEnumValue>(outside);
    EXPECT_EQ(assigned.GetValue(), 0u);
  }
  if (lo > 2) {
    EXPECT_EQ(E(static_cast<qxEnumValue>(lo - 1)).GetValue(), 0u);
  }

  // The base values: 0 and 2 kept, 1 dropped.
  EXPECT_EQ(E(UNDEFINED_VALUE).GetAsString(), "UNDEFINED");
  EXPECT_EQ(E(NO_CHANGE_VALUE).GetAsString(), "NO_CHANGE");
  EXPECT_EQ(E(NOT_REGISTERED_VALUE).GetValue(), 0u);
}
