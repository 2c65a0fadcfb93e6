#include "menus/transactions/inventory/adjustment_save.h"

#include <cmath>
#include <vector>

#include "base/include/error_dialogs.h"
#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/periods.h"
#include "base/include/product_services.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/settings.h"
#include "base/include/system_preferences.h"
#include "base/include/users.h"
#include "keys/inventory.h"
#include "menus/transactions/assembly/serial_entry.h"
#include "messages/documents.h"
#include "messages/inventory.h"
#include "platform/framework/events.h"
#include "platform/values/numbers.h"

namespace {

constexpr size_t kLineTextLength = 24;

bool IsDecrease(ProdTranKind kind) {
  return kind == ProdTranKind::kDecreaseQuantity || kind == ProdTranKind::kDecreaseValue;
}
bool KeepsStock(const TagProduct& product) {
  return product.Tracking() == InventoryTracking::kNormal ||
         product.Tracking() == InventoryTracking::kNegative;
}
double AverageOf(const TagProduct& product) {
  const double measures = ZqFxNumDivide(product.onHand, product.purchaseFraction);
  return ZqFxNumRound(ZqFxNumDivide(product.valueOnHand, measures), kCostDecimals);
}

bool Decline(MessageId message) {
  MsgShow(message);
  return false;
}
bool Failed(const Outcome& outcome) {
  if (outcome.missing()) return Decline(Msg::kProductNotFound);
  MsgFileError(outcome.error());
  return false;
}

void TakeProductCodes(TagProdTran& record, const TagProduct& product) {
  record.department = product.department;
  record.masterItem = product.masterItem;
  record.warehouse = product.warehouse;
}

// The stored form: posted, negative for what goes out, with the decimal quantity.
void Finish(TagProdTran& record, ProdTranKind kind, bool ledgerEntry) {
  record.kind = kind;
  record.source = ProdTranSource::kAdjustment;
  record.status = ProdTranStatus::kAdjustment;
  record.posted = true;
  record.madeLedgerEntry = ledgerEntry;
  const double sign = IsDecrease(kind) || kind == ProdTranKind::kTransferOut ? -1 : 1;
  record.quantity = sign * std::fabs(record.quantity);
  record.amount = sign * std::fabs(record.amount);
  record.decimalQuantity = ProdTranDecimalQuantity(record.quantity, record.purchaseFraction);
}

Outcome StoreRecord(AdjustmentBooks& books, TagProdTran record, bool isNew) {
  if (isNew) return books.history.Insert(record);
  const auto stored = books.history.Find(record.number);
  if (!stored) return stored;
  return books.history.Update(record);
}

// Two lines, 1 and 10000, and the entry posted to the chart.
bool JournalEntry(AdjustmentBooks& books, const TagProdTran& record, std::string_view inventory) {
  LedgerFiles& ledger = books.ledger;
  const auto number = JournalNextNumber(Numbering::kTake, ledger.journals, ledger.headers,
                                        kInventoryAdjustmentJournal);
  if (!number) return false;
  const double amount = std::fabs(record.amount);
  TagGLTranHdr header = PostGLHeader(kInventoryAdjustmentJournal, record.reference, record.date);
  header.entry = *number;
  header.total = amount;

  const bool debitsInventory = !IsDecrease(record.kind);
  const std::string_view other = record.account;
  LineCounters counters;
  for (const Side side : {Side::kDebit, Side::kCredit}) {
    TagGLTranLine line;
    line.journal = header.journal;
    line.entry = header.entry;
    line.account = (side == Side::kDebit) == debitsInventory ? inventory : other;
    line.description = record.description.view().substr(0, kLineTextLength);
    line.side = side;
    line.amount = amount;
    line.date = record.date;
    if (const TagPostError added = PostAddGLLine(LineMode::kDetail, ledger.lines, counters, line);
        !added) {
      return Failed(added);
    }
  }
  if (const TagPostError inserted = PostInsertGLHeader(ledger.headers, header); !inserted) {
    return Failed(inserted);
  }
  const TagPeriodBlock when = PeriodOfDate(kCheckNothing, record.date);
  if (!when) return false;
  const auto posted = PostGLTranToAccounts(ledger, when.period, header);
  if (!posted) {
    (void)PostReportGLTranError(*posted, header, posted);
    return false;
  }
  return true;
}

using Saved = std::vector<TagProdTran>;

bool WriteAdjustment(AdjustmentBooks& books, Adjustment& adjustment, std::string_view inventory,
                     Saved& saved) {
  TagProdTran& record = adjustment.record;
  auto product = books.products.Find(record.product, Lock::kSingle);
  if (!product) return Failed(product);
  if (!UserMayMoveStockOf(*product)) return false;
  TakeProductCodes(record, *product);
  if (KeepsStock(*product)) {
    const bool updatePrice = SettingsSystemYes(&TagSystemPref::updatePriceAtTransfer);
    if (record.kind == ProdTranKind::kDecreaseQuantity) {
      record.amount = InvAdjDecreaseAmount(*product, adjustment);
    }
    const auto changed = InvAdjApply(*product, adjustment, updatePrice);
    if (!changed) return Decline(Msg::kStockBelowCommitted);
    // Stock that was worth less than nothing before may be mended a step at a time.
    if (ProdWorthLessThanNothing(*changed) &&
        ZqFxNumIsNegative(changed->valueOnHand - product->valueOnHand)) {
      return Decline(Msg::kStockWorthLessThanNothing);
    }
    if (Outcome updated = books.products.Update(*changed); !updated) return Failed(updated);
  }
  Finish(record, record.kind, true);
  if (!JournalEntry(books, record, inventory)) return false;

  const bool isNew = !adjustment.opened;
  if (isNew) {
    const auto number = InvAdjNextNumber(books, Numbering::kTake);
    if (!number) return false;
    record.number = *number;
  }
  const Outcome stored = StoreRecord(books, record, isNew);
  if (!stored) return Failed(stored);
  saved.push_back(record);
  return true;
}

bool MoveStock(AdjustmentBooks& books, TagProdTran& giving, TagProdTran& receiving) {
  auto from = books.products.Find(giving.product, Lock::kSingle);
  if (!from) return Failed(from);
  if (!UserMayMoveStockOf(*from)) return false;
  const double q = std::fabs(giving.quantity);
  const double a = ProdValueTaken(from->onHand, from->valueOnHand, q, giving.amount);
  giving.amount = receiving.amount = a;
  if (from->onHand - q < from->committed) return Decline(Msg::kStockBelowCommitted);
  TagProduct changed = *from;
  changed.onHand -= q;
  changed.valueOnHand = ZqFxNumRound(changed.valueOnHand - a);
  if (Outcome updated = books.products.Update(changed); !updated) return Failed(updated);
  TakeProductCodes(giving, *from);

  auto to = books.products.Find(receiving.product, Lock::kSingle);
  if (!to) return Failed(to);
  if (!UserMayMoveStockOf(*to)) return false;
  TakeProductCodes(receiving, *to);
  changed = *to;
  changed.onHand += q;
  changed.valueOnHand = ZqFxNumRound(changed.valueOnHand + a);
  changed.averageCost = AverageOf(changed);
  if (SettingsSystemYes(&TagSystemPref::updatePriceAtTransfer) &&
      giving.date > to->lastPurchaseDate) {
    changed.lastPurchasePrice = from->lastPurchasePrice;
  }
  const Outcome updated = books.products.Update(changed);
  return updated || Failed(updated);
}

bool WriteTransfer(AdjustmentBooks& books, Adjustment& adjustment, std::string_view inventory,
                   Saved& saved) {
  TagProdTran giving = adjustment.record;
  giving.account = inventory;
  TagProdTran receiving = giving;
  receiving.product = adjustment.toItem;
  if (!MoveStock(books, giving, receiving)) return false;

  Finish(giving, ProdTranKind::kTransferOut, false);
  Finish(receiving, ProdTranKind::kTransferIn, false);
  for (TagProdTran* record : {&giving, &receiving}) {
    const auto number = InvAdjNextNumber(books, Numbering::kTake);
    if (!number) return false;
    record->number = *number;
    if (Outcome stored = books.history.Insert(*record); !stored) return Failed(stored);
    saved.push_back(*record);
  }
  adjustment.record = giving;
  return true;
}

// Serial numbers go with units: a change of value alone moves none into or out of stock.
bool AsksSerialNumbers(AdjustmentBooks& books, const TagProdTran& record) {
  if (record.kind == ProdTranKind::kIncreaseValue || record.kind == ProdTranKind::kDecreaseValue) {
    return false;
  }
  const auto product = books.products.Peek(record.product);
  return product && product->serialNumbers;
}

}  // namespace

