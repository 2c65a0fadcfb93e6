#include "menus/journals/ledger/ledger_journal.h"

#include "base/include/error_dialogs.h"
#include "base/include/program_date.h"
#include "base/include/screen.h"
#include "layouts/RSJrnlGL.h"
#include "menus/journals/ledger/journal_printer.h"
#include "platform/values/calendar.h"

namespace {

using namespace layouts::RSJrnlGL;

TagGLJournalSelection DefaultSelection(const TagPeriodBlock& today) {
  return {.firstDate = today.period.nextYear ? today.nextYearStart : today.thisYearStart,
          .lastDate = today.period.lastDay,
          .period = today.period.number};
}

class JournalScreen {
 public:
  JournalScreen(LedgerJournalSources& sources, TagGLJournalSelection selection, Period period);
  void Run();

 private:
  enum Type { kJournal = 1, kListing };

  void OpenFieldsOfType();
  Hook CheckJournalDate();
  Hook Print();

  LedgerJournalSources& sources_;
  Window window_{kLayoutName};
  Form form_{window_};
  TagGLJournalSelection selection_;
  Period period_;
};

JournalScreen::JournalScreen(LedgerJournalSources& sources, TagGLJournalSelection selection,
                             Period period)
    : sources_(sources), selection_(std::move(selection)), period_(period) {
  form_.BindChoice(kReportType, selection_.listing, {false, true});
  form_.Bind(kBeginningPage, selection_.firstPage);
  form_.Bind(kPeriod, selection_.period);
  form_.Bind(kBeginningDate, selection_.firstDate);
  form_.Bind(kEndingDate, selection_.lastDate);
  form_.OnChoose(kReportType, [this] { OpenFieldsOfType(); });
  form_.OnExit(kDate, [this] { return CheckJournalDate(); });
  for (const int date : {kBeginningDate, kEndingDate}) {
    form_.OnExit(date, [this] { return DateFieldExit(form_); });
  }

  KeyBarSetup(form_.keys());
  form_.keys().Bind(Key::kF10, [this] { return Print(); });
  ConfirmExitOnEscape(form_);
}

void JournalScreen::Run() {
  form_.Show();
  form_.SetDate(kDate, ZqFxDateCurrent());
  OpenFieldsOfType();
  ZqFxFormRun(form_);
}

void JournalScreen::OpenFieldsOfType() {
  const bool listing = form_.Choice(kReportType) == kListing;
  form_.Protect(kDate, listing);
  form_.Protect({kBeginningJournalCode, kEndingJournalCode, kBeginningDate, kEndingDate}, !listing);
}

Hook JournalScreen::CheckJournalDate() {
  if (DateFieldExit(form_) == Hook::kRefuse) return Hook::kRefuse;
  const TagPeriodBlock block = PeriodOfDate(kCheckInFiscalYears, form_.DateOf(kDate));
  if (!block) return Hook::kRefuse;
  period_ = block.period;
  form_.SetNumber(kPeriod, period_.number);
  return Hook::kContinue;
}

Hook JournalScreen::Print() {
  form_.Collect();
  selection_.firstJournal = form_.Text(kBeginningJournalCode);
  selection_.lastJournal = form_.Text(kEndingJournalCode);
  const ReversedRange reversed = PrintLedgerJournal(sources_, selection_, period_);
  if (reversed == ReversedRange::kNone) return Hook::kEndForm;
  return form_.GoTo(reversed == ReversedRange::kJournals ? kEndingJournalCode : kEndingDate);
}

}  // namespace

void GeneralLedgerJournal(std::string_view arguments) {
  const TagPeriodBlock today = PeriodOfDate(kCheckNothing);
  if (today.answer == PeriodAnswer::kUnreadable) return;
  TagGLJournalSelection selection = DefaultSelection(today);
  if (!CJournalArgs(arguments).ParseForCommand(selection)) return;

  LedgerJournalSources sources;
  if (!sources.Open()) return;
  if (ArgInputShowsScreen(selection.input)) {
    JournalScreen(sources, selection, today.period).Run();
  } else {
    PrintLedgerJournal(sources, selection, today.period);
  }
  MsgLogClose();
}
