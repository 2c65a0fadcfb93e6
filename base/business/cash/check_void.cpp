#include "base/include/check_void.h"

#include <fmt/core.h>

#include "base/business/cash/cash_dialogs.h"
#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "base/include/open_item_history.h"
#include "base/include/open_item_posting.h"
#include "base/include/posting_reads.h"
#include "base/include/status_window.h"
#include "base/include/vendor_1099.h"
#include "keys/cash.h"
#include "keys/ledger.h"
#include "keys/open_invoices.h"
#include "messages/cash.h"
#include "messages/posting_errors.h"
#include "platform/framework/progress.h"
#include "platform/values/numbers.h"

namespace {

constexpr std::string_view kVoidReference = "VOID";
constexpr std::string_view kPaymentName = "Payment";
constexpr size_t kPayeeInDescription = 15;

void AddTo(Stored<double>& total, double amount) { total = ZqFxNumRound(total + amount); }

class CheckVoider {
 public:
  CheckVoider(CashFiles& files, SettingsFile& general, const TagCheckRegister& entry,
              const CheckVoid& check)
      : files_(files), general_(general), entry_(entry), check_(check), openItems_(files) {
    work_.files = &files;
    work_.openItems = &openItems_;
  }

  bool Run() {
    if (entry_.method == CashMethod::kVoid) {
      MsgShow(Msg::kCheckAlreadyVoid);
      return false;
    }
    if (!openItems_.Init() || !FindEntry() || !ReadCash()) return false;
    work_.period = PeriodOfDate(kCheckForEntry, check_.date);
    if (!work_.period) return false;
    work_.slot = work_.period.period.nextYear ? HistorySlot::kNextYear : HistorySlot::kThisYear;
    const auto interface = SettingsRead<TagInterface>(general_);
    if (!interface) return false;
    work_.interface = *interface;
    if (!ReadMaster()) return false;
    if (history_.HistOpen(HistKind::kCash) != Status::kOk) return false;

    const ProgressWindow progress("RSMsgVoidCheck");
    RecMgrTransaction transaction;
    if (!Reverse()) return false;
    transaction.Commit();
    StatusShowResult(StatusTemplate::kPosted, 1, work_.totals.debits, work_.totals.credits);
    return true;
  }

 private:
  Side bank() const { return CashBankSide(cash()); }
  const TagCashTranHdr& cash() const { return work_.cash; }

  bool Failed(const Outcome& outcome) {
    (void)CashDbError(outcome.error(), PostOutcome::kAbort);
    return false;
  }

  // The entry's place in the register, for marking it at the end.
  bool FindEntry() {
    auto& checks = files_.checks;
    checks.UseKey(CheckRegisterKey::kBankCheck);
    auto walk = checks.Matching({entry_.bankAccount, entry_.checkNumber});
    for (const TagCheckRegister& stored : walk) {
      if (stored.transactionNumber == entry_.transactionNumber && stored.method == entry_.method &&
          ZqFxNumEqual(stored.amount, entry_.amount)) {
        entryPosition_ = checks.position();
        return true;
      }
    }
    if (walk.failed()) return Failed(walk.outcome());
    MsgShow(Msg::kCashTransactionNotFound);
    return false;
  }

  bool ReadCash() {
    files_.headers.UseKey(CashTranHdrKey::kJournalNumber);
    constexpr std::string_view kNoJournal;
    const auto header = files_.headers.Find({kNoJournal, entry_.transactionNumber.view()});
    if (header.missing()) MsgShow(Msg::kCashTransactionNotFound);
    if (header.failed()) return Failed(header);
    if (!header) return false;
    if (header->reference == kDeletedReference || CashTransIsVoid(*header)) {
      MsgShow(Msg::kCashTransactionIsVoid);
      return false;
    }
    if (!ZqFxNumEqual(header->amount, entry_.amount)) {
      MsgShow(Msg::kCheckAmountChanged);
      return false;
    }
    work_.cash = *header;
    return true;
  }

  // A vendor, else a customer, for a payee of the general ledger; for it no balance changes.
  bool ReadMaster() {
    const TagCashTranHdr& header = cash();
    if (header.payeeCode.blank()) return true;
    const bool general = header.payeeKind == PayeeKind::kGeneral;
    customer_ = header.payeeKind == PayeeKind::kCustomer;
    auto party = (customer_ ? files_.customers : files_.vendors).Peek(header.payeeCode);
    if (party.missing() && general) {
      party = files_.customers.Peek(header.payeeCode);
      customer_ = true;
    }
    if (party.failed()) return Failed(party);
    if (party.missing()) {
      if (general) return true;
      (void)CashStop(customer_ ? Msg::kPostCustomerMissing : Msg::kPostVendorMissing,
                     {header.payeeCode.view(), kPaymentName, header.number.view()});
      return false;
    }
    master_ = *party;
    ownBalance_ = CashChangesBalance(header);
    return true;
  }

