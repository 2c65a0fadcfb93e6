#pragma once

#include <string_view>

// Reports > Income Statement: revenue and expenses of a period and of the year to its end.
void IncomeStatementReport(std::string_view arguments);
