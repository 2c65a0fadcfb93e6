#include "platform/values/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Rounding, GoesAsOnPaper) {
  const struct {
    double value;
    int decimals;
    double rounded;
  } cases[] = {{1.005, 2, 1.01},
               {-1.005, 2, -1.01},
               {1.00499, 2, 1.00},
               {2.5, 0, 3},
               {0.00005, 4, 0.0001},
               {1000000.005 - 1000000, 2, 0.01},
               {9876543210.125, 2, 9876543210.13},
               {99999999999.995, 2, 100000000000},
               {99999999999.994, 2, 99999999999.99},
               {1e300, 2, 1e300}};
  for (const auto& [value, decimals, rounded] : cases) {
    EXPECT_EQ(ZqFxNumRound(value, decimals), rounded) << value;
  }
  EXPECT_FALSE(std::signbit(ZqFxNumRound(-0.001)));
}

TEST(Rounding, TaxAgreesWithWholeNumberArithmetic) {
  for (const int64_t start : {0LL, 98'765'432'100LL}) {
    for (int64_t cents = start; cents < start + 20'000; ++cents) {
      const double amount = static_cast<double>(cents) / 100;
      const int64_t taxCents = (cents * 825 + 5000) / 10000;
      ASSERT_EQ(ZqFxNumRound(amount * 8.25 / 100), static_cast<double>(taxCents) / 100) << amount;
      ASSERT_EQ(ZqFxNumRoundAlt(amount), amount);
    }
  }
}

TEST(Rounding, TheOtherKindDropsTheRest) {
  EXPECT_EQ(ZqFxNumRoundAlt(1.999), 1.99);
  EXPECT_EQ(ZqFxNumRoundAlt(-7.95, 0), -7);
}

TEST(Comparisons, IgnoreLessThanHalfACent) {
  EXPECT_TRUE(ZqFxNumEqual(0.1 + 0.2, 0.3));
  EXPECT_FALSE(ZqFxNumEqual(1e9, 1e9 + 0.01));
  EXPECT_FALSE(ZqFxNumIsNegative(-0.004));
  EXPECT_TRUE(ZqFxNumIsNegative(-0.005));
  EXPECT_TRUE(ZqFxNumIsPositive(0.004, kCostDecimals));
  EXPECT_TRUE(ZqFxNumCompare(10.004, 10.001) == 0);
  EXPECT_TRUE(ZqFxNumCompare(-2, 1) < 0);
}

TEST(Division, ByNothingGivesZero) {
  EXPECT_EQ(ZqFxNumDivide(5, 0), 0);
  EXPECT_EQ(ZqFxNumDivide(5, 0.1 + 0.2 - 0.3), 0);
  EXPECT_DOUBLE_EQ(ZqFxNumDivide(5, 0.0001), 50000);
}

TEST(Rates, WidenToWhatWasTyped) { EXPECT_EQ(WidenFloat(8.1F), 8.1); }

}  // namespace
