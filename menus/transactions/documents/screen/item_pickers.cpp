#include "menus/transactions/documents/screen/item_pickers.h"

#include <cstddef>

#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/master_items.h"
#include "base/include/messages.h"
#include "base/include/product_screens.h"
#include "base/include/records/master_item.h"
#include "base/include/records/substitute_product.h"
#include "base/include/special_lookups.h"
#include "base/include/work_file.h"
#include "keys/documents.h"
#include "menus/transactions/documents/rules/document_lines.h"
#include "menus/transactions/documents/rules/line_items.h"
#include "messages/document_entry.h"
#include "messages/documents.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"

namespace {

// The buttons of the billing questions. Those of purchasing lack the service.
enum class ItemSource { kNone = kNoButton, kProduct, kCode, kMessage, kService, kMasterItem };

ItemSource AskSource(DocKind kind, MessageId billing, MessageId purchasing) {
  const int button = MsgAsk(IsBilling(kind) ? billing : purchasing);
  const bool skips = IsPurchasing(kind) && button >= static_cast<int>(ItemSource::kService);
  return ItemSource{button + skips};
}

EditScreen<TagBillCode> CodeScreenOf(DocKind kind) {
  if (IsBilling(kind)) return EditBillCode;
  return EditPOCode;
}

std::string ItemTextOf(const TagService& service) { return service.code.str(); }
using ::ItemTextOf;

template <class Record>
std::optional<ChosenItem> Chosen(const std::optional<Record>& chosen, ItemFrom from) {
  if (!chosen) return std::nullopt;
  return ChosenItem{ItemTextOf(*chosen), from};
}

std::optional<ChosenItem> ChosenProduct(const std::optional<TagProduct>& chosen) {
  if (!chosen || chosen->tracking != InventoryTracking::kService) {
    return Chosen(chosen, ItemFrom::kProducts);
  }
  MsgShow(Msg::kItemIsService);
  return std::nullopt;
}

std::optional<TagProduct> LookUpByMasterItem(DocBooks& books, std::string_view start) {
  DataFile<TagMasterItem> items{FileNo::kMasterItems};
  if (!Succeeded(items.Open())) return std::nullopt;
  return LookupMasterItemProduct(start, items, books.products);
}

template <class Record>
std::optional<ChosenItem> Add(EditScreen<Record> screen, ItemFrom from) {
  EditCaller<Record> caller{EditAction::kAdd};
  if (screen(caller) != EditResult::kSaved) return std::nullopt;
  return ChosenItem{ItemTextOf(caller.record), from};
}

constexpr std::string_view kBoughtProduct = "Product";
constexpr std::string_view kBoughtService = "Service";
constexpr std::string_view kBoughtCode = "Billing Code";

TagPurchaseHistoryLine PurchaseOf(const TagDocHdr& invoice, const TagDocLine& line) {
  TagPurchaseHistoryLine bought{.date = invoice.date,
                                .item = line.item,
                                .description = line.description,
                                .fraction = line.salesFraction,
                                .quantity = line.ordered,
                                .price = line.price,
                                .discount = WidenFloat(line.discount.percent),
                                .extended = line.extendedAmount};
  bought.itemType = line.IsProduct()      ? kBoughtProduct
                    : line.IsAmountLine() ? kBoughtService
                                          : kBoughtCode;
  return bought;
}

bool CollectPurchases(TagDocEntryState& state, RecordFile<TagPurchaseHistoryLine>& purchases) {
  const TagDocHdr& open = state.document.header;
  DataFile<TagDocHdr> invoices{FileNo::kBillingHeaders, OpenMode::kReadOnly};
  if (!Succeeded(invoices.Open())) return false;
  invoices.UseKey(DocHdrKey::kParty);

  auto walk = invoices.Matching({DocClass::kInvoice, open.party});
  for (const TagDocHdr& invoice : walk) {
    if (invoice.deleted || invoice.key == open.key) continue;
    const auto lines = DocLinesRead(state, invoice.key);
    if (!lines) return false;
    for (const TagDocLine& line : *lines) {
      const bool wasSold = line.IsAmountLine() || line.kind == DocLineKind::kCode;
      if (wasSold && !Succeeded(purchases.Insert(PurchaseOf(invoice, line)))) return false;
    }
  }
  return Succeeded(walk.outcome());
}

}  // namespace

