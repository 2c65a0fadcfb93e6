// The product listing, the count sheets and the price listing.
#include <fmt/core.h>

#include "base/include/system_preferences.h"
#include "menus/journals/products/product_printer.h"
#include "menus/journals/products/product_reports.h"
#include "platform/values/calendar.h"
#include "platform/values/strings.h"

namespace {

constexpr auto kCentre = Align::kCentre;
constexpr auto kRight = Align::kRight;

// A date as its text, and nothing at all where there is none.
std::string DateText(Date date) { return date.none() ? std::string() : ZqFxDateToText(date); }
ReportValue TextOrHidden(const std::string& text) { return text.empty() ? kHidden : text; }

// The listing's two heading rows, over its two lines of a product.
constexpr TagRepColumn kListingHeadings[] = {
    {.heading = "Inventory\nNumber", .column = 0, .format = "%-16s"},
    {.heading = "Description\nVendor / Part Number", .column = 17, .format = "%-30s"},
    {.heading = "Dept.\nBin", .column = 48, .format = "%-8s"},
    {.heading = "\nWHC", .column = 57, .format = "%-5s"},
    {.heading = "Buy Frac\nBuy Msr.", .column = 63, .format = "%-8s"},
    {.heading = "Sell Frac\nSell Msr.", .column = 73, .format = "%-9s"},
    {.heading = "Min.\nReorder", .column = 83, .format = "%-7s"},
    {.heading = "Sale Price\nLast Sale", .column = 92, .format = "%-10s"},
    {.heading = "Pur. Price\nLast Purch", .column = 103, .format = "%-10s"},
    {.heading = "Standard\nCost", .column = 115, .format = "%-10s", .align = kCentre},
    {.heading = "Average\nCost", .column = 126, .format = "%-10s", .align = kCentre},
};
constexpr TagRepColumn kListingLine[] = {
    {.column = 0, .format = "%-14s"},
    {.column = 17, .format = "%-30s"},
    {.column = 48, .format = "%8s", .align = kCentre},
    {.column = 57, .format = "%5s"},
    {.column = 63, .format = "%8d", .align = kRight},
    {.column = 72, .format = "%9d", .align = kRight},
    {.column = 82, .format = "%7lu", .align = kRight},
    {.column = 91, .format = "%10.4f", .align = kRight},
    {.column = 102, .format = "%10.4f", .align = kRight},
    {.column = 114, .format = "%10.4f"},
    {.column = 125, .format = "%10.4f"},
};
constexpr TagRepColumn kListingSecondLine[] = {
    {.column = 17, .format = "%-30s"},
    {.column = 29, .format = "%-14s"},
    {.column = 48, .format = "%8s", .align = kCentre},
    {.column = 63, .format = "%8s", .align = kRight},
    {.column = 72, .format = "%9s", .align = kRight},
    {.column = 82, .format = "%7lu", .align = kRight},
    {.column = 91, .format = "%10s", .align = kRight},
    {.column = 102, .format = "%10s", .align = kRight},
};

// Where the three differ in their lines of counts: each count stands after its caption, which is
// written at column 1 and so stays out of a delimited file.
struct CountLines {
  int column = 28;
  int linesBeforeSubtotal = 2;
  int linesBeforeTotal = 2;
  // A check that keeps the total on the page, which the lines before it could push off its foot.
  bool roomForTotal = true;
};
constexpr int kCaptionColumn = 1;
// Subtotals are checked against the lines per page less this.
constexpr int kSubtotalReserve = 5;

// What the three have in common: a line of counts after each group and at the end.
class ListingPrinter : public ProductPrinter {
 public:
  ListingPrinter(const TagProductSelection& selection, SelectedProducts& products,
                 std::string_view title, CountLines counts = {})
      : ProductPrinter(selection, products, {.wide = true, .offerSpreadsheet = true}),
        title_(title),
        counts_(counts) {}

 protected:
  std::string_view PageTitle() const override { return title_; }
  void PrintSubtotal(std::string_view group, int count) override {
    ReportNewLines(report_, counts_.linesBeforeSubtotal);
    BreakPage(kSubtotalReserve);
    PrintCount(fmt::format("Subtotal {}:", TrimView(group)), count, 3);
  }
  void PrintTotal(int count) override {
    if (counts_.roomForTotal) BreakPage(counts_.linesBeforeTotal);
    ReportNewLines(report_, counts_.linesBeforeTotal);
    PrintCount("Total Products : ", count, 1);
  }

 private:
  void PrintCount(std::string_view caption, int count, int newLines) {
    const TagRepColumn columns[] = {{.column = counts_.column, .format = "%-8lu"}};
    ReportWriteText(report_, caption, kCaptionColumn, 0);
    ReportWriteColumns(report_, columns, {count}, newLines);
  }

  std::string_view title_;
  CountLines counts_;
};

class ProductListingPrinter : public ListingPrinter {
 public:
  ProductListingPrinter(const TagProductSelection& selection, SelectedProducts& products)
      : ListingPrinter(selection, products, "Product Listing",
                       {.column = 29, .linesBeforeTotal = 1, .roomForTotal = false}) {}

