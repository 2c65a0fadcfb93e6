#include "menus/transactions/inventory/backorder_purge.h"

#include "base/include/messages.h"
#include "keys/documents.h"
#include "platform/framework/progress.h"
#include "platform/values/strings.h"

bool PurgeBackorderSelected(const PurgeRange& range, const TagBackOrder& backOrder) {
  if (!range.fromDate.none() && backOrder.date < range.fromDate) return false;
  if (!range.toDate.none() && backOrder.date > range.toDate) return false;
  const std::string_view code =
      range.by == PurgeBy::kProduct ? backOrder.product.view() : backOrder.customer.view();
  if (code < std::string_view(range.from)) return false;
  return ZqFxStrIsBlank(range.to) || code <= std::string_view(range.to);
}

std::optional<int> BackorderPurge(DataFile<TagBackOrder>& backOrders, const PurgeRange& range) {
  const KeyNumber key = backOrders.key();
  backOrders.UseKey(range.by == PurgeBy::kProduct ? BackOrderKey::kProduct
                                                  : BackOrderKey::kCustomer);
  RecMgrTransaction transaction;
  int deleted = 0;
  Outcome outcome;
  auto walk = backOrders.From(range.from);
  std::optional<ProgressWindow> progress;
  for (const TagBackOrder& backOrder : walk) {
    if (!progress) progress.emplace("RSMsgDeletingBackOrders");
    progress->Step();
    if (!PurgeBackorderSelected(range, backOrder)) continue;
    if (outcome = backOrders.Delete(); !outcome) break;
    ++deleted;
  }
  if (outcome) outcome = walk.outcome();
  backOrders.UseKey(key);
  if (!Succeeded(outcome)) return std::nullopt;
  transaction.Commit();
  return deleted;
}
