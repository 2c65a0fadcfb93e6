#include "base/edit_accounts/parties/opening_items.h"

#include <algorithm>

#include "base/include/interface_accounts.h"
#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/open_invoices.h"
#include "base/include/records/terms.h"
#include "base/include/status_window.h"
#include "keys/open_invoices.h"
#include "platform/values/numbers.h"

namespace {

void AddMoney(Stored<double>& balance, double amount) { balance = ZqFxNumRound(balance + amount); }

}  // namespace

OpeningItemPoster::OpeningItemPoster(PartyKind kind)
    : kind_(kind),
      ledger_(LedgerOf(kind)),
      parties_(ledger_.parties),
      openInvoices_(ledger_.openInvoices) {}

bool OpeningItemPoster::LockParty(std::string_view code) {
  if (FileOpenList(parties_) != Status::kOk) return false;
  const auto party = parties_.Find(code, Lock::kMultiple);
  party_ = *party;
  return Succeeded(party);
}

bool OpeningItemPoster::Prepare(Date date) {
  if (FileOpenList(openInvoices_, general_) != Status::kOk || ledgerFiles_.Open() != Status::kOk) {
    return false;
  }
  openInvoices_.UseKey(OpenInvoiceKey::kLineId);
  if (history_.HistOpen(ledger_.history) != Status::kOk) return false;

  const auto interface = SettingsRead<TagInterface>(general_);
  if (!interface) return false;
  controlAccount_ =
      AcctPickFirstSet(party_.controlAccount, interface->accounts[ledger_.controlAccount])
          .value_or("");

  const TagPeriodBlock block = PeriodOfDate(kCheckForEntry, date);
  date_ = date;
  period_ = block.period;
  return block && AcctEnsureDifference(ledgerFiles_.accounts, Lock::kMultiple);
}

bool OpeningItemPoster::Post(const TagTerms& terms, std::span<const OpeningItem> items) {
  const auto entry = JournalNextNumber(Numbering::kTake, ledgerFiles_.journals,
                                       ledgerFiles_.headers, kSetupJournal);
  if (!entry) return false;
  if (items.empty()) return true;
  entry_ = *entry;

  const double total = TotalOf(items);
  const auto invoices = std::ranges::count(items, OpenInvoiceType::kInvoice, &OpeningItem::type);
  RecMgrTransaction transaction;
  const bool posted = WriteItems(terms, items) && PostToLedger(total) &&
                      PostToParty(total, static_cast<int>(invoices));
  if (posted) transaction.Commit();
  return posted;
}

TagOpenInvoice OpeningItemPoster::LineOf(const OpeningItem& item, const TagTerms& terms) const {
  TagOpenInvoice line;
  line.code = party_.code;
  line.invoice = item.invoice;
  line.reference = "";
  line.type = item.type;
  line.status = OpenInvoiceStatus::kPosted;
  line.precedenceClass = OpenInvClassOf(item.type);
  line.dueDate = item.dueDate;
  line.discountDate = item.discountDate;
  line.date = item.date;
  line.discountPercent = terms.discountPercent;
  line.amount = item.amount;
  line.discountAvailable = item.discount;
  line.sourceNumber = entry_;
  line.source = OpenInvoiceSource::kSetUp;
  return line;
}

double OpeningItemPoster::TotalOf(std::span<const OpeningItem> items) const {
  const OpenInvoiceType reducing = OpenInvReducingMemo(ledger_.openInvoices);
  double total = 0;
  for (const OpeningItem& item : items) total += item.type == reducing ? -item.amount : item.amount;
  return ZqFxNumRound(total);
}

bool OpeningItemPoster::WriteItems(const TagTerms& terms, std::span<const OpeningItem> items) {
  ZqOIHeader header(ledger_.openInvoices, openInvoices_);
  if (!header.Init()) return false;

  StatusWindow status(StatusTemplate::kUpdateBalances);
  return std::ranges::all_of(items, [&](const OpeningItem& item) {
    status.SetLines({party_.code.view(), item.invoice});
    TagOpenInvoice line = LineOf(item, terms);
    return OpenInvInsert(general_, openInvoices_, ledger_.openInvoices, line, header) ==
               Status::kOk &&
           Succeeded(history_.HistWriteOpenInvoice(Operation::kInsert, line, party_,
                                                   {kSetupJournal, entry_}));
  });
}

bool OpeningItemPoster::PostToLedger(double total) {
  TagAccount control;
  control.number = controlAccount_;
  control.group = ledger_.controlGroup;
  const Side side = AcctNormalSide(control.group);
  const PeriodSlot slot{period_.index, period_.nextYear};
  const SetupBalance balance{
      .entry = entry_, .lineDescription = ledger_.setupBalanceLine, .date = date_, .amount = total};
  AccountFile& accounts = ledgerFiles_.accounts;
  return PostSetupBalanceTran(ledgerFiles_.headers, ledgerFiles_.lines, balance, control) &&
         AcctPostAmount(accounts, controlAccount_, side, slot, total) == Status::kOk &&
         AcctPostAmount(accounts, kDifferenceAccount, Opposite(side), slot, total) == Status::kOk;
}

bool OpeningItemPoster::PostToParty(double total, int invoiceCount) {
  // Prepare has refused a date outside the two fiscal years.
  const HistorySlot slot = period_.nextYear ? HistorySlot::kNextYear : HistorySlot::kThisYear;
  TagCustVend party = party_;
  party.invoiceCount[slot] += invoiceCount;
  AddMoney(party.sales[slot], total);
  AddMoney(party.currentBalance, total);
  AddMoney(party.*ledger_.periodIncrease, total);
  if (!Succeeded(parties_.Update(party))) return false;
  party_ = party;
  return true;
}

bool CustVendPostOpeningItems(PartyKind kind, std::string_view code, const TagTerms& terms,
                              Date date, std::span<const OpeningItem> items) {
  OpeningItemPoster poster(kind);
  return poster.LockParty(code) && poster.Prepare(date) && poster.Post(terms, items);
}
