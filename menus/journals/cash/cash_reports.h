// The cash receipts and disbursements reports: every receipt (or payment) of a range of bank
// accounts and dates that is not deleted, posted or not, one line for each invoice paid or account
// distributed to, with totals per deposit or check, per bank account and in all.
#pragma once

#include <string>

#include "base/include/records/cash_transaction.h"
#include "base/include/report.h"

struct CashReportSelection {
  CashType kind = CashType::kReceipt;  // or kPayment
  std::string fromAccount;             // empty: from the first
  std::string toAccount;               // empty: to the last
  Date fromDate;                       // none: from the first
  Date toDate;                         // none: to the last
};

// Message 197 when nothing is selected.
void CashReportPrint(const CashReportSelection& selection, ReportOptions options = {});
