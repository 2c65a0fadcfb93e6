// The stock of master items: one line each, or a line for each of their products and a total.
#include <fmt/core.h>

#include <algorithm>

#include "base/include/master_item.h"
#include "menus/journals/products/product_printer.h"
#include "menus/journals/products/product_reports.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr auto kCentre = Align::kCentre;
constexpr auto kRight = Align::kRight;

// The quantities are texts, set out first in the fractions of their group; each group has its
// name centred over it.
constexpr TagRepColumn kSummaryGroups[] = {
    {.heading = "Buy Fractions", .column = 47, .format = "%-33s", .align = kCentre},
    {.heading = "Sell Fractions", .column = 80, .format = "%-33s", .align = kCentre},
};
constexpr TagRepColumn kSummaryHeadings[] = {
    {.heading = "Master Item", .column = 1, .format = "%-14s"},
    {.heading = "Description", .column = 16, .format = "%-25s", .align = kCentre},
    {.heading = "On Hand", .column = 42, .format = "%-10s", .align = kCentre},
    {.heading = "Committed", .column = 53, .format = "%-10s", .align = kCentre},
    {.heading = "Available", .column = 64, .format = "%-10s", .align = kCentre},
    {.heading = "On Hand", .column = 75, .format = "%-10s", .align = kCentre},
    {.heading = "Committed", .column = 86, .format = "%-10s", .align = kCentre},
    {.heading = "Available", .column = 97, .format = "%-10s", .align = kCentre},
    {.heading = "Avg. Cost", .column = 108, .format = "%-11s", .align = kCentre},
    {.heading = "On Hand $", .column = 120, .format = "%-11s", .align = kCentre},
};
constexpr TagRepColumn kSummaryLine[] = {
    {.column = 1, .format = "%-14s"},
    {.column = 16, .format = "%-30s"},
    {.column = 42, .format = "%10.10s", .align = kRight},
    {.column = 53, .format = "%10.10s", .align = kRight},
    {.column = 64, .format = "%10.10s", .align = kRight},
    {.column = 75, .format = "%10.10s", .align = kRight},
    {.column = 86, .format = "%10.10s", .align = kRight},
    {.column = 97, .format = "%10.10s", .align = kRight},
    {.column = 108, .format = "%11.4f"},
    {.column = 120, .format = "%11.2f"},
};
constexpr TagRepColumn kDetailGroups[] = {
    {.heading = "Buy Fractions", .column = 47, .format = "%-32s", .align = kCentre},
    {.heading = "Sell Fractions", .column = 81, .format = "%-31s", .align = kCentre},
};
constexpr TagRepColumn kDetailHeadings[] = {
    {.heading = "WHC", .column = 0, .format = "%-4s"},
    {.heading = "Master/Item No", .column = 5, .format = "%-20s", .align = kCentre},
    {.heading = "Description", .column = 26, .format = "%-20s", .align = kCentre},
    {.heading = "On Hand", .column = 47, .format = "%-10s", .align = kCentre},
    {.heading = "Committed", .column = 58, .format = "%-10s", .align = kCentre},
    {.heading = "Available", .column = 69, .format = "%-10s", .align = kCentre},
    {.heading = "On Hand", .column = 80, .format = "%-10s", .align = kCentre},
    {.heading = "Committed", .column = 91, .format = "%-10s", .align = kCentre},
    {.heading = "Available", .column = 102, .format = "%-10s", .align = kCentre},
    {.heading = "Avg. Cost", .column = 113, .format = "%-11s", .align = kCentre},
    {.heading = "On Hand $", .column = 125, .format = "%-11s", .align = kCentre},
};
constexpr TagRepColumn kDetailLine[] = {
    {.column = 0, .format = "%-4s"},
    {.column = 5, .format = "%-20s"},
    {.column = 26, .format = "%-20s"},
    {.column = 47, .format = "%10.10s", .align = kRight},
    {.column = 58, .format = "%10.10s", .align = kRight},
    {.column = 69, .format = "%10.10s", .align = kRight},
    {.column = 80, .format = "%10.10s", .align = kRight},
    {.column = 91, .format = "%10.10s", .align = kRight},
    {.column = 102, .format = "%10.10s", .align = kRight},
    {.column = 113, .format = "%11.4f", .align = kRight},
    {.column = 125, .format = "%11.2f", .align = kRight},
};
constexpr TagRepColumn kSummaryTotal[] = {{.column = 120, .format = "%11.2f"}};
constexpr TagRepColumn kDetailTotal[] = {{.column = 125, .format = "%11.2f"}};
// Of the master item's line under its products, which has no warehouse.
constexpr size_t kFirstQuantity = 3;
constexpr size_t kSummaryDescription = 25;
constexpr size_t kDetailDescription = 20;

// The six quantities: on hand, committed and available, in purchase and then in sales fractions.
std::vector<std::string> QuantityTexts(const TagProduct& stock) {
  std::vector<std::string> texts;
  for (const int fraction : {*stock.purchaseFraction, *stock.salesFraction}) {
    for (const double parts : {*stock.onHand, *stock.committed, *stock.available}) {
      // Trimmed, so that the ten characters of its column keep the last digit.
      texts.push_back(QuantityToText(parts, fraction));
    }
  }
  return texts;
}

