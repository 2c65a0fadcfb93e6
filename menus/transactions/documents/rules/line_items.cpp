#include "menus/transactions/documents/rules/line_items.h"

#include "base/include/messages.h"
#include "base/include/service_as_product.h"
#include "base/include/system_preferences.h"
#include "base/include/users.h"
#include "keys/inventory.h"
#include "menus/transactions/documents/rules/stock_rules.h"
#include "messages/documents.h"
#include "messages/inventory.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

using enum DocLineKind;

constexpr std::string_view kCodePrefix = "C ";
constexpr std::string_view kMessagePrefix = "M ";
constexpr std::string_view kDescriptionItem = "D";
constexpr std::string_view kHiddenTextItem = "H";

DocLineKind KindOf(const TagProduct& product) {
  if (product.Tracking() == InventoryTracking::kNormal) return kProduct;
  return product.Tracking() == InventoryTracking::kNonInventory ? kNonInventoryProduct
                                                                : kNegativeProduct;
}

Result<DocItem> FindProduct(DocBooks& books, std::string_view text, ProductKey key, Recall recall) {
  books.products.UseKey(key);
  const auto product = books.products.FindAnyCase(text);
  books.products.UseKey(ProductKey::kCode);
  if (!product) return product.error();

  const RecallBy otherOnly = key == ProductKey::kCode ? RecallBy::kVendorCode : RecallBy::kYourCode;
  if (recall == Recall::kAsProductSays && product->recallBy == otherOnly) {
    return books.products.ErrorOf(Status::kKeyNotFound, Operation::kGetEqual);
  }
  return DocItem{.kind = KindOf(*product), .product = *product};
}

Result<DocItem> FindService(DocBooks& books, std::string_view text) {
  const auto service = books.services.FindAnyCase(text);
  if (!service) return service.error();
  return DocItem{.kind = kService, .product = ProdFromServiceRecord(*service)};
}

bool IsLineLetter(std::string_view text) {
  return text == kDescriptionItem || text == kHiddenTextItem || text.starts_with(kCodePrefix) ||
         text.starts_with(kMessagePrefix);
}

Result<DocItem> FindByLetter(DocBooks& books, std::string_view text) {
  if (text == kDescriptionItem) return DocItem{.kind = kDescription};
  if (text == kHiddenTextItem) return DocItem{.kind = kHiddenText};

  TagDocLine typed;
  typed.item = text;
  if (text.starts_with(kCodePrefix)) {
    const auto code = books.codes.Find(typed.Code());
    if (!code) return code.error();
    return DocItem{.kind = kCode, .code = *code};
  }
  if (text.starts_with(kMessagePrefix)) {
    const auto message = books.messages.Find(typed.Code());
    if (!message) return message.error();
    return DocItem{.kind = kMessage, .message = *message};
  }
  return FileError{.status = Status::kKeyNotFound};
}

Result<DocItem> FindAnyProduct(DocBooks& books, std::string_view text, Recall recall) {
  auto item = FindProduct(books, text, ProductKey::kCode, recall);
  if (item.missing()) item = FindProduct(books, text, ProductKey::kVendorProduct, recall);
  return item;
}

Result<DocItem> FindItem(DocBooks& books, std::string_view text, Recall recall, ItemFrom from) {
  switch (from) {
    case ItemFrom::kProducts: return FindAnyProduct(books, text, recall);
    case ItemFrom::kServices: return FindService(books, text);
    case ItemFrom::kCodes:
    case ItemFrom::kMessages: return FindByLetter(books, TrimView(text));
    case ItemFrom::kTyped: break;
  }
  // The letters are looked at first, so that no product or service code can take them over.
  if (IsLineLetter(TrimView(text))) return FindByLetter(books, TrimView(text));
  auto item = FindAnyProduct(books, text, recall);
  if (item.missing()) item = FindService(books, text);
  return item;
}

std::optional<MessageId> ObjectionTo(DocKind kind, const DocItem& item) {
  if (IsPurchasing(kind) && item.kind == kService) return Msg::kServiceCannotBePurchased;
  if (IsPurchasing(kind) && item.kind == kNonInventoryProduct) return Msg::kProductIsNotStocked;
  return std::nullopt;
}

double CostOfMeasure(const TagProduct& product) {
  switch (SettingsSystemChar(&TagSystemPref::costingMethod)) {
    case CostingMethod::kStandard: return product.standardCost;
    case CostingMethod::kLastPurchasePrice: return product.lastPurchasePrice;
    default: return product.averageCost;
  }
}

