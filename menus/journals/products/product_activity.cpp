// The year's purchases, sales, cost and profit of each product, with its stock.
#include <fmt/core.h>

#include "base/include/arg_string.h"
#include "base/include/report_args.h"
#include "base/include/system_preferences.h"
#include "dictionary/inventory.h"
#include "menus/journals/products/product_printer.h"
#include "menus/journals/products/product_reports.h"
#include "platform/values/strings.h"

namespace {

constexpr auto kYear = HistorySlot::kThisYear;

constexpr TagRepColumn kHeadingColumns[] = {
    {.heading = "Product No.\nDescription", .column = 0, .format = "%-20s"},
    {.heading = "\nDept.", .column = 21, .format = "%-6s"},
    {.heading = "Bin\nWHC", .column = 28, .format = "%-8s"},
    {.heading = "\nVendor", .column = 37, .format = "%-10s"},
    {.heading = "Sell Frac\nBuy Frac", .column = 48, .format = "%9s"},
    {.heading = "Sell Unit\nBuy Unit", .column = 58, .format = "%9s"},
    {.heading = "Sale Price\nUnit Cost", .column = 68, .format = "%10s"},
    {.heading = "OH Units\nOH Dollars", .column = 80, .format = "%10s"},
    {.heading = "Pur Units\nPur YTD $", .column = 91, .format = "%10s"},
    {.heading = "Sales Units\nSales YTD $", .column = 102, .format = "%11s"},
    {.heading = "\nCost YTD $", .column = 114, .format = "%10s"},
    {.heading = "\nProfit YTD", .column = 125, .format = "%10s"},
};
constexpr TagRepColumn kFirstLine[] = {
    {.column = 0, .format = "%-20s"},    {.column = 21, .format = "%-6.6s"},
    {.column = 28, .format = "%-8.8s"},  {.column = 37, .format = "%-10.10s"},
    {.column = 48, .format = "%9d"},     {.column = 58, .format = "%9.9s"},
    {.column = 68, .format = "%10.4f"},  {.column = 80, .format = "%10.4fF"},
    {.column = 91, .format = "%10.4fF"}, {.column = 102, .format = "%11.4fF"},
    {.column = 114, .format = "%10.2f"}, {.column = 125, .format = "%10.2f"},
};
constexpr TagRepColumn kSecondLine[] = {
    {.column = 0, .format = "%-27.27s"}, {.column = 28, .format = "%-5s"},
    {.column = 48, .format = "%9d"},     {.column = 58, .format = "%9s"},
    {.column = 68, .format = "%10.4f"},  {.column = 80, .format = "%10.2f"},
    {.column = 91, .format = "%10.2f"},  {.column = 102, .format = "%11.2f"},
};
constexpr TagRepColumn kTotalColumns[] = {
    {.column = 1, .format = "%-27s"},    {.column = 29, .format = "%-8d"},
    {.column = 80, .format = "%10.2f"},  {.column = 91, .format = "%10.2f"},
    {.column = 102, .format = "%11.2f"}, {.column = 114, .format = "%10.2f"},
    {.column = 125, .format = "%10.2f"},
};

struct Sums {
  double onHand = 0, purchases = 0, sales = 0, cost = 0, profit = 0;

  void Add(const TagProduct& p) {
    onHand += p.valueOnHand;
    purchases += p.purchaseDollars[kYear];
    sales += p.salesDollars[kYear];
    cost += p.costOfSales[kYear];
    profit += p.profit[kYear];
  }
};

std::string RangeLine(std::string_view label, const TagProductRange& range) {
  return fmt::format("{} {} From {} To {}", label, TrimView(range.title),
                     range.startOpen ? "FIRST" : TrimView(range.from),
                     range.endOpen ? "LAST" : TrimView(range.to));
}

class ActivityPrinter : public ProductPrinter {
 public:
  ActivityPrinter(const TagProductSelection& selection, SelectedProducts& products,
                  const TagProductRange& sort, const TagProductRange& rank, std::string_view output)
      : ProductPrinter(selection, products,
                       {.wide = true, .output = std::string(output), .offerSpreadsheet = true}),
        sortLine_(RangeLine("Sort by", sort)),
        rankLine_(RangeLine("Range by", rank)),
        costing_(SettingsSystemChar(&TagSystemPref::costingMethod)) {}

