// The product report commands: each asks for its selection, then prints.
#include "base/include/router.h"
#include "layouts/RSProdActReport.h"
#include "layouts/RSProdReport.h"
#include "menus/journals/products/product_reports.h"
#include "menus/journals/products/selection_screen.h"

namespace {

using Print = void (*)(TagProductSelection&, DataFile<TagProduct>&);

void RunProductReport(CommandId command, std::string_view title, Print print) {
  TagProductSelection selection(command);
  DataFile<TagProduct> products{FileNo::kProducts};
  if (FileOpenList(products) != Status::kOk) return;
  ProductSelectionScreen screen(layouts::RSProdReport::kLayoutName, title, selection, products);
  if (screen.Run()) print(selection, products);
}

}  // namespace

void ProductListing() {
  RunProductReport(CommandId::kProductListing, "Product Listing", PrintProductListing);
}

void ProductCountSheets() {
  RunProductReport(CommandId::kCountSheets, "Product Count Sheets", PrintProductCountSheets);
}

void ProductPriceListing() {
  RunProductReport(CommandId::kPriceList, "Product Price Listing", PrintProductPriceListing);
}

void ProductAlertReport() {
  RunProductReport(CommandId::kProductAlerts, "Product Alert Report", PrintProductAlerts);
}

void ProductActivityReport(std::string_view arguments) {
  TagProductSelection selection(CommandId::kProductActivity);
  std::string output;
  const bool screen = ProductArgsInto(selection, arguments, output);
  DataFile<TagProduct> products{FileNo::kProducts};
  if (FileOpenList(products) != Status::kOk) return;
  if (screen) {
    ProductSelectionScreen ask(layouts::RSProdActReport::kLayoutName, "Product Activity Report",
                               selection, products);
    if (!ask.Run()) return;
  }
  PrintProductActivity(selection, products, output);
}