  bool Reverse() {
    if (CashPostStartTransaction(work_) == PostOutcome::kAbort) return false;
    work_.transaction.reference = kVoidReference;
    work_.transaction.date = work_.transaction.journalDate = check_.date;
    if (!ReverseLines()) return false;
    if (!AddLine(CashLineRole::kBank, cash().bankAccount, Opposite(bank()), cash().amount)) {
      return false;
    }
    auto posted = PostGLTranToAccounts(files_.ledger, work_.period.period, work_.transaction);
    if (!posted) {
      (void)PostReportGLTranError(*posted, work_.transaction, posted);
      return false;
    }
    work_.totals = *posted;
    return UpdateMaster() && MarkCash() && MarkEntry();
  }

  bool AddLine(CashLineRole role, std::string_view account, Side side, double amount) {
    TagGLTranLine line;
    line.journal = work_.transaction.journal;
    line.entry = work_.transaction.entry;
    line.account = account;
    line.description = check_.description;
    line.side = side;
    line.amount = ZqFxNumRound(amount);
    line.date = check_.date;
    return CashPostAddLine(work_, role, LineMode::kDetail, line) != PostOutcome::kAbort;
  }

  bool ReverseLines() {
    if (cash().application == CashApplication::kGeneralLedger) return ReverseDistribution();
    if (!ReverseOpenInvoices()) return false;
    const bool receivables = cash().application == CashApplication::kReceivables;
    std::string account = master_ && !master_->controlAccount.blank()
                              ? master_->controlAccount.str()
                              : work_.interface
                                    .accounts[receivables ? InterfaceAccount::kReceivables
                                                          : InterfaceAccount::kPayables]
                                    .str();
    if (!AddLine(CashLineRole::kParty, account, bank(), cash().amount + cash().discount)) {
      return false;
    }
    const auto discount =
        receivables ? InterfaceAccount::kSalesDiscount : InterfaceAccount::kPurchaseDiscount;
    return AddLine(CashLineRole::kParty, work_.interface.accounts[discount], Opposite(bank()),
                   cash().discount);
  }

  template <class Reverse>
  bool ForEachLine(Reverse reverse) {
    files_.lines.UseKey(CashTranLineKey::kLine);
    std::vector<TagCashTranLine> lines;
    auto walk = files_.lines.Matching({cash().journal, cash().number});
    for (const TagCashTranLine& line : walk) lines.push_back(line);
    if (walk.failed()) return Failed(walk.outcome());
    for (TagCashTranLine& line : lines) {
      if (!reverse(line)) return false;
      const auto stored = files_.lines.Find({line.journal, line.number, *line.line});
      if (!stored) return Failed(stored);
      line.amount = 0;
      line.discount = 0;
      if (const Outcome updated = files_.lines.Update(line); !updated) return Failed(updated);
    }
    return true;
  }

  bool ReverseDistribution() {
    return ForEachLine([this](const TagCashTranLine& line) {
      const auto account = PostReadAccount(ParentCheck::kNo, files_.ledger.accounts, line.account);
      if (!account) return Failed(account);
      if (!AddLine(CashLineRole::kBank, line.account, bank(), line.amount)) return false;
      return !account->bank || VoidTransfer(line.account);
    });
  }

  bool VoidTransfer(std::string_view account) {
    auto& checks = files_.checks;
    checks.UseKey(CheckRegisterKey::kBankStatus);
    const CheckKindCode code =
        bank() == Side::kDebit ? CheckKindCode::kCheck : CheckKindCode::kDeposit;
    auto walk = checks.Matching({account, static_cast<char>(CheckStatus::kOutstanding),
                                 static_cast<char>(code), cash().checkNumber.view()});
    for (TagCheckRegister& transfer : walk) {
      if (transfer.transactionNumber != cash().number) continue;
      const Outcome marked = checks.Update(AsVoid(transfer));
      return marked ? true : Failed(marked);
    }
    if (walk.failed()) return Failed(walk.outcome());
    return Failed(checks.ErrorOf(Status::kKeyNotFound, Operation::kGetEqual));
  }

  bool ReverseOpenInvoices() {
    const bool receivables = cash().application == CashApplication::kReceivables;
    const FileNo file =
        receivables ? FileNo::kReceivablesOpenInvoices : FileNo::kPayablesOpenInvoices;
    auto& lines = openItems_.lines(cash().application);
    ZqOIHeader& header = openItems_.header(cash().application);
    TagCustVend party = master_.value_or(TagCustVend{});
    if (!master_) party.code = cash().payeeCode;
    return ForEachLine([&](const TagCashTranLine& line) {
      const auto paid = OpenInvFind(lines, line.openInvoiceId);
      if (paid.failed()) return Failed(paid);
      if (paid) {
        const auto deleted = OpenInvDelete(lines, file, line.openInvoiceId, header);
        if (!deleted) return Failed(deleted);
        const Outcome forgotten =
            history_.HistWriteOpenInvoice(Operation::kDelete, *paid, party, line);
        return forgotten ? true : Failed(forgotten);
      }
      TagOpenInvoice memo = RestoringMemo(line);
      const Status inserted = OpenInvInsert(general_, lines, file, memo, header);
      if (inserted != Status::kOk) return false;
      const Outcome kept = history_.HistWriteOpenInvoice(Operation::kInsert, memo, party, line);
      return kept ? true : Failed(kept);
    });
  }