// A line of texts and then the cost and the value.
std::vector<ReportValue> LineOf(std::initializer_list<ReportValue> first,
                                const std::vector<std::string>& quantities, double cost,
                                double value) {
  std::vector<ReportValue> row(first);
  row.insert(row.end(), quantities.begin(), quantities.end());
  row.insert(row.end(), {cost, value});
  return row;
}

class WarehousePrinter : public ItemPrinter<TagMasterItem> {
 public:
  WarehousePrinter(const TagProductSelection& selection, SelectedMasterItems& items, bool detail)
      : ItemPrinter(selection, items), detail_(detail) {}

 private:
  bool Takes(const TagMasterItem& item) override {
    master_.SetItem(item);
    master_.SetFrom(item.code);
    master_.SetTo(item.code);
    if (!master_.QueryMasterItems() || master_.QueryGetCount() == 0) return false;
    master_.ConsolidateSubitems();
    return true;
  }
  std::string_view PageTitle() const override { return "Master Item Activity"; }
  // The summary has the sort and the rank beside its title, at the two edges.
  void PrintTitleLines() override {
    if (detail_) {
      {
        const ReportBlock block(report_, TagRepFont::kTitle);
        ReportWriteText(report_, PageTitle(), kCentred, 2);
      }
      const ReportBlock block(report_, TagRepFont::kBody);
      return PrintSelectionLines();
    }
    const int top = report_.currentLine;
    {
      const ReportBlock block(report_, TagRepFont::kBody);
      ReportWriteText(report_, fmt::format("Sorted by: {}", selection_.sort.title), 0, 0);
      ReportWriteText(report_, fmt::format("Ranked by: {}", selection_.rank.title), kRightEdge);
    }
    const int sides = report_.currentLine;
    report_.currentLine = top;
    {
      const ReportBlock block(report_, TagRepFont::kTitle);
      ReportWriteText(report_, PageTitle(), kCentred, 2);
    }
    report_.currentLine = std::max(report_.currentLine, sides) + 1;
  }
  void PrintColumnHeadings() override {
    ReportWriteHeadings(report_, detail_ ? ReportColumns(kDetailGroups) : kSummaryGroups);
    const ReportColumns headings = detail_ ? ReportColumns(kDetailHeadings) : kSummaryHeadings;
    ReportWriteHeadings(report_, headings);
    ReportUnderlineColumns(report_, headings);
  }
  void PrintProduct(const TagMasterItem& item) override {
    const TagProduct& sums = *master_.pProd();
    total_ += master_.GetProductCurBal();
    const std::vector<std::string> itemQuantities = QuantityTexts(sums);
    if (!detail_) {
      const std::string_view description = item.description.view().substr(0, kSummaryDescription);
      ReportWriteColumns(report_, kSummaryLine,
                         LineOf({item.code, description}, itemQuantities, master_.GetProductAvg(),
                                master_.GetProductCurBal()));
      BreakPage();
      return;
    }
    for (const TagProduct* product = master_.GetFirstProd(); product;
         product = master_.GetNextProd()) {
      const std::vector<std::string> quantities = QuantityTexts(*product);
      const std::string_view description =
          product->description.view().substr(0, kDetailDescription);
      ReportWriteColumns(report_, kDetailLine,
                         LineOf({product->warehouse, product->code, description}, quantities,
                                product->averageCost, product->valueOnHand));
      BreakPage();
    }
    const std::string_view description = item.description.view().substr(0, kDetailDescription);
    const std::vector<ReportValue> row =
        LineOf({kHidden, item.code, description}, itemQuantities, master_.GetProductAvg(),
               master_.GetProductCurBal());
    std::vector<ReportValue> figures(row);
    std::fill_n(figures.begin(), kFirstQuantity, kHidden);
    ReportUnderlineRow(report_, kDetailLine, figures);
    ReportWriteColumns(report_, kDetailLine, row, 2);
    BreakPage();
  }
  // The last line of the page is kept free.
  void Opened() override { --report_.linesPerPage; }
  void PrintSubtotal(std::string_view, int) override {}
  // Right under the last line, and only when there is one.
  void PrintTotal(int) override {
    if (ZqFxNumIsZero(total_)) return;
    const ReportColumns grand = detail_ ? ReportColumns(kDetailTotal) : kSummaryTotal;
    ReportUnderlineColumns(report_, grand);
    ReportWriteColumns(report_, grand, {total_});
  }

  bool detail_;
  CMasterItem master_;
  double total_ = 0;
};

}  // namespace

void PrintWarehouseStatus(TagProductSelection& selection, DataFile<TagMasterItem>& items,
                          bool detail) {
  SelectedMasterItems selected(selection, items);
  if (!selected.Prepare()) return;
  WarehousePrinter(selection, selected, detail)
      .Print(detail ? "Master Item Activity" : "Warehouse Status Summary");
}
