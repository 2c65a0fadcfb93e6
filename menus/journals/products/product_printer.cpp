#include "menus/journals/products/product_printer.h"

#include <fmt/core.h>

#include "base/include/messages.h"
#include "messages/reports.h"

template <class Record>
ItemPrinter<Record>::ItemPrinter(const TagProductSelection& selection,
                                 SelectedItems<Record>& products, ReportOptions options)
    : selection_(selection), report_(std::move(options)), products_(products) {}

template <class Record>
void ItemPrinter<Record>::Print(std::string_view title) {
  if (!ReportOpen(report_, title)) return;
  Opened();
  const bool complete =
      products_.ForEach([this](const Record& record) { return PrintSelected(record); });
  report_.discard = !printed_;
  if (!complete && !TotalsAfterBreak()) return;
  if (!printed_) {
    if (complete) MsgShow(Msg::kNothingToReport);
    return;
  }
  ending_ = true;
  EndGroup();
  BeforeTotal();
  PrintTotal(count_);
}

// False when the report is to end.
template <class Record>
bool ItemPrinter<Record>::PrintSelected(const Record& product) {
  if (ReportCheckBreakInfo(report_)) return false;
  if (!Takes(product)) return true;
  ++count_;
  if (products_.grouped()) {
    const std::string group = products_.GroupOf(product);
    if (group != group_ && groupCount_ > 0) EndGroup();
    group_ = group;
    ++groupCount_;
  }
  PrintProduct(product);
  return true;
}

template <class Record>
void ItemPrinter<Record>::EndGroup() {
  const int count = std::exchange(groupCount_, 0);
  if (!products_.grouped() || count == 0) return;
  BeforeSubtotal();
  PrintSubtotal(group_, count);
}

template <class Record>
void ItemPrinter<Record>::BeforeSubtotal() {
  MakeRoom(5);
  ReportNewLines(report_);
}

template <class Record>
void ItemPrinter<Record>::BeforeTotal() {
  MakeRoom(2);
  ReportNewLines(report_);
}

template <class Record>
bool ItemPrinter<Record>::MakeRoom(int lines) {
  const bool firstPage = !std::exchange(printed_, true);
  if (ReportIsDataFile(report_) || (!firstPage && !report_.pageFull(lines))) return false;
  if (!firstPage) ReportNewPage(report_);
  PrintHeading();
  return true;
}

template <class Record>
void ItemPrinter<Record>::PrintHeading() {
  ReportSheetHeadingColumns(report_, SheetColumns());
  ReportPageHeading(report_);
  PrintTitleLines();
  const ReportBlock block(report_, report_.headingFont());
  PrintColumnHeadings();
  ReportSheetHeadingDone(report_);  // a block ends on the same row of a worksheet
}

template <class Record>
void ItemPrinter<Record>::PrintTitleLines() {
  {
    const ReportBlock block(report_, TagRepFont::kTitle);
    ReportWriteText(report_, PageTitle(), kCentred, 2);
  }
  const ReportBlock block(report_, TagRepFont::kSubtitle);
  PrintSelectionLines();
}

template <class Record>
void ItemPrinter<Record>::PrintSelectionLines() {
  ReportWriteText(report_, fmt::format("Sorted by: {}", selection_.sort.title), kCentred);
  ReportWriteText(report_, fmt::format("Ranked by: {}", selection_.rank.title), kCentred, 2);
}

template class ItemPrinter<TagProduct>;
template class ItemPrinter<TagService>;
template class ItemPrinter<TagMasterItem>;
