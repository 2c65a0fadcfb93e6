// One line for each document, with totals by kind and by department.
#include <span>

#include "base/include/messages.h"
#include "keys/documents.h"
#include "menus/journals/documents/journal_run.h"
#include "messages/reports.h"
#include "platform/values/numbers.h"

namespace {

// The party's name may run on past its column, up to this many characters.
constexpr size_t kNameLength = 25;

// The two journals' columns: the first heading row stands over the party and the document, the
// second over every column, and the totals have their label and their amounts. A document row
// and a totals row are the same in both: the purchasing journal hides what it does not show.
struct DocumentTables {
  std::span<const TagRepColumn> titles;
  std::span<const TagRepColumn> headings;
  std::span<const TagRepColumn> lines;
  std::span<const TagRepColumn> totals;
};

constexpr TagRepColumn kBillingTitles[] = {
    {.heading = "Cust.", .column = 6, .format = "%-5s"},
    {.heading = "Inv/Ret", .column = 15, .format = "%-10s"},
    {.heading = "Customer", .column = 26, .format = "%-10s"},
};
constexpr TagRepColumn kBillingHeadings[] = {
    {.heading = "Type", .column = 0, .format = "%-5s"},
    {.heading = "Dept", .column = 6, .format = "%-5s"},
    {.column = 12},  // the marker has no heading
    {.heading = "Number", .column = 13, .format = "%-10s"},
    {.heading = "Code", .column = 24, .format = "%-10s"},
    {.heading = "Name", .column = 35, .format = "%-21s"},
    {.heading = "Date", .column = 57, .format = "%-8s"},
    {.heading = "Gross", .column = 66, .format = "%-11s", .align = Align::kCentre},
    {.heading = "Freight", .column = 78, .format = "%-10s", .align = Align::kCentre},
    {.heading = "Tax", .column = 89, .format = "%-10s", .align = Align::kCentre},
    {.heading = "Total", .column = 100, .format = "%-11s", .align = Align::kCentre},
    {.heading = "Amount Paid", .column = 112, .format = "%-12s"},
    {.heading = "Net to Pay", .column = 125, .format = "%-11s"},
};
constexpr TagRepColumn kBillingLines[] = {
    {.column = 0, .format = "%-5s"},     {.column = 6, .format = "%-5s"},
    {.column = 12, .format = "%c"},      {.column = 13, .format = "%-10s"},
    {.column = 24, .format = "%-10s"},   {.column = 35, .format = "%-21s"},
    {.column = 57, .format = "%-8s"},    {.column = 66, .format = "%11.2f"},
    {.column = 78, .format = "%10.2f"},  {.column = 89, .format = "%10.2f"},
    {.column = 100, .format = "%11.2f"}, {.column = 112, .format = "%11.2f"},
    {.column = 125, .format = "%11.2f"},
};
constexpr TagRepColumn kBillingTotals[] = {
    {.column = 35, .format = "%-40s"},   {.column = 66, .format = "%11.2f"},
    {.column = 78, .format = "%10.2f"},  {.column = 89, .format = "%10.2f"},
    {.column = 100, .format = "%11.2f"}, {.column = 112, .format = "%11.2f"},
    {.column = 125, .format = "%11.2f"},
};

constexpr TagRepColumn kPurchasingTitles[] = {
    {.heading = "Vendor", .column = 7, .format = "%-5s"},
    {.heading = "MR/Ret", .column = 16, .format = "%-10s"},
    {.heading = "Vendor", .column = 27, .format = "%-10s"},
};
constexpr TagRepColumn kPurchasingHeadings[] = {
    {.heading = "Type", .column = 0, .format = "%-6s"},
    {.heading = "Type", .column = 7, .format = "%-5s"},
    {.column = 13},
    {.heading = "Number", .column = 16, .format = "%-10s"},
    {.heading = "Code", .column = 27, .format = "%-10s"},
    {.heading = "Name", .column = 40, .format = "%-26s"},
    {.heading = "Date", .column = 67, .format = "%-8s"},
    {.heading = "Gross", .column = 76, .format = "%-11s"},
    {.hidden = true},
    {.heading = "Tax", .column = 88, .format = "%-11s"},
    {.heading = "Total", .column = 100, .format = "%-11s"},
    {.heading = "Amount Paid", .column = 112, .format = "%-12s", .hidden = true},
    {.heading = "Net to Pay", .column = 126, .format = "%-11s", .hidden = true},
};
constexpr TagRepColumn kPurchasingLines[] = {
    {.column = 0, .format = "%-6s"},
    {.column = 7, .format = "%-5s"},
    {.column = 13, .format = "%c"},
    {.column = 16, .format = "%-10s"},
    {.column = 27, .format = "%-10s"},
    {.column = 40, .format = "%-26s"},
    {.column = 67, .format = "%-8s"},
    {.column = 76, .format = "%11.2f"},
    {.hidden = true},
    {.column = 88, .format = "%11.2f"},
    {.column = 100, .format = "%11.2f"},
    {.column = 112, .format = "%11.2f", .hidden = true},
    {.column = 126, .format = "%11.2f", .hidden = true},
};
constexpr TagRepColumn kPurchasingTotals[] = {
    {.column = 40, .format = "%-40s"},
    {.column = 76, .format = "%11.2f"},
    {.hidden = true},
    {.column = 88, .format = "%11.2f"},
    {.column = 100, .format = "%11.2f"},
    {.column = 112, .format = "%11.2f", .hidden = true},
    {.column = 126, .format = "%11.2f", .hidden = true},
};

constexpr DocumentTables kBillingTables{kBillingTitles, kBillingHeadings, kBillingLines,
                                        kBillingTotals};
constexpr DocumentTables kPurchasingTables{kPurchasingTitles, kPurchasingHeadings, kPurchasingLines,
                                           kPurchasingTotals};

bool IsReturn(const TagDocHdr& header) { return header.key.docClass == DocClass::kReturn; }
double TaxOf(const TagDocHdr& header) { return header.taxes[0].amount + header.taxes[1].amount; }

struct DocumentSums {
  void Add(const TagDocHdr& header) {
    const int sign = IsReturn(header) ? -1 : 1;
    gross += sign * header.subtotal;
    freight += sign * header.freight;
    tax += sign * TaxOf(header);
    total += sign * header.total;
    paid += header.payment;
    netToPay += sign * header.netToPay;
  }
  bool zero() const {
    return ZqFxNumIsZero(gross) && ZqFxNumIsZero(freight) && ZqFxNumIsZero(tax) &&
           ZqFxNumIsZero(total) && ZqFxNumIsZero(paid);
  }

