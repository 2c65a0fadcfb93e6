// The back orders that are still open, with what is on hand to fill them.
#pragma once

#include "base/include/arg_string.h"

inline constexpr int kBackordersByProduct = 1;
inline constexpr int kBackordersByCustomer = 2;

// Without its selection screen.
void BackorderStatusPrint(const BackorderSelection& selection);
