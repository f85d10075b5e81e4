#include "qxPriceConverter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qxPriceTestSupport.h"

using namespace qxPriceTest;

namespace {

TEST(qxDecimalPriceConverter, FixedMinimumTick) {
  qxDecimalPriceConverter converter;
  ASSERT_TRUE(converter.SetMinimumTickIncrement(D("0.25")));
  EXPECT_TRUE(converter.SetPrice(101.5, true));
  EXPECT_EQ(converter.GetPriceText(), "101.50");
  EXPECT_FALSE(converter.SetPrice(101.6, true));
  EXPECT_TRUE(converter.GetPrice().IsNull());
  EXPECT_EQ(converter.GetPriceText(), "");
}

}  // namespace
