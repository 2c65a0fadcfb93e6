// Receipts, payments and adjustments of the open company, each entered in one statement as the
// cash entry screens leave them: the header, its lines, and for each line that pays an invoice the
// unposted payment line of that invoice.
//
//   EnterCash({.code = "ACME", .lines = {{.invoice = "100", .amount = 980, .discount = 20}}});
//   EnterCash({.type = CashType::kPayment, .method = CashMethod::kComputerCheck,
//              .payeeKind = PayeeKind::kGeneral, .application = CashApplication::kGeneralLedger,
//              .lines = {{.account = "6110", .amount = 800}}});
#pragma once

#include <string_view>
#include <vector>

#include "base/include/records/cash_transaction.h"

struct TestCashLine {
  std::string_view invoice;  // or the account, for the general ledger
  std::string_view account;
  double amount = 0;
  double discount = 0;
};

struct TestCash {
  CashType type = CashType::kReceipt;
  CashMethod method = CashMethod::kDeposit;
  PayeeKind payeeKind = PayeeKind::kCustomer;
  CashApplication application = CashApplication::kReceivables;
  std::string_view code;
  std::string_view bank = "1110";
  std::string_view check;  // the number, when empty
  Date date{2026, 3, 15};
  std::vector<TestCashLine> lines;
  bool printed = true;  // on the cash journal, and as a check
  std::string_view name;
  std::string_view payee;  // the name on the check; empty: the code
};

// Numbered 00001, 00002, ... in the order entered.
TagCashTranHdr EnterCash(const TestCash& cash);
