#include "base/include/messages.h"
#include "base/include/product_services.h"
#include "base/include/records/service.h"
#include "base/include/stock_setup.h"
#include "tools/sample/ledger.h"

namespace {

TagProduct ToProduct(const TableRow& row) {
  TagProduct product = ProdCompanyDefaults();
  product.code = row["code"];
  product.description = row["description"];
  product.purchaseMeasure = product.salesMeasure = row["measure"];
  product.purchaseFraction = product.salesFraction = row.Integer(row["fraction"], 1);
  product.salesPrice = row.Number(row["price"]);
  product.standardCost = row.Number(row["cost"]);
  product.vendor = row["vendor"];
  product.bin = row["bin"];
  product.minimumQuantity = row.Integer(row["minimum"], 0);
  product.reorderQuantity = row.Integer(row["reorder"], 0);
  product.commissionable = true;
  product.serialNumbers = row["serials"] == "yes";
  return product;
}

Status AddProducts(const Sample& sample, const Block& block) {
  DataFile<TagProduct> products{FileNo::kProducts};
  if (const Status opened = FileOpenList(products); opened != Status::kOk) return opened;
  for (const TableRow& row : ToTable(block.lines)) {
    const TagProduct product = ToProduct(row);
    if (const auto inserted = products.Insert(product); !inserted) return Reported(inserted);
    const StockSetup stock{.date = sample.yearStart,
                           .reference = "OPENING",
                           .units = row.Number(row["stock"]) * product.purchaseFraction,
                           .unitCost = product.standardCost};
    if (!ProdSetUpStock(product.code, stock)) return Status::kInvalidOperation;
  }
  return Status::kOk;
}

Status AddServices(const Block& block) {
  DataFile<TagService> services{FileNo::kServices};
  Outcome outcome = services.Open();
  for (const TableRow& row : ToTable(block.lines)) {
    TagService service = ServRecordInit();
    service.code = row["code"];
    service.description = row["description"];
    service.measure = row["measure"];
    service.price = row.Number(row["price"]);
    service.taxable = row["taxable"] == "yes";
    if (outcome) outcome = services.Insert(service);
  }
  return Reported(outcome);
}

}  // namespace

Status AddItems(const Sample& sample) {
  for (const Block& block : ToBlocks(SampleLines("items"))) {
    const bool areProducts = block.heading.text == "products";
    const Status added = areProducts ? AddProducts(sample, block) : AddServices(block);
    if (added != Status::kOk) return added;
  }
  return ClearDifference(sample.yearStart, "Opening stock");
}
