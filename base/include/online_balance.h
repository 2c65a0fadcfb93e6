// What a bank account will hold once everything entered is posted: what the unposted
// transactions of each ledger bring to it, beside its posted balance. Each row keeps every file's
// key and place; a read that fails ends its row with what was summed so far.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/records/account.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/document.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/interface_accounts.h"

enum class BalanceRow { kCash, kBilling, kLedger, kReceivables, kPayables, kTotal };
inline constexpr size_t kBalanceRows = 6;

struct OnlineBalance {
  std::array<double, kBalanceRows> debits{};
  std::array<double, kBalanceRows> credits{};
  double unposted = 0;  // in the account's normal sign
  double posted = 0;
  double ending = 0;
};

struct OnlineBalanceFiles {
  // All or none; a failure is shown.
  Status Open();

  DataFile<TagCashTranHdr> cashHeaders{FileNo::kCashTranHeaders};
  DataFile<TagCashTranLine> cashLines{FileNo::kCashTranLines};
  DataFile<TagDocHdr> billing{FileNo::kBillingHeaders};
  DataFile<TagGLTranHdr> ledgerHeaders{FileNo::kGLTranHeaders};
  DataFile<TagGLTranLine> ledgerLines{FileNo::kGLTranLines};
  DataFile<TagARAPTranHdr> receivableHeaders{FileNo::kReceivablesTranHeaders};
  DataFile<TagARAPTranLine> receivableLines{FileNo::kReceivablesTranLines};
  DataFile<TagARAPTranHdr> payableHeaders{FileNo::kPayablesTranHeaders};
  DataFile<TagARAPTranLine> payableLines{FileNo::kPayablesTranLines};
  DataFile<TagAccount> accounts{FileNo::kAccounts};
};

struct BalanceRowSums {
  double debit = 0;
  double credit = 0;
};
BalanceRowSums OnlineCashRow(std::string_view account, const TagInterface& interface,
                             RecordFile<TagCashTranHdr>& headers,
                             RecordFile<TagCashTranLine>& lines);
BalanceRowSums OnlineBillingRow(std::string_view account, RecordFile<TagDocHdr>& headers);
BalanceRowSums OnlineLedgerRow(std::string_view account, RecordFile<TagGLTranHdr>& headers,
                               RecordFile<TagGLTranLine>& lines);
BalanceRowSums OnlineSubledgerRow(std::string_view account, RecordFile<TagARAPTranHdr>& headers,
                                  RecordFile<TagARAPTranLine>& lines);

// A detail bank account that is no control account; otherwise the reason is shown.
std::optional<TagAccount> OnlineBalanceAccount(RecordFile<TagAccount>& accounts,
                                               std::string_view number,
                                               const TagInterface& interface);

// The transaction on an entry screen, not yet saved, that the cash row is to include.
struct PendingCash {
  std::string_view account;
  Side side = Side::kDebit;
  double amount = 0;
};
OnlineBalance OnlineBalanceCompute(OnlineBalanceFiles& files, const TagAccount& account,
                                   const TagInterface& interface,
                                   std::optional<PendingCash> pending = std::nullopt);

// The screen of a cash entry screen: the account (blank: the banking account) and, with a side,
// the amount of the transaction on that screen. 1 when it could not be set up.
int CashOnLineBalance(std::string_view account, std::optional<Side> side = std::nullopt,
                      double amount = 0);
