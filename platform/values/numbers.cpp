#include "platform/values/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kPowersOfTen[kMaxDecimals + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// From here on a double has no fraction left to round.
constexpr double kNoFraction = 0x1p52;

// How far binary error may leave a value short of a boundary, in units of the last decimal kept.
// The fixed part covers differences of large amounts, the relative part large products.
constexpr double kFixedSlack = 1e-7;
constexpr double kRelativeSlack = 1e-15;
constexpr double kMaxSlack = 0.05;

constexpr double kDust = 1e-9;

double RoundWithBias(double value, int decimals, double bias) {
  const double scale = PowerOfTen(decimals);
  const double scaled = std::fabs(value) * scale;
  if (!(scaled < kNoFraction)) return value;

  const double slack = kFixedSlack + scaled * kRelativeSlack;
  auto whole = static_cast<int64_t>(scaled);
  const double rest = scaled - static_cast<double>(whole);
  if (rest + bias + (slack < kMaxSlack ? slack : kMaxSlack) >= 1) ++whole;
  return static_cast<double>(value < 0 ? -whole : whole) / scale;
}

}  // namespace

double PowerOfTen(int exponent) {
  return kPowersOfTen[exponent < 0 ? 0 : exponent > kMaxDecimals ? kMaxDecimals : exponent];
}

double ZqFxNumRound(double value, int decimals) { return RoundWithBias(value, decimals, 0.5); }

double ZqFxNumRoundAlt(double value, int decimals) { return RoundWithBias(value, decimals, 0); }

bool ZqFxNumIsZero(double value, int decimals) { return ZqFxNumRound(value, decimals) == 0; }

bool ZqFxNumIsNegative(double value, int decimals) { return ZqFxNumRound(value, decimals) < 0; }

bool ZqFxNumIsPositive(double value, int decimals) { return ZqFxNumRound(value, decimals) > 0; }

bool ZqFxNumEqual(double left, double right, int decimals) {
  return ZqFxNumIsZero(left - right, decimals);
}

std::weak_ordering ZqFxNumCompare(double left, double right, int decimals) {
  if (ZqFxNumEqual(left, right, decimals)) return std::weak_ordering::equivalent;
  return left < right ? std::weak_ordering::less : std::weak_ordering::greater;
}

double ZqFxNumDivide(double dividend, double divisor) {
  return std::fabs(divisor) < kDust ? 0 : dividend / divisor;
}

double ZqFxScaledToNum(double scaled, int decimals) { return scaled / PowerOfTen(decimals); }

double WidenFloat(float value) {
  char shortest[32];
  const char* end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
  double wide = value;
  std::from_chars(shortest, end, wide);
  return wide;
}
