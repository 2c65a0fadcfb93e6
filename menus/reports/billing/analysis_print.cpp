#include "menus/reports/billing/analysis_print.h"

#include <array>
#include <span>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "keys/documents.h"
#include "messages/reports.h"
#include "platform/framework/progress.h"
#include "platform/values/calendar.h"
#include "platform/values/strings.h"

namespace {

constexpr Date kEarliest{0};
constexpr Date kLatest{99999999};

// The columns of a line, by the value they show.
enum Col {
  kCode,
  kName,
  kItem,
  kDepartment,
  kCustomer,
  kSalesperson,
  kUnits,
  kSales,
  kCost,
  kProfitColumn,
  kColumnCount
};
using ColumnTable = std::array<TagRepColumn, kColumnCount>;

constexpr std::string_view kAmount = "%11.4f";
constexpr std::string_view kUnitsText = "%11s";  // the units, already set out as a quantity
constexpr std::string_view kTotalAmount = "%11.2f";

// The lines. By customer the code and name lead; by item the item and its description.
constexpr ColumnTable kCustomerDetail = {{
    {.column = 1, .format = "%-10s"},
    {.column = 12, .format = "%-40s"},
    {.column = 53, .format = "%-14s"},
    {.format = "%-10s", .hidden = true},
    {.format = "%-10s", .hidden = true},
    {.format = "%-5s", .hidden = true},
    {.column = 68, .format = kUnitsText},
    {.column = 80, .format = kAmount},
    {.column = 92, .format = kAmount},
    {.column = 104, .format = kAmount},
}};
constexpr ColumnTable kCustomerSummary = {{
    {.column = 1, .format = "%-10s"},
    {.column = 12, .format = "%-40s"},
    {.format = "%-14s", .hidden = true},
    {.column = 54, .format = "%-10s"},
    {.format = "%-10s", .hidden = true},
    {.format = "%-5s", .hidden = true},
    {.format = kUnitsText, .hidden = true},
    {.column = 68, .format = kAmount},
    {.column = 80, .format = kAmount},
    {.column = 92, .format = kAmount},
}};
constexpr ColumnTable kItemDetail = {{
    {.column = 1, .format = "%-20s"},
    {.column = 22, .format = "%-40s"},
    {.format = "%-14s", .hidden = true},
    {.column = 63, .format = "%-5s"},
    {.column = 69, .format = "%-10s"},
    {.column = 80, .format = "%-5s"},
    {.column = 88, .format = kUnitsText},
    {.column = 103, .format = kAmount},
    {.column = 115, .format = kAmount},
    {.column = 127, .format = kAmount},
}};
// The detail columns without customer and salesperson, and from the units on 17 to the left.
constexpr ColumnTable kItemSummary = {{
    {.column = 1, .format = "%-20s"},
    {.column = 22, .format = "%-40s"},
    {.format = "%-14s", .hidden = true},
    {.column = 63, .format = "%-5s"},
    {.format = "%-10s", .hidden = true},
    {.format = "%-5s", .hidden = true},
    {.column = 71, .format = kUnitsText},
    {.column = 86, .format = kAmount},
    {.column = 98, .format = kAmount},
    {.column = 110, .format = kAmount},
}};

// The headings are texts of their own, some set out otherwise than the values under them.
constexpr TagRepColumn kCustomerDetailHeadings[] = {
    {.heading = "Code", .column = 1, .format = "%-10s"},
    {.heading = "Name", .column = 12, .format = "%-40s"},
    {.heading = "Item Number", .column = 53, .format = "%-14s"},
    {.heading = "Units Sold", .column = 68, .format = "%11s"},
    {.heading = "Net Sales", .column = 80, .format = "%11s"},
    {.heading = "Cost", .column = 92, .format = "%11s"},
    {.heading = "Profit", .column = 104, .format = "%11s"},
};
constexpr TagRepColumn kCustomerSummaryHeadings[] = {
    {.heading = "Code", .column = 1, .format = "%-10s"},
    {.heading = "Name", .column = 12, .format = "%-40s"},
    {.heading = "Department", .column = 54, .format = "%-10s"},
    {.heading = "Net Sales", .column = 68, .format = "%11s"},
    {.heading = "Cost", .column = 80, .format = "%11s"},
    {.heading = "Profit", .column = 92, .format = "%11s"},
};
constexpr TagRepColumn kItemDetailUpperHeadings[] = {
    {.heading = "Sales", .column = 80, .format = "%-14s"},
};
constexpr TagRepColumn kItemDetailHeadings[] = {
    {.heading = "Item Number", .column = 1, .format = "%-20s"},
    {.heading = "Name", .column = 22, .format = "%-40s"},
    {.heading = "Dept.", .column = 63, .format = "%-5s"},
    {.heading = "Customer", .column = 69, .format = "%-10s"},
    {.heading = "Person", .column = 80, .format = "%-7s"},
    {.heading = "Units Sold", .column = 88, .format = "%11s"},
    {.heading = "Net Sales", .column = 103, .format = "%11s"},
    {.heading = "Cost", .column = 115, .format = "%11s"},
    {.heading = "Profit", .column = 127, .format = "%11s"},
};
// The detail row moved as its values are: "Units Sold" takes the customer's place, and the
// salesperson's and the units' own places stay empty.
constexpr TagRepColumn kItemSummaryHeadings[] = {
    {.heading = "Item Number", .column = 1, .format = "%-20s"},
    {.heading = "Name", .column = 22, .format = "%-40s"},
    {.heading = "Dept.", .column = 63, .format = "%-5s"},
    {.heading = "Units Sold", .column = 69, .format = "%-10s"},
    {.column = 80, .format = "%-7s"},
    {.column = 71, .format = "%11s"},
    {.heading = "Net Sales", .column = 86, .format = "%11s"},
    {.heading = "Cost", .column = 98, .format = "%11s"},
    {.heading = "Profit", .column = 110, .format = "%11s"},
};

const ColumnTable& ColumnsOf(BillFocus focus, bool summary) {
  if (focus == BillFocus::kCustomer) return summary ? kCustomerSummary : kCustomerDetail;
  return summary ? kItemSummary : kItemDetail;
}

ReportColumns HeadingsOf(BillFocus focus, bool summary) {
  if (focus == BillFocus::kCustomer)
    return summary ? ReportColumns(kCustomerSummaryHeadings) : kCustomerDetailHeadings;
  return summary ? ReportColumns(kItemSummaryHeadings) : kItemDetailHeadings;
}

// The total line: its caption, the units by item, and the three amounts under the line's.
ColumnTable TotalColumns(BillFocus focus, bool summary) {
  ColumnTable total = ColumnsOf(focus, summary);
  for (TagRepColumn& column : total) column.hidden = column.hidden || &column < &total[kUnits];
  total[kCode] = {.column = 1, .format = "%11s"};
  if (focus == BillFocus::kCustomer) {
    total[kUnits].hidden = true;
  } else {
    for (const int amount : {kSales, kCost, kProfitColumn}) total[amount].format = kTotalAmount;
  }
  return total;
}

// A line is as long as its last column needs, and never narrower than a wide page.
int WidthOf(const ColumnTable& columns) {
  int end = kWideReportWidth;
  for (const TagRepColumn& column : columns) {
    if (!column.hidden) end = std::max(end, column.column + ReportColumnWidth(column));
  }
  return end;
}

struct Totals {
  double units = 0;
  double sales = 0;
  double cost = 0;
  double profit = 0;
  int fraction = 1;
  int lines = 0;