std::optional<std::string> InvAdjNextNumber(AdjustmentBooks& books, Numbering numbering) {
  return DocNextFreeNumberText(TransKind::kInventoryAdjustment, numbering,
                               NumberHeldBy(books.history, ProdTranKey::kNumber));
}

Status AdjustmentBooks::Open() {
  const Status opened = FileOpenList(history, products);
  if (opened != Status::kOk) return opened;
  history.UseKey(ProdTranKey::kNumber);
  return ledger.Open();
}

double InvAdjExtended(double quantity, double unitCost, int purchaseFraction) {
  if (purchaseFraction == 0) return 0;
  return ZqFxNumRound(quantity * ZqFxNumDivide(unitCost, purchaseFraction));
}

double InvAdjDecreaseAmount(const TagProduct& product, const Adjustment& adjustment) {
  const TagProdTran& record = adjustment.record;
  const auto& opened = adjustment.opened;
  // What the stock is worth with the opened record's figures put back.
  const double onHand = product.onHand + (opened ? std::fabs(opened->quantity) : 0);
  const double value = product.valueOnHand + (opened ? std::fabs(opened->amount) : 0);
  return ProdValueTaken(onHand, value, std::fabs(record.quantity), record.amount);
}

std::optional<TagProduct> InvAdjApply(TagProduct product, const Adjustment& adjustment,
                                      bool updatePrice) {
  const TagProdTran& record = adjustment.record;
  const double q = ZqFxNumRound(std::fabs(record.quantity));
  const double a = ZqFxNumRound(std::fabs(record.amount));
  const double q0 = adjustment.opened ? ZqFxNumRound(std::fabs(adjustment.opened->quantity)) : 0;
  const double a0 = adjustment.opened ? ZqFxNumRound(std::fabs(adjustment.opened->amount)) : 0;
  const double onHand = ZqFxNumRound(product.onHand);
  const double value = ZqFxNumRound(product.valueOnHand);
  if (IsDecrease(record.kind)) {
    if (onHand - q + q0 - ZqFxNumRound(product.committed) < 0) return std::nullopt;
    product.onHand = onHand + q0 - q;
    product.valueOnHand = ZqFxNumRound(value + a0 - a);
  } else {
    product.onHand = onHand - q0 + q;
    product.valueOnHand = ZqFxNumRound(value - a0 + a);
  }
  if (record.kind != ProdTranKind::kDecreaseQuantity) product.averageCost = AverageOf(product);
  if (record.kind == ProdTranKind::kIncreaseQuantity && updatePrice) {
    product.lastPurchasePrice = ZqFxNumRound(record.unitCost, kCostDecimals);
  }
  return product;
}

bool InvAdjSave(AdjustmentBooks& books, Adjustment& adjustment) {
  const auto interface = SettingsRead<TagInterface>();
  if (!interface) return false;
  const std::string_view inventory = interface->accounts[InterfaceAccount::kInventory];
  const bool transfer = adjustment.record.kind == ProdTranKind::kTransfer;
  Saved saved;
  {
    RecMgrTransaction transaction;
    const bool written = transfer ? WriteTransfer(books, adjustment, inventory, saved)
                                  : WriteAdjustment(books, adjustment, inventory, saved);
    books.products.Unlock();
    if (!written) return false;
    transaction.Commit();
  }
  if (!ZqFxCommit()) return false;

  // The serial numbers wait for the user, so they come once the save stands.
  for (const TagProdTran& record : saved) {
    if (AsksSerialNumbers(books, record)) (void)SerialNumberEntry(record);
  }
  return true;
}
