// Customers and vendors: what tells the twins apart, how a new one starts, and its opening balance.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/include/catalogue.h"
#include "base/include/open_item_history.h"
#include "base/include/records/account.h"
#include "base/include/records/aging_schedule.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/defaults.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/open_invoice.h"
#include "platform/recmgr/status.h"

struct TagTerms;

enum class PartyKind { kCustomer, kVendor };

struct PartyLedger {
  FileNo parties;
  FileNo openInvoices;
  FileNo addresses;
  InterfaceAccount controlAccount;
  InterfaceAccount otherControlAccount;  // the twin's
  AccountGroup controlGroup;             // of the control account
  HistKind history;
  FileNo historySummaries;
  FileNo historyDetails;
  Stored<double> TagCustVend::*periodIncrease;  // the side of the period that an invoice adds to
  TagCustVend TagDefaults::*defaults;
  TagAgingBucket (TagAgingSchedule::*agingBuckets)[TagAgingSchedule::kBucketCount];
  std::string_view noun;  // "customer"
  std::string_view setupBalanceTitle;
  std::string_view setupBalanceLine;  // of the ledger transaction
  std::string_view historyLayout;
  std::string_view defaultsLayout;
};
const PartyLedger& LedgerOf(PartyKind kind);

// The company's default customer or vendor (the built-in one, where it has none), with the
// interface's control account. Shows nothing.
TagCustVend CustVendReadDefaults(PartyKind kind, const TagInterface& interface);
// A new record without a code. `defaults` may be null.
TagCustVend CustVendRecordInit(PartyKind kind, const TagInterface& interface,
                               const TagCustVend* defaults);
// Puts into the record what a new one takes from the defaults.
void CustVendTakeDefaults(TagCustVend& record, const TagCustVend& defaults);

// An invoice or memo that is open from before the books began.
struct OpeningItem {
  std::string invoice;
  OpenInvoiceType type = OpenInvoiceType::kInvoice;
  Date date;
  Date discountDate;
  Date dueDate;
  double amount = 0;
  double discount = 0;
};
// Writes the items as posted open invoices, and posts their total to the party's balance and, as a
// set-up entry of that date, to its control account and the difference account. All or nothing; a
// failure is shown. The entry's number is used up even without items.
bool CustVendPostOpeningItems(PartyKind kind, std::string_view code, const TagTerms& terms,
                              Date date, std::span<const OpeningItem> items);
