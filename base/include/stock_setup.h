// Opening and corrective stock balances. Their value goes to the inventory account at once,
// against the difference account.
#pragma once

#include <optional>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/records/product.h"
#include "platform/values/message_id.h"

struct LedgerFiles;

struct StockSetup {
  Date date;
  std::string_view reference;
  double units = 0;     // in parts; negative to take stock away
  double unitCost = 0;  // of a purchase measure
  double dollars = 0;   // only counts without units or without a unit cost
};

inline constexpr double kMaxStockUnits = 999'999;
inline constexpr double kMaxStockValue = 99'999'999.99;

// These only compute.

// What is wrong when the units and their cost or value have opposite signs.
std::optional<MessageId> StockSetupSignFault(double units, double value);
// The value of the set-up, not rounded.
double StockSetupDollars(const StockSetup& setup, const TagProduct& product);
// The product with its new quantity, value, average cost and last purchase price.
TagProduct StockAfterSetup(const StockSetup& setup, TagProduct product);

// The rest are false after the error box.

// Changes the stored product, the ledger and the product's history, all or nothing. The first form
// opens the files itself.
bool ProdSetUpStock(std::string_view code, const StockSetup& setup);
bool ProdSetUpStock(std::string_view code, const StockSetup& setup, DataFile<TagProduct>& products,
                    LedgerFiles& ledger);

// The two steps, for a caller that writes the product itself, in one transaction with them.
bool StockSetupPostToLedger(const StockSetup& setup, const TagProduct& product,
                            LedgerFiles& ledger);
bool StockSetupAddHistory(const StockSetup& setup, const TagProduct& product);
