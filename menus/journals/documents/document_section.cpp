// One line for each document, with totals by kind and by department.
#include "base/include/messages.h"
#include "keys/documents.h"
#include "menus/journals/documents/journal_run.h"
#include "menus/journals/journal_pages.h"
#include "messages/reports.h"
#include "platform/values/numbers.h"

namespace {

constexpr TagRepColumn kBillingColumns[] = {
    {.heading = "Type", .column = 0, .format = "%-5s"},
    {.heading = "Cust.\nDept", .column = 6, .format = "%-5s"},
    {.column = 12, .format = "%c"},
    {.heading = "Inv/Ret\nNumber", .column = 13, .format = "%-10s"},
    {.heading = "Customer\nCode", .column = 24, .format = "%-10s"},
    {.heading = "Name", .column = 35, .format = "%-21.21s"},
    {.heading = "Date", .column = 57, .format = "%-8s"},
    {.heading = "Gross", .column = 66, .format = "%11.2f"},
    {.heading = "Freight", .column = 78, .format = "%10.2f"},
    {.heading = "Tax", .column = 89, .format = "%10.2f"},
    {.heading = "Total", .column = 100, .format = "%11.2f"},
    {.heading = "Amount Paid", .column = 112, .format = "%11.2f"},
    {.heading = "Net to Pay", .column = 125, .format = "%11.2f"},
};

constexpr TagRepColumn kPurchasingColumns[] = {
    {.heading = "Type", .column = 0, .format = "%-6s"},
    {.heading = "Vendor\nType", .column = 7, .format = "%-6s"},
    {.column = 15, .format = "%c"},
    {.heading = "MR/Ret\nNumber", .column = 16, .format = "%-10s"},
    {.heading = "Vendor\nCode", .column = 27, .format = "%-10s"},
    {.heading = "Name", .column = 40, .format = "%-26.25s"},
    {.heading = "Date", .column = 67, .format = "%-8s"},
    {.heading = "Gross", .column = 76, .format = "%11.2f"},
    {.hidden = true},
    {.heading = "Tax", .column = 88, .format = "%11.2f"},
    {.heading = "Total", .column = 100, .format = "%11.2f"},
    {.hidden = true},
    {.hidden = true},
};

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

  void PrintTitle();
  void PrintDocument(const TagDocHdr& header);
  bool MarkPrinted(TagDocHdr header);
  void PrintSubtotalsBetween(const TagDocHdr& previous, const TagDocHdr& next);
  void PrintLastTotals(const TagDocHdr& last);
  void PrintKindTotal(const TagDocHdr& last);
  void PrintAndClear(JournalText label, DocumentSums& sums);

  DocJournalRun& run_;
  const bool listing_ = run_.context.listing;
  JournalPages pages_{run_.report,
                      run_.billing ? ReportColumns(kBillingColumns) : kPurchasingColumns,
                      [this] { PrintTitle(); }};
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
  while (!ReportCheckBreak()) {
    PrintDocument(header);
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

void DocumentSection::PrintTitle() {
  run_.PrintTitle();
  JournalPrintSelection(run_.context, run_.report);
  const ReportBlock block(run_.report, run_.report.headingFont());
  ReportWriteText(run_.report, listing_ ? run_.text(kUnpostedLegend) : "", 0);
}

void DocumentSection::PrintDocument(const TagDocHdr& header) {
  const JournalText type = IsReturn(header) ? kReturnType
                           : run_.billing   ? kInvoiceType
                                            : kReceivedType;
  pages_.WriteRow({run_.text(type), run_.billing ? header.department : header.salesperson,
                   BlankUnless(listing_ && !header.posted, run_.text(kUnpostedLegend)[0]),
                   header.key.number, header.party, header.billTo.name, header.date,
                   header.subtotal, header.freight, TaxOf(header), header.total, header.payment,
                   header.netToPay});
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

void DocumentSection::PrintAndClear(JournalText label, DocumentSums& sums) {
  pages_.WriteRow({kBlank, kBlank, kBlank, kBlank, kBlank, run_.text(label), kBlank, sums.gross,
                   sums.freight, sums.tax, sums.total, sums.paid, sums.netToPay},
                  2);
  sums = {};
}

}  // namespace

bool PrintJournalDocuments(DocJournalRun& run) { return DocumentSection(run).Print(); }
