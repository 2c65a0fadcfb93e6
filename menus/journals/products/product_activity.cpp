// The year's purchases, sales, cost and profit of each product, with its stock.
#include <fmt/core.h>

#include "base/include/arg_string.h"
#include "base/include/report_args.h"
#include "base/include/system_preferences.h"
#include "dictionary/inventory.h"
#include "menus/journals/products/product_printer.h"
#include "menus/journals/products/product_reports.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr auto kYear = HistorySlot::kThisYear;

constexpr auto kCentre = Align::kCentre;
constexpr auto kRight = Align::kRight;

// Two heading rows over the two lines of a product; the bin and the warehouse share a column.
constexpr TagRepColumn kHeadingColumns[] = {
    {.column = 0, .format = "%-20s"},
    {.column = 21, .format = "%-6s", .align = kCentre},
    {.column = 28, .format = "%-8s", .align = kCentre},
    {.column = 28, .format = "%-8s", .align = kCentre},
    {.column = 37, .format = "%-10s", .align = kCentre},
    {.column = 48, .format = "%-9s"},
    {.column = 58, .format = "%-9s"},
    {.column = 69, .format = "%-10s"},
    {.column = 80, .format = "%-10s"},
    {.column = 91, .format = "%-10s"},
    {.column = 102, .format = "%-11s"},
    {.column = 114, .format = "%-10s"},
    {.column = 125, .format = "%-10s", .align = kCentre},
};
// The quantities are texts, set out in their measures first.
constexpr TagRepColumn kFirstLine[] = {
    {.column = 0, .format = "%-20s"},
    {.column = 21, .format = "%-6.6s", .align = kRight},
    {.column = 28, .format = "%-8.8s", .align = kCentre},
    {.column = 37, .format = "%10.10s"},
    {.column = 48, .format = "%9d", .align = kRight},
    {.column = 58, .format = "%9.9s", .align = kRight},
    {.column = 68, .format = "%10.4f", .align = kRight},
    {.column = 80, .format = "%10.10s", .align = kRight},
    {.column = 91, .format = "%10.10s", .align = kRight},
    {.column = 102, .format = "%11.11s", .align = kRight},
    {.column = 114, .format = "%10.2f", .align = kRight},
    {.column = 125, .format = "%10.2f", .align = kRight},
};
constexpr TagRepColumn kSecondLine[] = {
    {.column = 0, .format = "%-30s"},
    {.column = 28, .format = "%-5s", .align = kRight},
    {.column = 48, .format = "%9d", .align = kRight},
    {.column = 58, .format = "%9s", .align = kRight},
    {.column = 68, .format = "%10.4f", .align = kRight},
    {.column = 80, .format = "%10.2f", .align = kRight},
    {.column = 91, .format = "%10.2f", .align = kRight},
    {.column = 102, .format = "%11.2f", .align = kRight},
};
// After the caption, which is written at column 1: the count, an amount like the sums.
constexpr int kCaptionColumn = 1;
constexpr TagRepColumn kTotalColumns[] = {
    {.column = 29, .format = "%-8.0f"},  {.column = 80, .format = "%10.2f"},
    {.column = 91, .format = "%10.2f"},  {.column = 102, .format = "%11.2f"},
    {.column = 114, .format = "%10.2f"}, {.column = 125, .format = "%10.2f"},
};
// Subtotals are checked against the lines per page less this.
constexpr int kSubtotalReserve = 5;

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
    ReportWriteColumns(report_, kHeadingColumns,
                       {"Product No.", kHidden, "Bin", kHidden, kHidden, "Sell Frac", "Sell Unit",
                        "Sale Price", "OH Units", "Pur Units", "Sales Units"});
    ReportWriteColumns(
        report_, kHeadingColumns,
        {"Description", "Dept.", kHidden, "WHC", "Vendor", "Buy Frac", "Buy Unit", "Unit Cost",
         "OH Dollars", "Pur YTD $", "Sales YTD $", "Cost YTD $", "Profit YTD"});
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
    const std::string onHand = QuantityToText(p.onHand, p.purchaseFraction);
    const std::string purchased = QuantityToText(p.purchaseUnits[kYear], p.purchaseFraction);
    const std::string sold = QuantityToText(p.salesUnits[kYear], p.salesFraction);
    const TagHotLink product(LinkKind::kScreen, CommandId::kProducts,
                             CArgString().Add("cdno", p.code).text());
    const TagHotLink detail(
        LinkKind::kReport, CommandId::kProductActivityDetail,
        CArgString().Add("input", "default").Add("psbeg", p.code).Add("psend", p.code).text());
    const auto linked = [&](ReportValue value) { return Linked(value, detail); };
    ReportWriteColumns(
        report_, kFirstLine,
        {Linked(p.code, product), p.department, p.bin, p.vendor, linked(*p.salesFraction),
         linked(p.salesMeasure), linked(p.salesPrice), linked(onHand), linked(purchased),
         linked(sold), linked(p.costOfSales[kYear]), linked(p.profit[kYear])});
    ReportWriteColumns(report_, kSecondLine,
                       {Linked(p.description, product), p.warehouse, linked(*p.purchaseFraction),
                        linked(p.purchaseMeasure), linked(UnitCost(p)), linked(p.valueOnHand),
                        linked(p.purchaseDollars[kYear]), linked(p.salesDollars[kYear])},
                       2);
    group_.Add(p);
    total_.Add(p);
    BreakPage();
  }
  void Write(std::string_view caption, int count, const Sums& sums, int newLines) {
    ReportWriteText(report_, caption, kCaptionColumn, 0);
    ReportWriteColumns(
        report_, kTotalColumns,
        {1.0 * count, sums.onHand, sums.purchases, sums.sales, sums.cost, sums.profit}, newLines);
  }
  // The last line of the page is kept free.
  void Opened() override { --report_.linesPerPage; }
  void PrintSubtotal(std::string_view group, int count) override {
    ReportNewLines(report_, 2);
    BreakPage(kSubtotalReserve);
    Write(fmt::format("Subtotal {} ", TrimView(group)), count, std::exchange(group_, {}), 3);
  }
  void PrintTotal(int count) override {
    ReportNewLines(report_);
    Write("Total Products : ", count, total_, 1);
  }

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
