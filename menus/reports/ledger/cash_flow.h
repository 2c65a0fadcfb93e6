#pragma once

// Reports > Cash Flow: the posted cash flows of the program date's fiscal year, by the indirect
// method.
void CashFlowReport();
