// The one rounding and the one set of comparisons for amounts. Text forms are in picture.h.
#pragma once

#include <compare>

inline constexpr int kMoneyDecimals = 2;
inline constexpr int kCostDecimals = 4;  // also prices and quantities
inline constexpr int kMaxDecimals = 15;

// Half away from zero, as on paper: 1.005 gives 1.01. Never gives a negative zero.
double ZqFxNumRound(double value, int decimals = kMoneyDecimals);
// Towards zero; a value that is already rounded never changes.
double ZqFxNumRoundAlt(double value, int decimals = kMoneyDecimals);

// These count as zero whatever rounds to zero: by default, less than half a cent. Pass
// kCostDecimals for unit costs, rates and quantities.
bool ZqFxNumIsZero(double value, int decimals = kMoneyDecimals);
bool ZqFxNumIsNegative(double value, int decimals = kMoneyDecimals);
bool ZqFxNumIsPositive(double value, int decimals = kMoneyDecimals);
bool ZqFxNumEqual(double left, double right, int decimals = kMoneyDecimals);
std::weak_ordering ZqFxNumCompare(double left, double right, int decimals = kMoneyDecimals);
// In spite of its name, the test for a negative amount.
inline bool ZqFxNumDiffers(double value) { return ZqFxNumIsNegative(value); }

// 0 for a divisor that is zero, or only the binary dust left of sums that cancel.
double ZqFxNumDivide(double dividend, double divisor);
// A whole number of hundredths (for 2 decimals) as an amount.
double ZqFxScaledToNum(double scaled, int decimals = kMoneyDecimals);

// The number that was typed into a single-precision field: 8.1f gives 8.1, not 8.10000038.
double WidenFloat(float value);
double PowerOfTen(int exponent);  // 0 to kMaxDecimals
