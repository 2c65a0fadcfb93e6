#pragma once

#include <string_view>

// Reports > Balance Sheet: assets, liabilities and equity at the end of a period.
void BalanceSheetReport(std::string_view arguments);
