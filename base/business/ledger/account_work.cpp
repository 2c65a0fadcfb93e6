// The work that names an account and would need it later: entries not yet posted, recurring ones,
// assets, the parties' own accounts and the departments in use.
#include <algorithm>
#include <string>
#include <vector>

#include "base/include/accounts.h"
#include "base/include/departments.h"
#include "base/include/messages.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/document.h"
#include "base/include/records/fixed_asset.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/product.h"
#include "base/include/records/service.h"
#include "base/include/settings.h"
#include "keys/cash.h"
#include "keys/cust_vend.h"
#include "keys/ledger.h"
#include "messages/ledger.h"
#include "platform/values/strings.h"

namespace {

bool Pending(const TagGLTranHdr& header) { return GLEntryIsWaiting(header); }
bool Pending(const TagCashTranHdr& header) { return !header.posted && !header.deleted; }
bool Pending(const TagDocHdr& header) { return !header.posted && !header.deleted; }
bool Pending(const TagARAPTranHdr& header) { return !header.posted && !header.deleted; }

// What a check found. A failure has been shown, and keeps the account too.
enum class Use { kFree, kNamed, kUnreadable };

// The first use that the checks find, in their order.
template <class... Check>
Use FirstOf(Check... checks) {
  Use use = Use::kFree;
  ((use = use == Use::kFree ? checks() : use), ...);
  return use;
}

template <class Record, class Test>
Use AnyOf(Walk<Record> walk, Test test) {
  for (const Record& record : walk) {
    if (test(record)) return Use::kNamed;
  }
  if (!walk.failed()) return Use::kFree;
  MsgFileError(walk.error());
  return Use::kUnreadable;
}

// Whether the header that the key finds is pending; a missing one is not, a failed read is.
template <class Record>
bool PendingAt(RecordFile<Record>& headers, const KeyValue& key) {
  const auto header = headers.Peek(key);
  if (header.failed()) MsgFileError(header.error());
  return !header.missing() && (!header || Pending(*header));
}

Use WaitsInLedgerEntry(std::string_view number) {
  DataFile<TagGLTranLine> lines{FileNo::kGLTranLines};
  DataFile<TagGLTranHdr> headers{FileNo::kGLTranHeaders};
  if (FileOpenList(lines, headers) != Status::kOk) return Use::kUnreadable;
  lines.UseKey(GLTranLineKey::kAccountEntry);
  return AnyOf(lines.Matching({number}), [&](const auto& line) {
    return PendingAt(headers, {line.journal, line.entry});
  });
}

// The distribution of a receivables or payables transaction that is still to be posted.
Use WaitsInSubledgerEntry(std::string_view number) {
  const auto waits = [number](FileNo headerFile, FileNo lineFile) {
    DataFile<TagARAPTranLine> lines{lineFile};
    DataFile<TagARAPTranHdr> headers{headerFile};
    if (FileOpenList(lines, headers) != Status::kOk) return Use::kUnreadable;
    lines.UseKey(ARAPTranLineKey::kAccount);
    return AnyOf(lines.Matching({number}),
                 [&](const auto& line) { return PendingAt(headers, {line.entry}); });
  };
  return FirstOf(
      [&] { return waits(FileNo::kReceivablesTranHeaders, FileNo::kReceivablesTranLines); },
      [&] { return waits(FileNo::kPayablesTranHeaders, FileNo::kPayablesTranLines); });
}

Use NamedByRecurringEntry(std::string_view number) {
  DataFile<TagGLTranLine> recurring{FileNo::kRecurringGLLines};
  if (!Succeeded(recurring.Open())) return Use::kUnreadable;
  return AnyOf(recurring.All(), [&](const auto& line) { return line.account == number; });
}

Use NamedByLedgerEntry(std::string_view number) {
  return FirstOf([&] { return WaitsInLedgerEntry(number); },
                 [&] { return NamedByRecurringEntry(number); });
}

Use WaitsInCashTransaction(std::string_view number) {
  DataFile<TagCashTranHdr> headers{FileNo::kCashTranHeaders};
  DataFile<TagCashTranHdr> byBank{FileNo::kCashTranHeaders};
  DataFile<TagCashTranLine> lines{FileNo::kCashTranLines};
  if (FileOpenList(headers, byBank, lines) != Status::kOk) return Use::kUnreadable;
  byBank.UseKey(CashTranHdrKey::kBank);
  lines.UseKey(CashTranLineKey::kAccount);
  return FirstOf(
      [&] {
        return AnyOf(byBank.Matching({number}), [](const auto& header) { return Pending(header); });
      },
      [&] {
        return AnyOf(lines.Matching({number}), [&](const auto& line) {
          return PendingAt(headers, {line.journal, line.number});
        });
      });
}

Use NamedByRecurringPayment(std::string_view number) {
  DataFile<TagCashTranHdr> headers{FileNo::kRecurringPaymentHeaders};
  DataFile<TagCashTranLine> lines{FileNo::kRecurringPaymentLines};
  if (FileOpenList(headers, lines) != Status::kOk) return Use::kUnreadable;
  headers.UseKey(CashTranHdrKey::kBank);
  lines.UseKey(CashTranLineKey::kAccount);
  const auto any = [](const auto&) { return true; };
  return FirstOf([&] { return AnyOf(headers.Matching({number}), any); },
                 [&] { return AnyOf(lines.Matching({number}), any); });
}

Use NamedByCashTransaction(std::string_view number) {
  return FirstOf([&] { return WaitsInCashTransaction(number); },
                 [&] { return NamedByRecurringPayment(number); });
}

Use NamedByFixedAsset(std::string_view number) {
  DataFile<TagFixedAsset> assets{FileNo::kFixedAssets};
  if (!Succeeded(assets.Open())) return Use::kUnreadable;
  return AnyOf(assets.All(), [&](const TagFixedAsset& asset) {
    return asset.originalValueAccount == number || asset.accumulatedDepreciationAccount == number ||
           asset.depreciationExpenseAccount == number;
  });
}

Use NamedAsPartyDefault(std::string_view number) {
  DataFile<TagCustVend> customers{FileNo::kCustomers};
  DataFile<TagCustVend> vendors{FileNo::kVendors};
  if (FileOpenList(customers, vendors) != Status::kOk) return Use::kUnreadable;
  const auto names = [&](const TagCustVend& party) { return party.defaultAccount == number; };
  return FirstOf([&] { return AnyOf(customers.All(), names); },
                 [&] { return AnyOf(vendors.All(), names); });
}

Use NamedByInvoice(std::string_view number) {
  DataFile<TagDocHdr> invoices{FileNo::kBillingHeaders};
  DataFile<TagDocHdr> recurring{FileNo::kRecurringInvoiceHeaders};
  if (FileOpenList(invoices, recurring) != Status::kOk) return Use::kUnreadable;
  return FirstOf(
      [&] {
        return AnyOf(invoices.All(), [&](const auto& header) {
          return Pending(header) && header.bankAccount == number;
        });
      },
      [&] {
        return AnyOf(recurring.All(), [&](const auto& header) {
          return !header.deleted && header.bankAccount == number;
        });
      });
}

// The departments whose sales, cost of goods sold or sales returns account it is.
std::vector<std::string> DepartmentsOf(std::string_view number, const TagInterface& interface) {
  std::vector<std::string> departments;
  const std::string_view account = TrimView(number);
  for (const auto base : {InterfaceAccount::kSales, InterfaceAccount::kCostOfGoods,
                          InterfaceAccount::kSalesReturns}) {
    const std::string_view prefix = TrimView(interface.accounts[base]);
    if (prefix.empty() || account.size() <= prefix.size() || !account.starts_with(prefix)) {
      continue;
    }
    const std::string_view department = account.substr(prefix.size());
    if (TrimView(AcctMakeDeptNumber(prefix, department)) == account) {
      departments.emplace_back(department);
    }
  }
  return departments;
}

template <class Record>
Use InDepartment(FileNo file, const std::vector<std::string>& departments) {
  DataFile<Record> members{file};
  if (!Succeeded(members.Open())) return Use::kUnreadable;
  return AnyOf(members.All(), [&](const Record& member) {
    return std::ranges::any_of(departments,
                               [&](const auto& code) { return member.department == code; });
  });
}

// Products and services are sold by department, or else customers are.
Use NamedByDepartment(std::string_view number) {
  const auto interface = SettingsRead<TagInterface>();
  if (!interface) return Use::kUnreadable;
  const std::vector<std::string> departments = DepartmentsOf(number, *interface);
  if (departments.empty()) return Use::kFree;
  switch (interface->departmentalization) {
    case Departmentalization::kByInventory:
      return FirstOf([&] { return InDepartment<TagProduct>(FileNo::kProducts, departments); },
                     [&] { return InDepartment<TagService>(FileNo::kServices, departments); });
    case Departmentalization::kByCustomer:
      return InDepartment<TagCustVend>(FileNo::kCustomers, departments);
    default: return Use::kFree;
  }
}

}  // namespace

bool AcctKeptByWork(std::string_view number) {
  const struct {
    Use (*names)(std::string_view);
    MessageId reason;
  } kChecks[] = {
      {NamedByLedgerEntry, Msg::kAccountUsedByLedgerEntry},
      {NamedByCashTransaction, Msg::kAccountUsedByCashTransaction},
      {WaitsInSubledgerEntry, Msg::kAccountUsedBySubledgerEntry},
      {NamedByFixedAsset, Msg::kAccountUsedByFixedAsset},
      {NamedAsPartyDefault, Msg::kAccountUsedForPartyDefault},
      {NamedByInvoice, Msg::kAccountUsedByInvoice},
      {NamedByDepartment, Msg::kAccountUsedByDepartment},
  };
  for (const auto& [names, reason] : kChecks) {
    const Use use = names(number);
    if (use == Use::kNamed) MsgShow(reason);
    if (use != Use::kFree) return true;
  }
  return false;
}

bool AcctHasEntriesWaiting(std::string_view number) {
  return FirstOf([&] { return WaitsInLedgerEntry(number); },
                 [&] { return WaitsInCashTransaction(number); },
                 [&] { return WaitsInSubledgerEntry(number); }) != Use::kFree;
}
