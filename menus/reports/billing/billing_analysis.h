// Reports > Billing Analysis: net sales, cost and profit of the invoice lines of a date range, by
// item or by customer.
#pragma once

#include <string_view>

// Shows the selection screen, or with an input other than the screen prints at once from its start
// values to the output that the arguments name.
void BillingAnalysis(std::string_view arguments);
