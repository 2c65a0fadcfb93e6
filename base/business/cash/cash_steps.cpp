#include <fmt/core.h>

#include "base/business/cash/cash_dialogs.h"
#include "base/include/cash_posting.h"
#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "base/include/open_item_posting.h"
#include "base/include/posting_reads.h"
#include "base/include/vendor_1099.h"
#include "keys/cash.h"
#include "keys/cust_vend.h"
#include "messages/posting_errors.h"
#include "platform/values/numbers.h"

namespace {

constexpr size_t kPayeeInDescription = 15;
constexpr size_t kDescriptionWidth = 24;

CheckKindCode KindCodeOf(CashMethod method) {
  switch (method) {
    case CashMethod::kComputerCheck:
    case CashMethod::kManualCheck: return CheckKindCode::kCheck;
    case CashMethod::kDeposit: return CheckKindCode::kDeposit;
    case CashMethod::kVoid: return CheckKindCode::kVoid;
    case CashMethod::kOtherDeposit: return CheckKindCode::kOtherDeposit;
    case CashMethod::kOtherWithdrawal: return CheckKindCode::kOtherWithdrawal;
  }
  return CheckKindCode{};
}

bool IsDeposit(const TagCashTranHdr& header) { return header.method == CashMethod::kDeposit; }

TagGLTranLine LineOf(const CashPostWork& work, std::string_view account, Side side, double amount,
                     std::string_view description) {
  TagGLTranLine line;
  line.journal = work.transaction.journal;
  line.entry = work.transaction.entry;
  line.account = account;
  line.description = description;
  line.side = side;
  line.amount = ZqFxNumRound(amount);
  line.date = work.transaction.date;
  return line;
}

void Replace(Stored<Date>& date, Stored<double>& amount, Date newDate, double newAmount) {
  if (newDate < *date) return;
  date = newDate;
  amount = newAmount;
}

void AddTo(Stored<double>& total, double amount) { total = ZqFxNumRound(total + amount); }

void ChangeCustomer(const CashPostWork& work, TagCustVend& customer, bool ownBalance) {
  const TagCashTranHdr& cash = work.cash;
  const double a = cash.amount;
  const double x = cash.amount + cash.discount;
  auto& receipts = customer.payments[work.slot];
  auto& sales = customer.sales[work.slot];
  const bool cashAccount = customer.accountType == CustVendAccountType::kCash;
  if (IsDeposit(cash)) {
    Replace(customer.lastPaymentDate, customer.lastPaymentAmount, cash.date, a);
    AddTo(receipts, a);
    if (cash.application == CashApplication::kGeneralLedger) {
      Replace(customer.lastSaleDate, customer.lastSaleAmount, cash.date, a);
      AddTo(sales, a);
    }
  } else {
    AddTo(receipts, -a);
    if (cash.application == CashApplication::kGeneralLedger || cashAccount) AddTo(sales, -a);
  }
  if (!ownBalance || cashAccount) return;
  AddTo(customer.currentBalance, IsDeposit(cash) ? -x : x);
  AddTo(IsDeposit(cash) ? customer.periodCredits : customer.periodDebits, x);
}

void ChangeVendor(const CashPostWork& work, TagCustVend& vendor, bool ownBalance) {
  const TagCashTranHdr& cash = work.cash;
  const double a = cash.amount;
  const double x = cash.amount + cash.discount;
  auto& payments = vendor.payments[work.slot];
  auto& purchases = vendor.sales[work.slot];
  const bool cashAccount = vendor.accountType == CustVendAccountType::kCash;
  const bool general = cash.application == CashApplication::kGeneralLedger;
  if (IsDeposit(cash)) {
    AddTo(payments, -a);
    if (general || cashAccount) AddTo(purchases, -a);
  } else {
    Replace(vendor.lastPaymentDate, vendor.lastPaymentAmount, cash.date, a);
    AddTo(payments, a);
    if (general) {
      Replace(vendor.lastSaleDate, vendor.lastSaleAmount, cash.date, a);
      AddTo(purchases, a);
    }
  }
  if (!ownBalance || cashAccount) return;
  AddTo(vendor.currentBalance, IsDeposit(cash) ? x : -x);
  AddTo(IsDeposit(cash) ? vendor.periodCredits : vendor.periodDebits, x);
}

}  // namespace

