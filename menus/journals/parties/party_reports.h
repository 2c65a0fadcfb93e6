// The reports that customers and vendors have alike.
#pragma once

#include <string_view>

#include "base/include/parties.h"

// The open items as of a closing date, by age. `arguments` has the keys of CCustVendRangeArgs.
void CustVendAgingReport(PartyKind kind, std::string_view arguments);
// Addresses, telephone numbers, terms and balances.
void CustVendDirectory(PartyKind kind);
