// The number field, which starts a new document or opens one on file.
#include <utility>

#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/purchase_orders.h"
#include "base/include/transaction_lookups.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "menus/transactions/documents/rules/opening.h"
#include "menus/transactions/documents/screen/header_stage.h"
#include "messages/documents.h"
#include "platform/values/strings.h"

using namespace header_fields;

Hook HeaderStage::DocNumberExit() {
  // A link's number is used once.
  const auto linked = std::exchange(entry_.link.transaction, {});
  const int32_t sequence = std::exchange(entry_.link.receipt, 0);
  const std::string typed = linked.blank() ? form_.Text(kNumber) : linked.str();
  if (!typed.empty() && header_.key.number == typed) return Hook::kContinue;

  if (state_.typedNumbers) {
    if (!typed.empty()) return TakeNumber(typed, sequence, true);
    form_.SetText(kNumber, header_.key.number);
    return Refuse(Msg::kDocumentNumberIsBlank);
  }
  const auto number =
      typed.empty() ? DocDrawNumber(state_, Numbering::kLook) : std::optional<std::string>(typed);
  if (!number) return Hook::kRefuse;
  return TakeNumber(ZqFxStrZeroFill(*number, header_.key.number.kLength), sequence, typed.empty());
}

Hook HeaderStage::TakeNumber(std::string_view number, int32_t sequence, bool mayBeNew) {
  TagDocKey key{state_.info().docClass, Text<11>(number)};
  if (!state_.Is(DocKind::kMerchandiseReceived)) return Open(key, mayBeNew);
  key.sequence = sequence;
  return TakeReceiptNumber(key, mayBeNew);
}

// The number may be that of earlier receipts, of an order to be received, or of both.
Hook HeaderStage::TakeReceiptNumber(const TagDocKey& key, bool mayBeNew) {
  const auto receipt = DocPickPurchasingDoc(state_.headers, key, OfferNew::kYes);
  if (receipt) return Open(receipt->key, false);
  if (receipt.status() != Status::kKeyNotFound) return RefuseNumber();

  const auto order = PurchReadOrder({key.docClass, key.number});
  if (order.failed()) return RefuseNumber();
  if (!order && mayBeNew) return StartNew(key.number);
  if (!order || order->deleted) {
    MsgShow(Msg::kDocumentNotFound);
    return RefuseNumber();
  }
  const bool received = MsgConfirm(Msg::kAskReceiveOrder) && DocOpenNewReceipt(state_, *order);
  return received ? ShowOpened() : RefuseNumber();
}

Hook HeaderStage::Open(const TagDocKey& key, bool mayBeNew) {
  const DocOpening opening = DocOpen(state_, key);
  if (opening == DocOpening::kNotOnFile && mayBeNew) return StartNew(key.number);

  const bool newOnly = !entry_.link.custVend.blank() && !state_.Is(DocKind::kMerchandiseReceived);
  if (opening == DocOpening::kOpened && !newOnly) return ShowOpened();
  if (opening != DocOpening::kRefused) {
    MsgShow(state_.typedNumbers && newOnly ? Msg::kNewDocumentsOnly : Msg::kDocumentNotFound);
  }
  return RefuseNumber();
}

Hook HeaderStage::StartNew(std::string_view number) {
  DocClose(state_);
  DocStartNew(state_, number);
  ShowDocument();
  if (!entry_.link.custVend.blank()) form_.Protect(kParty, TakeParty(entry_.link.custVend));
  return Hook::kContinue;
}

Hook HeaderStage::ShowOpened() {
  ShowDocument();
  if (!document_.posted()) return Hook::kContinue;
  for (int field = kNumber; field <= kSalesperson; ++field) form_.Protect(field);
  return form_.EndWith(Key::kF10);
}

Hook HeaderStage::RefuseNumber() {
  DocClose(state_);
  ShowDocument();
  return Hook::kRefuse;
}

Hook HeaderStage::LookUpDocument() {
  const auto chosen = LookupInvoice(form_.Text(kNumber), state_.headers, TransKindOf(state_.kind));
  if (!chosen) return Hook::kRefuse;
  const TagDocKey& key = chosen->header.key;
  if (!chosen->fromOrders && key.docClass != state_.info().docClass) {
    return Refuse(Msg::kDocumentOfOtherKind);
  }
  const Hook taken = TakeNumber(key.number, key.sequence, false);
  return taken == Hook::kContinue ? Hook::kValueSet : taken;
}