Status CashFiles::Open() {
  return FileOpenList(headers, lines, customers, receivables, vendors, payables, ledger.headers,
                      ledger.lines, ledger.journals, checks, ledger.accounts, payableHeaders,
                      receivableHeaders);
}

CashOpenItems::CashOpenItems(CashFiles& files)
    : files_(files),
      payables_(FileNo::kPayablesOpenHeaders, files.payableHeaders, files.payables),
      receivables_(FileNo::kReceivablesOpenHeaders, files.receivableHeaders, files.receivables) {}

bool CashOpenItems::Init() { return payables_.Init() && receivables_.Init(); }

bool CashChangesBalance(const TagCashTranHdr& header) {
  return header.payeeKind != PayeeKind::kGeneral &&
         header.application != CashApplication::kGeneralLedger;
}

Side CashBankSide(const TagCashTranHdr& header) {
  return IsDeposit(header) ? Side::kDebit : Side::kCredit;
}

std::string_view CashTypeName(CashType type) {
  switch (type) {
    case CashType::kReceipt: return "Receipt";
    case CashType::kAdjustment: return "Adjustment";
    default: return "Payment";
  }
}

PostOutcome CashPostCheckCustVend(CashPostWork& work) {
  const TagCashTranHdr& cash = work.cash;
  if (cash.payeeCode.blank()) return PostOutcome::kContinue;
  CashFiles& files = *work.files;
  auto& first = IsDeposit(cash) ? files.customers : files.vendors;
  auto& second = IsDeposit(cash) ? files.vendors : files.customers;
  Outcome read = first.Peek(cash.payeeCode);
  if (read.missing()) read = second.Peek(cash.payeeCode);
  if (read) return PostOutcome::kContinue;
  if (read.failed()) return CashDbError(read.error(), PostOutcome::kSkip);
  return CashDialog(Msg::kPostCashPartyMissing,
                    {cash.payeeCode.view(), CashTypeName(cash.type), cash.number.view()});
}

PostOutcome CashPostValidate(CashPostWork& work) {
  const TagCashTranHdr& cash = work.cash;
  CashFiles& files = *work.files;
  PostOutcome outcome = CashPostCheckCustVend(work);
  if (outcome == PostOutcome::kAbort) return outcome;

  const std::string_view type = CashTypeName(cash.type);
  const bool general = cash.application == CashApplication::kGeneralLedger;
  const bool receivables = cash.application == CashApplication::kReceivables;
  double total = 0;
  bool anyLine = false;
  files.lines.UseKey(CashTranLineKey::kLine);
  auto walk = files.lines.Matching({cash.journal, cash.number});
  for (const TagCashTranLine& line : walk) {
    anyLine = true;
    total += line.amount;
    PostOutcome problem = PostOutcome::kContinue;
    if (general) {
      const auto account = PostReadAccount(ParentCheck::kYes, files.ledger.accounts, line.account);
      if (account.missing()) {
        problem =
            CashDialog(Msg::kPostCashAccountMissing, {account.text(), type, cash.number.view()});
      } else if (account.failed()) {
        problem = CashDbError(account.error(), PostOutcome::kSkip);
      }
    } else {
      auto& openItems = receivables ? files.receivables : files.payables;
      const auto item = OpenInvFind(openItems, line.openInvoiceId);
      if (item.failed()) {
        problem = CashDbError(item.error(), PostOutcome::kSkip);
      } else if (!item || !work.openItems->header(cash.application).HdrExists(*item)) {
        problem = CashDialog(
            receivables ? Msg::kPostReceivableInvoiceMissing : Msg::kPostPayableInvoiceMissing,
            {type, cash.number.view()});
      }
    }
    if (problem == PostOutcome::kAbort) return problem;
    if (problem == PostOutcome::kSkip) outcome = problem;
  }
  if (walk.failed()) return CashDbError(walk.error(), PostOutcome::kAbort);

  if (!ZqFxNumEqual(total, cash.amount)) {
    const PostOutcome problem = CashDialog(
        Msg::kPostCashOutOfBalance, {ZqFxNumRound(total), *cash.amount, type, cash.number.view()});
    if (problem == PostOutcome::kAbort) return problem;
    outcome = PostOutcome::kSkip;
  }
  return anyLine ? outcome : PostOutcome::kSkip;
}

