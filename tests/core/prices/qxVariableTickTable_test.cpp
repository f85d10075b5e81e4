#include "qxVariableTickTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qxPriceTestSupport.h"

using namespace qxPriceTest;

namespace {

// The worked rows: one operation on one price of the table
// (0.99, 0.01), (9.95, 0.05), (max, 0.10).
TEST(qxVariableTickTable, WorkedResults) {
  std::unique_ptr<TestTable> table(NewWorkedTable());
  ASSERT_TRUE(table->_CheckConstraints());
  enum Op { INC, DEC, INCREMENT_FOR, TICK_AT, ROUND };
  struct Case {
    Op op;
    const char* price;
    qxEnumValue method;
    const char* result;
  } cases[] = {
      {INC, "0.99", UNDEFINED_VALUE, "1.00"},
      {INC, "9.95", UNDEFINED_VALUE, "10.00"},
      {DEC, "10.00", UNDEFINED_VALUE, "9.95"},
      {DEC, "1.00", UNDEFINED_VALUE, "0.99"},
      {INC, "-1.00", UNDEFINED_VALUE, "-0.99"},
      {DEC, "-0.99", UNDEFINED_VALUE, "-1.00"},
      {DEC, "0", UNDEFINED_VALUE, "-0.01"},
      {INC, "1.003", UNDEFINED_VALUE, "1.05"},
      {INCREMENT_FOR, "0.995", UNDEFINED_VALUE, "0.01"},
      {TICK_AT, "0.995", UNDEFINED_VALUE, "0.05"},
      {INCREMENT_FOR, "9.97", UNDEFINED_VALUE, "0.05"},
      {ROUND, "9.97", QX_ROUNDING_METHOD_DOWN, "9.95"},
      {ROUND, "9.97", QX_ROUNDING_METHOD_UP, "10.00"},
      {ROUND, "0.995", QX_ROUNDING_METHOD_DOWN, "0.99"},
      {ROUND, "0.995", QX_ROUNDING_METHOD_NEAREST, "1.00"},
      {ROUND, "0.995", QX_ROUNDING_METHOD_MODIFIED_NEAREST, "0.99"},
      {ROUND, "-0.995", QX_ROUNDING_METHOD_NEAREST, "-1.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.price) + " op " + std::to_string(c.op));
    qxDecimal price = D(c.price);
    switch (c.op) {
      case INC: EXPECT_TRUE(table->Increment(price)); break;
      case DEC: EXPECT_TRUE(table->Decrement(price)); break;
      case INCREMENT_FOR: price = table->_GetIncrementForPrice(price); break;
      case TICK_AT: price = table->GetTickIncrement(price); break;
      case ROUND: table->RoundToValidTick(Method(c.method), price); break;
    }
    EXPECT_EQ(T(price), c.result);
  }
  EXPECT_EQ(table->NumberOfDecimalPlaces(D("5")), 2);
}

}  // namespace
