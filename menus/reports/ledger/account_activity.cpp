#include "menus/reports/ledger/account_activity.h"

#include "base/include/lookups.h"
#include "base/include/program_date.h"
#include "base/include/report.h"
#include "base/include/screen.h"
#include "layouts/RSAcctActivity.h"
#include "menus/reports/ledger/activity_printer.h"

namespace {

using namespace layouts::RSAcctActivity;

class ActivityScreen {
 public:
  ActivityScreen(ActivityFiles& files, const TagPeriods& periods, TagAcctActivitySel selection);
  void Run();

 private:
  void ShowPeriods();
  Hook CheckDate();
  Hook LookUp();
  Hook Print();

  ActivityFiles& files_;
  const TagPeriods& periods_;
  Window window_{kLayoutName};
  Form form_{window_};
  TagAcctActivitySel selection_;
};

ActivityScreen::ActivityScreen(ActivityFiles& files, const TagPeriods& periods,
                               TagAcctActivitySel selection)
    : files_(files), periods_(periods), selection_(std::move(selection)) {
  form_.Bind(kFromDate, selection_.fromDate);
  form_.Bind(kToDate, selection_.toDate);
  form_.Bind(kInitialPage, selection_.firstPage);
  form_.Bind(kPrintByPage, selection_.pagePerAccount);
  form_.BindChoice(kRanking, selection_.ranking,
                   {ActivityRanking::kDate, ActivityRanking::kJournal});
  form_.Bind(kIncludeInactiveAccounts, selection_.includeInactive);
  form_.Bind(kPrintTotalsPerAccount, selection_.accountTotals);
  for (const int date : {kFromDate, kToDate}) form_.OnExit(date, [this] { return CheckDate(); });

  KeyBarSetup(form_.keys(), kKeyLookUp);
  form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
  form_.keys().Bind(Key::kF10, [this] { return Print(); });
  ConfirmExitOnEscape(form_);
}

void ActivityScreen::Run() {
  form_.Show();
  ShowPeriods();
  ZqFxFormRun(form_);
}

void ActivityScreen::ShowPeriods() {
  form_.SetNumber(kFromPeriod, PeriodNumberOfDate(form_.DateOf(kFromDate), periods_));
  form_.SetNumber(kToPeriod, PeriodNumberOfDate(form_.DateOf(kToDate), periods_));
}

Hook ActivityScreen::CheckDate() {
  if (!DateCheckText(form_.Text(form_.field()), EmptyDate::kRefused)) return Hook::kRefuse;
  ShowPeriods();
  return Hook::kContinue;
}

Hook ActivityScreen::LookUp() {
  if (form_.field() != kFromAccount && form_.field() != kToAccount) return Hook::kRefuse;
  return LookupIntoField(form_, LookupAccount, files_.accounts);
}

Hook ActivityScreen::Print() {
  form_.Collect();
  selection_.fromAccount = ReportClearFirstLast(form_.Text(kFromAccount));
  selection_.toAccount = ReportClearFirstLast(form_.Text(kToAccount));
  if (ArgOutputIsHtml(selection_.output)) window_.Hide();
  const ActivityFault fault = PrintAccountActivity(files_, periods_, selection_);
  if (fault == ActivityFault::kNone) return Hook::kEndForm;
  return form_.GoTo(fault == ActivityFault::kAccountsReversed ? kFromAccount : kFromDate);
}

}  // namespace

void AcctActivityReport(std::string_view arguments) {
  const TagPeriodBlock today = PeriodOfDate(kCheckNothing);
  if (today.answer == PeriodAnswer::kUnreadable) return;
  TagAcctActivitySel selection{.fromDate = today.period.firstDay, .toDate = today.period.lastDay};
  if (!CAcctActivityArgs(arguments).ParseForCommand(selection)) return;
  AcctActivityRun(selection);
}

void AcctActivityRun(const TagAcctActivitySel& selection) {
  ActivityFiles files;
  if (files.Open() != Status::kOk) return;
  const auto periods = SettingsRead<TagPeriods>(files.general);
  if (!periods) return;
  if (ArgInputShowsScreen(selection.input)) {
    ActivityScreen(files, *periods, selection).Run();
  } else {
    PrintAccountActivity(files, *periods, selection);
  }
}
