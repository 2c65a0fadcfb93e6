#include "menus/reports/ledger/statement_selection.h"

#include "base/include/arg_keys.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "layouts/RSBALANCESHEET.h"
#include "layouts/RSINCOMESTATEMENT.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/values/picture.h"

namespace {

// The income statement's names serve both: the balance sheet has all its fields but the first
// year's balances.
using namespace layouts::RSINCOMESTATEMENT;
namespace sheet = layouts::RSBALANCESHEET;
static_assert(sheet::kPeriod == kPeriod && sheet::kPrintAccountsToLevel == kPrintAccountsToLevel &&
              sheet::kIncludeGeneralAccounts == kIncludeGeneralAccounts &&
              sheet::kIncludeInactiveAccounts == kIncludeInactiveAccounts &&
              sheet::kIncludeUnpostedTransactions == kIncludeUnpostedTransactions);

class CStatementArgs : public CArgRecord<StatementSelection> {
 public:
  using CArgRecord::CArgRecord;

 private:
  bool Store(StatementSelection& selection, std::string_view name,
             std::string_view value) override {
    if (name != ArgKey::kPeriod) return selection.Store(name, value);
    selection.period = LeadingInteger(value);
    return true;
  }
};

class SelectionScreen {
 public:
  SelectionScreen(const PeriodStatement& statement, StatementBooks& books,
                  const StatementSelection& selection);
  void Run();

 private:
  void OfferFirstYear();
  Hook CheckPeriod();
  Hook CheckLevel();
  Hook Print();

  const PeriodStatement& statement_;
  StatementBooks& books_;
  StatementSelection selection_;
  Window window_{statement_.layout};
  Form form_{window_};
};

SelectionScreen::SelectionScreen(const PeriodStatement& statement, StatementBooks& books,
                                 const StatementSelection& selection)
    : statement_(statement), books_(books), selection_(selection) {
  form_.Bind(kPeriod, selection_.period);
  form_.Bind(kIncludeFirstYearBalances, selection_.includeFirstYear);
  form_.Bind(kPrintAccountsToLevel, selection_.level);
  form_.Bind(kIncludeGeneralAccounts, selection_.includeGeneral);
  form_.Bind(kIncludeInactiveAccounts, selection_.includeInactive);
  form_.Bind(kIncludeUnpostedTransactions, selection_.includeUnposted);
  form_.OnExit(kPeriod, [this] { return CheckPeriod(); });
  form_.OnExit(kPrintAccountsToLevel, [this] { return CheckLevel(); });

  KeyBarSetup(form_.keys());
  form_.keys().Bind(Key::kF10, [this] { return Print(); });
  ConfirmExitOnEscape(form_);
}

void SelectionScreen::Run() {
  form_.Show();
  OfferFirstYear();
  ZqFxFormRun(form_);
}

void SelectionScreen::OfferFirstYear() {
  form_.Protect(kIncludeFirstYearBalances, form_.Integer(kPeriod) <= books_.periodsPerYear());
}

Hook SelectionScreen::CheckPeriod() {
  if (!books_.HasPeriod(form_.Integer(kPeriod))) return Refuse(Msg::kDateOutsideFiscalYears);
  OfferFirstYear();
  return Hook::kContinue;
}

Hook SelectionScreen::CheckLevel() {
  const int level = form_.Integer(kPrintAccountsToLevel);
  const bool exists = level >= 1 && level <= StatementSelection::kDeepestLevel;
  return exists ? Hook::kContinue : Refuse(Msg::kLevelOutOfRange);
}

Hook SelectionScreen::Print() {
  if (CheckPeriod() != Hook::kContinue) return form_.GoTo(kPeriod);
  form_.Collect();
  if (ArgOutputIsHtml(selection_.output)) window_.Hide();
  statement_.print(books_, selection_);
  return Hook::kEndForm;
}

}  // namespace

void RunPeriodStatement(const PeriodStatement& statement, std::string_view arguments) {
  StatementBooks books;
  if (!books.Open()) return;
  const Period current = PeriodOfDate(kCheckInFiscalYears, kNoDate, books.periods).period;
  StatementSelection selection{.period = current.number};
  CStatementArgs(arguments).ParseInto(selection);

  if (ArgInputShowsScreen(selection.input)) {
    return SelectionScreen(statement, books, selection).Run();
  }
  if (!current.found() && (statement.needsCurrentPeriod || selection.period == 0)) return;
  if (!books.HasPeriod(selection.period)) return MsgShow(Msg::kDateOutsideFiscalYears);
  statement.print(books, selection);
}