 private:
  // The last line of the page is kept free.
  void Opened() override { --report_.linesPerPage; }
  ReportColumns SheetColumns() const override { return kListingLine; }
  void PrintColumnHeadings() override {
    ReportWriteHeadings(report_, kListingHeadings);
    ReportUnderlineColumns(report_, kListingHeadings);
  }
  void PrintProduct(const TagProduct& p) override {
    const std::string lastSale = DateText(p.lastSaleDate);
    const std::string lastPurchase = DateText(p.lastPurchaseDate);
    ReportWriteColumns(
        report_, kListingLine,
        {p.code, p.description, p.department, p.warehouse, *p.purchaseFraction, *p.salesFraction,
         *p.minimumQuantity, p.salesPrice, p.lastPurchasePrice, p.standardCost, p.averageCost});
    ReportWriteColumns(report_, kListingSecondLine,
                       {p.vendor, p.vendorProduct, p.bin, p.purchaseMeasure, p.salesMeasure,
                        *p.reorderQuantity, TextOrHidden(lastSale), TextOrHidden(lastPurchase)},
                       2);
    BreakPage();
  }
};

constexpr TagRepColumn kCountSheetHeadings[] = {
    {.heading = "Product Number", .column = 0, .format = "%-17s"},
    {.heading = "Description", .column = 18, .format = "%-30s", .align = kCentre},
    {.heading = "Unit", .column = 49, .format = "%-8s", .align = kCentre},
    {.heading = "Fraction", .column = 58, .format = "%8s", .align = kCentre},
    {.heading = "WHC", .column = 67, .format = "%5s", .align = kCentre},
    {.heading = "Dept.", .column = 73, .format = "%5s", .align = kCentre},
    {.heading = "Bin", .column = 79, .format = "%8s", .align = kCentre},
    {.heading = "Vendor", .column = 88, .format = "%11s", .align = kCentre},
    {.heading = "Units", .column = 100, .format = "%10s", .align = kCentre},
    {.heading = "Fractions", .column = 112, .format = "%10s", .align = kCentre},
    {.heading = "Remarks", .column = 123, .format = "%13s", .align = kCentre},
};
constexpr TagRepColumn kCountSheetLine[] = {
    {.column = 0, .format = "%-14s"},
    {.column = 18, .format = "%-30s"},
    {.column = 49, .format = "%-8s"},
    {.column = 58, .format = "%8d"},
    {.column = 67, .format = "%5s"},
    {.column = 73, .format = "%5s"},
    {.column = 79, .format = "%8s"},
    {.column = 88, .format = "%11s"},
    // Room to write the count in.
    {.column = 100, .format = "%10s", .align = kCentre},
    {.column = 111, .format = "%1c", .align = kCentre},
    {.column = 112, .format = "%10s", .align = kCentre},
    {.column = 123, .format = "%13s", .align = kCentre},
};

class CountSheetPrinter : public ListingPrinter {
 public:
  CountSheetPrinter(const TagProductSelection& selection, SelectedProducts& products)
      : ListingPrinter(selection, products, "Count Sheets", {.linesBeforeSubtotal = 0}) {}

 private:
  ReportColumns SheetColumns() const override { return kCountSheetHeadings; }
  // The column headings follow the selection with no line between.
  void PrintSelectionLines() override {
    ReportWriteText(report_, fmt::format("Sorted by: {}", selection_.sort.title), kCentred);
    ReportWriteText(report_, fmt::format("Ranked by: {}", selection_.rank.title), kCentred);
  }
  void PrintColumnHeadings() override {
    ReportWriteHeadings(report_, kCountSheetHeadings);
    ReportUnderlineColumns(report_, kCountSheetHeadings);
  }
  void PrintProduct(const TagProduct& p) override {
    ReportWriteColumns(
        report_, kCountSheetLine,
        {p.code, p.description, p.purchaseMeasure, *p.purchaseFraction, p.warehouse, p.department,
         p.bin, p.vendor, "__________", '.', "__________", "____________"});
    BreakPage();
  }
};

// The codes of tables A to C stand on the first line of a product, those of D to F on the second.
constexpr TagRepColumn kPriceHeadings[] = {
    {.heading = "Product Number", .column = 0, .format = "%-20s"},
    {.heading = "Description", .column = 21, .format = "%-31s", .align = kCentre},
    {.heading = "Meas.", .column = 53, .format = "%-6s", .align = kCentre},
    {.heading = "Frac.", .column = 60, .format = "%-5s", .align = kCentre},
    {.heading = "WHC", .column = 66, .format = "%-5s", .align = kCentre},
    {.heading = "Dept.", .column = 72, .format = "%-5s", .align = kCentre},
    {.heading = "Bin", .column = 78, .format = "%-8s", .align = kCentre},
    {.heading = "Tax", .column = 87, .format = "%-3s", .align = kCentre},
    {.heading = "Sale Price", .column = 91, .format = "%-10s", .align = kCentre},
    {.heading = "Code", .column = 102, .format = "%-10s", .align = kCentre},
    {.heading = "Table D", .column = 113, .format = "%-7s", .align = kCentre},
    {.heading = "Table E", .column = 121, .format = "%-7s", .align = kCentre},
    {.heading = "Table F", .column = 129, .format = "%-7s", .align = kCentre},
};
constexpr TagRepColumn kPriceLine[] = {
    {.column = 0, .format = "%-14s"},
    {.column = 21, .format = "%-30s"},
    {.column = 53, .format = "%-5s"},
    {.column = 60, .format = "%5d", .align = kRight},
    {.column = 66, .format = "%5s"},
    {.column = 72, .format = "%5s"},
    {.column = 78, .format = "%8s", .align = kRight},
    {.column = 87, .format = "%3c"},
    {.column = 91, .format = "%10.4f", .align = kRight},
    {.column = 102, .format = "%10s", .align = kRight},
    {.column = 113, .format = "%-7s"},
    {.column = 121, .format = "%-7s"},
    {.column = 129, .format = "%-7s"},
};
static_assert(std::size(kPriceHeadings) == std::size(kPriceLine));
constexpr size_t kWithoutCostCode = 9;

class PriceListingPrinter : public ListingPrinter {
 public:
  PriceListingPrinter(const TagProductSelection& selection, SelectedProducts& products)
      : ListingPrinter(selection, products, "Product Price Listing"),
        costing_(SettingsSystemChar(&TagSystemPref::costingMethod)) {}

