// The conditions on products and what is on order of them.
#include "base/business/alerts/alerts_session.h"
#include "base/include/product_services.h"
#include "keys/cust_vend.h"
#include "keys/documents.h"
#include "keys/inventory.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

enum ProductCondition : uint32_t {
  kBelowMinimum = 0xD0401,
  kAboveValue = 0xD0402,
  kNegativeStock = 0xD0403,
  kNotSoldWithin = 0xD0404,
  kSoldWithin = 0xD0405,
  kOrderOverdue = 0x10406,
};

constexpr double kOpenAmount = 0.001;

constexpr AlertRange<TagProduct> kProductRanges[] = {
    {1025, ProductKey::kCode, [](const TagProduct& p) { return p.code.view(); }},
    {1026, ProductKey::kDescription, [](const TagProduct& p) { return p.description.view(); }},
    {1027, ProductKey::kDepartment, [](const TagProduct& p) { return p.department.view(); }},
    {1028, ProductKey::kBin, [](const TagProduct& p) { return p.bin.view(); }},
    {1029, ProductKey::kVendor, [](const TagProduct& p) { return p.vendor.view(); }},
    {1030, ProductKey::kWarehouse, [](const TagProduct& p) { return p.warehouse.view(); }},
};

}  // namespace

bool BooksAlertsSession::EvaluateProducts(const TagAlertRule& rule) {
  if (!Open(products_, vendors_, orderHeaders_, orderLines_)) return false;
  const auto code = static_cast<uint32_t>(*rule.code);
  const double value = AlertAmount(rule);
  const int days = AlertDays(rule);
  ForEachInRange<TagProduct>(products_, kProductRanges, rule, [&](const TagProduct& product) {
    const TagAlertProductDetail detail = ProductDetail(product);
    const bool stocked = product.tracking != InventoryTracking::kNonInventory;
    const bool hasMinimum = product.minimumQuantity > 0;
    const AlertItemKey key = AlertKeyOf(product.code.view());
    const Date lastSale = product.lastSaleDate;
    bool found = false;
    switch (code) {
      case kBelowMinimum:
        found = stocked && hasMinimum && ZqFxNumIsPositive(detail.minimum - detail.available);
        break;
      case kAboveValue:
        found = stocked && hasMinimum && ZqFxNumIsPositive(detail.available - value);
        break;
      case kNegativeStock: found = stocked && ZqFxNumIsNegative(detail.available); break;
      case kNotSoldWithin: found = !lastSale.none() && DaysPassed(lastSale, days); break;
      case kSoldWithin:
        found = !lastSale.none() && ZqFxDateToDays(checkDate_) < DaysAfter(lastSale, days);
        break;
      case kOrderOverdue: CheckOrderedProduct(rule, detail); break;
    }
    if (found) Found(rule, key, detail);
  });
  return true;
}

TagAlertProductDetail BooksAlertsSession::ProductDetail(const TagProduct& product) {
  TagAlertProductDetail detail;
  detail.code = product.code;
  detail.description = product.description;
  detail.lastSaleDate = *product.lastSaleDate;
  detail.lastPurchaseDate = *product.lastPurchaseDate;
  detail.available = ProdAvailable(product);
  detail.minimum = *product.minimumQuantity;
  detail.reorder = *product.reorderQuantity;
  detail.onOrder = ZqFxNumDivide(product.onOrder, std::max<int>(product.purchaseFraction, 1));
  detail.vendor = product.vendor;
  vendors_.UseKey(VendorKey::kCode);
  if (auto vendor = vendors_.Find({product.vendor.view()})) {
    detail.vendorName = vendor->address.name;
    detail.vendorEmail = vendor->address.email;
  }
  return detail;
}

void BooksAlertsSession::CheckOrderedProduct(const TagAlertRule& rule,
                                             const TagAlertProductDetail& product) {
  TagAlertProductDetail detail = product;
  const int days = AlertDays(rule);
  orderLines_.UseKey(PurchasingLineKey::kItemBackOrdered);
  const auto ofProduct = [&](const TagDocLine& line) { return line.item == product.code; };
  AlertForEachFrom(
      orderLines_, {product.code.view(), kOpenAmount}, ofProduct, [&](const TagDocLine& line) {
        const auto order = OrderOf(line);
        if (!order || !DaysPassed(order->date, days)) return;
        detail.line.document = line.key.number;
        detail.line.date = *order->date;
        detail.line.ordered = AlertMeasures(line.ordered, line.purchaseFraction);
        detail.line.received = AlertMeasures(line.shipped, line.purchaseFraction);
        detail.line.backOrdered = AlertMeasures(line.backOrdered, line.purchaseFraction);
        Found(rule, AlertKeyOf(detail.code, detail.line.document), detail);
      });
}
