#include "base/include/stock_setup.h"

#include <algorithm>

#include "base/include/ledger_posting.h"
#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/product_services.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/product_transaction.h"
#include "messages/inventory.h"
#include "platform/values/numbers.h"

namespace {

bool IsNothing(double quantityOrCost) { return ZqFxNumIsZero(quantityOrCost, kCostDecimals); }
int PartsPerMeasure(const TagProduct& product) {
  return std::max<int>(product.purchaseFraction, 1);
}

}  // namespace

std::optional<MessageId> StockSetupSignFault(double units, double value) {
  if (units < 0 && value > 0) return Msg::kNegativeUnitsPositiveValue;
  if (units > 0 && value < 0) return Msg::kPositiveUnitsNegativeValue;
  return std::nullopt;
}

double StockSetupDollars(const StockSetup& setup, const TagProduct& product) {
  if (IsNothing(setup.units) || IsNothing(setup.unitCost)) return setup.dollars;
  return setup.units * setup.unitCost / PartsPerMeasure(product);
}

TagProduct StockAfterSetup(const StockSetup& setup, TagProduct product) {
  product.onHand += setup.units;
  if (!IsNothing(setup.unitCost)) product.lastPurchasePrice = setup.unitCost;
  if (IsNothing(product.onHand) && ZqFxNumIsZero(product.valueOnHand)) return product;

  const double dollars = StockSetupDollars(setup, product);
  const double average =
      ZqFxNumDivide(product.valueOnHand + dollars, product.onHand) * PartsPerMeasure(product);
  if (!IsNothing(average)) product.averageCost = ZqFxNumRound(average, kCostDecimals);
  product.valueOnHand = ZqFxNumRound(product.valueOnHand + ZqFxNumRound(dollars));
  return product;
}

bool StockSetupPostToLedger(const StockSetup& setup, const TagProduct& product,
                            LedgerFiles& ledger) {
  const double dollars = ZqFxNumRound(StockSetupDollars(setup, product));
  if (ZqFxNumIsZero(dollars)) return true;
  const auto interface = SettingsRead<TagInterface>();
  if (!interface) return false;
  const TagPeriodBlock block = PeriodOfDate(kCheckInFiscalYears, setup.date);
  if (!block || !AcctEnsureDifference(ledger.accounts)) return false;
  const auto entry =
      JournalNextNumber(Numbering::kTake, ledger.journals, ledger.headers, kSetupJournal);
  if (!entry) return false;

  TagAccount inventory;
  inventory.number = interface->accounts[InterfaceAccount::kInventory];
  inventory.group = AccountGroup::kAsset;
  const SetupBalance balance{.entry = *entry,
                             .lineDescription = "Summ. Product Setup",
                             .reference = setup.reference,
                             .date = setup.date,
                             .amount = dollars};
  const auto post = [&](std::string_view account, Side side) {
    const PeriodSlot slot{block.period.index, block.period.nextYear};
    return AcctPostAmount(ledger.accounts, account, side, slot, dollars) == Status::kOk;
  };
  return PostSetupBalanceTran(ledger.headers, ledger.lines, balance, inventory) &&
         post(inventory.number, Side::kDebit) && post(kDifferenceAccount, Side::kCredit);
}

bool StockSetupAddHistory(const StockSetup& setup, const TagProduct& product) {
  const double dollars = ZqFxNumRound(StockSetupDollars(setup, product));
  const double measures = setup.units / PartsPerMeasure(product);
  TagProdTran movement;
  movement.product = product.code;
  movement.origin = ProdTranOrigin::kPosting;
  movement.periodStamp = PeriodStampOfDate(setup.date);
  movement.date = setup.date;
  movement.kind =
      setup.units < 0 ? ProdTranKind::kDecreaseQuantity : ProdTranKind::kIncreaseQuantity;
  movement.source = ProdTranSource::kSetup;
  movement.reference = setup.reference;
  movement.quantity = setup.units;
  movement.unitCost = ZqFxNumDivide(dollars, measures);
  movement.amount = dollars;
  movement.salesFraction = product.salesFraction;
  movement.purchaseFraction = product.purchaseFraction;
  movement.decimalQuantity = ZqFxNumRound(measures, kCostDecimals);
  return ProdAddTranHistory(product, movement) == Status::kOk;
}

bool ProdSetUpStock(std::string_view code, const StockSetup& setup) {
  DataFile<TagProduct> products{FileNo::kProducts};
  LedgerFiles ledger;
  return FileOpenList(products) == Status::kOk && ledger.Open() == Status::kOk &&
         ProdSetUpStock(code, setup, products, ledger);
}

bool ProdSetUpStock(std::string_view code, const StockSetup& setup, DataFile<TagProduct>& products,
                    LedgerFiles& ledger) {
  RecMgrTransaction transaction;
  const auto product = products.Find(code);
  const bool done = Succeeded(product) &&
                    Succeeded(products.Update(StockAfterSetup(setup, *product))) &&
                    StockSetupPostToLedger(setup, *product, ledger) &&
                    (IsNothing(setup.units) || StockSetupAddHistory(setup, *product));
  if (done) transaction.Commit();
  return done;
}
