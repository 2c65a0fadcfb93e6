#include "base/include/item_files.h"

#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/product_screens.h"
#include "base/include/service_as_product.h"
#include "messages/inventory.h"

Result<TagProduct> ItemFiles::Peek(std::string_view code) {
  const auto product = products.Peek(code);
  if (!product.missing()) return product;
  const auto service = services.Peek(code);
  if (!service) return service.error();
  return ProdFromServiceRecord(*service);
}

std::optional<TagProduct> ItemFiles::RequireSerialized(std::string_view code) {
  const auto item = Peek(code);
  if (item && item->serialNumbers) return *item;
  if (item.failed()) {
    MsgFileError(item.error());
  } else {
    MsgShow(item ? Msg::kItemHasNoSerialNumbers : Msg::kItemNotFound);
  }
  return std::nullopt;
}

std::optional<std::string> ItemFiles::LookUp(std::string_view start, ItemEditing editing) {
  enum Button { kProduct = 1, kService };
  switch (MsgAsk(Msg::kAskProductOrService)) {
    case kProduct: return LookUp(ItemKind::kProduct, start, editing);
    case kService: return LookUp(ItemKind::kService, start, editing);
    default: return std::nullopt;
  }
}

std::optional<std::string> ItemFiles::LookUp(ItemKind kind, std::string_view start,
                                             ItemEditing editing) {
  const bool edits = editing == ItemEditing::kOffered;
  if (kind == ItemKind::kProduct) {
    const auto product = LookupProduct(
        start, products, {.addEdit = edits ? EditScreen<TagProduct>{EditProduct} : nullptr});
    return product ? std::optional(product->code.str()) : std::nullopt;
  }
  const auto service = LookupService(
      start, services, {.addEdit = edits ? EditScreen<TagService>{EditService} : nullptr});
  return service ? std::optional(service->code.str()) : std::nullopt;
}
