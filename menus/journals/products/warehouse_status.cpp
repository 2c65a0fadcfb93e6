// The stock of master items: one line each, or a line for each of their products and a total.
#include <fmt/core.h>

#include <algorithm>

#include "base/include/master_item.h"
#include "menus/journals/products/product_printer.h"
#include "menus/journals/products/product_reports.h"
#include "platform/values/numbers.h"

namespace {

constexpr TagRepColumn kSummaryColumns[] = {
    {.heading = "\nMaster Item", .column = 1, .format = "%-14s"},
    {.heading = "\nDescription", .column = 16, .format = "%-25.25s"},
    {.heading = "Buy Fractions\nOn Hand", .column = 42, .format = "%10.4fF"},
    {.heading = "\nCommitted", .column = 53, .format = "%10.4fF"},
    {.heading = "\nAvailable", .column = 64, .format = "%10.4fF"},
    {.heading = "Sell Fractions\nOn Hand", .column = 75, .format = "%10.4fF"},
    {.heading = "\nCommitted", .column = 86, .format = "%10.4fF"},
    {.heading = "\nAvailable", .column = 97, .format = "%10.4fF"},
    {.heading = "\nAvg. Cost", .column = 108, .format = "%11.4f"},
    {.heading = "\nOn Hand $", .column = 120, .format = "%11.2f"},
};
constexpr TagRepColumn kDetailColumns[] = {
    {.heading = "\nWHC", .column = 0, .format = "%-4s"},
    {.heading = "\nMaster/Item No", .column = 5, .format = "%-20s"},
    {.heading = "\nDescription", .column = 26, .format = "%-20.20s"},
    {.heading = "Buy Fractions\nOn Hand", .column = 47, .format = "%10.4fF"},
    {.heading = "\nCommitted", .column = 58, .format = "%10.4fF"},
    {.heading = "\nAvailable", .column = 69, .format = "%10.4fF"},
    {.heading = "Sell Fractions\nOn Hand", .column = 80, .format = "%10.4fF"},
    {.heading = "\nCommitted", .column = 91, .format = "%10.4fF"},
    {.heading = "\nAvailable", .column = 102, .format = "%10.4fF"},
    {.heading = "\nAvg. Cost", .column = 113, .format = "%11.4f"},
    {.heading = "\nOn Hand $", .column = 125, .format = "%11.2f"},
};

// The six quantities: on hand, committed and available, in purchase and then in sales fractions.
void AddQuantities(std::vector<ReportValue>& row, const TagProduct& stock) {
  for (const int fraction : {*stock.purchaseFraction, *stock.salesFraction}) {
    for (const double parts : {*stock.onHand, *stock.committed, *stock.available}) {
      row.push_back(Quantity(parts, fraction));
    }
  }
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
    if (detail_) return ItemPrinter::PrintTitleLines();
    const int top = report_.currentLine;
    {
      const ReportBlock block(report_, TagRepFont::kSubtitle);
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
  ReportColumns columns() const {
    return detail_ ? ReportColumns(kDetailColumns) : ReportColumns(kSummaryColumns);
  }
  void PrintColumnHeadings() override {
    ReportWriteHeadings(report_, columns());
    ReportUnderlineColumns(report_, columns());
  }
  void PrintProduct(const TagMasterItem& item) override {
    const TagProduct& sums = *master_.pProd();
    total_ += master_.GetProductCurBal();
    if (!detail_) {
      MakeRoom(0);
      std::vector<ReportValue> row = {item.code, item.description};
      AddQuantities(row, sums);
      row.insert(row.end(), {master_.GetProductAvg(), master_.GetProductCurBal()});
      ReportWriteColumns(report_, kSummaryColumns, row);
      return;
    }
    for (const TagProduct* product = master_.GetFirstProd(); product;
         product = master_.GetNextProd()) {
      MakeRoom(0);
      std::vector<ReportValue> row = {product->warehouse, product->code, product->description};
      AddQuantities(row, *product);
      row.insert(row.end(), {product->averageCost, product->valueOnHand});
      ReportWriteColumns(report_, kDetailColumns, row);
    }
    MakeRoom(0);
    std::vector<ReportValue> row = {kBlank, item.code, item.description};
    AddQuantities(row, sums);
    row.insert(row.end(), {master_.GetProductAvg(), master_.GetProductCurBal()});
    ReportUnderlineRow(report_, kDetailColumns,
                       std::vector<ReportValue>{kBlank, kBlank, kBlank, row[3], row[4], row[5],
                                                row[6], row[7], row[8], row[9], row[10]});
    ReportWriteColumns(report_, kDetailColumns, row, 2);
  }
  // The last line of the page is kept free, and the grand total stands right under the last line.
  void Opened() override { --report_.linesPerPage; }
  void BeforeTotal() override { MakeRoom(2); }
  void PrintSubtotal(std::string_view, int) override {}
  void PrintTotal(int) override {
    if (ZqFxNumIsZero(total_)) return;
    const ReportColumns grand = columns().last(1);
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