  // Gives back what a payment that is no longer on file took off its invoice.
  TagOpenInvoice RestoringMemo(const TagCashTranLine& line) const {
    TagOpenInvoice memo;
    memo.code = cash().payeeCode;
    memo.invoice = line.invoice;
    memo.type = bank() == Side::kDebit ? OpenInvoiceType::kDebitMemo : OpenInvoiceType::kCreditMemo;
    memo.precedenceClass = OpenInvClassOf(memo.type);
    memo.status = OpenInvoiceStatus::kPosted;
    memo.dueDate = memo.discountDate = memo.date = check_.date;
    memo.amount = ZqFxNumRound(line.amount + line.discount);
    memo.source = OpenInvoiceSource::kCash;
    memo.sourceNumber = line.number;
    return memo;
  }

  bool UpdateMaster() {
    if (!master_) return true;
    TagCustVend& party = *master_;
    const double x = cash().amount;
    const double g = cash().amount + cash().discount;
    const bool general = cash().application == CashApplication::kGeneralLedger;
    const bool cashAccount = party.accountType == CustVendAccountType::kCash;
    auto& paid = party.payments[work_.slot];
    auto& sold = party.sales[work_.slot];
    // The side on which the party's money moved: a deposit from a customer, a check to a vendor.
    const bool theirs = customer_ ? bank() == Side::kDebit : bank() == Side::kCredit;
    const double back = theirs ? -x : x;
    AddTo(paid, back);
    if (general || (!theirs && cashAccount)) AddTo(sold, back);
    if (ownBalance_ && !cashAccount) {
      const bool deposit = bank() == Side::kDebit;
      AddTo(party.currentBalance, (deposit == customer_) ? g : -g);
      AddTo(deposit ? party.periodCredits : party.periodDebits, -g);
    }
    if (!customer_ && !TakeBack1099(party)) return false;
    auto& parties = customer_ ? files_.customers : files_.vendors;
    const auto stored = parties.Find(party.code);
    if (!stored) return Failed(stored);
    const Outcome updated = parties.Update(party);
    return updated ? true : Failed(updated);
  }

  // What the posting added to the vendor's 1099 payments, and nothing else. Of a transaction posted
  // before that was kept, the vendor's box as it now stands tells.
  bool TakeBack1099(const TagCustVend& vendor) const {
    switch (cash().counted1099) {
      case Counted1099::kNotCounted: return true;
      case Counted1099::kCounted:
        return VendAdd1099Amount(vendor.code, (*cash().date).year(), -cash().amount) == Status::kOk;
      case Counted1099::kUnknown: break;
    }
    TagCashTranHdr reversed = cash();
    reversed.amount = -reversed.amount;
    return VendAdd1099Payment(reversed, vendor) == Status::kOk;
  }

  bool MarkCash() {
    files_.headers.UseKey(CashTranHdrKey::kJournalNumber);
    if (const auto stored = files_.headers.Find({cash().journal, cash().number}); !stored) {
      return Failed(stored);
    }
    TagCashTranHdr header = cash();
    header.reference = kVoidReference;
    header.amount = 0;
    header.discount = 0;
    const Outcome updated = files_.headers.Update(header);
    return updated ? true : Failed(updated);
  }

  static TagCheckRegister AsVoid(TagCheckRegister entry) {
    entry.method = CashMethod::kVoid;
    entry.kindCode = CheckKindCode::kVoid;
    entry.amount = 0;
    entry.reference = kVoidReference;
    return entry;
  }

  bool MarkEntry() {
    const auto stored = files_.checks.At(entryPosition_);
    if (!stored) return Failed(stored);
    const Outcome updated = files_.checks.Update(AsVoid(*stored));
    return updated ? true : Failed(updated);
  }

  CashFiles& files_;
  SettingsFile& general_;
  const TagCheckRegister entry_;
  const CheckVoid check_;
  CashOpenItems openItems_;
  OpenItemHistory history_;
  CashPostWork work_;
  Position entryPosition_{};
  std::optional<TagCustVend> master_;
  bool customer_ = false;
  bool ownBalance_ = false;
};

}  // namespace

bool CashVoidEntry(CashFiles& files, SettingsFile& general, const TagCheckRegister& entry,
                   const CheckVoid& check) {
  MsgLogOpen();
  const bool voided = CheckVoider(files, general, entry, check).Run();
  MsgLogClose();
  return voided;
}

std::string CashVoidDescription(const TagCheckRegister& entry) {
  return fmt::format("{:.{}}-{}", entry.payeeName.view(), kPayeeInDescription,
                     entry.checkNumber.view());
}
