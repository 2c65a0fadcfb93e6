#include "tests/support/items.h"

#include <stdexcept>

#include "base/include/product_services.h"
#include "base/include/stock_setup.h"
#include "platform/values/calendar.h"
#include "tests/support/books.h"

TagProduct AddProduct(const TestProduct& wanted) {
  TagProduct product = ProdRecordInit();
  product.code = wanted.code;
  product.description = wanted.description.empty() ? wanted.code : wanted.description;
  product.department = wanted.department;
  product.purchaseMeasure = "Each";
  product.salesMeasure = "Each";
  product.purchaseFraction = static_cast<int16_t>(wanted.purchaseFraction);
  product.salesFraction = static_cast<int16_t>(wanted.salesFraction);
  product.tracking = wanted.tracking;
  product.taxable = wanted.taxable;
  product.serialNumbers = wanted.serialNumbers;
  product.assembledKit = false;
  product.salesPrice = wanted.price;
  product.standardCost = product.averageCost = product.lastPurchasePrice = wanted.cost;
  Books().Add(FileNo::kProducts, product);

  const StockSetup stock{.date = ZqFxDateCurrent(), .units = wanted.units, .unitCost = wanted.cost};
  if (wanted.units != 0 && !ProdSetUpStock(wanted.code, stock)) {
    throw std::runtime_error("cannot set up the stock of " + product.code.str());
  }
  return ProductOnFile(wanted.code);
}

TagService AddService(const TestService& wanted) {
  TagService service = ServRecordInit();
  service.code = wanted.code;
  service.description = wanted.description.empty() ? wanted.code : wanted.description;
  service.department = wanted.department;
  service.measure = "Hour";
  service.fraction = static_cast<int16_t>(wanted.fraction);
  service.taxable = wanted.taxable;
  service.price = wanted.price;
  Books().Add(FileNo::kServices, service);
  return service;
}

TagProduct ProductOnFile(std::string_view code) {
  return Books().Get<TagProduct>(FileNo::kProducts, code);
}

TagService ServiceOnFile(std::string_view code) {
  return Books().Get<TagService>(FileNo::kServices, code);
}
