#include "menus/reports/ledger/trial_balance.h"

#include <array>
#include <cmath>

#include "base/include/arg_keys.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "layouts/RSTRIALBAL.h"
#include "menus/reports/ledger/statement.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

using namespace layouts::RSTRIALBAL;

constexpr TagRepColumn kSpans[] = {
    {.heading = "BEGINNING BALANCE", .column = 49, .format = "%26s"},
    {.heading = "THIS PERIOD", .column = 77, .format = "%26s"},
    {.heading = "CURRENT BALANCE", .column = 105, .format = "%26s"},
};
constexpr TagRepColumn kColumns[] = {
    {.column = 1, .format = "%-10s"},    {.column = 13, .format = "%-34s"},
    {.column = 49, .format = "%12.2f"},  {.column = 63, .format = "%12.2f"},
    {.column = 77, .format = "%12.2f"},  {.column = 91, .format = "%12.2f"},
    {.column = 105, .format = "%12.2f"}, {.column = 119, .format = "%12.2f"},
};
constexpr TagRepColumn kHeadings[] = {
    {.heading = "Account", .column = 1, .format = "%-10s"},
    {.heading = "Account Name", .column = 13, .format = "%-34s"},
    {.heading = "Debit", .column = 49, .format = "%-12s"},
    {.heading = "Credit", .column = 63, .format = "%-12s"},
    {.heading = "Debit", .column = 77, .format = "%-12s"},
    {.heading = "Credit", .column = 91, .format = "%-12s"},
    {.heading = "Debit", .column = 105, .format = "%-12s"},
    {.heading = "Credit", .column = 119, .format = "%-12s"},
};
constexpr size_t kPairs = std::size(kSpans);
constexpr ReportColumns kAmountColumns = ReportColumns(kColumns).last(2 * kPairs);

class CTrialBalanceArgs : public CArgRecord<TagTrialBalanceSel> {
 public:
  using CArgRecord::CArgRecord;

 private:
  bool Store(TagTrialBalanceSel& selection, std::string_view name,
             std::string_view value) override {
    if (name == ArgKey::kAccountFrom || name == ArgKey::kAccountTo) {
      (name == ArgKey::kAccountFrom ? selection.fromAccount : selection.toAccount) = value;
    } else if (name == ArgKey::kDateFrom || name == ArgKey::kDateTo) {
      return TakeDate(name == ArgKey::kDateFrom ? selection.fromDate : selection.toDate, value);
    } else {
      return selection.Store(name, value);
    }
    return true;
  }
};

// The number of the date's period, or 0 after a message.
int CheckedPeriod(const StatementBooks& books, Date date, Date earliest = kNoDate) {
  const int period = PeriodNumberOfDate(date, books.periods);
  if (!ZqFxDateIsValid(date)) {
    MsgShow(Msg::kDateIsInvalid);
  } else if (period == 0) {
    MsgShow(Msg::kDateOutsideFiscalYears);
  } else if (date < earliest) {
    MsgShow(Msg::kRangeIsReversed);
  } else {
    return period;
  }
  return 0;
}

class TrialBalance {
 public:
  TrialBalance(StatementBooks& books, const TagTrialBalanceSel& selection)
      : books_(books),
        selection_(selection),
        fromPeriod_(PeriodNumberOfDate(selection.fromDate, books.periods)),
        toPeriod_(PeriodNumberOfDate(selection.toDate, books.periods)) {}

  void Print();

 private:
  // Beginning balance, activity and current balance, in the account's normal sign.
  using Figures = std::array<double, kPairs>;

  void Take(const TagAccount& account);
  void PrintAccount(const TagAccount& account, const Figures& figures);
  void PrintTotals();

  StatementBooks& books_;
  const TagTrialBalanceSel& selection_;
  const int fromPeriod_;
  const int toPeriod_;
  std::array<double, 2 * kPairs> totals_{};
  TagRepInfo report_{{.wide = true,
                      .firstPage = selection_.firstPage,
                      .output = selection_.output,
                      .offerSpreadsheet = true}};
  StatementHeading heading_{.title = "TRIAL BALANCE",
                            .subtitle = "From : " + ZqFxDateToText(selection_.fromDate) +
                                        " To : " + ZqFxDateToText(selection_.toDate),
                            .spans = kSpans,
                            .headings = kHeadings,
                            .sheetColumns = kColumns};
};

void TrialBalance::Print() {
  if (!ReportOpen(report_, "Trial Balance")) return;
  report_.discard = selection_.includeUnposted && !books_.AddUnposted(toPeriod_);
  if (report_.discard) return;

  const auto take = [this](const TagAccount& account) {
    if (!selection_.toAccount.blank() && account.number > selection_.toAccount) return false;
    if (IsDetail(account) || selection_.includeGeneral) Take(account);
    return true;
  };
  const auto end = books_.ForEach(books_.accounts.From(selection_.fromAccount), report_, take);
  // A stop before the first account has printed nothing either.
  report_.discard = !heading_.printed;
  if (report_.discard) return MsgShow(Msg::kNothingToReport);
  if (end == StatementBooks::WalkEnd::kStopped) return;
  PrintTotals();
}

void TrialBalance::Take(const TagAccount& account) {
  const AccountSums before = books_.Sums(account, fromPeriod_ - 1, SumFrom::kBeginningBalance);
  bool active = before.anyAmount;
  double activity = 0;
  for (int period = fromPeriod_; period <= toPeriod_; ++period) {
    const double amount = account.periodAmounts[books_.PeriodOf(period).index];
    activity += amount;
    active = active || !ZqFxNumIsZero(amount);
  }
  const double beginning = before.thisYear + before.nextYear;
  if (active || selection_.includeInactive) {
    PrintAccount(account, {beginning, activity, beginning + activity});
  }
}

