#include <algorithm>

#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "base/include/records/cust_vend.h"
#include "base/include/report.h"
#include "keys/open_invoices.h"
#include "platform/framework/progress.h"
#include "platform/recmgr/detour.h"
#include "platform/values/numbers.h"

namespace {

void AddLine(FileNo file, bool discountOpen, TagOpenInvoice& total, const TagOpenInvoice& line) {
  total.amount += OpenInvBalanceChange(file, line);
  if (line.type == OpenInvoiceType::kPayment) {
    total.discountTaken += line.discountTaken;
  } else if (discountOpen) {
    total.discountAvailable += (OpenInvIsReducing(file, line) ? -1 : 1) * line.discountAvailable;
  }
}

enum class LaterLines { kCount, kLeaveOut };

Status SumLines(FileNo file, RecordFile<TagOpenInvoice>& lines, Date date, LaterLines later,
                TagOpenInvoice& total) {
  Result<TagOpenInvoice> line = total;
  total.amount = total.discountAvailable = total.discountTaken = 0;
  InvoiceInfoState info;
  bool offersDiscount = false;
  Position last = Position::kNone;
  for (; line && line->code == total.code && line->invoice == total.invoice; line = lines.Next()) {
    last = lines.position();
    if (later == LaterLines::kLeaveOut && *line->date > date) continue;
    if (!info.invoiceFound) OpenInvTakeInvoiceInfo(info, file, total, *line);
    AddLine(file, *total.discountDate >= date, total, *line);
    offersDiscount |= OpenInvIsDefining(file, *line) || line->type == OpenInvReducingMemo(file);
  }
  const double discountLeft = total.discountAvailable - total.discountTaken;
  total.discountAvailable = offersDiscount ? std::max(discountLeft, 0.0) : 0;
  return line.failed() ? Reported(line) : Reported(lines.At(last));
}

// The running figures of one customer or vendor, whose lines come invoice by invoice.
class PartyTotals {
 public:
  PartyTotals(FileNo file, Date date) : file_(file), date_(date) {}

  bool Begins(const TagOpenInvoice& line) const { return !open_ || line.invoice != invoice_; }

  void Add(const TagOpenInvoice& line) {
    if (Begins(line)) {
      EndInvoice();
      open_ = true;
      invoice_ = line.invoice;
      dueDate_ = line.dueDate;
    }
    const double change = OpenInvBalanceChange(file_, line);
    invoiceBalance_ += change;
    if (!OpenInvIsPosted(line)) unposted += change;
    if (line.type == OpenInvoiceType::kInvoice && *line.date > figures.lastInvoiceDate) {
      figures.lastInvoiceDate = line.date;
      figures.lastInvoiceAmount = line.amount;
    }
  }

  void EndInvoice() {
    const bool overdue = dueDate_ < date_ && !ZqFxNumIsNegative(invoiceBalance_);
    double& sum = overdue ? figures.overdue : figures.notDue;
    sum = ZqFxNumRound(sum + invoiceBalance_);
    invoiceBalance_ = 0;
  }

  OpenInvFigures figures;
  double unposted = 0;

 private:
  FileNo file_;
  Date date_;
  bool open_ = false;
  Text<11> invoice_;
  Date dueDate_;
  double invoiceBalance_ = 0;
};

OpenInvFigures SumParty(FileNo file, RecordFile<TagOpenInvoice>& lines, TagCustVend& party,
                        Date date) {
  const RecMgrDetour detour(lines, OpenInvoiceKey::kPrecedence);
  ProgressWindow progress("Adding up open invoices");
  PartyTotals totals(file, date);
  bool stopped = false;
  int count = 0;
  auto walk = lines.Matching(party.code);
  for (const TagOpenInvoice& line : walk) {
    stopped = count > 0 && totals.Begins(line) && ReportCheckBreak();
    if (stopped) break;
    progress.Step();
    progress.SetDetail(std::to_string(++count));
    totals.Add(line);
  }
  totals.EndInvoice();
  totals.figures.complete = Succeeded(walk.outcome()) && !stopped;
  if (totals.figures.complete) {
    party.currentBalance = ZqFxNumRound(party.currentBalance + totals.unposted);
  }
  return totals.figures;
}

}  // namespace

double OpenInvBalanceChange(FileNo file, const TagOpenInvoice& line) {
  if (line.type == OpenInvoiceType::kPayment) return -(line.amount + line.discountTaken);
  return OpenInvIsReducing(file, line) ? -line.amount : *line.amount;
}

Status OpenInvSumInvoice(FileNo file, RecordFile<TagOpenInvoice>& lines, Date date,
                         TagOpenInvoice& invoice) {
  if (!OpenInvIsAdvance(invoice)) return SumLines(file, lines, date, LaterLines::kCount, invoice);
  if (OpenInvIsReducing(file, invoice)) invoice.amount = -invoice.amount;
  return Status::kOk;
}

Status OpenInvSumInvoiceToDate(FileNo file, RecordFile<TagOpenInvoice>& lines, Date date,
                               TagOpenInvoice& invoice) {
  return SumLines(file, lines, date, LaterLines::kLeaveOut, invoice);
}

void OpenInvAddLineToTotal(FileNo file, Date date, TagOpenInvoice& total,
                           const TagOpenInvoice& line) {
  AddLine(file, *line.discountDate >= date, total, line);
}

void OpenInvTakeInvoiceInfo(InvoiceInfoState& state, FileNo file, TagOpenInvoice& total,
                            const TagOpenInvoice& line) {
  if (line.type == OpenInvoiceType::kInvoice) {
    state.invoiceFound = true;
  } else if (!OpenInvIsDefining(file, line) || (state.defined && *line.dueDate >= *total.dueDate)) {
    return;
  }
  state.defined = true;
  total.reference = line.reference;
  total.dueDate = line.dueDate;
  total.date = line.date;
  total.discountDate = line.discountDate;
  total.status = line.status;
  total.type = line.type;
}

OpenInvFigures OpenInvSumCustomer(RecordFile<TagOpenInvoice>& lines, TagCustVend& customer,
                                  Date date) {
  return SumParty(FileNo::kReceivablesOpenInvoices, lines, customer, date);
}

OpenInvFigures OpenInvSumVendor(RecordFile<TagOpenInvoice>& lines, TagCustVend& vendor, Date date) {
  return SumParty(FileNo::kPayablesOpenInvoices, lines, vendor, date);
}