  double gross = 0;
  double freight = 0;
  double tax = 0;
  double total = 0;
  double paid = 0;
  double netToPay = 0;
};

class DocumentSection {
 public:
  explicit DocumentSection(DocJournalRun& run) : run_(run) {}
  bool Print();

 private:
  using enum JournalText;

  void PrintHeading();
  void MakeRoom();
  void PrintDocument(const TagDocHdr& header);
  bool MarkPrinted(TagDocHdr header);
  void PrintSubtotalsBetween(const TagDocHdr& previous, const TagDocHdr& next);
  void PrintLastTotals(const TagDocHdr& last);
  void PrintKindTotal(const TagDocHdr& last);
  void PrintAndClear(JournalText label, DocumentSums& sums);

  DocJournalRun& run_;
  const bool listing_ = run_.context.listing;
  const DocumentTables& tables_ = run_.billing ? kBillingTables : kPurchasingTables;
  DocumentSums kindSums_;
  DocumentSums departmentSums_;
  DocumentSums grandSums_;
};

bool DocumentSection::Print() {
  if (listing_) run_.headers.UseKey(DocHdrKey::kDepartment);
  TagDocHdr header;
  if (!JournalNext(run_.context, JournalStep::kFirst, BytesOf(header))) {
    MsgShow(Msg::kNothingToReport);
    run_.report.discard = true;
    return false;
  }
  PrintHeading();
  while (!ReportCheckBreak()) {
    MakeRoom();  // totals at the foot of the page leave no room for the next document
    PrintDocument(header);
    MakeRoom();
    if (run_.report.stopped || (!listing_ && !MarkPrinted(header))) return false;
    const TagDocHdr previous = header;
    if (!JournalNext(run_.context, JournalStep::kNext, BytesOf(header))) {
      PrintLastTotals(previous);
      return true;
    }
    PrintSubtotalsBetween(previous, header);
  }
  return false;
}

// In a data file the heading rows, which are in a block, stand among the documents.
void DocumentSection::PrintHeading() {
  TagRepInfo& report = run_.report;
  ReportSheetHeadingColumns(report, tables_.headings);
  ReportPageHeading(report);
  run_.PrintTitle();
  JournalPrintSelection(run_.context, report);
  {
    const ReportBlock block(report, report.headingFont());
    ReportWriteText(report, listing_ ? run_.text(kUnpostedLegend) : "", 0);
    ReportWriteHeadings(report, tables_.titles);
    ReportWriteHeadings(report, tables_.headings);
    ReportUnderlineColumns(report, tables_.headings);
  }
  ReportSheetHeadingDone(report);
}

void DocumentSection::MakeRoom() {
  if (!run_.report.pageFull()) return;
  ReportNewPage(run_.report);
  PrintHeading();
}

void DocumentSection::PrintDocument(const TagDocHdr& header) {
  const JournalText type = IsReturn(header) ? kReturnType
                           : run_.billing   ? kInvoiceType
                                            : kReceivedType;
  ReportWriteColumns(
      run_.report, tables_.lines,
      {run_.text(type), run_.billing ? header.department : header.salesperson,
       BlankUnless(listing_ && !header.posted, run_.text(kUnpostedLegend)[0]), header.key.number,
       header.party, header.billTo.name.view().substr(0, kNameLength), header.date, header.subtotal,
       header.freight, TaxOf(header), header.total, header.payment, header.netToPay});
  for (DocumentSums* sums : {&kindSums_, &departmentSums_, &grandSums_}) sums->Add(header);
}

bool DocumentSection::MarkPrinted(TagDocHdr header) {
  header.printedOnJournal = true;
  return Succeeded(run_.headers.Update(header));
}

void DocumentSection::PrintSubtotalsBetween(const TagDocHdr& previous, const TagDocHdr& next) {
  const bool newDepartment = previous.department != next.department;
  if (newDepartment || previous.key.docClass != next.key.docClass) PrintKindTotal(previous);
  if (newDepartment) PrintAndClear(kDepartmentTotal, departmentSums_);
}

void DocumentSection::PrintLastTotals(const TagDocHdr& last) {
  if (!kindSums_.zero()) PrintKindTotal(last);
  if (run_.billing && !departmentSums_.zero()) PrintAndClear(kDepartmentTotal, departmentSums_);
  PrintAndClear(kGrandTotal, grandSums_);
}

void DocumentSection::PrintKindTotal(const TagDocHdr& last) {
  PrintAndClear(IsReturn(last) ? (run_.billing ? kSalesReturnTotal : kPurchaseReturnTotal)
                               : (run_.billing ? kInvoiceTotal : kReceivedTotal),
                kindSums_);
}

// The last totals have a page check too, lest they run past the foot of the page.
void DocumentSection::PrintAndClear(JournalText label, DocumentSums& sums) {
  MakeRoom();
  ReportWriteColumns(
      run_.report, tables_.totals,
      {run_.text(label), sums.gross, sums.freight, sums.tax, sums.total, sums.paid, sums.netToPay},
      2);
  sums = {};
}

}  // namespace

bool PrintJournalDocuments(DocJournalRun& run) { return DocumentSection(run).Print(); }
