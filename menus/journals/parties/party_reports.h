// The reports that customers and vendors have alike.
#pragma once

#include <string_view>

#include "base/include/commands.h"
#include "base/include/parties.h"

// The open items as of a closing date, by age. `arguments` has the keys of CCustVendRangeArgs.
void CustVendAgingReport(PartyKind kind, std::string_view arguments);
// Addresses, telephone numbers, terms and balances.
void CustVendDirectory(PartyKind kind);

// A statement of the open items, their aging and a reminder for each chosen customer or vendor.
void CustVendStatements(PartyKind kind);

// A form letter, or mailing labels, for each chosen customer or vendor: commands 339, 341, 346
// and 349.
void CustVendLabelsLetters(CommandId command);

// The year's 1099 forms, two to a page, for the 1099 vendors paid at least a minimum.
void Vendor1099Print();
// The payables open items as a plan of what to pay by the discount and the due dates.
void VendorPaymentsReport();
