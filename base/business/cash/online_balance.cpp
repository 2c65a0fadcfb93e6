#include "base/include/online_balance.h"

#include "base/include/interface_accounts.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "keys/cash.h"
#include "keys/cust_vend.h"
#include "keys/documents.h"
#include "keys/ledger.h"
#include "messages/ledger.h"
#include "platform/values/numbers.h"

namespace {

constexpr char kUnposted = 'N';

void Book(BalanceRowSums& sums, Side side, double amount) {
  (side == Side::kDebit ? sums.debit : sums.credit) += amount;
}

// The lines of the account, of transactions whose header says they are not posted yet.
template <class Header, class HeaderKey>
BalanceRowSums SumUnpostedLines(std::string_view account, RecordFile<Header>& headers,
                                RecordFile<TagGLTranLine>& lines, KeyNumber linesKey,
                                HeaderKey headerKeyOf) {
  BalanceRowSums sums;
  const LookState headerState(headers, KeyNumber(0));
  const LookState lineState(lines, linesKey);
  for (const TagGLTranLine& line : lines.Matching(account)) {
    const auto header = headers.Find(headerKeyOf(line));
    if (!header) break;
    if (header->posted) continue;
    Book(sums, line.side, line.amount);
  }
  return sums;
}

}  // namespace

Status OnlineBalanceFiles::Open() {
  return FileOpenList(cashHeaders, cashLines, billing, ledgerHeaders, ledgerLines,
                      receivableHeaders, receivableLines, payableHeaders, payableLines, accounts);
}

BalanceRowSums OnlineCashRow(std::string_view account, const TagInterface& interface,
                             RecordFile<TagCashTranHdr>& headers,
                             RecordFile<TagCashTranLine>& lines) {
  BalanceRowSums sums;
  const LookState headerState(headers, CashTranHdrKey::kPosted);
  const LookState lineState(lines, CashTranLineKey::kNumber);
  const std::string_view salesDiscount = interface.accounts[InterfaceAccount::kSalesDiscount];
  const std::string_view purchaseDiscount = interface.accounts[InterfaceAccount::kPurchaseDiscount];
  for (const TagCashTranHdr& header : headers.Matching(kUnposted)) {
    if (header.reference == kDeletedReference) continue;
    const bool receipt = header.type == CashType::kReceipt;
    const bool payment = header.type == CashType::kPayment;
    if (header.bankAccount == account) {
      if (receipt) sums.debit += header.amount;
      if (payment) sums.credit += header.amount;
      continue;
    }
    if (header.payeeKind == PayeeKind::kGeneral) {
      for (const TagCashTranLine& line : lines.Matching(header.number.view())) {
        if (line.account != account) continue;
        if (receipt) sums.credit += line.amount;
        if (payment) sums.debit += line.amount;
      }
    }
    if (ZqFxNumIsZero(header.discount)) continue;
    const bool discounted =
        (account == salesDiscount && header.payeeKind == PayeeKind::kCustomer) ||
        (account == purchaseDiscount && header.payeeKind == PayeeKind::kVendor);
    if (!discounted) continue;
    if (receipt) sums.debit += header.discount;
    if (payment) sums.credit += header.discount;
  }
  return sums;
}

BalanceRowSums OnlineBillingRow(std::string_view account, RecordFile<TagDocHdr>& headers) {
  BalanceRowSums sums;
  const LookState state(headers, DocHdrKey::kPostedDate);
  for (const TagDocHdr& header : headers.Matching(kUnposted)) {
    if (header.bankAccount == account) sums.debit += header.payment;
  }
  return sums;
}

BalanceRowSums OnlineLedgerRow(std::string_view account, RecordFile<TagGLTranHdr>& headers,
                               RecordFile<TagGLTranLine>& lines) {
  return SumUnpostedLines(account, headers, lines, GLTranLineKey::kAccountDate,
                          [](const TagGLTranLine& line) {
                            return KeyValue{line.journal.view(), line.entry.view()};
                          });
}

BalanceRowSums OnlineSubledgerRow(std::string_view account, RecordFile<TagARAPTranHdr>& headers,
                                  RecordFile<TagARAPTranLine>& lines) {
  return SumUnpostedLines(account, headers, lines, ARAPTranLineKey::kAccount,
                          [](const TagGLTranLine& line) { return KeyValue{line.entry.view()}; });
}

std::optional<TagAccount> OnlineBalanceAccount(RecordFile<TagAccount>& accounts,
                                               std::string_view number,
                                               const TagInterface& interface) {
  if (AcctIsControlAccount(number, interface)) return std::nullopt;
  const auto account = accounts.Peek(number);
  if (account.missing()) {
    MsgShow(Msg::kAccountNotFound);
    return std::nullopt;
  }
  if (!account) {
    MsgFileError(account.error());
    return std::nullopt;
  }
  if (account->kind == AccountKind::kGeneral) {
    MsgShow(Msg::kAccountIsGeneral);
    return std::nullopt;
  }
  if (account->bank.letter == 'N') {
    MsgShow(Msg::kAccountIsNotBank);
    return std::nullopt;
  }
  return *account;
}

OnlineBalance OnlineBalanceCompute(OnlineBalanceFiles& files, const TagAccount& account,
                                   const TagInterface& interface,
                                   std::optional<PendingCash> pending) {
  const std::string_view number = account.number;
  const BalanceRowSums rows[] = {
      OnlineCashRow(number, interface, files.cashHeaders, files.cashLines),
      OnlineBillingRow(number, files.billing),
      OnlineLedgerRow(number, files.ledgerHeaders, files.ledgerLines),
      OnlineSubledgerRow(number, files.receivableHeaders, files.receivableLines),
      OnlineSubledgerRow(number, files.payableHeaders, files.payableLines),
  };
  OnlineBalance balance;
  for (size_t row = 0; row < std::size(rows); ++row) {
    balance.debits[row] = ZqFxNumRound(rows[row].debit);
    balance.credits[row] = ZqFxNumRound(rows[row].credit);
  }
  if (pending && pending->account == number) {
    auto& column = pending->side == Side::kDebit ? balance.debits : balance.credits;
    column[static_cast<size_t>(BalanceRow::kCash)] += pending->amount;
  }
  const size_t total = static_cast<size_t>(BalanceRow::kTotal);
  for (size_t row = 0; row < total; ++row) {
    balance.debits[total] = ZqFxNumRound(balance.debits[total] + balance.debits[row]);
    balance.credits[total] = ZqFxNumRound(balance.credits[total] + balance.credits[row]);
  }
  const double net = balance.debits[total] - balance.credits[total];
  balance.unposted = ZqFxNumRound(IsDebitNormal(account.group) ? net : -net);
  balance.posted = account.currentBalance;
  balance.ending = ZqFxNumRound(balance.unposted + balance.posted);
  return balance;
}