TagGLTranHdr CashPostGLHeader(std::string_view reference, Date date) {
  return PostGLHeader(kCashJournal, reference, date);
}

PostOutcome CashPostStartTransaction(CashPostWork& work) {
  LedgerFiles& ledger = work.files->ledger;
  TagGLTranHdr header = CashPostGLHeader(work.reference, work.date);
  const auto number = PostNextJournalNumber(ledger.journals, ledger.headers, kCashJournal);
  if (!number) return CashDbError(number.error(), PostOutcome::kAbort);
  header.entry = *number;
  if (const TagPostError stored = PostInsertGLHeader(ledger.headers, header); !stored) {
    return CashDbError(stored.error(), PostOutcome::kAbort);
  }
  work.transaction = header;
  return PostOutcome::kContinue;
}

namespace {

TagCheckRegister RegisterEntryOf(const TagCashTranHdr& header, std::string_view bankAccount,
                                 CashMethod method) {
  TagCheckRegister entry;
  entry.bankAccount = bankAccount;
  entry.checkNumber = header.checkNumber;
  entry.transactionNumber = header.number;
  entry.payeeCode = header.payeeCode;
  entry.payeeName = header.payee.name;
  entry.reference = header.reference;
  entry.status = CheckStatus::kOutstanding;
  entry.application = header.application;
  entry.method = method;
  entry.kindCode = KindCodeOf(method);
  entry.date = header.date;
  return entry;
}

}  // namespace

Outcome CashPostCheckRegister(bool isVoid, RecordFile<TagCheckRegister>& checks,
                              const TagCashTranHdr& header) {
  if (isVoid && header.type == CashType::kReceipt) return {};
  TagCheckRegister entry = RegisterEntryOf(header, header.bankAccount.view(),
                                           isVoid ? CashMethod::kVoid : header.method);
  entry.amount = *header.amount;
  return checks.Insert(entry);
}

Outcome CashPostCheckRegister(RecordFile<TagCheckRegister>& checks, const TagCashTranHdr& header,
                              const TagCashTranLine& transfer) {
  const CashMethod method = IsDeposit(header) ? CashMethod::kManualCheck : CashMethod::kDeposit;
  TagCheckRegister entry = RegisterEntryOf(header, transfer.account.view(), method);
  entry.amount = *transfer.amount;
  return checks.Insert(entry);
}

PostOutcome CashPostAddLine(CashPostWork& work, CashLineRole role, LineMode mode,
                            const TagGLTranLine& line) {
  if (ZqFxNumIsZero(line.amount)) return PostOutcome::kContinue;
  CashLineCounters& counters = work.counters;
  int16_t& debit = role == CashLineRole::kBank ? counters.bankDebit : counters.partyDebit;
  LineCounters numbers{debit, counters.credit};
  const TagPostError added = PostAddGLLine(mode, work.files->ledger.lines, numbers, line);
  if (!added) return CashDbError(added.error(), PostOutcome::kAbort);
  debit = numbers.debit;
  counters.credit = numbers.credit;
  work.totals.Add(line.amount < 0 ? Opposite(line.side) : line.side, std::abs(line.amount));
  return PostOutcome::kContinue;
}

