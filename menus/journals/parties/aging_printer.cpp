#include "menus/journals/parties/aging_printer.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "base/include/report.h"
#include "dictionary/cust_vend.h"
#include "menus/journals/parties/aging_links.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"
#include "platform/values/code_page.h"
#include "platform/values/numbers.h"

namespace {

constexpr TagRepColumn kPartyColumns[] = {
    {.column = 0, .format = "%-14s"},   {.column = 15, .format = "%-41s"},
    {.column = 57, .format = "%-41s"},  {.column = 99, .format = "%-16s"},
    {.column = 116, .format = "%-18s"},
};

// The buckets' columns follow these, in the lines and in their headings.
constexpr TagRepColumn kDetailColumns[] = {
    {.column = 0, .format = "%-10s"}, {.column = 14, .format = "%-8s"},
    {.column = 25, .format = "%-8s"}, {.column = 36, .format = "%c"},
    {.column = 38, .format = "%c"},   {.column = 41, .format = "%11.2f"},
};
constexpr TagRepColumn kDetailHeadings[] = {
    {.heading = "Invoice No.", .column = 0, .format = "%-13s"},
    {.heading = "Date", .column = 14, .format = "%-10s", .align = Align::kCentre},
    {.heading = "Due Date", .column = 25, .format = "%-10s", .align = Align::kCentre},
    {.heading = "Code", .column = 36, .format = "%-4s", .align = Align::kCentre},
    {.heading = "Amount", .column = 41, .format = "%-11s", .align = Align::kCentre},
};
constexpr int kFirstBucketColumn = 53;
constexpr int kBucketPitch = 12;

constexpr TagRepColumn kAuditColumns[] = {
    {.column = 0, .format = "%-10s"},   {.column = 14, .format = "%-8s"},
    {.column = 25, .format = "%-8s"},   {.column = 36, .format = "%-8s"},
    {.column = 47, .format = "%c"},     {.column = 49, .format = "%c"},
    {.column = 54, .format = "%11.2f"}, {.column = 66, .format = "%-10s"},
    {.column = 82, .format = "%-5s"},   {.column = 98, .format = "%-12s"},
    {.column = 111, .format = "%-10s"},
};
constexpr size_t kAuditSalesperson = 8;
constexpr size_t kAuditSalespersonHeading = 7;
constexpr TagRepColumn kAuditHeadings[] = {
    {.heading = "Invoice No.", .column = 0, .format = "%-13s"},
    {.heading = "Date", .column = 14, .format = "%-10s"},
    {.heading = "Due Date", .column = 25, .format = "%-10s"},
    {.heading = "DiscDate", .column = 36, .format = "%-10s"},
    {.heading = "Code", .column = 47, .format = "%-6s"},
    {.heading = "Amount", .column = 54, .format = "%-11s"},
    {.heading = "Reference", .column = 66, .format = "%-15s"},
    {.heading = "Salesperson", .column = 82, .format = "%-15s"},
    {.heading = "Status", .column = 98, .format = "%-12s"},
    {.heading = "Order No", .column = 111, .format = "%-10s"},
};

constexpr TagRepColumn kTotalLabelColumn{.column = 14, .format = "%-8s"};

constexpr int kNoteColumn = 1;
constexpr int kLegendColumns[] = {96, 116};
constexpr int kLinesKeptFree = 2;

constexpr int kGroupedFields[] = {CustVendField::kDepartment,   CustVendField::kSalesperson,
                                  CustVendField::kTerritory,    CustVendField::kType,
                                  CustVendField::kBillingGroup, CustVendField::kZip};

std::string_view TitleOf(AgingForm form) {
  switch (form) {
    case AgingForm::kSummary: return "AGING SUMMARY REPORT";
    case AgingForm::kAudit: return "AGING AUDIT REPORT";
    default: return "AGING DETAIL REPORT";
  }
}

std::string_view StatusText(bool customers, const TagOpenInvoice& item) {
  switch (item.status) {
    case OpenInvoiceStatus::kFromLedgerEntry: return customers ? "A/R" : "A/P";
    case OpenInvoiceStatus::kFromDocument:
      if (item.orderNumber != 0) return "Order Entry";
      return customers ? "Billing" : "PO";
    case OpenInvoiceStatus::kFromCash: return "Cash";
    case OpenInvoiceStatus::kBalanceForward:
    case OpenInvoiceStatus::kPosted: return "Posted";
    case OpenInvoiceStatus::kOrder: return "P.O.S";
  }
  return {};
}

class AgingPrinter {
 public:
  AgingPrinter(const AgingRequest& request, RecordFile<TagOpenInvoice>& items);
  void Print(SelectedParties& parties);

