// The product reports of the Journals menu.
#pragma once

#include "menus/journals/products/product_selection.h"

// Each prints the selection's products from the open file; the selection screen calls them.
void PrintProductListing(TagProductSelection& selection, DataFile<TagProduct>& products);
void PrintProductCountSheets(TagProductSelection& selection, DataFile<TagProduct>& products);
void PrintProductPriceListing(TagProductSelection& selection, DataFile<TagProduct>& products);
void PrintProductAlerts(TagProductSelection& selection, DataFile<TagProduct>& products);

// What the alert report says of a product that has fallen to its minimum, in sales measures.
struct ProductAlertFigures {
  double available = 0;
  double under = 0;      // the shortfall
  double suggested = 0;  // parts to buy: the reorder quantity, less what is on order
  double purchaseValue = 0;
};
// Nothing for a product above its minimum, without a minimum or reorder quantity, or not stocked.
std::optional<ProductAlertFigures> ProductAlert(const TagProduct& product);

// Lists the price-break tables of the open file from `from` to `to` (blank ends are open).
struct TagPriceBreak;
void PrintPriceBreaks(RecordFile<TagPriceBreak>& tables, std::string_view from,
                      std::string_view to);

// The activity report prints to `output` when it is not blank (HTML with links, or the screen).
void PrintProductActivity(TagProductSelection& selection, DataFile<TagProduct>& products,
                          std::string_view output = {});
// Takes "psbeg", "psend" and "output" into the selection; true when "input" asks for the screen.
bool ProductArgsInto(TagProductSelection& selection, std::string_view arguments,
                     std::string& output);

void PrintServiceListing(TagProductSelection& selection, DataFile<TagService>& services,
                         bool includeSales);

// The commands.
void ProductListing();
void ProductCountSheets();
void ProductPriceListing();
void ProductAlertReport();
void ProductActivityReport(std::string_view arguments);
void PriceBreaksReport();
void ServiceListing();
void WarehouseStatusReport();

// The stock of the selected master items: a line for each of their products, or one each.
void PrintWarehouseStatus(TagProductSelection& selection, DataFile<TagMasterItem>& items,
                          bool detail);

// The activity detail's dates and form of quantities; `output` as for the activity report.
struct ProductDetailRequest {
  Date from;  // none: open
  Date to;
  bool decimal = true;
  std::string output;
};
struct TagProdTran;
std::string_view ProductDetailSourceText(const TagProdTran& movement);
void PrintProductActivityDetail(TagProductSelection& selection, DataFile<TagProduct>& products,
                                const ProductDetailRequest& request);
void ProductActivityDetailReport(std::string_view arguments);
