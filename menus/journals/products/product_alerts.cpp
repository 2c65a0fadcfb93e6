#include <fmt/core.h>

#include "base/include/product_services.h"
#include "menus/journals/products/product_printer.h"
#include "menus/journals/products/product_reports.h"
#include "platform/values/numbers.h"

namespace {

constexpr TagRepColumn kHeadingColumns[] = {
    {.heading = "Product Number\nDescription", .column = 0, .format = "%-16s"},
    {.heading = "\nDept.", .column = 18, .format = "%-5s"},
    {.heading = "\nWHC", .column = 24, .format = "%-5s"},
    {.heading = "\nBin", .column = 30, .format = "%-8s"},
    {.heading = "\nVendor", .column = 39, .format = "%-10s"},
    {.heading = "Buy Meas.\nBuy Frac", .column = 50, .format = "%-9s"},
    {.heading = "\nAvailable", .column = 60, .format = "%10s"},
    {.heading = "\nMinimum", .column = 72, .format = "%8s"},
    {.heading = "\nUnder", .column = 81, .format = "%10s"},
    {.heading = "\nOn Order", .column = 92, .format = "%10s"},
    {.heading = "\nReorder", .column = 103, .format = "%10s"},
    {.heading = "\nPrice", .column = 114, .format = "%10s"},
    {.heading = "\nPurchase", .column = 125, .format = "%10s"},
};
constexpr TagRepColumn kLineColumns[] = {
    {.column = 0, .format = "%-14s"},     {.column = 18, .format = "%-5s"},
    {.column = 24, .format = "%-5s"},     {.column = 30, .format = "%-8s"},
    {.column = 39, .format = "%-10s"},    {.column = 50, .format = "%-9s"},
    {.column = 60, .format = "%10.2f"},   {.column = 72, .format = "%8d"},
    {.column = 81, .format = "%10.1f"},   {.column = 92, .format = "%10.4fF"},
    {.column = 103, .format = "%10.4fF"}, {.column = 114, .format = "%10.4f"},
    {.column = 125, .format = "%10.2f"},
};
constexpr TagRepColumn kSecondLineColumns[] = {
    {.column = 0, .format = "%-30s"},
    {.column = 50, .format = "%-9d"},
};
// Under the caption, which stands at the left: the group, its count and its purchase value.
constexpr int kCaptionColumn = 1;
constexpr TagRepColumn kTotalColumns[] = {
    {.column = 18, .format = "%-11s"},
    {.column = 30, .format = "%-8d"},
    {.column = 125, .format = "%10.2f"},
};

class AlertPrinter : public ProductPrinter {
 public:
  using ProductPrinter::ProductPrinter;

 private:
  bool Takes(const TagProduct& product) override {
    alert_ = ProductAlert(product);
    return alert_.has_value();
  }
  std::string_view PageTitle() const override { return "Product Alert Report"; }
  void PrintColumnHeadings() override {
    ReportWriteHeadings(report_, kHeadingColumns);
    ReportUnderlineColumns(report_, kHeadingColumns);
  }
  void PrintProduct(const TagProduct& product) override {
    MakeRoom(2);
    const int fraction = product.purchaseFraction;
    ReportWriteColumns(
        report_, kLineColumns,
        {product.code, product.department, product.warehouse, product.bin, product.vendor,
         product.purchaseMeasure, alert_->available, *product.minimumQuantity, alert_->under,
         Quantity(product.onOrder, fraction), Quantity(alert_->suggested, fraction),
         product.lastPurchasePrice, alert_->purchaseValue});
    ReportWriteColumns(report_, kSecondLineColumns,
                       {product.description, *product.purchaseFraction}, 2);
    groupValue_ += alert_->purchaseValue;
    totalValue_ += alert_->purchaseValue;
  }
  void PrintSubtotal(std::string_view group, int count) override {
    ReportWriteText(report_, "Subtotal", kCaptionColumn, 0);
    ReportWriteColumns(report_, kTotalColumns,
                       {fmt::format("{}:", TrimRight(group)), count, std::exchange(groupValue_, 0)},
                       3);
  }
  void PrintTotal(int count) override {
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
  alert.purchaseValue = ZqFxNumRound(alert.suggested / fraction * product.lastPurchasePrice);
  return alert;
}

void PrintProductAlerts(TagProductSelection& selection, DataFile<TagProduct>& products) {
  SelectedProducts selected(selection, products);
  if (!selected.Prepare()) return;
  AlertPrinter(selection, selected).Print("Product Alert");
}