std::optional<ChosenItem> LookUpItem(DocBooks& books, std::string_view start) {
  switch (AskSource(books.kind, Msg::kAskBillingLookup, Msg::kAskPurchasingLookup)) {
    case ItemSource::kProduct:
      return ChosenProduct(LookupProduct(start, books.products, {.addEdit = EditProduct}));
    case ItemSource::kCode:
      return Chosen(LookupBillPurchCode(start, books.codes, {.addEdit = CodeScreenOf(books.kind)}),
                    ItemFrom::kCodes);
    case ItemSource::kMessage:
      return Chosen(LookupMessage(start, books.messages, {.addEdit = EditMsgCode}),
                    ItemFrom::kMessages);
    case ItemSource::kService:
      return Chosen(LookupService(start, books.services, {.addEdit = EditService}),
                    ItemFrom::kServices);
    case ItemSource::kMasterItem: return ChosenProduct(LookUpByMasterItem(books, start));
    default: return std::nullopt;
  }
}

std::optional<ChosenItem> AddItem(DocBooks& books) {
  switch (AskSource(books.kind, Msg::kAskBillingAdd, Msg::kAskPurchasingAdd)) {
    case ItemSource::kProduct: return Add(EditProduct, ItemFrom::kProducts);
    case ItemSource::kCode: return Add(CodeScreenOf(books.kind), ItemFrom::kCodes);
    case ItemSource::kMessage: return Add(EditMsgCode, ItemFrom::kMessages);
    case ItemSource::kService: return Add(EditService, ItemFrom::kServices);
    case ItemSource::kMasterItem: return ChosenProduct(EditMasterItems());
    default: return std::nullopt;
  }
}

std::optional<ChosenItem> LookUpSubstitute(DocBooks& books, std::string_view product) {
  std::string code(product);
  if (code.empty()) {
    const auto chosen = LookupProduct({}, books.products);
    if (!chosen) return std::nullopt;
    code = chosen->code;
  }
  DataFile<TagAltProduct> substitutes{FileNo::kSubstitutes};
  if (!Succeeded(substitutes.Open())) return std::nullopt;
  const auto chosen = LookupSubstituteProduct(code, substitutes);
  if (!chosen) return std::nullopt;
  return ChosenItem{chosen->substitute.str(), ItemFrom::kProducts};
}

std::optional<TagPurchaseHistoryLine> LookUpPurchase(TagDocEntryState& state) {
  const KeySegment newestFirst{offsetof(TagPurchaseHistoryLine, date), sizeof(Date),
                               SegmentType::kInteger, true};
  const FileSpec spec{.recordLength = sizeof(TagPurchaseHistoryLine), .keys = {{{newestFirst}}}};
  WorkFile<TagPurchaseHistoryLine> purchases;
  if (FileCreateTemp(purchases, "PHI", spec) != Status::kOk ||
      !CollectPurchases(state, purchases)) {
    return std::nullopt;
  }
  return LookupCustomerPurchases(purchases);
}

ItemFrom ItemFromOf(const TagPurchaseHistoryLine& bought) {
  if (bought.itemType == kBoughtProduct) return ItemFrom::kProducts;
  return bought.itemType == kBoughtService ? ItemFrom::kServices : ItemFrom::kCodes;
}

double ChoosePrice(double current, double previous) {
  constexpr int kApplyPrevious = 2;
  if (ZqFxNumEqual(current, previous, kCostDecimals)) return previous;
  const auto priced = [](ResourceId caption, double price) {
    return ZqFxResString(caption) + "  " + ZqFxNumToText(price, kCostDecimals);
  };
  const int button = ZqFxMsgBoxLines(
      {.lines = {ZqFxResString(Res::kPriceHasChanged), "", priced(Res::kCurrentPrice, current),
                 priced(Res::kPreviousPrice, previous)},
       .buttons = {"Apply Current Price", "Apply Previous Price"},
       .icon = BoxIcon::kQuestion});
  return button == kApplyPrevious ? previous : current;
}
