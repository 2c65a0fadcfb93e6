#include <algorithm>

#include "base/business/account_table/ledgers.h"
#include "base/business/account_table/lined_ledger.h"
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
  void ReadAhead(const TagPeriods& periods, int firstPeriod, int lastPeriod);
  bool PostPeriod(TableRun& run, int period, bool withCounts);

 private:
  LinedLedger<TagGLTranHdr> general_{FileNo::kGLTranHeaders, FileNo::kGLTranLines};
  LinedLedger<TagARAPTranHdr> receivables_{FileNo::kReceivablesTranHeaders,
                                           FileNo::kReceivablesTranLines, "AR"};
  LinedLedger<TagARAPTranHdr> payables_{FileNo::kPayablesTranHeaders, FileNo::kPayablesTranLines,
                                        "AP"};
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

void Ledgers::ReadAhead(const TagPeriods& periods, int firstPeriod, int lastPeriod) {
  general_.ReadAhead(periods, firstPeriod, lastPeriod);
  receivables_.ReadAhead(periods, firstPeriod, lastPeriod);
  payables_.ReadAhead(periods, firstPeriod, lastPeriod);
}

// Purchasing comes before billing, so that invoices see the costs of the period's receipts, and
// counts come after both, so that they meet the stock that the period's documents leave.
bool Ledgers::PostPeriod(TableRun& run, int period, bool withCounts) {
  const auto in = [&run](std::string_view ledger) -> TableRun& {
    run.BeginLedger(ledger);
    return run;
  };
  return general_.PostPeriod(in("General Ledger"), period) &&
         receivables_.PostPeriod(in("Receivables Ledger"), period) &&
         payables_.PostPeriod(in("Payables Ledger"), period) &&
         AcctTableAssemblyLedgerPost(in("Assembly Ledger"), assemblies_) &&
         AcctTableBiPoLedgerPost(in("Purchasing"), purchasing_) &&
         AcctTableBiPoLedgerPost(in("Billing"), billing_) &&
         (!withCounts ||
          AcctTablePhysInventoryPost(in("Physical Inventory"), counts_, products_)) &&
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
  ledgers.ReadAhead(periods, first, last);
  for (int period = first; period <= last; ++period) {
    run.BeginPeriod(period, periods);
    if (!ledgers.PostPeriod(run, period, period == last)) return false;
  }
  return true;
}
