#include <fmt/core.h>

#include "base/include/product_services.h"
#include "menus/journals/products/product_printer.h"
#include "menus/journals/products/product_reports.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr auto kCentre = Align::kCentre;
constexpr auto kRight = Align::kRight;

// The second heading row; the first has only the number and the purchase measure.
constexpr TagRepColumn kHeadingColumns[] = {
    {.heading = "Description", .column = 0, .format = "%-16s"},
    {.heading = "Dept.", .column = 18, .format = "%-5s", .align = kCentre},
    {.heading = "WHC", .column = 24, .format = "%-5s", .align = kCentre},
    {.heading = "Bin", .column = 30, .format = "%-8s", .align = kCentre},
    {.heading = "Vendor", .column = 39, .format = "%-10s", .align = kCentre},
    {.heading = "Buy Frac", .column = 50, .format = "%-9s"},
    {.heading = "Available", .column = 60, .format = "%-10s", .align = kCentre},
    {.heading = "Minimum", .column = 72, .format = "%-8s", .align = kCentre},
    {.heading = "Under", .column = 81, .format = "%-10s", .align = kCentre},
    {.heading = "On Order", .column = 92, .format = "%-10s", .align = kCentre},
    {.heading = "Reorder", .column = 103, .format = "%-10s", .align = kCentre},
    {.heading = "Price", .column = 114, .format = "%-10s", .align = kCentre},
    {.heading = "Purchase", .column = 125, .format = "%-10s", .align = kCentre},
};
// The quantities on order and to buy are texts, set out in purchase measures first.
constexpr TagRepColumn kLineColumns[] = {
    {.column = 0, .format = "%-14s"},
    {.column = 18, .format = "%-5s"},
    {.column = 24, .format = "%-5s"},
    {.column = 30, .format = "%-8s"},
    {.column = 39, .format = "%-10s"},
    {.column = 50, .format = "%-9s"},
    {.column = 60, .format = "%10.2f"},
    {.column = 72, .format = "%8lu", .align = kRight},
    {.column = 81, .format = "%10.1f", .align = kRight},
    {.column = 92, .format = "%10.10s", .align = kRight},
    {.column = 103, .format = "%-10.10s", .align = kRight},
    {.column = 114, .format = "%10.4f", .align = kRight},
    {.column = 125, .format = "%10.2f", .align = kRight},
};
constexpr TagRepColumn kSecondLineColumns[] = {
    {.column = 0, .format = "%-30s"},
    {.column = 50, .format = "%-9d"},
};
// Under the caption, which stands at the left: the group, its count and its purchase value.
constexpr int kCaptionColumn = 1;
constexpr TagRepColumn kTotalColumns[] = {
    {.column = 18, .format = "%-11s"},
    {.column = 30, .format = "%-8lu"},
    {.column = 125, .format = "%10.2f"},
};
// Subtotals are checked against the lines per page less this.
constexpr int kSubtotalReserve = 5;

class AlertPrinter : public ProductPrinter {
 public:
  using ProductPrinter::ProductPrinter;

 private:
  bool Takes(const TagProduct& product) override {
    alert_ = ProductAlert(product);
    return alert_.has_value();
  }
  // The last line of the page is kept free.
  void Opened() override { --report_.linesPerPage; }
  std::string_view PageTitle() const override { return "Product Alert Report"; }
  void PrintColumnHeadings() override {
    ReportWriteColumns(report_, kHeadingColumns,
                       {"Product Number", kHidden, kHidden, kHidden, kHidden, "Buy Meas."});
    ReportWriteHeadings(report_, kHeadingColumns);
    ReportUnderlineColumns(report_, kHeadingColumns);
  }
  void PrintProduct(const TagProduct& product) override {
    const int fraction = product.purchaseFraction;
    const std::string onOrder = QuantityToText(product.onOrder, fraction);
    const std::string suggested = QuantityToText(alert_->suggested, fraction);
    ReportWriteColumns(
        report_, kLineColumns,
        {product.code, product.department, product.warehouse, product.bin, product.vendor,
         product.purchaseMeasure, alert_->available, *product.minimumQuantity, alert_->under,
         onOrder, suggested, product.lastPurchasePrice, alert_->purchaseValue});
    ReportWriteColumns(report_, kSecondLineColumns,
                       {product.description, *product.purchaseFraction}, 2);
    groupValue_ += alert_->purchaseValue;
    totalValue_ += alert_->purchaseValue;
    BreakPage();
  }
  void PrintSubtotal(std::string_view group, int count) override {
    ReportNewLines(report_);
    BreakPage(kSubtotalReserve);
    ReportWriteText(report_, "Subtotal", kCaptionColumn, 0);
    ReportWriteColumns(report_, kTotalColumns,
                       {fmt::format("{}:", TrimRight(group)), count, std::exchange(groupValue_, 0)},
                       3);
  }
  void PrintTotal(int count) override {
    ReportNewLines(report_);
    ReportWriteText(report_, "Total Products : ", kCaptionColumn, 0);
    ReportWriteColumns(report_, kTotalColumns, {kHidden, count, totalValue_});
  }

  std::optional<ProductAlertFigures> alert_;
  double groupValue_ = 0;
  double totalValue_ = 0;
};

}  // namespace

std::optional<ProductAlertFigures> ProductAlert(const TagProduct& product) {
  ProductAlertFigures alert;
  alert.available = ProdAvailable(product);
  const double minimum = product.minimumQuantity;
  const bool alerted = minimum >= alert.available &&
                       (product.minimumQuantity != 0 || product.reorderQuantity != 0) &&
                       product.tracking != InventoryTracking::kNonInventory;
  if (!alerted) return std::nullopt;
  alert.under = minimum > alert.available ? minimum - alert.available : 0;
  const int fraction = std::max<int>(product.purchaseFraction, 1);
  alert.suggested = std::max(0.0, 1.0 * product.reorderQuantity * fraction - product.onOrder);
  // Not rounded here: the totals add the values as they are.
  alert.purchaseValue = alert.suggested / fraction * product.lastPurchasePrice;
  return alert;
}

void PrintProductAlerts(TagProductSelection& selection, DataFile<TagProduct>& products) {
  SelectedProducts selected(selection, products);
  if (!selected.Prepare()) return;
  AlertPrinter(selection, selected).Print("Product Alert");
}
