#include "menus/journals/ledger/ledger_journal.h"

#include "base/include/error_dialogs.h"
#include "base/include/program_date.h"
#include "base/include/screen.h"
#include "menus/journals/ledger/journal_printer.h"
#include "platform/values/calendar.h"

namespace {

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
  enum Field {
    kType = 1,
    kFirstPage,
    kDate,
    kPeriod,
    kFirstJournal,
    kLastJournal,
    kFirstDate,
    kLastDate
  };
  enum Type { kJournal = 1, kListing };

  void OpenFieldsOfType();
  Hook CheckJournalDate();
  Hook Print();

  LedgerJournalSources& sources_;
  Window window_{"RSJrnlGL"};
  Form form_{window_};
  TagGLJournalSelection selection_;
  Period period_;
};

JournalScreen::JournalScreen(LedgerJournalSources& sources, TagGLJournalSelection selection,
                             Period period)
    : sources_(sources), selection_(std::move(selection)), period_(period) {
  form_.BindChoice(kType, selection_.listing, {false, true});
  form_.Bind(kFirstPage, selection_.firstPage);
  form_.Bind(kPeriod, selection_.period);
  form_.Bind(kFirstDate, selection_.firstDate);
  form_.Bind(kLastDate, selection_.lastDate);
  form_.OnChoose(kType, [this] { OpenFieldsOfType(); });
  form_.OnExit(kDate, [this] { return CheckJournalDate(); });
  for (const Field date : {kFirstDate, kLastDate}) {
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
  const bool listing = form_.Choice(kType) == kListing;
  form_.Protect(kDate, listing);
  form_.Protect({kFirstJournal, kLastJournal, kFirstDate, kLastDate}, !listing);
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
  selection_.firstJournal = form_.Text(kFirstJournal);
  selection_.lastJournal = form_.Text(kLastJournal);
  const ReversedRange reversed = PrintLedgerJournal(sources_, selection_, period_);
  if (reversed == ReversedRange::kNone) return Hook::kEndForm;
  return form_.GoTo(reversed == ReversedRange::kJournals ? kLastJournal : kLastDate);
}

}  // namespace

void GeneralLedgerJournal(std::string_view arguments) {
  const TagPeriodBlock today = PeriodOfDate(kCheckNothing);
  if (today.answer == PeriodAnswer::kUnreadable) return;
  TagGLJournalSelection selection = DefaultSelection(today);
  CJournalArgs(arguments).ParseInto(selection);

  LedgerJournalSources sources;
  if (!sources.Open()) return;
  if (ArgInputShowsScreen(selection.input)) {
    JournalScreen(sources, selection, today.period).Run();
  } else {
    PrintLedgerJournal(sources, selection, today.period);
  }
  MsgLogClose();
}
