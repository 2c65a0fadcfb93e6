#include "base/business/open_items/history_summary.h"

#include <optional>

#include "base/include/open_invoices.h"
#include "keys/open_invoices.h"
#include "platform/recmgr/detour.h"
#include "platform/values/numbers.h"

namespace {

constexpr int kAdd = 1;
constexpr int kTakeOff = -1;

void AddTo(Stored<double>& sum, double amount) { sum = ZqFxNumRound(sum + amount, kCostDecimals); }

void TakeMainLine(TagHistSummary& summary, const TagOpenInvoice& line) {
  summary.type = line.type;
  summary.mainLineId = line.lineId;
  summary.date = line.date;
  summary.discountDate = line.discountDate;
  summary.dueDate = line.dueDate;
}

void TakeLastPayment(TagHistSummary& summary, const TagOpenInvoice& line) {
  summary.lastPaymentLineId = line.lineId;
  summary.lastPaymentDate = line.date;
}

}  // namespace

void HistSummaries::Apply(TagHistSummary& summary, const TagHistDetail& detail, int sign) const {
  const TagOpenInvoice& line = detail.line;
  if (line.type == OpenInvoiceType::kPayment) {
    AddTo(summary.payments, sign * line.amount);
    AddTo(summary.discountTaken, sign * line.discountTaken);
  } else if (line.type == OpenInvoiceType::kFinanceCharge) {
    AddTo(summary.charges, sign * line.amount);
  } else if (OpenInvIsDefining(ledger_, line) || OpenInvIsReducing(ledger_, line)) {
    if (OpenInvIsReducing(ledger_, line)) sign = -sign;
    AddTo(summary.charges, sign * line.amount);
    AddTo(summary.cost, sign * line.cost);
    AddTo(summary.commissionable, sign * line.commissionable);
    AddTo(summary.tax1, sign * detail.tax1);
    AddTo(summary.tax2, sign * detail.tax2);
    AddTo(summary.discountAvailable, sign * line.discountAvailable);
  }
  summary.balance = summary.charges;
  AddTo(summary.balance, -(summary.payments + summary.discountTaken));
}

// Whether the line becomes the main line, or the last payment.
void HistSummaries::Rank(TagHistSummary& summary, const TagOpenInvoice& line) const {
  const bool isMain = summary.mainLineId == 0 || summary.mainLineId == line.lineId;
  const bool mainIsInvoice = summary.type == OpenInvoiceType::kInvoice;
  const bool dueEarlier = *line.dueDate < *summary.dueDate;
  const bool takesOver = line.type == OpenInvoiceType::kInvoice
                             ? !mainIsInvoice || dueEarlier
                             : OpenInvIsDefining(ledger_, line) && !mainIsInvoice && dueEarlier;
  if (isMain || takesOver) TakeMainLine(summary, line);
  if (line.type == OpenInvoiceType::kPayment && (isMain || *line.date > *summary.lastPaymentDate)) {
    TakeLastPayment(summary, line);
  }
}

Outcome HistSummaries::Add(const TagHistDetail& detail) {
  const TagOpenInvoice& line = detail.line;
  auto summary = summaries_.Find({line.code, line.invoice});
  if (summary.failed()) return summary;
  if (!summary) {
    *summary = {.code = line.code, .invoice = line.invoice, .salesperson = line.salesperson};
  }
  Apply(*summary, detail, kAdd);
  Rank(*summary, line);
  return summary ? summaries_.Update(*summary) : summaries_.Insert(*summary);
}

Outcome HistSummaries::Change(const TagHistDetail& before, const TagHistDetail& after,
                              bool takeSalesperson) {
  const TagOpenInvoice& line = after.line;
  // The line moves alone: either invoice may have other lines.
  if (line.code != before.line.code || line.invoice != before.line.invoice) {
    const Outcome removed = Remove(before);
    return removed ? Add(after) : removed;
  }
  auto summary = summaries_.Find({line.code, line.invoice});
  if (!summary) return summary;
  Apply(*summary, before, kTakeOff);
  Apply(*summary, after, kAdd);
  Rank(*summary, line);
  if (takeSalesperson) summary->salesperson = line.salesperson;
  return summaries_.Update(*summary);
}

Outcome HistSummaries::Remove(const TagHistDetail& detail) {
  const TagOpenInvoice& line = detail.line;
  auto summary = summaries_.Find({line.code, line.invoice});
  if (!summary) return summary;

  const RecMgrDetour detour(details_, HistDetailKey::kCodeInvoice);
  std::optional<TagOpenInvoice> first;
  TagOpenInvoice lastPayment;
  auto walk = details_.Matching({line.code, line.invoice});
  for (const TagHistDetail& remaining : walk) {
    if (!first) first = remaining.line;
    if (remaining.line.type == OpenInvoiceType::kPayment) lastPayment = remaining.line;
  }
  if (walk.failed()) return walk.error();
  if (!first) return summaries_.Delete();

  Apply(*summary, detail, kTakeOff);
  if (summary->mainLineId == line.lineId) TakeMainLine(*summary, *first);
  if (summary->lastPaymentLineId == line.lineId) TakeLastPayment(*summary, lastPayment);
  return summaries_.Update(*summary);
}