void LineTaxSlotSet(TagDocLine& line, const TagDocHdr& header, YesNo taxable) {
  for (size_t slot = 0; slot < std::size(line.taxes); ++slot) {
    line.taxes[slot].code = header.taxes[slot].code;
    line.taxes[slot].rate = header.taxes[slot].rate;
    line.taxes[slot].applies = static_cast<bool>(taxable);
  }
}

void DocLineFromProduct(TagDocEntryState& state, TagDocLine& line, const TagProduct& product) {
  const bool billing = IsBilling(state.kind);
  const bool byCustomer =
      billing && state.interface.departmentalization == Departmentalization::kByCustomer;
  line.item = product.code;
  line.description = product.description.view();
  line.vendorProduct = product.vendorProduct;
  line.measure = billing ? product.salesMeasure : product.purchaseMeasure;
  line.salesFraction = product.salesFraction;
  line.purchaseFraction = product.purchaseFraction;
  line.department = byCustomer ? state.document.header.department : product.department;
  line.discountable = true;
  line.commissionable = product.commissionable;
  line.discount.applies = true;
  LineTaxSlotSet(line, state.document.header, product.taxable);

  line.price = PricingOf(state).PriceDefault(product);
  line.unitCost = DocLineUnitCost(product);
}

void DocLineFromCode(const TagDocHdr& header, TagDocLine& line, const TagBillCode& code) {
  line.item = ItemTextOf(code);
  line.description = code.description;
  line.department = "";
  line.extendedAmount = code.amount;
  line.discountable = code.discountable;
  line.commissionable = code.commissionable;
  line.discount.applies = true;
  LineTaxSlotSet(line, header, code.taxable);
}

}  // namespace

std::optional<DocItem> ItemResolve(DocBooks& books, std::string_view text, Recall recall,
                                   ItemFrom from) {
  const auto item = FindItem(books, text, recall, from);
  if (item.failed() && !Succeeded(item)) return std::nullopt;
  if (item && !ItemWarehouseCheck(item->product)) return std::nullopt;

  const auto objection = item ? ObjectionTo(books.kind, *item) : Msg::kProductNotFound;
  if (!objection) return *item;
  MsgShow(*objection);
  return std::nullopt;
}

ItemFrom ItemFromOf(DocLineKind kind) {
  switch (kind) {
    case kService: return ItemFrom::kServices;
    case kCode: return ItemFrom::kCodes;
    case kMessage: return ItemFrom::kMessages;
    case kProduct:
    case kNonInventoryProduct:
    case kNegativeProduct: return ItemFrom::kProducts;
    default: return ItemFrom::kTyped;
  }
}

bool ItemWarehouseCheck(const TagProduct& product) { return UserMayMoveStockOf(product); }

std::string ItemTextOf(const TagProduct& product) {
  return product.recallBy == RecallBy::kVendorCode ? product.vendorProduct.str()
                                                   : product.code.str();
}

std::string ItemTextOf(const TagBillCode& code) {
  return std::string(kCodePrefix) + code.code.str();
}

std::string ItemTextOf(const TagMessageCode& message) {
  return std::string(kMessagePrefix) + message.code.str();
}

Pricing PricingOf(TagDocEntryState& state) {
  return {state.kind, state.priceBreaks, state.document.party.priceGroup};
}

double DocLineUnitCost(const TagProduct& product) {
  if (!KeepsStock(product)) return 0;
  return ZqFxNumDivide(CostOfMeasure(product), product.purchaseFraction);
}

TagDocLine DocLineDefaults(TagDocEntryState& state, const DocItem& item) {
  const TagDocHdr& header = state.document.header;
  TagDocLine line{.key = header.key, .kind = item.kind};
  line.party = header.party;
  line.periodStamp = header.periodStamp;
  if (line.IsAmountLine()) {
    DocLineFromProduct(state, line, item.product);
  } else if (item.kind == kCode) {
    DocLineFromCode(header, line, item.code);
  } else {
    line = DocDescLineBuild(line, item.message.lines[0], item.kind);
  }
  return line;
}

TagDocLine DocDescLineBuild(const TagDocLine& sibling, std::string_view text, DocLineKind kind) {
  TagDocLine line{.key = sibling.key, .kind = kind};
  line.item = kind == kHiddenText ? kHiddenTextItem : kDescriptionItem;
  line.description = text;
  line.party = sibling.party;
  line.periodStamp = sibling.periodStamp;
  line.discountable = false;
  line.commissionable = false;
  line.discount.applies = false;
  return line;
}
