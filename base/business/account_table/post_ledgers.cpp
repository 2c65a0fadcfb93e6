#include <algorithm>

#include "base/business/account_table/ledgers.h"
#include "base/include/periods.h"
#include "keys/cash.h"
#include "keys/cust_vend.h"
#include "keys/documents.h"
#include "keys/inventory.h"
#include "keys/ledger.h"

namespace {

// Beyond the last period when none is open.
int FirstOpenPeriod(const TagPeriods& periods) {
  int number = 1;
  for (; number <= 2 * PeriodsPerYear(periods); ++number) {
    const PeriodStatus status = periods.entries[PeriodIndexOfNumber(number, periods).index].status;
    if (status == PeriodStatus::kOpen || status == PeriodStatus::kCurrent) break;
  }
  return number;
}

// All ledgers, open for the whole build.
class Ledgers {
 public:
  bool Open();
  bool PostPeriod(TableRun& run, bool withCounts);

 private:
  GeneralFiles general_{FileNo::kGLTranHeaders, FileNo::kGLTranLines};
  RecPayFiles receivables_{FileNo::kReceivablesTranHeaders, FileNo::kReceivablesTranLines};
  RecPayFiles payables_{FileNo::kPayablesTranHeaders, FileNo::kPayablesTranLines};
  AssemblyFiles assemblies_{FileNo::kAssemblyTranHeaders, FileNo::kAssemblyTranLines};
  CashFiles cash_{FileNo::kCashTranHeaders, FileNo::kCashTranLines};
  DataFile<TagPhysicalCount> counts_{FileNo::kPhysicalCounts};
  DataFile<TagTaxTable> taxCodes_{FileNo::kTaxCodes};
  ProductTable products_;
  BiPoLedger purchasing_{.billing = false,
                         .files = {FileNo::kPurchasingHeaders, FileNo::kPurchasingLines},
                         .codes = DataFile<TagBillCode>{FileNo::kPurchasingCodes},
                         .taxCodes = taxCodes_,
                         .products = products_};
  BiPoLedger billing_{.billing = true,
                      .files = {FileNo::kBillingHeaders, FileNo::kBillingLines},
                      .codes = DataFile<TagBillCode>{FileNo::kBillingCodes},
                      .taxCodes = taxCodes_,
                      .products = products_};
};

bool Ledgers::Open() {
  return FileOpenList(billing_.codes, purchasing_.codes, taxCodes_, counts_) == Status::kOk &&
         general_.Open(GLTranHdrKey::kDate) && receivables_.Open(ARAPTranHdrKey::kDate) &&
         payables_.Open(ARAPTranHdrKey::kDate) && assemblies_.Open(AsmTranHdrKey::kDate) &&
         purchasing_.files.Open(DocHdrKey::kDate) && billing_.files.Open(DocHdrKey::kDate) &&
         cash_.Open(CashTranHdrKey::kDate);
}

// Purchasing comes before billing, so that invoices see the costs of the period's receipts.
bool Ledgers::PostPeriod(TableRun& run, bool withCounts) {
  const auto in = [&run](std::string_view ledger) -> TableRun& {
    run.BeginLedger(ledger);
    return run;
  };
  return AcctTableGeneralLedgerPost(in("General Ledger"), general_) &&
         AcctTableRecPayLedgerPost(in("Receivables Ledger"), receivables_, "AR") &&
         AcctTableRecPayLedgerPost(in("Payables Ledger"), payables_, "AP") &&
         AcctTableAssemblyLedgerPost(in("Assembly Ledger"), assemblies_) &&
         (!withCounts || AcctTablePhysInventoryPost(in("Physical Inventory"), counts_)) &&
         AcctTableBiPoLedgerPost(in("Purchasing"), purchasing_) &&
         AcctTableBiPoLedgerPost(in("Billing"), billing_) &&
         AcctTableCashLedgerPost(in("Cash"), cash_);
}

}  // namespace

bool AcctTablePostLedgers(AcctTable& table, const TagPeriods& periods, int lastPeriod,
                          const TagInterface& interface) {
  const int first = FirstOpenPeriod(periods);
  const int last = std::min(lastPeriod, 2 * PeriodsPerYear(periods));
  if (first > last) return true;

  TableRun run(table, interface);
  Ledgers ledgers;
  if (!run.OpenMasters() || !ledgers.Open()) return false;
  for (int period = first; period <= last; ++period) {
    run.BeginPeriod(period, periods);
    if (!ledgers.PostPeriod(run, period == last)) return false;
  }
  return true;
}