PostOutcome CashPostDistribution(CashPostWork& work) {
  const TagCashTranHdr& cash = work.cash;
  CashFiles& files = *work.files;
  const std::string description = CashPostDescription(work.detail, cash);
  const LineMode mode = work.detail ? LineMode::kDetail : LineMode::kSummary;
  files.lines.UseKey(CashTranLineKey::kLine);
  auto walk = files.lines.Matching({cash.journal, cash.number});
  for (const TagCashTranLine& line : walk) {
    const auto account = PostReadAccount(ParentCheck::kNo, files.ledger.accounts, line.account);
    if (account.missing()) {
      return CashStop(Msg::kPostCashAccountMissing,
                      {line.account.view(), CashTypeName(cash.type), cash.number.view()});
    }
    if (!account) return CashDbError(account.error(), PostOutcome::kAbort);
    if (ZqFxNumIsZero(line.amount)) continue;
    if (account->bank) {
      const Outcome transfer = CashPostCheckRegister(files.checks, cash, line);
      if (!transfer) return CashDbError(transfer.error(), PostOutcome::kAbort);
    }
    const TagGLTranLine posted =
        LineOf(work, line.account, Opposite(CashBankSide(cash)), line.amount, description);
    if (CashPostAddLine(work, CashLineRole::kBank, mode, posted) == PostOutcome::kAbort) {
      return PostOutcome::kAbort;
    }
  }
  return walk.failed() ? CashDbError(walk.error(), PostOutcome::kAbort) : PostOutcome::kContinue;
}

PostOutcome CashPostApplyOpenInvoices(CashPostWork& work) {
  const TagCashTranHdr& cash = work.cash;
  CashFiles& files = *work.files;
  const bool receivables = cash.application == CashApplication::kReceivables;
  const FileNo file =
      receivables ? FileNo::kReceivablesOpenInvoices : FileNo::kPayablesOpenInvoices;
  auto& openItems = work.openItems->lines(cash.application);
  ZqOIHeader& header = work.openItems->header(cash.application);
  files.lines.UseKey(CashTranLineKey::kLine);
  auto walk = files.lines.Matching({cash.journal, cash.number});
  for (const TagCashTranLine& line : walk) {
    auto item = PostReadOpenInvoice(openItems, line.openInvoiceId, header);
    if (item.missing()) {
      return CashStop(
          receivables ? Msg::kPostReceivableInvoiceMissing : Msg::kPostPayableInvoiceMissing,
          {CashTypeName(cash.type), cash.number.view()});
    }
    if (!item) return CashDbError(item.error(), PostOutcome::kAbort);
    if (const TagPostError marked = PostMarkOpenInvoicePosted(openItems, file, *item, header);
        !marked) {
      return CashDbError(marked.error(), PostOutcome::kAbort);
    }
  }
  return walk.failed() ? CashDbError(walk.error(), PostOutcome::kAbort) : PostOutcome::kContinue;
}

std::optional<std::string> PostCashLineCVAccount(const TagCashTranHdr& header,
                                                 RecordFile<TagCustVend>& parties) {
  if (header.payeeKind == PayeeKind::kGeneral || header.payeeCode.blank()) return std::nullopt;
  const auto party = parties.Peek(header.payeeCode);
  if (party.failed()) MsgFileError(party.error());
  if (!party || party->controlAccount.blank()) return std::nullopt;
  return party->controlAccount.str();
}

TagGLTranLine CashPostCVLine(CashPostWork& work) {
  const TagCashTranHdr& cash = work.cash;
  const bool receivables = cash.application == CashApplication::kReceivables;
  auto& parties =
      cash.payeeKind == PayeeKind::kCustomer ? work.files->customers : work.files->vendors;
  const auto own = PostCashLineCVAccount(cash, parties);
  const std::string account =
      own ? *own
          : work.interface
                .accounts[receivables ? InterfaceAccount::kReceivables : InterfaceAccount::kPayables]
                .str();
  const Side side = IsDeposit(cash) ? Side::kCredit : Side::kDebit;
  return LineOf(work, account, side, cash.amount + cash.discount, kSummaryCashLine);
}

