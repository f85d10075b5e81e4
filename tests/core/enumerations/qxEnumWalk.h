// Walks every row of one enumeration class: the class answers its own name
// and bounds, each registered value prints its token and description and
// parses back from its token, and the numbers at the block's bounds become 0.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "qxEnum.h"
#include "qxEnumTable.h"

namespace qxEnumWalk {

// What the design says of one class, written out independently of the tables.
struct ClassExpectation {
  const char* name;
  uint32_t minValue;
  uint32_t maxValue;
  std::size_t rowCount;
  const char* classNameText;
  const char* firstToken;
  const char* lastToken;
};

inline std::vector<qxEnumTable::Row> RowsOf(std::string_view className) {
  std::vector<qxEnumTable::Row> rows;
  for (const qxEnumTable::Row& row : qxEnumTable::kRows) {
    if (row.className == className) rows.push_back(row);
  }
  return rows;
}

template <typename T>
void WalkClass(const ClassExpectation& c) {
  SCOPED_TRACE(c.name);
  const T probe;
  EXPECT_EQ(probe.GetClassNameA(), c.classNameText);

  // The bounds themselves belong to no class; the numbers just inside do.
  EXPECT_EQ(T(static_cast<qxEnumValue>(c.minValue)).GetValue(), 0u);
  EXPECT_EQ(T(static_cast<qxEnumValue>(c.maxValue)).GetValue(), 0u);
  EXPECT_EQ(T(static_cast<qxEnumValue>(c.minValue + 1)).GetValue(), c.minValue + 1);
  EXPECT_EQ(T(static_cast<qxEnumValue>(c.maxValue - 1)).GetValue(), c.maxValue - 1);
  T assigned(static_cast<qxEnumValue>(c.minValue + 1));
  assigned = static_cast<qxEnumValue>(c.maxValue);
  EXPECT_EQ(assigned.GetValue(), 0u);

  const std::vector<qxEnumTable::Row> rows = RowsOf(c.name);
  ASSERT_EQ(rows.size(), c.rowCount);
  EXPECT_EQ(rows.front().token, c.firstToken);
  EXPECT_EQ(rows.back().token, c.lastToken);

  std::vector<qxEnumValue> expected;
  for (const qxEnumTable::Row& row : rows) {
    SCOPED_TRACE(row.value);
    const T value(static_cast<qxEnumValue>(row.value));
    EXPECT_EQ(value.GetValue(), row.value);
    EXPECT_TRUE(value.IsSpecificTypeForInstance());
    EXPECT_EQ(value.GetAsString(), row.token);
    EXPECT_EQ(value.GetShortDescription(), row.token);
    const std::string_view description = row.open ? qxEnumTable::OpenDescription(row.value) : row.description;
    EXPECT_FALSE(description.empty());
    EXPECT_EQ(value.GetLongDescription(), description);

    T parsed;
    EXPECT_TRUE(parsed.SetFromString(std::string(row.token)));
    EXPECT_EQ(parsed.GetValue(), row.value);
    EXPECT_TRUE(parsed == value);
    EXPECT_FALSE(parsed != value);
    expected.push_back(static_cast<qxEnumValue>(row.value));
  }

  // The registry holds exactly these rows inside the block.
  std::vector<qxEnumValue> registered;
  probe.GetRegisteredEnumValuesForInstance(registered);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(registered, expected);
}

}  // namespace qxEnumWalk