 private:
  std::string_view PageTitle() const override { return "Product History Report"; }
  void PrintSelectionLines() override {
    ReportWriteText(report_, sortLine_, kCentred);
    ReportWriteText(report_, rankLine_, kCentred, 2);
  }
  ReportColumns SheetColumns() const override { return kHeadingColumns; }
  void PrintColumnHeadings() override {
    ReportWriteHeadings(report_, kHeadingColumns);
    ReportUnderlineColumns(report_, kHeadingColumns);
  }
  double UnitCost(const TagProduct& p) const {
    switch (costing_) {
      case CostingMethod::kAverage: return p.averageCost;
      case CostingMethod::kLastPurchasePrice: return p.lastPurchasePrice;
      default: return p.standardCost;
    }
  }
  void PrintProduct(const TagProduct& p) override {
    MakeRoom(0);
    const TagHotLink product(LinkKind::kScreen, CommandId::kProducts,
                             CArgString().Add("cdno", p.code).text());
    const TagHotLink detail(
        LinkKind::kReport, CommandId::kProductActivityDetail,
        CArgString().Add("input", "default").Add("psbeg", p.code).Add("psend", p.code).text());
    const auto linked = [&](ReportValue value) { return Linked(value, detail); };
    ReportWriteColumns(report_, kFirstLine,
                       {Linked(p.code, product), p.department, p.bin, p.vendor,
                        linked(*p.salesFraction), linked(p.salesMeasure), linked(p.salesPrice),
                        linked(Quantity(p.onHand, p.purchaseFraction)),
                        linked(Quantity(p.purchaseUnits[kYear], p.purchaseFraction)),
                        linked(Quantity(p.salesUnits[kYear], p.salesFraction)),
                        linked(p.costOfSales[kYear]), linked(p.profit[kYear])});
    ReportWriteColumns(report_, kSecondLine,
                       {Linked(p.description, product), p.warehouse, linked(*p.purchaseFraction),
                        linked(p.purchaseMeasure), linked(UnitCost(p)), linked(p.valueOnHand),
                        linked(p.purchaseDollars[kYear]), linked(p.salesDollars[kYear])},
                       2);
    group_.Add(p);
    total_.Add(p);
  }
  void Write(std::string_view label, int count, const Sums& sums, int newLines) {
    ReportWriteColumns(
        report_, kTotalColumns,
        {label, count, sums.onHand, sums.purchases, sums.sales, sums.cost, sums.profit}, newLines);
  }
  // The last line of the page is kept free.
  void Opened() override { --report_.linesPerPage; }
  void BeforeSubtotal() override {
    ReportNewLines(report_, 2);
    MakeRoom(5);
  }
  void PrintSubtotal(std::string_view group, int count) override {
    Write(fmt::format("Subtotal {}", group), count, std::exchange(group_, {}), 3);
  }
  void PrintTotal(int count) override { Write("Total Products : ", count, total_, 1); }

  std::string sortLine_;
  std::string rankLine_;
  CostingMethod costing_;
  Sums group_;
  Sums total_;
};

}  // namespace

void PrintProductActivity(TagProductSelection& selection, DataFile<TagProduct>& products,
                          std::string_view output) {
  // The heading names the ranges as the user chose them, before the order may exchange them.
  const TagProductRange sort = selection.sort;
  const TagProductRange rank = selection.rank;
  SelectedProducts selected(selection, products);
  if (!selected.Prepare()) return;
  ActivityPrinter(selection, selected, sort, rank, output).Print("Product Activity");
}

bool ProductArgsInto(TagProductSelection& selection, std::string_view arguments,
                     std::string& output) {
  ProductRangeSelection given;
  given.range.startOpen = given.range.endOpen = true;
  given.range.from = given.range.to = {};
  CProductRangeArgs(arguments).ParseInto(given);
  output = given.output;
  if (given.range.columnId != 0) {
    (void)ProductRangeSet(selection.sort, ProductField::kCode,
                          given.range.startOpen ? "" : given.range.from,
                          given.range.endOpen ? "" : given.range.to);
    selection.sort.title = "Product Code";
  }
  return ArgInputShowsScreen(given.input);
}
