// Saving an inventory adjustment, which posts it at once: the product's stock and value, the
// history record (two for a transfer) and, except for a transfer, an entry in the "IA" journal.
// A save is all or nothing; refusals and failures are shown.
#pragma once

#include <optional>
#include <string>

#include "base/include/data_file.h"
#include "base/include/ledger_posting.h"
#include "base/include/numbering.h"
#include "base/include/records/product.h"
#include "base/include/records/product_transaction.h"

struct AdjustmentBooks {
  // All or none; a failure is shown.
  Status Open();

  DataFile<TagProdTran> history{FileNo::kProductActivity};  // by number
  DataFile<TagProduct> products{FileNo::kProducts};
  LedgerFiles ledger;
};

struct Adjustment {
  // As entered: kind '1', '3', '5', '7' or '8', quantity and amount not below 0. Saving makes
  // the stored form of it.
  TagProdTran record;
  // An unposted adjustment as it was read; its figures come out of the product again.
  std::optional<TagProdTran> opened;
  std::string toItem;  // of a transfer
};

// The next adjustment number, passing over the numbers on file. A failure is shown.
std::optional<std::string> InvAdjNextNumber(AdjustmentBooks& books, Numbering numbering);

// These only compute.

// Quantity in parts, unit cost of a measure.
double InvAdjExtended(double quantity, double unitCost, int purchaseFraction);
// What a decrease of quantity takes off the stock's value: its amount, but no more than the stock
// is worth, and all that it is worth when it leaves nothing on hand.
double InvAdjDecreaseAmount(const TagProduct& product, const Adjustment& adjustment);
// The product after a change of its stock by a kind other than a transfer; nullopt when it would
// leave less on hand than is committed. A change that leaves the stock worth less than nothing is
// refused by the save.
std::optional<TagProduct> InvAdjApply(TagProduct product, const Adjustment& adjustment,
                                      bool updatePrice);

// Then, after the save, the serial numbers of the product (or of both) are asked for. False when
// nothing was saved.
bool InvAdjSave(AdjustmentBooks& books, Adjustment& adjustment);
