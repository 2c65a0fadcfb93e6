#include "base/include/service_as_product.h"
#include "base/include/records/product.h"
#include "base/include/records/service.h"

namespace {

// Calls `pair` with each member of the product and its counterpart in the service.
template <class Product, class Service, class Pair>
void PairMembers(Product& product, Service& service, Pair pair) {
  pair(product.code, service.code);
  pair(product.description, service.description);
  pair(product.department, service.department);
  pair(product.salesMeasure, service.measure);
  pair(product.extraCode, service.extraCode);
  pair(product.taxCode, service.taxCode);
  pair(product.taxable, service.taxable);
  pair(product.commissionable, service.commissionable);
  pair(product.spareFlag, service.spareFlag);
  pair(product.serialNumbers, service.serialNumbers);
  pair(product.salesFraction, service.fraction);
  pair(product.lastSaleDate, service.lastSaleDate);
  pair(product.salesPrice, service.price);
  pair(product.secondPrice, service.secondPrice);
  pair(product.salesDollars, service.salesDollars);
}

}  // namespace

TagProduct ProdFromServiceRecord(const TagService& service) {
  TagProduct product;
  PairMembers(product, service, [](auto& to, const auto& from) { to = from; });
  product.purchaseFraction = service.fraction;
  product.tracking = InventoryTracking::kService;
  return product;
}

void ProdToServiceRecord(const TagProduct& product, TagService& service) {
  PairMembers(product, service, [](const auto& from, auto& to) { to = from; });
}
