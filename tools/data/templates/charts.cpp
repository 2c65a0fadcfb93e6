#include <algorithm>
#include <map>

#include "base/include/records/account.h"
#include "tools/data/templates/templates.h"

namespace {

constexpr std::string_view kHeading = "heading";
constexpr std::string_view kBank = "bank";
// Both in the order of their enumerations, which count from 1.
constexpr std::string_view kGroups[] = {"Asset", "Liability", "Capital", "Revenue", "Expense"};
constexpr std::string_view kCashFlowGroups[] = {"operating", "investing", "financing", "cash",
                                                "none"};

const TableRow* FindAccount(const ChartRows& rows, std::string_view number) {
  const auto found =
      std::ranges::find_if(rows, [&](const TableRow& row) { return row["number"] == number; });
  return found == rows.end() ? nullptr : &*found;
}

// Level and group follow from the way up to the top.
void PlaceInTree(TagAccount& account, const TableRow& row, const ChartRows& chart) {
  account.level = TagAccount::kTopLevel;
  const TableRow* top = &row;
  while (const TableRow* parent = FindAccount(chart, (*top)["under"])) {
    if ((*parent)["use"] != kHeading) top->Fail("the parent is not a heading");
    if (++account.level > TagAccount::kDeepestLevel) row.Fail("the account lies too deep");
    top = parent;
  }
  SetText(account.parent, row, top == &row ? "" : row["under"]);
  account.group = static_cast<AccountGroup>(IndexOf(*top, (*top)["under"], kGroups) + 1);
  account.groupName = (*top)["under"];
}

CashFlowGroup CashFlowGroupOf(const TableRow& row) {
  if (row["use"] == kHeading) return CashFlowGroup::kNone;
  if (row["use"] == kBank) return CashFlowGroup::kCash;
  return static_cast<CashFlowGroup>(IndexOf(row, row["use"], kCashFlowGroups) + 1);
}

}  // namespace

ChartRows ReadChart(const std::vector<std::string>& paths) {
  std::map<std::string, TableRow> byNumber;
  for (const std::string& path : paths) {
    for (const TableRow& row : ReadTable(path)) {
      TableRow& known = byNumber[row["number"]];
      if (known.file == path) row.Fail("the number is given twice");
      known = row;
    }
  }
  ChartRows rows;
  for (const auto& [number, row] : byNumber) rows.push_back(row);
  return rows;
}

void WriteAccounts(RecordWriter& writer, const ChartRows& rows, const ChartRows& context) {
  ChartRows chart = rows;
  chart.insert(chart.end(), context.begin(), context.end());
  for (const TableRow& row : rows) {
    TagAccount account;
    SetText(account.number, row, row["number"]);
    SetText(account.name, row, row["name"]);
    PlaceInTree(account, row, chart);
    account.consolidationAccount = "";
    account.kind = row["use"] == kHeading ? AccountKind::kGeneral : AccountKind::kDetail;
    account.bank = row["use"] == kBank;
    account.cashFlowGroup = CashFlowGroupOf(row);
    account.nextCheckNumber = 1;
    account.nextDepositNumber = 1;
    writer.Insert(row, account);
  }
}
