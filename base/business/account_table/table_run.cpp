#include "base/business/account_table/table_run.h"

#include <cmath>

#include "base/include/departments.h"
#include "base/include/error_dialogs.h"
#include "base/include/report.h"
#include "base/include/system_preferences.h"
#include "messages/ledger.h"
#include "messages/posting_errors.h"
#include "platform/values/numbers.h"

namespace {

// Showing a document costs more than adding it, and nobody can read them that fast.
constexpr int kDocumentsPerShowing = 64;

}  // namespace

TableRun::TableRun(AcctTable& table, const TagInterface& accounts)
    : interface(accounts), costingMethod_(SettingsSystemChar(&TagSystemPref::costingMethod)) {
  for (TagAccount& entry : table.entries) nodes_[entry.number].entry = &entry;
  for (auto& [number, node] : nodes_) {
    if (const auto parent = nodes_.find(node.entry->parent); parent != nodes_.end()) {
      node.parent = &parent->second;
    }
  }
}

bool TableRun::OpenMasters() {
  return FileOpenList(products, services, customers, vendors) == Status::kOk;
}

void TableRun::BeginPeriod(int number, const TagPeriods& periods) {
  slot_ = PeriodIndexOfNumber(number, periods);
  firstDay_ = periods.entries[slot_.index].firstDay;
  lastDay_ = periods.entries[slot_.index].lastDay;
  status_.SetLine(kPeriodLine, number);
}

void TableRun::BeginLedger(std::string_view name) {
  ledger_ = name;
  document_.clear();
  documentCount_ = 0;
  status_.SetLine(kLedgerLine, name);
  status_.ClearLine(kDocumentLine);
}

bool TableRun::AcctTableMessage(std::string_view document) {
  document_ = document;
  if (documentCount_++ % kDocumentsPerShowing != 0) return true;
  status_.SetLine(kDocumentLine, document);
  return !ReportCheckBreak();
}

void TableRun::AcctTablePost(std::string_view account, Side side, double amount) {
  if (ZqFxNumIsZero(amount)) return;
  const auto found = nodes_.find(account);
  if (found == nodes_.end()) {
    MsgErrorDialog(
        Msg::kReportAccountMissing, kButtonContinue, Logged::kNo,
        {ledger_, document_, account, side == Side::kDebit ? "Debit" : "Credit", amount});
    return;
  }
  // Counting the levels ends a chain of parents that a damaged file has made circular.
  const Node* node = &found->second;
  for (char level = TagAccount::kTopLevel; node && level <= TagAccount::kDeepestLevel; ++level) {
    AcctApplyAmount(*node->entry, side, slot_, amount);
    if (node->entry->level == TagAccount::kTopLevel) return;
    node = node->parent;
  }
  MsgShow(Msg::kAccountNotFound);
}

void TableRun::PostDebit(std::string_view account, double amount) {
  AcctTablePost(account, amount < 0 ? Side::kCredit : Side::kDebit, std::abs(amount));
}

std::string TableRun::ControlAccount(InterfaceAccount control, std::string_view party) {
  if (!party.empty()) {
    const auto record =
        (control == InterfaceAccount::kReceivables ? customers : vendors).Find(party);
    if (record.failed()) MsgFileError(record.error());
    if (record && !record->controlAccount.blank()) return record->controlAccount.str();
  }
  return interface.accounts[control].str();
}

std::string TableRun::DeptAccount(InterfaceAccount base, std::string_view department) const {
  return std::string(TrimRight(AcctMakeDeptNumber(interface.accounts[base], department)));
}

double TableRun::UnitCost(const TagProduct& product) const {
  double cost = product.averageCost;
  if (costingMethod_ == CostingMethod::kLastPurchasePrice) cost = product.lastPurchasePrice;
  if (costingMethod_ == CostingMethod::kStandard) cost = product.standardCost;
  return ZqFxNumDivide(cost, product.purchaseFraction);
}
