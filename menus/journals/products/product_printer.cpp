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
  if (!printed_) return MsgShow(Msg::kNothingToReport);
  ending_ = true;
  EndGroup();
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
  if (!std::exchange(printed_, true)) PrintHeading();
  PrintProduct(product);
  return true;
}

template <class Record>
void ItemPrinter<Record>::EndGroup() {
  const int count = std::exchange(groupCount_, 0);
  if (!products_.grouped() || count == 0) return;
  PrintSubtotal(group_, count);
}

template <class Record>
void ItemPrinter<Record>::NewPage() {
  ReportNewPage(report_);
  PrintHeading();
}

template <class Record>
bool ItemPrinter<Record>::BreakPage(int reserve) {
  if (!report_.pageFull(reserve)) return false;
  NewPage();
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
