// The back orders that are still open, with what is on hand to fill them.
#pragma once

#include "base/include/arg_string.h"

inline constexpr int kBackordersByProduct = 1;
inline constexpr int kBackordersByCustomer = 2;

// Command 340. The arguments are those of CBackorderArgs; "input" may leave out the screen.
void BackorderStatusReport(std::string_view arguments);
// Without its selection screen.
void BackorderStatusPrint(const TagBackorderSelection& selection);
