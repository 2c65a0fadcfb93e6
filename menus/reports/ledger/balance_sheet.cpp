#include "menus/reports/ledger/balance_sheet.h"

#include <optional>

#include "base/include/arg_keys.h"
#include "base/include/commands.h"
#include "base/include/messages.h"
#include "keys/ledger.h"
#include "layouts/RSBALANCESHEET.h"
#include "menus/reports/ledger/statement_selection.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"

namespace {

constexpr TagRepColumn kColumns[] = {
    {.column = 1, .format = "%-10s"},
    {.column = 13, .format = "%-34s"},
    {.column = 49, .format = "%12.2f"},
    {.column = 63, .format = "%12.2f"},
};
constexpr TagRepColumn kHeadings[] = {
    {.heading = "Account", .column = 1, .format = "%-10s"},
    {.heading = "Account Name", .column = 13, .format = "%-34s"},
    {.heading = "General Acct", .column = 49, .format = "%-12s"},
    {.heading = "Detail Acct", .column = 63, .format = "%-12s"},
};
constexpr ReportColumns kTotalColumn = ReportColumns(kColumns).last(1);
constexpr int kLabelColumn = 14;

class BalanceSheet {
 public:
  BalanceSheet(StatementBooks& books, const StatementSelection& selection)
      : books_(books), selection_(selection), period_(books.PeriodOf(selection.period)) {}

  void Print();

 private:
  enum class Rules { kAbove, kAboveAndBelow };

  // These give their total, or nothing when the statement is not to go on.
  std::optional<double> PrintGroups(std::initializer_list<AccountGroup> groups);
  std::optional<double> PrintEarnings();

  void PrintAccount(const TagAccount& account, double balance);
  void PrintEarningsLine(std::string_view label, double amount, int period);
  void PrintTotal(std::string_view label, double amount, Rules rules);
  void PrintLabelled(std::string_view label, ReportValue amount);

  StatementBooks& books_;
  const StatementSelection& selection_;
  const Period period_;
  TagRepInfo report_{{.output = selection_.output, .offerSpreadsheet = true}};
  StatementHeading heading_{.title = "BALANCE SHEET",
                            .subtitle = "As of " + ZqFxDateToText(period_.lastDay),
                            .headings = kHeadings,
                            .sheetColumns = kHeadings,
                            .emptyLine = false};
};

void BalanceSheet::Print() {
  if (!ReportOpen(report_, "Balance Sheet")) return;
  report_.discard = selection_.includeUnposted && !books_.AddUnposted(period_.number);
  if (report_.discard) return;
  books_.accounts.UseKey(AccountKey::kGroup);

  const auto assets = PrintGroups({AccountGroup::kAsset, AccountGroup::kOtherDebit});
  // A stop before the first account has printed nothing either.
  if (!assets && !heading_.printed) {
    report_.discard = true;
    return MsgShow(Msg::kNothingToReport);
  }
  if (!assets) return;
  PrintTotal("Total Assets", *assets, Rules::kAboveAndBelow);
  heading_.Print(report_);

  const auto liabilities = PrintGroups({AccountGroup::kLiability, AccountGroup::kOtherCredit});
  if (!liabilities) return;
  PrintTotal("Total Liabilities", *liabilities, Rules::kAbove);
  ReportNewLines(report_);

  const auto capital = PrintGroups({AccountGroup::kCapital});
  if (!capital) return;
  ReportNewLines(report_);
  const auto earnings = PrintEarnings();
  if (!earnings) return;
  const double equity = *capital + *earnings;
  PrintTotal("Total Equity", equity, Rules::kAbove);
  PrintTotal("Total Liabilities plus Equity", *liabilities + equity, Rules::kAboveAndBelow);
}

std::optional<double> BalanceSheet::PrintGroups(std::initializer_list<AccountGroup> groups) {
  double total = 0;
  const auto take = [&](const TagAccount& account) {
    const AccountSums sums = books_.Sums(account, period_.number, SumFrom::kBeginningBalance);
    const double balance = sums.thisYear + sums.nextYear;
    if (IsDetail(account)) total += balance;
    if (selection_.Lists(account, sums.anyAmount)) PrintAccount(account, balance);
    return true;
  };
  for (const AccountGroup group : groups) {
    const auto end = books_.ForEach(books_.accounts.Matching(group), report_, take);
    if (end == StatementBooks::WalkEnd::kStopped) return std::nullopt;
  }
  return total;
}

void BalanceSheet::PrintAccount(const TagAccount& account, double balance) {
  const TagHotLink activity = ActivityLink(report_, account, books_.YearStart(), period_.lastDay);
  const ReportValue amount = Linked(balance, activity);
  heading_.PrintIfDue(report_);
  ReportWriteColumns(
      report_, kColumns,
      {account.number, AccountName(account, selection_.includeGeneral),
       HiddenUnless(!IsDetail(account), amount), HiddenUnless(IsDetail(account), amount)},
      1, AccountLink(report_, account));
}

std::optional<double> BalanceSheet::PrintEarnings() {
  const auto earnings = books_.Earnings(period_.number);
  if (!earnings) return std::nullopt;
  if (period_.nextYear) {
    PrintEarningsLine("Previous Year Earnings", earnings->thisYear, books_.periodsPerYear());
  }
  PrintEarningsLine("Current Year Earnings",
                    period_.nextYear ? earnings->nextYear : earnings->thisYear, period_.number);
  return earnings->thisYear + earnings->nextYear;
}

void BalanceSheet::PrintEarningsLine(std::string_view label, double amount, int period) {
  const TagHotLink link(
      LinkKind::kReport, CommandId::kIncomeStatement,
      CArgString().Add(ArgKey::kInput, "default").AddInt(ArgKey::kPeriod, period).text());
  heading_.PrintIfDue(report_);
  PrintLabelled(label, Linked(amount, link));
}

void BalanceSheet::PrintTotal(std::string_view label, double amount, Rules rules) {
  heading_.PrintIfDue(report_);
  ReportUnderlineColumns(report_, kTotalColumn);
  PrintLabelled(label, amount);
  if (rules == Rules::kAboveAndBelow) ReportUnderlineColumns(report_, kTotalColumn, 1, '=');
}

void BalanceSheet::PrintLabelled(std::string_view label, ReportValue amount) {
  ReportWriteText(report_, label, kLabelColumn, 0);
  ReportWriteColumns(report_, kTotalColumn, {amount});
}

void PrintBalanceSheet(StatementBooks& books, const StatementSelection& selection) {
  BalanceSheet(books, selection).Print();
}

}  // namespace

void BalanceSheetReport(std::string_view arguments) {
  RunPeriodStatement({.layout = layouts::RSBALANCESHEET::kLayoutName,
                      .needsCurrentPeriod = true,
                      .print = PrintBalanceSheet},
                     arguments);
}