 private:
  bool coded() const { return !selection_.costCode.empty(); }
  ReportColumns headings() const {
    return coded() ? ReportColumns(kPriceHeadings)
                   : ReportColumns(kPriceHeadings).first(kWithoutCostCode);
  }
  ReportColumns columns() const {
    return coded() ? ReportColumns(kPriceLine) : ReportColumns(kPriceLine).first(kWithoutCostCode);
  }
  bool TotalsAfterBreak() const override { return false; }
  ReportColumns SheetColumns() const override { return headings(); }
  // With the cost code, a first row over the tables of the first line, with every other column
  // left out, also of a delimited file.
  void PrintColumnHeadings() override {
    if (coded()) {
      ReportWriteColumns(report_, kPriceHeadings,
                         {kHidden, kHidden, kHidden, kHidden, kHidden, kHidden, kHidden, kHidden,
                          kHidden, kHidden, "Table A", "Table B", "Table C"});
    }
    ReportWriteHeadings(report_, headings());
    ReportUnderlineColumns(report_, headings());
  }
  double Cost(const TagProduct& p) const {
    switch (costing_) {
      case CostingMethod::kAverage: return p.averageCost;
      case CostingMethod::kLastPurchasePrice: return p.lastPurchasePrice;
      default: return p.standardCost;
    }
  }
  void PrintProduct(const TagProduct& p) override {
    BreakPage(1);
    const char taxable = p.taxable ? 'Y' : 'N';
    const std::string letters = coded() ? PriceCostCodeLetters(selection_.costCode, Cost(p)) : "";
    ReportWriteColumns(
        report_, columns(),
        {p.code, p.description, p.salesMeasure, *p.salesFraction, p.warehouse, p.department, p.bin,
         taxable, p.salesPrice, letters, p.priceBreaks[0], p.priceBreaks[1], p.priceBreaks[2]});
    if (!coded()) return;
    const bool more =
        !p.priceBreaks[3].blank() || !p.priceBreaks[4].blank() || !p.priceBreaks[5].blank();
    if (!more) return;
    const auto table = [&](int i) {
      return p.priceBreaks[i].blank() ? kHidden : ReportValue(p.priceBreaks[i]);
    };
    ReportWriteColumns(report_, kPriceLine,
                       {kHidden, kHidden, kHidden, kHidden, p.warehouse, kHidden, kHidden, kHidden,
                        kHidden, kHidden, table(3), table(4), table(5)});
  }

  CostingMethod costing_;
};

template <class Printer>
void PrintWith(TagProductSelection& selection, DataFile<TagProduct>& products,
               std::string_view title) {
  SelectedProducts selected(selection, products);
  if (!selected.Prepare()) return;
  Printer(selection, selected).Print(title);
}

}  // namespace

void PrintProductListing(TagProductSelection& selection, DataFile<TagProduct>& products) {
  PrintWith<ProductListingPrinter>(selection, products, "Product Listing");
}

void PrintProductCountSheets(TagProductSelection& selection, DataFile<TagProduct>& products) {
  PrintWith<CountSheetPrinter>(selection, products, "Product Count Sheets");
}

void PrintProductPriceListing(TagProductSelection& selection, DataFile<TagProduct>& products) {
  PrintWith<PriceListingPrinter>(selection, products, "Price Listing");
}
