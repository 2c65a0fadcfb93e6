#include "base/business/account_table/ledgers.h"

#include "base/include/account_screens.h"
#include "platform/values/numbers.h"

namespace {

using enum InterfaceAccount;

// The components that are services are the assembly's labor.
bool AddLabor(TableRun& run, RecordFile<TagAsmTranLine>& lines, const TagAsmTranHdr& header,
              double& labor) {
  auto walk = lines.Matching(header.number);
  for (const TagAsmTranLine& line : walk) {
    const auto service = run.services.Find(line.component);
    if (service.missing()) continue;
    if (!Succeeded(service)) return false;
    labor += line.kind == AssemblyKind::kAssemble ? *line.cost : -line.cost;
  }
  return Succeeded(walk.outcome());
}

// Where the customer's department chooses the account, a count has nobody to take it from.
bool AskCostOfGoods(TableRun& run, std::string& account) {
  if (!run.DepartmentsBy(Departmentalization::kByCustomer)) return true;
  const auto answer = CGSEntryPrompt();
  if (answer) account = TrimRight(*answer);
  return answer.has_value();
}

void PostSettlement(TableRun& run, const TagCashTranHdr& header, Side bankSide) {
  const bool receivables = header.application == CashApplication::kReceivables;
  const std::string_view party =
      header.payeeKind == PayeeKind::kGeneral ? std::string_view() : header.payeeCode.view();
  run.AcctTablePost(run.ControlAccount(receivables ? kReceivables : kPayables, party),
                    Opposite(bankSide), header.amount + header.discount);
  run.AcctTablePost(receivables ? kSalesDiscount : kPurchaseDiscount, bankSide, header.discount);
}

}  // namespace

bool AcctTableAssemblyLedgerPost(TableRun& run, AssemblyFiles& files) {
  double value = 0;
  double labor = 0;
  const bool complete = run.ForUnposted(files.headers, [&](const TagAsmTranHdr& header) {
    value += header.totalCost;
    return run.AcctTableMessage(header.number) && AddLabor(run, files.lines, header, labor);
  });
  if (!complete) return false;
  run.AcctTablePost(kInventory, Side::kDebit, value);
  run.AcctTablePost(kDirectLabor, Side::kCredit, labor);
  run.AcctTablePost(kInventory, Side::kCredit, value - labor);
  return true;
}

TagProduct* ProductTableRead(TableRun& run, ProductTable& products, std::string_view code) {
  const std::string key(code);
  if (const auto known = products.find(key); known != products.end()) return &known->second;
  const auto product = run.products.Find(code);
  return Succeeded(product) ? &(products[key] = *product) : nullptr;
}

bool AcctTablePhysInventoryPost(TableRun& run, RecordFile<TagPhysicalCount>& counts,
                                ProductTable& products) {
  const auto first = counts.First();
  if (first.missing()) return true;
  std::string costOfGoods = run.interface.accounts[kCostOfGoods].str();
  if (!Succeeded(first) || !AskCostOfGoods(run, costOfGoods)) return false;

  const bool byProduct = run.DepartmentsBy(Departmentalization::kByInventory);
  double shortage = 0;
  auto walk = counts.All();
  for (const TagPhysicalCount& count : walk) {
    if (!run.AcctTableMessage(count.product)) return false;
    const TagProduct* product = ProductTableRead(run, products, count.product);
    if (product == nullptr) return false;
    if (ZqFxNumEqual(product->onHand, count.quantity, kCostDecimals)) continue;
    const double lost = ZqFxNumRound((product->onHand - count.quantity) * run.UnitCost(*product));
    if (byProduct) run.PostDebit(run.DeptAccount(kCostOfGoods, product->department), lost);
    shortage += lost;
  }
  if (!Succeeded(walk.outcome())) return false;
  run.PostDebit(run.interface.accounts[kInventory], -shortage);
  if (!byProduct) run.PostDebit(costOfGoods, shortage);
  return true;
}

bool AcctTableCashLedgerPost(TableRun& run, CashFiles& files) {
  return run.ForUnposted(files.headers, [&](const TagCashTranHdr& header) {
    if (header.type == CashType::kAdjustment) return true;
    if (!run.AcctTableMessage(header.number)) return false;
    const Side bankSide = header.method == CashMethod::kDeposit ? Side::kDebit : Side::kCredit;
    run.AcctTablePost(header.bankAccount, bankSide, header.amount);
    if (header.application == CashApplication::kReceivables ||
        header.application == CashApplication::kPayables) {
      PostSettlement(run, header, bankSide);
      return true;
    }
    auto walk = files.lines.Matching({header.journal, header.number});
    for (const TagCashTranLine& line : walk) {
      run.AcctTablePost(line.account, Opposite(bankSide), line.amount);
    }
    return Succeeded(walk.outcome());
  });
}
