#include "menus/file/convert/master_records.h"

#include "menus/file/convert/record_walk.h"

namespace {

// Recall by the product's own code unless it says the vendor's code, or both.
void DefaultRecallBy(TagProduct& product) {
  if (product.recallBy != RecallBy::kYourCode && product.recallBy != RecallBy::kVendorCode &&
      product.recallBy != RecallBy::kBoth) {
    product.recallBy = RecallBy::kYourCode;
  }
}

}  // namespace

TagProduct ConvProductRecord(const TagProductV5& from) {
  TagProduct to{};
  ConvText(to.code, from.code);
  ConvText(to.description, from.description);
  ConvText(to.bin, from.bin);
  ConvText(to.purchaseMeasure, from.purchaseMeasure);
  ConvText(to.salesMeasure, from.salesMeasure);
  ConvText(to.department, from.department);
  ConvText(to.leadTime, from.leadTime);
  ConvText(to.vendor, from.vendor);
  for (size_t i = 0; i < std::size(to.alternativeVendors); ++i) {
    ConvText(to.alternativeVendors[i], from.alternativeVendors[i]);
    ConvText(to.alternativeVendorProducts[i], from.alternativeVendorProducts[i]);
    ConvText(to.alternativeProducts[i], from.alternativeProducts[i]);
  }
  ConvText(to.vendorProduct, from.vendorProduct);
  for (size_t i = 0; i < std::size(to.priceBreaks); ++i) {
    ConvText(to.priceBreaks[i], from.priceBreaks[i]);
  }
  to.hasComponents = from.hasComponents;
  to.taxable = from.taxable;
  to.commissionable = from.commissionable;
  to.spareFlag = from.spareFlag;
  to.serialNumbers = !ConvIsNo(from.serialNumbers);
  to.assembledKit = false;
  to.tracking = from.tracking;
  to.recallBy = from.recallBy;
  to.purchaseFraction = from.purchaseFraction;
  to.salesFraction = from.salesFraction;
  to.minimumQuantity = from.minimumQuantity;
  to.reorderQuantity = from.reorderQuantity;
  to.lastSaleDate = from.lastSaleDate;
  to.lastPurchaseDate = from.lastPurchaseDate;
  to.salesPrice = from.salesPrice;
  to.lastPurchasePrice = from.lastPurchasePrice;
  to.standardCost = from.standardCost;
  to.averageCost = from.averageCost;
  to.valueOnHand = from.valueOnHand;
  to.onHand = from.onHand;
  to.committed = from.committed;
  to.onOrder = from.onOrder;
  to.purchaseUnits = from.purchaseUnits;
  to.salesUnits = from.salesUnits;
  to.purchaseDollars = from.purchaseDollars;
  to.salesDollars = from.salesDollars;
  to.costOfSales = from.costOfSales;
  to.profit = from.profit;
  return to;
}

Status ConvertProducts(RecordFile<TagProduct>& current, RecordFile<TagProductV5>& old) {
  return ConvWalk(
      current, old, [](const TagProductV5& from) { return from.code.view(); },
      [](const TagProductV5& from) {
        TagProduct to = ConvProductRecord(from);
        DefaultRecallBy(to);
        return to;
      });
}

Status ConvertProducts667(RecordFile<TagProduct>& current, RecordFile<TagProduct>& old) {
  return ConvWalk(
      current, old, [](const TagProduct& from) { return from.code.view(); },
      [](const TagProduct& from) {
        TagProduct to = from;
        ConvTextPadded(to.department, from.department);
        DefaultRecallBy(to);
        to.savedOnHand = from.onHand;
        to.savedValueOnHand = from.valueOnHand;
        return to;
      });
}

Status ConvertProducts610(RecordFile<TagProduct>& current, RecordFile<TagProduct610>& old) {
  return ConvWalk(
      current, old, [](const TagProduct610& from) { return CodeOfLeading<TagProduct>(from); },
      [](const TagProduct610& from) {
        TagProduct to = ConvLeadingBytes<TagProduct>(from);
        to.savedOnHand = to.onHand;
        to.savedValueOnHand = to.valueOnHand;
        DefaultRecallBy(to);
        return to;
      });
}

ConvOutcome ConvertProductsV10(RecordFile<TagProduct>& current, RecordFile<TagProductV10>& old) {
  return ConvWalk(
      current, old, [](const TagProductV10& from) { return CodeOfLeading<TagProduct>(from); },
      ConvLeadingBytes<TagProduct, TagProductV10>);
}

ConvOutcome ConvertProductsV12(RecordFile<TagProduct>& current, RecordFile<TagProductV12>& old) {
  return ConvWalkQuietly(current, old, ConvLeadingBytes<TagProduct, TagProductV12>);
}

Status ConvertServices(RecordFile<TagService>& current, RecordFile<TagServiceV5>& old) {
  return ConvWalk(
      current, old, [](const TagServiceV5& from) { return from.code.view(); },
      [](const TagServiceV5& from) {
        TagService to{};
        ConvText(to.code, from.code);
        ConvText(to.description, from.description);
        ConvText(to.department, from.department);
        ConvText(to.measure, from.measure);
        to.taxable = from.taxable;
        to.commissionable = from.commissionable;
        to.spareFlag = from.spareFlag;
        to.serialNumbers = !ConvIsNo(from.serialNumbers);
        to.fraction = from.fraction;
        to.lastSaleDate = from.lastSaleDate;
        to.price = from.price;
        to.secondPrice = from.price;
        to.salesDollars = from.salesDollars;
        to.salesUnits = from.salesUnits;
        return to;
      });
}

Status ConvertServices195(RecordFile<TagService>& current, RecordFile<TagService>& old) {
  return ConvWalk(
      current, old, [](const TagService& from) { return from.code.view(); },
      [](const TagService& from) {
        TagService to = from;
        ConvTextPadded(to.department, from.department);
        return to;
      });
}
