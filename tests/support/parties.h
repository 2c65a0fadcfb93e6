// Customers, vendors and their open items, each added to the open company in one statement:
//
//   AddCustomer({.code = "ACME", .creditLimit = 1000});
//   AddReceivable({.code = "ACME", .invoice = "100", .amount = 250, .due = Date(2026, 2, 14)});
//
// Each gives the record as it was written. A failure ends the test.
#pragma once

#include <string_view>

#include "base/include/records/cust_vend.h"
#include "base/include/records/open_invoice.h"

// The rest of the record is as the company's defaults have it.
struct TestParty {
  std::string_view code;
  std::string_view name;  // the code, when empty
  double balance = 0;
  double creditLimit = 0;
  CustVendAccountType accountType = CustVendAccountType::kOpenItem;
  std::string_view salesperson;
  bool gets1099 = false;
};
TagCustVend AddCustomer(const TestParty& party);
TagCustVend AddVendor(const TestParty& party);
// A customer and a vendor of that code that their screen saves as they stand: each with a control
// account, a tax code and terms that are on file.
void AddSavableParties(std::string_view code);

struct TestOpenItem {
  std::string_view code;
  std::string_view invoice;
  double amount = 0;
  OpenInvoiceType type = OpenInvoiceType::kInvoice;
  Date date{2026, 1, 15};
  Date due;           // the date, when none
  Date discountDate;  // the same
  double discountAvailable = 0;
  double discountTaken = 0;
  OpenInvoiceStatus status = OpenInvoiceStatus::kPosted;
  std::string_view reference;
};
// The line, not yet written and without an id.
TagOpenInvoice OpenItemLine(const TestOpenItem& item);
// These write the line and its header. The party's balance and history stay as they are.
TagOpenInvoice AddReceivable(const TestOpenItem& item);
TagOpenInvoice AddPayable(const TestOpenItem& item);