void TrialBalance::PrintAccount(const TagAccount& account, const Figures& figures) {
  const Date dayBefore = fromPeriod_ > 1 ? books_.PeriodOf(fromPeriod_ - 1).lastDay : kNoDate;
  const TagHotLink links[kPairs] = {
      ActivityLink(report_, account, books_.YearStart(), dayBefore),
      ActivityLink(report_, account, selection_.fromDate, selection_.toDate),
      ActivityLink(report_, account, books_.YearStart(), selection_.toDate)};
  const ReportValue otherSide = HiddenUnless(report_.destination == Destination::kDiskFile, 0.0);

  std::vector<ReportValue> row{account.number, AccountName(account, selection_.includeGeneral)};
  for (size_t pair = 0; pair < kPairs; ++pair) {
    const double figure = ZqFxNumRound(figures[pair]);
    const bool debit = IsDebitNormal(account.group) == (figure >= 0);
    const ReportValue amount = Linked(std::abs(figure), links[pair]);
    row.push_back(debit ? amount : otherSide);
    row.push_back(debit ? otherSide : amount);
    if (IsDetail(account)) totals_[2 * pair + (debit ? 0 : 1)] += std::abs(figure);
  }
  heading_.PrintIfDue(report_);
  ReportWriteColumns(report_, kColumns, row, 1, AccountLink(report_, account));
}

// The rule and the totals under it both stand above the foot of the page.
void TrialBalance::PrintTotals() {
  if (report_.pageFull(1)) heading_.Print(report_);
  ReportUnderlineColumns(report_, kAmountColumns, 1, '=');
  const std::vector<ReportValue> row(totals_.begin(), totals_.end());
  ReportWriteColumns(report_, kAmountColumns, row);
}

class TrialBalanceScreen {
 public:
  TrialBalanceScreen(StatementBooks& books, TagTrialBalanceSel& selection);
  void Run();

 private:
  Hook CheckDate(int date);
  Hook LookUp();
  Hook Print();

  StatementBooks& books_;
  TagTrialBalanceSel& selection_;
  Window window_{kLayoutName};
  Form form_{window_};
};

TrialBalanceScreen::TrialBalanceScreen(StatementBooks& books, TagTrialBalanceSel& selection)
    : books_(books), selection_(selection) {
  form_.Bind(kFromAccount, selection_.fromAccount);
  form_.Bind(kToAccount, selection_.toAccount);
  form_.Bind(kFromDate, selection_.fromDate);
  form_.Bind(kToDate, selection_.toDate);
  form_.Bind(kIncludeGeneralAccounts, selection_.includeGeneral);
  form_.Bind(kIncludeInactiveAccounts, selection_.includeInactive);
  form_.Bind(kIncludeUnpostedTransactions, selection_.includeUnposted);
  form_.Bind(kInitialPage, selection_.firstPage);
  for (const int date : {kFromDate, kToDate}) {
    form_.OnExit(date, [this, date] { return CheckDate(date); });
  }

  KeyBarSetup(form_.keys(), kKeyLookUp);
  form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
  form_.keys().Bind(Key::kF10, [this] { return Print(); });
  ConfirmExitOnEscape(form_);
}

void TrialBalanceScreen::Run() {
  form_.Show();
  form_.SetNumber(kFromPeriod, PeriodNumberOfDate(selection_.fromDate, books_.periods));
  form_.SetNumber(kToPeriod, PeriodNumberOfDate(selection_.toDate, books_.periods));
  ZqFxFormRun(form_);
}

Hook TrialBalanceScreen::CheckDate(int date) {
  const bool isEnd = date == kToDate;
  const int period =
      CheckedPeriod(books_, form_.DateOf(date), isEnd ? form_.DateOf(kFromDate) : kNoDate);
  if (period == 0) return Hook::kRefuse;
  form_.SetNumber(isEnd ? kToPeriod : kFromPeriod, period);
  return Hook::kContinue;
}

Hook TrialBalanceScreen::LookUp() {
  if (form_.field() != kFromAccount && form_.field() != kToAccount) return Hook::kRefuse;
  return LookupIntoField(form_, LookupAccount, books_.accounts);
}

Hook TrialBalanceScreen::Print() {
  for (const int date : {kFromDate, kToDate}) {
    if (CheckDate(date) != Hook::kContinue) return form_.GoTo(date);
  }
  form_.Collect();
  selection_.fromAccount = ReportClearFirstLast(selection_.fromAccount);
  selection_.toAccount = ReportClearFirstLast(selection_.toAccount);
  if (ArgOutputIsHtml(selection_.output)) window_.Hide();
  TrialBalance(books_, selection_).Print();
  return Hook::kEndForm;
}

}  // namespace

void TrialBalanceReport(std::string_view arguments) {
  const Period current = PeriodOfDate(kCheckInFiscalYears).period;
  TagTrialBalanceSel selection{.fromDate = current.firstDay, .toDate = current.lastDay};
  if (!CTrialBalanceArgs(arguments).ParseForCommand(selection)) return;
  if (current.found() || ArgInputShowsScreen(selection.input)) TrialBalanceRun(selection);
}

void TrialBalanceRun(TagTrialBalanceSel selection) {
  StatementBooks books;
  if (!books.Open()) return;
  if (ArgInputShowsScreen(selection.input)) return TrialBalanceScreen(books, selection).Run();
  if (CheckedPeriod(books, selection.fromDate) != 0 &&
      CheckedPeriod(books, selection.toDate, selection.fromDate) != 0) {
    TrialBalance(books, selection).Print();
  }
}
