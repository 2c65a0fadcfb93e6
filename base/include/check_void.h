// Voiding a posted check or deposit: a transaction of journal "CH" that reverses what posting did
// to the accounts, posted at once; the open invoices that were paid, given back; the customer's or
// vendor's balance, history and 1099 amount, restored; the cash transaction, marked "VOID" with
// no amount; and the check-register entry, marked void.
#pragma once

#include <string_view>

#include "base/include/cash_posting.h"
#include "base/include/settings.h"

struct CheckVoid {
  Date date;
  std::string_view description;  // of the lines
};

// Whole or not at all. What stops it is shown; after success, the result box.
bool CashVoidEntry(CashFiles& files, SettingsFile& general, const TagCheckRegister& entry,
                   const CheckVoid& check);
// Transactions > Void Checks: the list of outstanding checks, from which each choice is voided.
void CashVoidChecks();
// The screen for one entry of the register. True when it was voided.
bool CashVoidCheck(const TagCheckRegister& entry);

// The lines' description that the screen offers: the payee and the check number.
std::string CashVoidDescription(const TagCheckRegister& entry);
