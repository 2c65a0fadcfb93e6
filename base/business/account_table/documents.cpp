// Invoices, receipts and their returns, split into general-ledger amounts.
#include <span>
#include <vector>

#include "base/business/account_table/ledgers.h"
#include "base/include/document_totals.h"
#include "platform/values/numbers.h"

namespace {

using enum InterfaceAccount;

constexpr double kPercent = 100;

struct TaxShare {
  std::string_view account;
  double amount = 0;
};

// The shares add up to `tax`: the last component with a rate takes what rounding leaves over, and
// without any share the first one takes all.
std::vector<TaxShare> DistributeTax(double tax, float totalRate,
                                    std::span<const TaxComponent> components) {
  const double base = ZqFxNumRound(ZqFxNumDivide(tax, WidenFloat(totalRate) / kPercent));
  std::vector<TaxShare> shares;
  std::string_view firstAccount;
  double sum = 0;
  for (const TaxComponent& component : components) {
    if (component.account.blank()) continue;
    if (firstAccount.empty()) firstAccount = component.account;
    const double rate = WidenFloat(component.rate);
    if (ZqFxNumIsZero(rate, kCostDecimals)) continue;
    shares.push_back({component.account, ZqFxNumRound(base * rate / kPercent)});
    sum += shares.back().amount;
  }
  if (ZqFxNumIsZero(sum)) return {{firstAccount, tax}};
  shares.back().amount = ZqFxNumRound(shares.back().amount + tax - sum);
  return shares;
}

// One document. Amounts are debits when positive and credits when negative.
class DocumentSplit {
 public:
  DocumentSplit(TableRun& run, BiPoLedger& ledger, const TagDocHdr& header)
      : run_(run),
        ledger_(ledger),
        header_(header),
        isReturn_(header.key.docClass != DocClass::kInvoice),
        toParty_(ledger.billing != isReturn_ ? 1 : -1) {}

  bool Post();

 private:
  bool FindDepartment();
  bool AddLine(const TagDocLine& line);
  bool AddProduct(const TagDocLine& line);
  bool AddService(const TagDocLine& line);
  bool AddCode(const TagDocLine& line);
  bool AddTax();
  void AddPayment();
  void AddSale(double amount, double cost, std::string_view department);
  void AddCostOfGoods(double cost, std::string_view department);
  void Charge(std::string_view account, double amount);
  void PostTotals();
  void PostSales(double amount, double cost, std::string_view department);
  std::string PartyAccount();

  TableRun& run_;
  BiPoLedger& ledger_;
  const TagDocHdr& header_;
  const bool isReturn_;
  const int toParty_;       // 1 when the document debits its party, -1 when it credits it
  std::string department_;  // the customer's, where that chooses the accounts