 private:
  void LayOutColumns();
  bool PrintParty(const TagCustVend& party);
  bool PrintLines(const TagCustVend& party, std::span<const AgedLine> lines);
  void PrintDetailLine(const AgedLine& line, bool withNumber);
  void PrintAuditLine(const AgedLine& line);
  char PostedMark(const TagOpenInvoice& item) const;
  TagHotLink LinkOf(const AgedLine& line) const;
  void EnterGroupOf(const TagCustVend& party);
  void EndGroup();
  void PrintTotals(std::string_view label, const AgingTotals& totals, int newLines,
                   const TagHotLink& link = {});
  bool MakeRoom();
  void PrintPartyHeading(const TagCustVend& party);
  void PrintPageHeading();
  void PrintHeadingLine(std::string_view note, std::string_view title, std::string_view firstCode,
                        std::string_view secondCode);

  const AgingRequest& request_;
  const TagCVReportSelection& selection_ = request_.selection;
  const bool audit_ = request_.form == AgingForm::kAudit;
  const bool summary_ = request_.form == AgingForm::kSummary;
  const bool grouped_ = std::ranges::count(kGroupedFields, selection_.leading().columnId) > 0;
  RecordFile<TagOpenInvoice>& items_;
  TagRepInfo report_;
  std::vector<TagRepColumn> columns_;
  std::vector<TagRepColumn> headings_;
  std::vector<TagRepColumn> totalColumns_{kTotalLabelColumn};
  std::string group_;
  AgingTotals groupTotals_;
  AgingTotals grandTotals_;
  bool printed_ = false;
};

AgingPrinter::AgingPrinter(const AgingRequest& request, RecordFile<TagOpenInvoice>& items)
    : request_(request), items_(items), report_({.wide = true, .output = request.output}) {
  LayOutColumns();
}

void AgingPrinter::LayOutColumns() {
  if (audit_) {
    columns_.assign(std::begin(kAuditColumns), std::end(kAuditColumns));
    headings_.assign(std::begin(kAuditHeadings), std::end(kAuditHeadings));
    // Vendors have no salesperson: the column is left out and its heading stands empty.
    columns_[kAuditSalesperson].hidden = !selection_.customers();
    if (!selection_.customers()) headings_[kAuditSalespersonHeading].heading = {};
  } else {
    columns_.assign(std::begin(kDetailColumns), std::end(kDetailColumns));
    headings_.assign(std::begin(kDetailHeadings), std::end(kDetailHeadings));
    for (int i = 0; i < kAgingColumns; ++i) {
      const int column = kFirstBucketColumn + i * kBucketPitch;
      columns_.push_back({.column = column, .format = "%11.2f"});
      headings_.push_back({.heading = request_.rules.buckets[i].label,
                           .column = column,
                           .format = "%-11s",
                           .align = Align::kCentre});
    }
  }
  for (const TagRepColumn& column : columns_) {
    if (ParsePicture(column.format).kind == PictureKind::kDecimal) totalColumns_.push_back(column);
  }
}

void AgingPrinter::Print(SelectedParties& parties) {
  if (!ReportOpen(report_, "Customer/Vendor Aging")) return;
  const bool complete =
      parties.ForEach([this](const TagCustVend& party) { return PrintParty(party); });
  if (!printed_) {
    report_.discard = true;
    return MsgShow(Msg::kNothingToReport);
  }
  if (complete) EndGroup();
  MakeRoom();
  PrintTotals("Grand Total", grandTotals_, 1);
}

// False when the report is to end.
bool AgingPrinter::PrintParty(const TagCustVend& party) {
  if (ReportCheckBreakInfo(report_)) return false;
  std::vector<TagOpenInvoice> items;
  auto walk = items_.Matching(party.code);
  for (const TagOpenInvoice& item : walk) items.push_back(item);
  if (!Succeeded(walk.outcome())) return false;

  const std::vector<AgedLine> lines = AgeOpenItems(request_.rules, std::move(items));
  if (lines.empty()) return true;
  EnterGroupOf(party);
  MakeRoom();
  PrintPartyHeading(party);
  return PrintLines(party, lines);
}

bool AgingPrinter::PrintLines(const TagCustVend& party, std::span<const AgedLine> lines) {
  AgingTotals totals;
  for (const AgedLine& line : lines) {
    const bool first = &line == &lines.front();
    if (!summary_ && !first && line.beginsInvoice && ReportCheckBreakInfo(report_)) return false;
    for (AgingTotals* sum : {&totals, &groupTotals_, &grandTotals_}) sum->Add(line);
    if (summary_) continue;

    const bool newPage = !first && MakeRoom();
    if (newPage) PrintPartyHeading(party);
    if (audit_) {
      PrintAuditLine(line);
    } else {
      PrintDetailLine(line, line.beginsInvoice || newPage);
    }
  }
  if (!summary_) ReportUnderlineColumns(report_, ReportColumns(totalColumns_).subspan(1));
  // A summary too checks the page before the total, though it printed only the heading.
  if (MakeRoom()) PrintPartyHeading(party);
  const bool linked = summary_ && report_.hotLinks;
  PrintTotals("Total", totals, 2, linked ? AgingDetailLink(selection_.kind, party) : TagHotLink());
  return true;
}

void AgingPrinter::PrintDetailLine(const AgedLine& line, bool withNumber) {
  const TagOpenInvoice& item = line.item;
  const bool fallsDue = !line.reduces && item.type != OpenInvoiceType::kFinanceCharge;
  const TagHotLink link = LinkOf(line);
  std::vector<ReportValue> row = {
      BlankUnless(withNumber, item.invoice), item.date,        BlankUnless(fallsDue, item.dueDate),
      static_cast<char>(item.type),          PostedMark(item), line.amount};
  for (ReportValue& value : row) value = Linked(value, link);
  for (int bucket = 0; bucket < kAgingColumns; ++bucket) {
    row.push_back(line.invoiceBalance && line.bucket == bucket ? *line.invoiceBalance : kBlank);
  }
  ReportWriteColumns(report_, columns_, row);
}

void AgingPrinter::PrintAuditLine(const AgedLine& line) {
  const TagOpenInvoice& item = line.item;
  const TagHotLink link = LinkOf(line);
  ReportWriteColumns(
      report_, columns_,
      {Linked(item.invoice, link), Linked(item.date, link), Linked(item.dueDate, link),
       Linked(item.discountDate, link), Linked(static_cast<char>(item.type), link),
       Linked(PostedMark(item), link), line.amount, item.reference, item.salesperson,
       StatusText(selection_.customers(), item),
       item.orderNumber != 0 ? fmt::format("{:010}", static_cast<int32_t>(item.orderNumber))
                             : std::string()});
}

char AgingPrinter::PostedMark(const TagOpenInvoice& item) const {
  if (!OpenInvIsPosted(item)) return '*';
  const bool forPrograms =
      report_.destination == Destination::kDiskFile && report_.fileKind != FileKind::kText;
  return forPrograms ? '_' : ' ';
}

TagHotLink AgingPrinter::LinkOf(const AgedLine& line) const {
  return report_.hotLinks ? OpenItemLink(selection_.kind, line.item) : TagHotLink();
}

void AgingPrinter::EnterGroupOf(const TagCustVend& party) {
  if (!grouped_) return;
  const std::string group = PartyFieldText(selection_.leading(), party);
  if (!EqualNoCase(group, group_)) EndGroup();
  group_ = group;
}

void AgingPrinter::EndGroup() {
  const AgingTotals totals = std::exchange(groupTotals_, {});
  if (!grouped_ || ZqFxNumIsZero(totals.total)) return;
  // A customer's total leaves the line below it free, so the subtotal fits on its page.
  PrintTotals("SubTotal", totals, 2);
}

void AgingPrinter::PrintTotals(std::string_view label, const AgingTotals& totals, int newLines,
                               const TagHotLink& link) {
  std::vector<ReportValue> row = {label, totals.total};
  if (!audit_) row.insert(row.end(), totals.buckets.begin(), totals.buckets.end());
  ReportWriteColumns(report_, totalColumns_, row, newLines, link);
}

// Starts the first page, or the next when this one is full, and says whether it did.
bool AgingPrinter::MakeRoom() {
  const bool firstPage = !std::exchange(printed_, true);
  if (!firstPage && !report_.pageFull(kLinesKeptFree)) return false;
  if (!firstPage) ReportNewPage(report_);
  PrintPageHeading();
  return true;
}

void AgingPrinter::PrintPartyHeading(const TagCustVend& party) {
  const TagHotLink toParty = report_.hotLinks ? PartyLink(selection_.kind, party) : TagHotLink();
  const TagHotLink toAccount = report_.hotLinks ? ControlAccountLink(party) : TagHotLink();
  const std::string account = fmt::format("{} Account # {}", selection_.customers() ? "AR" : "AP",
                                          party.controlAccount.view());
  const TagAddress& address = party.address;
  const ReportValue row[] = {Linked(party.code, toParty), Linked(address.name, toParty),
                             address.contact, BlankUnless(HasPhone(address.phone1), address.phone1),
                             Linked(account, toAccount)};
  ReportWriteColumns(report_, kPartyColumns, row);
  // Not under a telephone number that is left out.
  ReportUnderlineRow(report_, kPartyColumns, row);
}

void AgingPrinter::PrintPageHeading() {
  ReportPageHeading(report_);
  PrintHeadingLine("Closing Date : " + ZqFxDateToText(request_.rules.closingDate),
                   TitleOf(request_.form), "Codes:", {});
  PrintHeadingLine(fmt::format("Sorted by... : {}", selection_.sort.title),
                   selection_.customers() ? "ACCOUNTS RECEIVABLE" : "ACCOUNTS PAYABLE", "I Invoice",
                   "P Payment");
  PrintHeadingLine(fmt::format("Ranked by... : {}", selection_.rank.title), {}, "D Debit",
                   "C Credit");
  PrintHeadingLine("* Not Posted", {}, "F Finance Charge", "T Discount Taken");
  ReportNewLines(report_, 2);
  const ReportBlock block(report_, report_.headingFont());
  ReportWriteHeadings(report_, headings_);
  ReportUnderlineColumns(report_, headings_);
}

// Line by line, since a disk file cannot go back up for the title.
void AgingPrinter::PrintHeadingLine(std::string_view note, std::string_view title,
                                    std::string_view firstCode, std::string_view secondCode) {
  const auto write = [this](TagRepFont font, std::string_view text, int column) {
    if (text.empty()) return;
    const ReportBlock block(report_, font);
    ReportWriteText(report_, text, column, 0);
  };
  write(TagRepFont::kSubtitle, note, kNoteColumn);
  write(TagRepFont::kTitle, title, kCentred);
  write(TagRepFont::kSubtitle, firstCode, kLegendColumns[0]);
  write(TagRepFont::kSubtitle, secondCode, kLegendColumns[1]);
  ReportNewLines(report_);
}

}  // namespace

void PrintAging(const AgingRequest& request, SelectedParties& parties,
                RecordFile<TagOpenInvoice>& items) {
  AgingPrinter(request, items).Print(parties);
}
