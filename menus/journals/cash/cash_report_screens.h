#pragma once

#include "base/include/records/cash_transaction.h"

// The cash reports of the Journals menu, each from its screen: receipts (kReceipt) or
// disbursements, the check register, the checks to print and the online cash balance.
void CashReceiptsDisbursementsReport(CashType kind);
void CheckRegisterReport();
void ChecksToPrintReport();
void OnlineBalanceReport();