  // Netted over the document, and posted at its end.
  double party_ = 0;
  double inventory_ = 0;
  double sales_ = 0;
  double cost_ = 0;
};

bool DocumentSplit::Post() {
  if (!FindDepartment()) return false;
  const TagDocKey& key = header_.key;
  auto walk = ledger_.files.lines.Matching({key.docClass, key.number, key.sequence});
  for (const TagDocLine& line : walk) {
    if (!AddLine(line)) return false;
  }
  if (!Succeeded(walk.outcome()) || !AddTax()) return false;
  AddPayment();
  if (ledger_.billing) Charge(run_.interface.accounts[kFreight], header_.freight);
  PostTotals();
  return true;
}

bool DocumentSplit::FindDepartment() {
  if (!ledger_.billing || !run_.DepartmentsBy(Departmentalization::kByCustomer)) return true;
  const auto customer = run_.customers.Find(header_.party);
  department_ = customer->department.str();
  return Succeeded(customer);
}

bool DocumentSplit::AddLine(const TagDocLine& line) {
  if (line.IsProduct()) return AddProduct(line);
  if (line.kind == DocLineKind::kService) return AddService(line);
  return line.kind != DocLineKind::kCode || AddCode(line);
}

void TakeReceiptCosts(TagProduct& product, const TagDocLine& line) {
  const auto perMeasure = [&](double value, double parts) {
    const double measures = ZqFxNumDivide(parts, product.purchaseFraction);
    return ZqFxNumRound(ZqFxNumDivide(value, measures), kCostDecimals);
  };
  if (line.key.docClass == DocClass::kInvoice && !ZqFxNumIsZero(line.shipped, kCostDecimals)) {
    product.lastPurchasePrice = perMeasure(line.extendedAmount, line.shipped);
  }
  product.averageCost = perMeasure(product.valueOnHand, product.onHand);
}

bool DocumentSplit::AddProduct(const TagDocLine& line) {
  TagProduct* product = ProductTableRead(run_, ledger_.products, line.item);
  if (product == nullptr) return false;
  if (!ledger_.billing) {
    TakeReceiptCosts(*product, line);
    party_ += toParty_ * line.extendedAmount;
    inventory_ -= toParty_ * line.StockValue();
    AddCostOfGoods(-line.beyondWorth, product->department);
    return true;
  }
  const double cost = DocLineCostOfSale(line);
  if (product->Tracking() == InventoryTracking::kNormal ||
      product->Tracking() == InventoryTracking::kNegative) {
    product->valueOnHand -= toParty_ * cost;
    product->onHand -= toParty_ * line.shipped;
  }
  AddSale(line.extendedAmount, cost, product->department);
  return true;
}

bool DocumentSplit::AddService(const TagDocLine& line) {
  const auto service = run_.services.Find(line.item);
  if (!Succeeded(service)) return false;
  if (ledger_.billing) AddSale(line.extendedAmount, 0, service->department);
  return true;
}

bool DocumentSplit::AddCode(const TagDocLine& line) {
  const auto code = ledger_.codes.Find(line.Code());
  if (!Succeeded(code)) return false;
  Charge(code->account, line.extendedAmount);
  return true;
}

bool DocumentSplit::AddTax() {
  const TagDocTax& tax = header_.taxes[0];
  if (tax.code.blank() && ZqFxNumIsZero(tax.amount)) return true;
  const auto code = ledger_.taxCodes.Find(tax.code);
  if (!Succeeded(code)) return false;
  const auto shares =
      ledger_.billing
          ? DistributeTax(tax.amount, code->salesRate, code->salesComponents)
          : DistributeTax(tax.amount, code->purchaseRate, {&code->purchaseComponent, 1});
  for (const TaxShare& share : shares) Charge(share.account, share.amount);
  return true;
}

void DocumentSplit::AddPayment() {
  const double received = ledger_.billing ? *header_.payment : -header_.payment;
  const bool ownBank = !header_.bankAccount.blank();
  run_.PostDebit(ownBank ? header_.bankAccount : run_.interface.accounts[kBanking], received);
  party_ -= received;
}

void DocumentSplit::AddSale(double amount, double cost, std::string_view department) {
  party_ += toParty_ * amount;
  inventory_ -= toParty_ * cost;
  if (run_.DepartmentsBy(Departmentalization::kByInventory)) {
    PostSales(amount, cost, department);
  } else {
    sales_ += amount;
    cost_ += cost;
  }
}

// What a receipt or a purchase return moved beyond the stock's worth: inventory takes only what
// the stock took, so that the two stay together.
void DocumentSplit::AddCostOfGoods(double cost, std::string_view department) {
  if (run_.DepartmentsBy(Departmentalization::kByInventory)) {
    run_.PostDebit(run_.DeptAccount(kCostOfGoods, department), toParty_ * cost);
  } else {
    cost_ += cost;
  }
}

// An amount between the party and one other account.
void DocumentSplit::Charge(std::string_view account, double amount) {
  party_ += toParty_ * amount;
  run_.PostDebit(account, -toParty_ * amount);
}

void DocumentSplit::PostSales(double amount, double cost, std::string_view department) {
  run_.PostDebit(run_.DeptAccount(isReturn_ ? kSalesReturns : kSales, department),
                 -toParty_ * amount);
  run_.PostDebit(run_.DeptAccount(kCostOfGoods, department), toParty_ * cost);
}

void DocumentSplit::PostTotals() {
  run_.PostDebit(PartyAccount(), party_);
  run_.PostDebit(run_.interface.accounts[kInventory], inventory_);
  PostSales(sales_, cost_, department_);
}

std::string DocumentSplit::PartyAccount() {
  if (ledger_.billing) return run_.ControlAccount(kReceivables, header_.party);
  // Only an explicit No bypasses payables; an unset flag does not.
  if (header_.updatePayables.letter == 'N') return header_.purchasesAccount.str();
  return run_.ControlAccount(kPayables, header_.party);
}

}  // namespace

bool AcctTableBiPoLedgerPost(TableRun& run, BiPoLedger& ledger) {
  return run.ForUnposted(ledger.files.headers, [&](const TagDocHdr& header) {
    if (header.key.docClass == DocClass::kOrder) return true;
    return run.AcctTableMessage(header.key.number) && DocumentSplit(run, ledger, header).Post();
  });
}
