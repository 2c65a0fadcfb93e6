#include "menus/reports/ledger/cash_flow.h"

#include "base/include/messages.h"
#include "base/include/screen.h"
#include "keys/ledger.h"
#include "layouts/RSCASHFLOWSTATEMENT.h"
#include "menus/reports/ledger/statement.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

using enum AccountGroup;

constexpr TagRepColumn kLabel{.column = 5, .format = "%-40s"};
constexpr TagRepColumn kItem[] = {{.column = 50, .format = "%12.2f"}};
constexpr TagRepColumn kTotal[] = {{.column = 63, .format = "%12.2f"}};
constexpr int kSectionColumn = 1;
constexpr TagRepFont kRemarkFont{10};

std::string CashAsOf(Date date) { return "Cash as of " + ZqFxDateToTextLong(date); }

class CashFlowStatement {
 public:
  explicit CashFlowStatement(StatementBooks& books)
      : books_(books),
        nextYear_(ZqFxDateCurrent() > books.PeriodOf(books.periodsPerYear()).lastDay),
        lastPeriod_(books.PeriodOf(books.periodsPerYear() * (nextYear_ ? 2 : 1))) {}

  void Print();

 private:
  // These give false when the statement is to end.
  bool FindAccounts();
  bool PrintOperating();
  bool PrintActivities(CashFlowGroup flow, std::initializer_list<AccountGroup> groups,
                       std::string_view totalLabel, int newLines);
  void PrintCash();

  void PrintAccount(const TagAccount& account);
  void PrintItem(const std::string& label, double amount);
  void PrintAmount(std::string_view label, ReportColumns column, double amount, int newLines = 1,
                   int reserve = 1);
  void PrintText(std::string_view text);
  void PrintSection(std::string_view text);
  // Before a line, whenever the current line and `reserve` more have reached the foot.
  void MakeRoom(int reserve = 1);

  StatementBooks& books_;
  const bool nextYear_;
  const Period lastPeriod_;
  double subtotal_ = 0;
  double change_ = 0;  // in cash, so far
  TagRepInfo report_;
};

void CashFlowStatement::Print() {
  if (!ReportOpen(report_, "Cash Flow")) return;
  report_.discard = !FindAccounts();
  if (report_.discard || !PrintOperating()) return;

  PrintSection("CASH FLOWS FROM INVESTING ACTIVITIES: ");
  if (!PrintActivities(CashFlowGroup::kInvesting, {kAsset},
                       "Net cash provided by investing activities ", 2)) {
    return;
  }
  PrintSection("CASH FLOWS FROM FINANCING ACTIVITIES : ");
  if (!PrintActivities(CashFlowGroup::kFinancial, {kLiability, kCapital},
                       "Net cash provided by financing activities ", 1)) {
    return;
  }
  ReportUnderlineColumns(report_, kTotal, 2);
  PrintAmount("Net Increase/Decrease in Cash ", kTotal, change_);
  PrintCash();
}

bool CashFlowStatement::FindAccounts() {
  books_.accounts.UseKey(AccountKey::kCashFlowGroup);
  const auto first = books_.accounts.AtOrAfter({CashFlowGroup::kOperating, kAsset});
  if (first.status() != Status::kInvalidKeyNumber && !first.missing()) return Succeeded(first);
  MsgShow(first.missing() ? Msg::kNothingToReport : Msg::kCashFlowIndexMissing);
  return false;
}

bool CashFlowStatement::PrintOperating() {
  const auto earnings = books_.Earnings(lastPeriod_.number);
  if (!earnings) return false;
  change_ = nextYear_ ? earnings->nextYear : earnings->thisYear;
  PrintSection("CASH FLOWS FROM OPERATING ACTIVITIES : ");
  PrintAmount("Net Income", kTotal, change_, 2);
  PrintText("Adjustments to Reconcile Net Income to ");
  PrintText("Net Cash Provided by Operating Activity : ");
  if (!PrintActivities(CashFlowGroup::kOperating, {kExpense, kRevenue, kAsset, kLiability},
                       "Total operating adjustments", 1)) {
    return false;
  }
  ReportUnderlineColumns(report_, kTotal);
  PrintAmount("Net Cash provided by Operating Activities ", kTotal, change_, 2);
  return true;
}