  void Add(const TagBillAnalWork& record, bool withUnits) {
    if (withUnits) units += record.unitsSold;
    fraction = record.fraction;
    sales += record.sales;
    cost += record.cost;
    profit += record.profit;
    ++lines;
  }
};

class BillAnalysis {
 public:
  BillAnalysis(const BillAnalysisSettings& settings, const ReportOptions& options)
      : settings_(settings), report_(options), work_(settings.focus, settings.summary) {
    report_.wide = true;
    report_.width = WidthOf(columns_);
  }

  BillAnalysisEnd Run();

 private:
  BillAnalysisEnd Fill();
  BillAnalysisEnd FillFromHeader(const TagDocHdr& header);
  BillAnalysisEnd Print();
  void PageHeading();
  void PrintSelection();
  void PrintLine(const TagBillAnalWork& record, bool repeated);
  void PrintTotal(const Totals& totals, bool grand, char rule);
  void EndGroup(Totals& group);
  bool Selected(const TagBillAnalWork& record, bool onLines) const;
  bool IsBreak(const TagBillAnalWork& previous, const TagBillAnalWork& record) const;
  BillAnalysisEnd WorkFileFailed(const Outcome& outcome);

  const BillAnalysisSettings& settings_;
  const bool byCustomer_ = settings_.focus == BillFocus::kCustomer;
  const ColumnTable& columns_ = ColumnsOf(settings_.focus, settings_.summary);
  const ReportColumns headings_ = HeadingsOf(settings_.focus, settings_.summary);
  const ColumnTable totalColumns_ = TotalColumns(settings_.focus, settings_.summary);
  const TagRange breakRange_ = BillRangeOf(settings_.sort);
  TagRepInfo report_;
  BillAnalysisFile work_;
  DataFile<TagDocHdr> headers_{FileNo::kBillingHeaders};
  DataFile<TagDocLine> lines_{FileNo::kBillingLines};
  std::vector<std::string> texts_;
  bool headingDue_ = true;
};

BillAnalysisEnd BillAnalysis::Run() {
  if (FileOpenList(headers_, lines_) != Status::kOk) return BillAnalysisEnd::kFailed;
  if (work_.Create(settings_.sort, settings_.rank) != Status::kOk) return BillAnalysisEnd::kFailed;
  if (const BillAnalysisEnd filled = Fill(); filled != BillAnalysisEnd::kPrinted) return filled;
  if (work_.count() == 0) {
    MsgShow(Msg::kNothingToReport);
    return BillAnalysisEnd::kNothingToPrint;
  }
  if (!ReportOpen(report_, "Billing Analysis")) return BillAnalysisEnd::kStopped;
  texts_ = ZqFxMsgLoadLines(byCustomer_ ? Lines::kBillingAnalysisCustomerTexts
                                        : Lines::kBillingAnalysisItemTexts);
  return Print();
}

BillAnalysisEnd BillAnalysis::Fill() {
  const Date from = settings_.dates.startOpen ? kEarliest : ZqFxDateParse(settings_.dates.from);
  const Date to = settings_.dates.endOpen ? kLatest : ZqFxDateParse(settings_.dates.to);
  const ProgressWindow progress("RSMsgCreateFile");
  headers_.UseKey(DocHdrKey::kDate);
  lines_.UseKey(BillingLineKey::kLine);
  auto walk = headers_.From({from});
  for (const TagDocHdr& header : walk) {
    if (header.date > to) break;
    if (header.deleted) continue;
    if (const BillAnalysisEnd end = FillFromHeader(header); end != BillAnalysisEnd::kPrinted)
      return end;
  }
  if (walk.failed()) {
    MsgFileError(walk.error());
    return BillAnalysisEnd::kFailed;
  }
  return BillAnalysisEnd::kPrinted;
}

BillAnalysisEnd BillAnalysis::FillFromHeader(const TagDocHdr& header) {
  auto walk = lines_.Matching({header.key.docClass, header.key.number, header.key.sequence});
  for (const TagDocLine& line : walk) {
    if (ReportCheckBreak()) return BillAnalysisEnd::kStopped;
    if (!BillLineIncluded(line.kind, settings_.includes)) continue;
    const TagBillAnalWork record = BillRecordOf(header, line, settings_.focus);
    if (!Selected(record, true)) continue;
    if (const Outcome added = work_.Add(record); added.failed()) return WorkFileFailed(added);
  }
  if (walk.failed()) {
    MsgFileError(walk.error());
    return BillAnalysisEnd::kFailed;
  }
  return BillAnalysisEnd::kPrinted;
}

// In Summary the amounts are selected by their sums, once the lines are in.
bool BillAnalysis::Selected(const TagBillAnalWork& record, bool onLines) const {
  const auto bytes = BytesOf(record);
  for (const TagRange* range : {&settings_.first, &settings_.second}) {
    const bool tested =
        BillRangeTestsLines(static_cast<BillField>(range->columnId), settings_.summary);
    if (onLines && !tested) continue;
    if (!RangeContains(*range, bytes)) return false;
  }
  return true;
}

BillAnalysisEnd BillAnalysis::WorkFileFailed(const Outcome& outcome) {
  FileError error = outcome.error();
  error.fileNumber = static_cast<int16_t>(FileNo::kBillingHeaders);
  MsgFileError(error);
  return BillAnalysisEnd::kFailed;
}

bool BillAnalysis::IsBreak(const TagBillAnalWork& previous, const TagBillAnalWork& record) const {
  if (RangeFieldChanged(breakRange_, BytesOf(previous), BytesOf(record))) return true;
  return byCustomer_ && settings_.sort == BillField::kCustomerName &&
         previous.customer != record.customer;
}

BillAnalysisEnd BillAnalysis::Print() {
  WorkFile<TagBillAnalWork>& records = work_.records();
  records.UseKey(KeyNumber(BillAnalysisFile::kSortThenRank));
  Totals group;
  Totals grand;
  std::optional<TagBillAnalWork> previous;
  auto walk = records.All();
  for (const TagBillAnalWork& record : walk) {
    if (settings_.summary && !Selected(record, false)) continue;
    if (ReportCheckBreakInfo(report_) || report_.stopped) return BillAnalysisEnd::kStopped;
    const bool broke = previous && IsBreak(*previous, record);
    if (broke) EndGroup(group);
    const bool newPage = headingDue_ || report_.pageFull();
    if (newPage) PageHeading();
    PrintLine(record, previous && !broke && !newPage);
    group.Add(record, !byCustomer_);
    grand.Add(record, false);
    previous = record;
  }
  if (walk.failed()) return WorkFileFailed(walk.outcome());
  if (!previous) {
    report_.discard = true;
    MsgShow(Msg::kNothingToReport);
    return BillAnalysisEnd::kNothingToPrint;
  }
  EndGroup(group);
  if (settings_.grandTotal) {
    ReportNewLines(report_);
    PrintTotal(grand, true, '=');
  }
  return BillAnalysisEnd::kPrinted;
}

void BillAnalysis::EndGroup(Totals& group) {
  if (settings_.subtotals && group.lines > 1) PrintTotal(group, false, '-');
  ReportNewLines(report_);
  group = {};
}

// Ruled first under the totals that it shows; the rule and the total go to the next page together
// when the foot leaves no room for both.
void BillAnalysis::PrintTotal(const Totals& totals, bool grand, char rule) {
  if (report_.pageFull(1)) PageHeading();
  const size_t captionLine = byCustomer_ ? 3 : 4;
  const std::string caption =
      grand && texts_.size() > captionLine ? texts_[captionLine] : std::string();
  const std::string unitsText = BillUnitsText(totals.units, totals.fraction);
  const ReportValue units = byCustomer_ || grand ? kHidden : ReportValue(unitsText);
  ReportUnderlineRow(report_, totalColumns_,
                     {kHidden, kHidden, kHidden, kHidden, kHidden, kHidden, units, totals.sales,
                      totals.cost, totals.profit},
                     1, rule);
  ReportWriteColumns(report_, totalColumns_,
                     {BlankUnless(grand, caption), kHidden, kHidden, kHidden, kHidden, kHidden,
                      units, totals.sales, totals.cost, totals.profit});
}

void BillAnalysis::PrintLine(const TagBillAnalWork& record, bool repeated) {
  const bool blankNames = repeated && (byCustomer_ || !settings_.summary);
  const std::string_view code = byCustomer_ ? record.customer.view() : record.item.view();
  const std::string_view name =
      byCustomer_ ? record.customerName.view() : record.description.view();
  ReportWriteColumns(report_, columns_,
                     {BlankUnless(!blankNames, code), BlankUnless(!blankNames, name), record.item,
                      record.department, record.customer, record.salesperson, record.unitsText,
                      record.sales, record.cost, record.profit});
}

std::string EndText(const TagRange& range, bool start) {
  return std::string(TrimRight(start ? range.from : range.to));
}

// By customer the title and the headings are set in their fonts and the selection is a block; by
// item the title and the headings are the blocks. Either way the lines go on in the font they had.
void BillAnalysis::PageHeading() {
  if (!headingDue_) ReportNewPage(report_);
  headingDue_ = false;
  const TagRepFont lines = report_.font;
  ReportPageHeading(report_);
  const std::string title = texts_.empty() ? std::string("Billing Analysis") : texts_[0];
  if (byCustomer_) {
    ReportSetFont(report_, TagRepFont::kTitle);
    ReportWriteText(report_, title, kCentred);
    const ReportBlock block(report_, TagRepFont::kSubtitle);
    PrintSelection();
  } else {
    {
      const ReportBlock block(report_, TagRepFont::kTitle);
      ReportWriteText(report_, title, kCentred);
    }
    ReportSetFont(report_, TagRepFont::kSubtitle);
    PrintSelection();
    ReportSetFont(report_, lines);
  }
  if (byCustomer_) {
    ReportSetFont(report_, TagRepFont::kWideHeading);
    ReportWriteHeadings(report_, headings_);
    ReportUnderlineColumns(report_, columns_);
  } else {
    const ReportBlock block(report_, TagRepFont::kWideHeading);
    if (!settings_.summary) ReportWriteHeadings(report_, kItemDetailUpperHeadings);
    ReportWriteHeadings(report_, headings_);
    ReportUnderlineColumns(report_, headings_);
  }
  ReportSetFont(report_, lines);
}

void BillAnalysis::PrintSelection() {
  const TagRange& dates = settings_.dates;
  ReportWriteText(report_, "Date: " + EndText(dates, true) + " To " + EndText(dates, false),
                  kCentred);
  ReportWriteText(report_, "Sorted By: " + settings_.sortName, kCentred);
  ReportWriteText(report_, "Ranked By: " + settings_.rankName, kCentred);
  ReportNewLines(report_);
  const auto select = [this](const std::string& name, const TagRange& range) {
    ReportWriteText(
        report_,
        "Select: " + name + " From: " + EndText(range, true) + " To: " + EndText(range, false),
        kCentred);
  };
  select(settings_.firstName, settings_.first);
  select(settings_.secondName, settings_.second);
}

}  // namespace

BillAnalysisEnd BillAnalysisPrint(const BillAnalysisSettings& settings,
                                  const ReportOptions& options) {
  return BillAnalysis(settings, options).Run();
}
