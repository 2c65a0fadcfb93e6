// Checks against the interface accounts, through which the other ledgers post. A refusal and a
// failure are shown. A file left out is opened for the call; one passed in keeps its place.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "base/include/accounts.h"
#include "base/include/catalogue.h"
#include "base/include/departments.h"
#include "base/include/records/interface_accounts.h"

struct TagCustVend;

// For a screen that is about to open: whether these accounts are set. Both functions pass over
// the accounts from current earnings on.
bool InterfaceCheckKinds(std::initializer_list<InterfaceAccount> kinds);
// Whether the account is acceptable, that is, none of these.
bool InterfaceRefuseKindAccount(std::string_view account,
                                std::initializer_list<InterfaceAccount> kinds);
// A zero value after a failure.
Departmentalization InterfaceDeptMethod();
// The department whose code follows a departmental base in the account's number.
std::optional<std::string> InterfaceCheckDepartment(const TagAccount& account);

// Whether it is the interface's receivables, payables or inventory account; true after a failure.
// No refusal is shown.
bool InterfaceIsControlAccount(std::string_view account);
// Whether it is such a control account and its ledger keeps records behind it: customers behind
// receivables, vendors behind payables, products behind inventory. True after a failure.
bool InterfaceControlKeepsRecords(std::string_view account);
// Also counts the customers' and vendors' own control accounts, and tells the user when true.
bool AcctIsControlAccount(std::string_view account, const TagInterface& interface);

// Whether a customer (FileNo::kCustomers) or vendor has it as control account.
bool AcctUsedByCustVend(std::string_view account, FileNo file);
bool AcctUsedByCustVend(std::string_view account, FileNo file, RecordFile<TagCustVend>& parties);
// Whether a vendor, or an unposted receipt or return, has it in place of payables.
bool AcctUsedByVendorKey(std::string_view account);
bool AcctUsedByVendorKey(std::string_view account, RecordFile<TagCustVend>& vendors);
bool AcctUsedByPurchaseOrder(std::string_view account);

struct AccountEntryCheck {
  AccountFile* accounts = nullptr;
  const TagInterface* interface = nullptr;
  bool blankAllowed = false;
  // The account only stands in for payables, so anything goes while purchasing updates them.
  bool onlyWithoutPayables = false;
  bool showMessages = true;  // a control account is refused aloud all the same
};
// Whether the account may be typed on a transaction line: `*AcctCheckEntry(number)`. The result
// itself fails, with the value false, only when a file cannot be read.
Result<bool> AcctCheckEntry(std::string_view account, const AccountEntryCheck& check = {});
// The fallback is checked when the account is blank or refused. Neither may be blank.
Result<bool> AcctCheckEntryPair(std::string_view account, std::string_view fallback,
                                AccountEntryCheck check = {});
// Nothing when both are blank.
std::optional<std::string> AcctPickFirstSet(std::string_view first, std::string_view second);
