// One build of an account table: what all its ledgers share.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/include/account_table.h"
#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/posting_reads.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/product.h"
#include "base/include/records/service.h"
#include "base/include/records/system_preferences.h"
#include "base/include/status_window.h"

// Hands `take` the unposted headers dated within the days, from a file whose date key is selected,
// until it gives false. Gives how the walk ended: a failure is left to the caller to show.
template <class Header, class Take>
Outcome ForEachUnposted(RecordFile<Header>& headers, Date firstDay, Date lastDay, Take take) {
  auto walk = headers.From(firstDay);
  for (const Header& header : walk) {
    const TranStatus status = PostTranStatusFields(header);
    if (status.date > lastDay) break;
    if (!status.posted && !status.deleted && !take(header)) break;
  }
  return walk.outcome();
}

class TableRun {
 public:
  TableRun(AcctTable& table, const TagInterface& interface);

  bool OpenMasters();
  void BeginPeriod(int number, const TagPeriods& periods);
  void BeginLedger(std::string_view name);
  // Names the document that the next amounts belong to. False when the user wants to stop.
  [[nodiscard]] bool AcctTableMessage(std::string_view document);

  // Adds to the account and its parents. One that is missing is shown and passed over.
  void AcctTablePost(std::string_view account, Side side, double amount);
  void AcctTablePost(InterfaceAccount account, Side side, double amount) {
    AcctTablePost(interface.accounts[account], side, amount);
  }
  // Debits a positive amount and credits a negative one.
  void PostDebit(std::string_view account, double amount);

  // Hands `add` the period's unposted headers, from a file whose date key is selected, until it
  // gives false. False after a failure or a stop.
  template <class Header, class Add>
  bool ForUnposted(RecordFile<Header>& headers, Add add) {
    bool stopped = false;
    const Outcome walked = ForEachUnposted(headers, firstDay_, lastDay_, [&](const Header& header) {
      stopped = !add(header);
      return !stopped;
    });
    return !stopped && Succeeded(walked);
  }

  // The party's own receivables or payables account, or else the interface's.
  std::string ControlAccount(InterfaceAccount control, std::string_view party);
  std::string DeptAccount(InterfaceAccount base, std::string_view department) const;
  bool DepartmentsBy(Departmentalization method) const {
    return interface.departmentalization == method;
  }
  // Of one part, by the company's costing method.
  double UnitCost(const TagProduct& product) const;

  TagInterface interface;
  DataFile<TagProduct> products{FileNo::kProducts};
  DataFile<TagService> services{FileNo::kServices};
  DataFile<TagCustVend> customers{FileNo::kCustomers};
  DataFile<TagCustVend> vendors{FileNo::kVendors};

 private:
  enum StatusLine { kPeriodLine, kLedgerLine, kDocumentLine };
  struct Node {
    TagAccount* entry = nullptr;
    const Node* parent = nullptr;
  };

  std::unordered_map<std::string_view, Node> nodes_;  // by account number
  CostingMethod costingMethod_;
  PeriodSlot slot_;
  Date firstDay_;
  Date lastDay_;
  std::string_view ledger_;
  std::string document_;
  int documentCount_ = 0;
  StatusWindow status_{StatusTemplate::kFinancialReport};
};
