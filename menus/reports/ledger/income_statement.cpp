#include "menus/reports/ledger/income_statement.h"

#include "base/include/messages.h"
#include "layouts/RSINCOMESTATEMENT.h"
#include "menus/reports/ledger/statement_selection.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"

namespace {

constexpr TagRepColumn kSpans[] = {
    {.heading = "This Period", .column = 48, .format = "%-36s"},
    {.heading = "Year to Date", .column = 86, .format = "%-36s"},
};
constexpr TagRepColumn kHeadings[] = {
    {.heading = "Account", .column = 1, .format = "%-12s"},
    {.heading = "Account Name", .column = 14, .format = "%-34s"},
    {.heading = "General Acct", .column = 49, .format = "%-18s"},
    {.heading = "Detail Acct", .column = 68, .format = "%-18s"},
    {.heading = "General Acct", .column = 87, .format = "%-18s"},
    {.heading = "Detail Acct", .column = 106, .format = "%-18s"},
};
constexpr TagRepColumn kColumns[] = {
    {.column = 1, .format = "%-10s"},   {.column = 14, .format = "%-34s"},
    {.column = 55, .format = "%12.2f"}, {.column = 74, .format = "%12.2f"},
    {.column = 93, .format = "%12.2f"}, {.column = 112, .format = "%12.2f"},
};
constexpr TagRepColumn kTotalColumns[] = {kColumns[3], kColumns[5]};
constexpr int kLabelColumn = 22;

struct Amounts {
  double period = 0;
  double yearToDate = 0;
};

class IncomeStatement {
 public:
  IncomeStatement(StatementBooks& books, const StatementSelection& selection)
      : books_(books),
        selection_(selection),
        period_(books.PeriodOf(selection.period)),
        nextYearAlone_(period_.nextYear && !selection.includeFirstYear),
        start_(books.YearStart(nextYearAlone_)) {}

  void Print();

 private:
  // False when the statement is to end with this group.
  bool PrintGroup(AccountGroup group, Amounts& total);
  bool Open();
  bool PrintAccount(const TagAccount& account, Amounts amounts);
  // `linesBelow` are the lines that stay with the total under it.
  void PrintTotal(std::string_view label, Amounts total, int newLines, int linesBelow = 0);

  StatementBooks& books_;
  const StatementSelection& selection_;
  const Period period_;
  const bool nextYearAlone_;
  const Date start_;  // of the year to date
  bool cancelled_ = false;
  TagRepInfo report_{{.wide = true, .output = selection_.output, .offerSpreadsheet = true}};
  StatementHeading heading_{
      .title = "INCOME STATEMENT",
      .subtitle = "From " + ZqFxDateToText(start_) + " to " + ZqFxDateToText(period_.lastDay),
      .spans = kSpans,
      .headings = kHeadings,
      .sheetColumns = kHeadings};
};

void IncomeStatement::Print() {
  if (selection_.includeUnposted && !books_.AddUnposted(period_.number)) return;

  Amounts revenue;
  Amounts expenses;
  const bool goesOn = PrintGroup(AccountGroup::kRevenue, revenue);
  if (report_.isOpen()) {
    PrintTotal("Total Revenue", revenue, 2);
    heading_.PrintIfDue(report_);
  }
  if (goesOn) PrintGroup(AccountGroup::kExpense, expenses);
  if (!report_.isOpen()) return MsgShow(Msg::kNothingToReport);
  if (goesOn) {
    PrintTotal("Total Expenses", expenses, 1);
    heading_.PrintIfDue(report_);
  }
  PrintTotal("NET INCOME",
             {revenue.period - expenses.period, revenue.yearToDate - expenses.yearToDate}, 1, 1);
  ReportUnderlineColumns(report_, kTotalColumns, 1, '=');
}

bool IncomeStatement::PrintGroup(AccountGroup group, Amounts& total) {
  const auto end = books_.ForEach(books_.accounts.All(), report_, [&](const TagAccount& account) {
    if (account.group != group) return true;
    const AccountSums sums = books_.Sums(account, period_.number, SumFrom::kFirstPeriod);
    const Amounts amounts{account.periodAmounts[period_.index],
                          nextYearAlone_ ? sums.nextYear : sums.thisYear + sums.nextYear};
    if (IsDetail(account)) {
      total.period += amounts.period;
      total.yearToDate += amounts.yearToDate;
    }
    return !selection_.Lists(account, sums.anyAmount) || PrintAccount(account, amounts);
  });
  // The report opens at its first line: a statement whose every account is hidden has nothing
  // to print, not even its totals.
  return end == StatementBooks::WalkEnd::kComplete && !cancelled_;
}

bool IncomeStatement::Open() {
  cancelled_ = !report_.isOpen() && !ReportOpen(report_, "Income Statement");
  return !cancelled_;
}

bool IncomeStatement::PrintAccount(const TagAccount& account, Amounts amounts) {
  if (!Open()) return false;

  const TagHotLink periodLink = ActivityLink(report_, account, period_.firstDay, period_.lastDay);
  const TagHotLink yearLink = ActivityLink(report_, account, start_, period_.lastDay);
  const ReportValue period = Linked(amounts.period, periodLink);
  const ReportValue year = Linked(amounts.yearToDate, yearLink);
  const bool detail = IsDetail(account);
  heading_.PrintIfDue(report_);
  ReportWriteColumns(report_, kColumns,
                     {account.number, AccountName(account, selection_.includeGeneral),
                      HiddenUnless(!detail, period), HiddenUnless(detail, period),
                      HiddenUnless(!detail, year), HiddenUnless(detail, year)},
                     1, AccountLink(report_, account));
  return true;
}

// The rule stays with the lines above it: the page is full only once it is drawn. When the last
// account took the foot, the rule begins the next page.
void IncomeStatement::PrintTotal(std::string_view label, Amounts total, int newLines,
                                 int linesBelow) {
  heading_.PrintIfDue(report_);
  ReportUnderlineColumns(report_, kTotalColumns);
  if (report_.pageFull(linesBelow)) heading_.Print(report_);
  ReportWriteText(report_, label, kLabelColumn, 0);
  ReportWriteColumns(report_, kTotalColumns, {total.period, total.yearToDate}, newLines);
}

void PrintIncomeStatement(StatementBooks& books, const StatementSelection& selection) {
  IncomeStatement(books, selection).Print();
}

}  // namespace

void IncomeStatementReport(std::string_view arguments) {
  RunPeriodStatement({.layout = layouts::RSINCOMESTATEMENT::kLayoutName,
                      .needsCurrentPeriod = false,
                      .print = PrintIncomeStatement},
                     arguments);
}
