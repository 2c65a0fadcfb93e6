// Small rules about amounts that posting, reports and screens share.
#pragma once

#include "base/include/records/history.h"

// `to` less `from`, where less than half a cent on either side counts as nothing.
double AmountDifference(double from, double to);
// The same, but exactly 0 for amounts that are equal to the cent.
double AmountDifferenceOrZero(double from, double to);

// Moves every year back by one and empties next year. The budget stays.
void YearEndShiftAmounts(History<double>& history);
void YearEndShiftCounts(History<int32_t>& history);
