// The product listing, the count sheets and the price listing.
#include <fmt/core.h>

#include "base/include/system_preferences.h"
#include "menus/journals/products/product_printer.h"
#include "menus/journals/products/product_reports.h"

namespace {

ReportValue DateOrBlank(Date date) { return date.none() ? kBlank : ReportValue(date); }

// The listing's two lines of a product.
constexpr TagRepColumn kListingHeadings[] = {
    {.heading = "Inventory\nNumber", .column = 0, .format = "%-16s"},
    {.heading = "Description\nVendor / Part Number", .column = 17, .format = "%-30s"},
    {.heading = "Dept.\nBin", .column = 48, .format = "%-8s"},
    {.heading = "\nWHC", .column = 57, .format = "%-5s"},
    {.heading = "Buy Frac\nBuy Msr.", .column = 63, .format = "%-8s"},
    {.heading = "Sell Frac\nSell Msr.", .column = 73, .format = "%-9s"},
    {.heading = "Min.\nReorder", .column = 83, .format = "%7s"},
    {.heading = "Sale Price\nLast Sale", .column = 92, .format = "%10s"},
    {.heading = "Pur. Price\nLast Purch", .column = 103, .format = "%10s"},
    {.heading = "Standard\nCost", .column = 115, .format = "%10s"},
    {.heading = "Average\nCost", .column = 126, .format = "%10s"},
};
constexpr TagRepColumn kListingLine[] = {
    {.column = 0, .format = "%-14s"},    {.column = 17, .format = "%-30s"},
    {.column = 48, .format = "%8s"},     {.column = 57, .format = "%5s"},
    {.column = 63, .format = "%8d"},     {.column = 72, .format = "%9d"},
    {.column = 82, .format = "%7d"},     {.column = 91, .format = "%10.4f"},
    {.column = 102, .format = "%10.4f"}, {.column = 114, .format = "%10.4f"},
    {.column = 125, .format = "%10.4f"},
};
constexpr TagRepColumn kListingSecondLine[] = {
    {.column = 17, .format = "%-11s"},
    {.column = 29, .format = "%-14s"},
    {.column = 48, .format = "%8s"},
    {.column = 63, .format = "%8s"},
    {.column = 72, .format = "%9s"},
    {.column = 82, .format = "%7d"},
    {.column = 92, .format = "nn/nn/nn", .width = 9, .align = Align::kRight},
    {.column = 103, .format = "nn/nn/nn", .width = 9, .align = Align::kRight},
};
// The count of a group or of the report, after its label; the listing puts it a column further.
constexpr TagRepColumn kCountColumns[] = {
    {.column = 1, .format = "%-26s"},
    {.column = 28, .format = "%-8d"},
};
constexpr TagRepColumn kListingCountColumns[] = {
    {.column = 1, .format = "%-27s"},
    {.column = 29, .format = "%-8d"},
};

// Where the three differ in their lines of counts.
struct CountLines {
  ReportColumns columns = kCountColumns;
  int newLinesBeforeTotal = 2;
};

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
  void BeforeSubtotal() override {
    ReportNewLines(report_, 2);
    MakeRoom(5);
  }
  void BeforeTotal() override {
    MakeRoom(2);
    ReportNewLines(report_, counts_.newLinesBeforeTotal);
  }
  void PrintSubtotal(std::string_view group, int count) override {
    ReportWriteColumns(report_, counts_.columns, {fmt::format("Subtotal {}:", group), count}, 3);
  }
  void PrintTotal(int count) override {
    ReportWriteColumns(report_, counts_.columns, {"Total Products : ", count});
  }

 private:
  std::string_view title_;
  CountLines counts_;
};

class ProductListingPrinter : public ListingPrinter {
 public:
  ProductListingPrinter(const TagProductSelection& selection, SelectedProducts& products)
      : ListingPrinter(selection, products, "Product Listing",
                       {.columns = kListingCountColumns, .newLinesBeforeTotal = 1}) {}

 private:
  // The last line of the page is kept free.
  void Opened() override { --report_.linesPerPage; }
  ReportColumns SheetColumns() const override { return kListingLine; }
  void PrintColumnHeadings() override {
    ReportWriteHeadings(report_, kListingHeadings);
    ReportUnderlineColumns(report_, kListingHeadings);
  }
  void PrintProduct(const TagProduct& p) override {
    MakeRoom(0);
    ReportWriteColumns(
        report_, kListingLine,
        {p.code, p.description, p.department, p.warehouse, *p.purchaseFraction, *p.salesFraction,
         *p.minimumQuantity, p.salesPrice, p.lastPurchasePrice, p.standardCost, p.averageCost});
    ReportWriteColumns(
        report_, kListingSecondLine,
        {p.vendor, p.vendorProduct, p.bin, p.purchaseMeasure, p.salesMeasure, *p.reorderQuantity,
         DateOrBlank(p.lastSaleDate), DateOrBlank(p.lastPurchaseDate)},
        2);
  }
};