bool CashFlowStatement::PrintActivities(CashFlowGroup flow,
                                        std::initializer_list<AccountGroup> groups,
                                        std::string_view totalLabel, int newLines) {
  subtotal_ = 0;
  const auto print = [this](const TagAccount& account) {
    PrintAccount(account);
    return true;
  };
  for (const AccountGroup group : groups) {
    const auto end = books_.ForEach(books_.accounts.Matching({flow, group}), report_, print);
    if (end != StatementBooks::WalkEnd::kComplete) return false;
  }
  // The last account may have taken the foot; its rule then begins the next page.
  MakeRoom(0);
  ReportUnderlineColumns(report_, kItem);
  PrintAmount(totalLabel, kTotal, subtotal_, newLines);
  return true;
}

void CashFlowStatement::PrintCash() {
  double cash = 0;
  const auto add = [&](const TagAccount& account) {
    cash += account.beginningBalance;
    if (nextYear_) cash += account.thisYear.debits - account.thisYear.credits;
    return true;
  };
  const auto end = books_.ForEach(books_.accounts.Matching(CashFlowGroup::kCash), report_, add);
  if (end != StatementBooks::WalkEnd::kComplete) return;
  PrintAmount(CashAsOf(books_.YearStart(nextYear_)), kTotal, cash);
  ReportUnderlineColumns(report_, kTotal, 2);
  PrintAmount(CashAsOf(lastPeriod_.lastDay), kTotal, cash + change_);
  ReportUnderlineColumns(report_, kTotal, 1, '=');
}

void CashFlowStatement::PrintAccount(const TagAccount& account) {
  const AccountTurnover& year = nextYear_ ? account.nextYear : account.thisYear;
  const std::string name = account.name.str();
  if (account.cashFlowGroup == CashFlowGroup::kOperating) {
    // Revenue and expenses that moved no cash are taken back out of the net income.
    const bool inIncome = account.group == kRevenue || account.group == kExpense;
    return PrintItem(name, inIncome ? year.debits - year.credits : year.credits - year.debits);
  }
  const bool asset = account.group == kAsset;
  PrintItem((asset ? "Addition to " : "Reduction to ") + name, -year.debits);
  PrintItem((asset ? "Reduction to " : "Addition to ") + name, year.credits);
}

void CashFlowStatement::PrintItem(const std::string& label, double amount) {
  subtotal_ += amount;
  change_ += amount;
  // An account's line may take the last line of the page.
  if (!ZqFxNumIsZero(amount)) PrintAmount(label, kItem, amount, 1, 0);
}

void CashFlowStatement::PrintAmount(std::string_view label, ReportColumns column, double amount,
                                    int newLines, int reserve) {
  MakeRoom(reserve);
  const TagRepColumn columns[] = {kLabel, column.front()};
  ReportWriteColumns(report_, columns, {label, amount}, newLines);
}

void CashFlowStatement::PrintText(std::string_view text) {
  MakeRoom();
  ReportWriteText(report_, text, kLabel.column);
}

void CashFlowStatement::PrintSection(std::string_view text) {
  MakeRoom();
  // The wide heading font, although the statement is a narrow one.
  const ReportBlock block(report_, TagRepFont::kWideHeading);
  ReportWriteText(report_, text, kSectionColumn);
}

void CashFlowStatement::MakeRoom(int reserve) {
  if (report_.currentLine > 0 && !report_.pageFull(reserve)) return;
  if (!PrintStatementTitle(report_, "Statement of Cash Flows ", CashAsOf(lastPeriod_.lastDay))) {
    return;
  }
  const ReportBlock block(report_, kRemarkFont);
  ReportWriteText(report_, "Increase (Decrease) in Cash ", kCentred, 2);
}

}  // namespace

void CashFlowReport() {
  StatementBooks books;
  if (!books.Open()) return;
  if (!books.HasPeriod(1)) return MsgShow(Msg::kDateOutsideFiscalYears);
  // The window only says what the statement covers: it asks nothing.
  Window window(layouts::RSCASHFLOWSTATEMENT::kLayoutName);
  Form form(window);
  KeyBarSetup(form.keys());
  CashFlowStatement(books).Print();
}
