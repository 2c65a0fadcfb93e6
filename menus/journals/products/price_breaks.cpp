// The price-break tables, each with its rounding and its amount or its quantity steps.
#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/price_break.h"
#include "base/include/report.h"
#include "menus/journals/products/product_reports.h"
#include "messages/reports.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

constexpr auto kCentre = Align::kCentre;
constexpr auto kRight = Align::kRight;

// No heading stands over the discount of a step.
constexpr TagRepColumn kHeadings[] = {
    {.heading = "Code", .column = 1, .format = "%-5s", .align = kCentre},
    {.heading = "Description", .column = 7, .format = "%-30s", .align = kCentre},
    {.heading = "Type", .column = 38, .format = "%-8s", .align = kCentre},
    {.heading = "Rounding", .column = 47, .format = "%-8s", .align = kCentre},
    {.heading = "Limit", .column = 56, .format = "%-7s", .align = kCentre},
    {.heading = "Percent/Amount", .column = 64, .format = "%-14s", .align = kCentre},
};
constexpr TagRepColumn kColumns[] = {
    {.column = 1, .format = "%-5s"},
    {.column = 7, .format = "%-30s"},
    {.column = 38, .format = "%-8s"},
    {.column = 47, .format = "%-8s", .align = kRight},
    {.column = 56, .format = "%7lu", .align = kRight},
    {.column = 72, .format = "%7.3f", .align = kRight},
    {.column = 64, .format = "%11.4f"},
};

std::string_view RoundingName(PriceRounding rounding) {
  switch (rounding) {
    case PriceRounding::kPenny: return "Penny";
    case PriceRounding::kNickel: return "Nickel";
    case PriceRounding::kDime: return "Dime";
    case PriceRounding::kDollar: return "Dollar";
    default: return "None";
  }
}

std::string_view KindName(PriceBreakKind kind) {
  switch (kind) {
    case PriceBreakKind::kQuantity: return "Quantity";
    case PriceBreakKind::kDollar: return "Dollar";
    case PriceBreakKind::kPercentage: return "Percent";
    case PriceBreakKind::kFlatPrice: return "Flat";
  }
  return {};
}

class PriceBreakPrinter {
 public:
  void Print(RecordFile<TagPriceBreak>& tables, std::string_view from, std::string_view to);

 private:
  void PrintTable(const TagPriceBreak& table);
  void PrintFirstLine(const TagPriceBreak& table);
  void MakeRoom();
  void PrintHeading();

  TagRepInfo report_;
  bool printed_ = false;
};

void PriceBreakPrinter::Print(RecordFile<TagPriceBreak>& tables, std::string_view from,
                              std::string_view to) {
  if (!ReportOpen(report_, "Price Breaks")) return;
  auto walk = tables.From({from});
  for (const TagPriceBreak& table : walk) {
    if (!ZqFxStrIsBlank(to) && table.code > to) break;
    if (ReportCheckBreakInfo(report_)) break;
    PrintTable(table);
  }
  if (walk.failed()) MsgFileError(walk.error());
  report_.discard = !printed_;
  if (!printed_) MsgShow(Msg::kNothingToReport);
}

void PriceBreakPrinter::PrintTable(const TagPriceBreak& table) {
  MakeRoom();
  PrintFirstLine(table);
  if (table.kind == PriceBreakKind::kQuantity) {
    for (size_t i = 1; i < std::size(table.steps) && table.steps[i].minimum != 0; ++i) {
      if (report_.pageFull(1)) {
        ReportNewPage(report_);
        PrintHeading();
        PrintFirstLine(table);
      }
      const auto& step = table.steps[i];
      ReportWriteColumns(
          report_, kColumns,
          {kHidden, kHidden, kHidden, kHidden, *step.minimum, WidenFloat(step.discountPercent)});
    }
  }
  ReportNewLines(report_);
}

void PriceBreakPrinter::PrintFirstLine(const TagPriceBreak& table) {
  const bool steps = table.kind == PriceBreakKind::kQuantity;
  const auto& first = table.steps[0];
  ReportWriteColumns(report_, kColumns,
                     {table.code, table.description, KindName(table.kind),
                      RoundingName(table.rounding), steps ? ReportValue(*first.minimum) : kHidden,
                      steps ? ReportValue(WidenFloat(first.discountPercent)) : kHidden,
                      steps ? kHidden : ReportValue(table.amount)});
}

void PriceBreakPrinter::MakeRoom() {
  const bool firstPage = !std::exchange(printed_, true);
  if (ReportIsDataFile(report_)) return;
  if (firstPage) return PrintHeading();
  if (!report_.pageFull(1)) return;
  ReportNewPage(report_);
  PrintHeading();
}

void PriceBreakPrinter::PrintHeading() {
  ReportPageHeading(report_);
  {
    const ReportBlock block(report_, TagRepFont::kTitle);
    ReportWriteText(report_, "PRICE TABLE", kCentred, 2);
  }
  // In the heading font, which keeps them out of a delimited file.
  const TagRepFont font = report_.font;
  ReportSetFont(report_, report_.headingFont());
  ReportWriteHeadings(report_, kHeadings);
  ReportUnderlineColumns(report_, kHeadings);
  ReportSetFont(report_, font);
}

}  // namespace

void PrintPriceBreaks(RecordFile<TagPriceBreak>& tables, std::string_view from,
                      std::string_view to) {
  PriceBreakPrinter().Print(tables, TrimView(from), to);
}