TagGLTranLine CashPostDiscountLine(const CashPostWork& work) {
  const TagCashTranHdr& cash = work.cash;
  const auto kind = cash.application == CashApplication::kReceivables
                        ? InterfaceAccount::kSalesDiscount
                        : InterfaceAccount::kPurchaseDiscount;
  const Side side = IsDeposit(cash) ? Side::kDebit : Side::kCredit;
  return LineOf(work, work.interface.accounts[kind], side, cash.discount, kSummaryCashLine);
}

TagGLTranLine CashPostBankLine(const CashPostWork& work) {
  const TagCashTranHdr& cash = work.cash;
  return LineOf(work, cash.bankAccount, CashBankSide(cash), cash.amount,
                CashPostDescription(work.detail, cash));
}

std::string CashPostDescription(bool detail, const TagCashTranHdr& header) {
  if (!detail) return std::string(kSummaryCashLine);
  std::string text = fmt::format("{:.{}}-{}", header.payee.name.view(), kPayeeInDescription,
                                 header.checkNumber.view());
  if (text.size() > kDescriptionWidth) text.resize(kDescriptionWidth);
  return text;
}

PostOutcome CashPostPartyLines(CashPostWork& work) {
  if (CashPostAddLine(work, CashLineRole::kParty, LineMode::kSummary, CashPostCVLine(work)) ==
      PostOutcome::kAbort) {
    return PostOutcome::kAbort;
  }
  return CashPostAddLine(work, CashLineRole::kParty, LineMode::kSummary,
                         CashPostDiscountLine(work));
}

PostOutcome CashPostBankLines(CashPostWork& work) {
  const LineMode mode = work.detail ? LineMode::kDetail : LineMode::kSummary;
  return CashPostAddLine(work, CashLineRole::kBank, mode, CashPostBankLine(work));
}

PostOutcome CashPostUpdateCustVend(CashPostWork& work) {
  const TagCashTranHdr& cash = work.cash;
  CashFiles& files = *work.files;
  const std::string_view type = CashTypeName(cash.type);
  const bool general = cash.payeeKind == PayeeKind::kGeneral;
  if (general && cash.payeeCode.blank()) return PostOutcome::kContinue;

  // A customer or vendor must be on file, and a blank code is none.
  bool customer = cash.payeeKind == PayeeKind::kCustomer;
  auto party = (customer ? files.customers : files.vendors).Find(cash.payeeCode);
  if (party.missing() && general) {
    party = files.customers.Find(cash.payeeCode);
    if (party.missing()) return PostOutcome::kContinue;
    customer = true;
  }
  if (party.missing()) {
    return CashStop(customer ? Msg::kPostCustomerMissing : Msg::kPostVendorMissing,
                    {cash.payeeCode.view(), type, cash.number.view()});
  }
  if (!party) return CashDbError(party.error(), PostOutcome::kAbort);

  if (customer) {
    ChangeCustomer(work, *party, CashChangesBalance(cash));
  } else {
    ChangeVendor(work, *party, CashChangesBalance(cash));
    // A refund straight to accounts is no payment.
    const bool refund = IsDeposit(cash) && cash.application == CashApplication::kGeneralLedger;
    if (!refund && VendAdd1099Payment(cash, *party) != Status::kOk) return PostOutcome::kAbort;
    work.cash.counted1099 =
        !refund && VendCounts1099(cash, *party) ? Counted1099::kCounted : Counted1099::kNotCounted;
  }
  const Outcome updated = (customer ? files.customers : files.vendors).Update(*party);
  return updated ? PostOutcome::kContinue : CashDbError(updated.error(), PostOutcome::kAbort);
}