constexpr TagRepColumn kCountSheetColumns[] = {
    {.heading = "Product Number", .column = 0, .format = "%-17s"},
    {.heading = "Description", .column = 18, .format = "%-30s"},
    {.heading = "Unit", .column = 49, .format = "%-8s"},
    {.heading = "Fraction", .column = 58, .format = "%8d"},
    {.heading = "WHC", .column = 67, .format = "%5s"},
    {.heading = "Dept.", .column = 73, .format = "%5s"},
    {.heading = "Bin", .column = 79, .format = "%8s"},
    {.heading = "Vendor", .column = 88, .format = "%11s"},
    {.heading = "Units", .column = 100, .format = "%10s"},
    {.column = 111, .format = "%c"},
    {.heading = "Fractions", .column = 112, .format = "%10s"},
    {.heading = "Remarks", .column = 123, .format = "%13s"},
};

class CountSheetPrinter : public ListingPrinter {
 public:
  CountSheetPrinter(const TagProductSelection& selection, SelectedProducts& products)
      : ListingPrinter(selection, products, "Count Sheets") {}

 private:
  // A line to a product, and the subtotal right under the group.
  void BeforeSubtotal() override { MakeRoom(5); }
  ReportColumns SheetColumns() const override { return kCountSheetColumns; }
  void PrintColumnHeadings() override {
    ReportWriteHeadings(report_, kCountSheetColumns);
    ReportUnderlineColumns(report_, kCountSheetColumns);
  }
  void PrintProduct(const TagProduct& p) override {
    MakeRoom(0);
    ReportWriteColumns(
        report_, kCountSheetColumns,
        {p.code, p.description, p.purchaseMeasure, *p.purchaseFraction, p.warehouse, p.department,
         p.bin, p.vendor, "__________", '.', "__________", "____________"});
  }
};

constexpr TagRepColumn kPriceColumns[] = {
    {.heading = "Product Number", .column = 0, .format = "%-14s", .width = 20},
    {.heading = "Description", .column = 21, .format = "%-30s", .width = 31},
    {.heading = "Meas.", .column = 53, .format = "%-5s", .width = 6},
    {.heading = "Frac.", .column = 60, .format = "%5d"},
    {.heading = "WHC", .column = 66, .format = "%-5s"},
    {.heading = "Dept.", .column = 72, .format = "%-5s"},
    {.heading = "Bin", .column = 78, .format = "%-8s"},
    {.heading = "Tax", .column = 87, .format = "%-3c"},
    {.heading = "Sale Price", .column = 91, .format = "%10.4f"},
    {.heading = "Code", .column = 102, .format = "%10s"},
    {.heading = "Table A", .column = 113, .format = "%-7s"},
    {.heading = "Table B", .column = 121, .format = "%-7s"},
    {.heading = "Table C", .column = 129, .format = "%-7s"},
};
constexpr size_t kFirstTable = 10;
constexpr size_t kWithoutCostCode = 9;

class PriceListingPrinter : public ListingPrinter {
 public:
  PriceListingPrinter(const TagProductSelection& selection, SelectedProducts& products)
      : ListingPrinter(selection, products, "Product Price Listing"),
        costing_(SettingsSystemChar(&TagSystemPref::costingMethod)) {}

 private:
  bool coded() const { return !selection_.costCode.empty(); }
  ReportColumns columns() const {
    return coded() ? ReportColumns(kPriceColumns)
                   : ReportColumns(kPriceColumns).first(kWithoutCostCode);
  }
  bool TotalsAfterBreak() const override { return false; }
  ReportColumns SheetColumns() const override { return columns(); }
  void PrintColumnHeadings() override {
    if (!coded()) {
      ReportWriteHeadings(report_, columns());
      ReportUnderlineColumns(report_, columns());
      return;
    }
    // The codes of tables A to C stand on the first line of a product, those of D to F on the
    // second.
    std::vector<TagRepColumn> tables(std::begin(kPriceColumns), std::end(kPriceColumns));
    ReportWriteColumns(report_, tables,
                       {kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank,
                        kBlank, "Table A", "Table B", "Table C"});
    constexpr std::string_view kSecondLine[] = {"Table D", "Table E", "Table F"};
    for (size_t i = 0; i < std::size(kSecondLine); ++i) {
      tables[kFirstTable + i].heading = kSecondLine[i];
    }
    ReportWriteHeadings(report_, tables);
    ReportUnderlineColumns(report_, tables);
  }
  double Cost(const TagProduct& p) const {
    switch (costing_) {
      case CostingMethod::kAverage: return p.averageCost;
      case CostingMethod::kLastPurchasePrice: return p.lastPurchasePrice;
      default: return p.standardCost;
    }
  }
  void PrintProduct(const TagProduct& p) override {
    MakeRoom(1);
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
      return BlankUnless(!p.priceBreaks[i].blank(), p.priceBreaks[i]);
    };
    ReportWriteColumns(report_, kPriceColumns,
                       {kBlank, kBlank, kBlank, kBlank, p.warehouse, kBlank, kBlank, kBlank, kBlank,
                        kBlank, table(3), table(4), table(5)});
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
