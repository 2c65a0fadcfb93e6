#include <algorithm>
#include <span>

#include "base/edit_accounts/accounts/account_sub_screens.h"
#include "base/edit_accounts/accounts/history_change.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "layouts/RSEditAcctHist.h"
#include "messages/account_screens.h"
#include "messages/ledger.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSEditAcctHist;

// The fields of one column of amounts.
struct Column {
  int beginning;  // 0 for none
  std::span<const int> periods;
  int balance;
};
constexpr Column kHistoricalColumn{kHistoricalBeginning, kHistorical, kHistoricalBalance};
constexpr Column kBudgetColumn{0, kBudget, kBudgetBalance};
constexpr Column kFirstYearColumn{kFirstYearBeginning, kFirstYear, kFirstYearBalance};
constexpr Column kSecondYearColumn{kSecondYearBeginning, kSecondYear, kSecondYearBalance};

class HistoryScreen {
 public:
  HistoryScreen(AccountFile& accounts, const TagAccount& account, const TagPeriods& periods)
      : accounts_(accounts),
        periods_(periods),
        count_(std::clamp<int>(periods.periodsPerYear, 0, kMaxPeriods)),
        shown_(account) {
    BindFields();
    form_.onStart = [this] { return Start(); };
    ConfirmExitOnEscape(form_);
    KeyBarSetup(form_.keys(), 0, Lines::kAccountHistoryKeys);
    form_.keys().Bind(Key::kShiftF3, [this] { return ShowRunningBalance(); });
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
  }

  bool Run() { return !ZqFxEventIsCancel(ZqFxFormRun(form_)); }

 private:
  void BindFields();
  void BindEntry(int field, Stored<double>& amount);
  Hook Start();
  void ShowAmounts();
  void ShowBalances();
  double Total(const Column& column) const;
  Hook ShowRunningBalance();
  Hook ViewOnly();
  Hook Save();

  AccountFile& accounts_;
  const TagPeriods& periods_;
  const int count_;
  TagAccount shown_;  // as it was read
  TagAccount edited_;
  Window window_{kLayoutName};
  Form form_{window_};
};

void HistoryScreen::BindFields() {
  form_.Bind(kAccount, edited_.number);
  form_.Bind(kName, edited_.name);
  form_.Bind(kFirstYearColumn.beginning, edited_.beginningBalance);
  BindEntry(kHistoricalColumn.beginning, edited_.lastYearBeginningBalance);
  for (int i = 0; i < count_; ++i) {
    form_.SetText(kPeriodName[i], periods_.entries[i].name);
    form_.Bind(kFirstYearColumn.periods[i], edited_.periodAmounts[i]);
    form_.Bind(kSecondYearColumn.periods[i], edited_.periodAmounts[kMaxPeriods + i]);
    BindEntry(kHistoricalColumn.periods[i], edited_.lastYearAmounts[i]);
    BindEntry(kBudgetColumn.periods[i], edited_.budgetAmounts[i]);
  }
  for (int i = count_; i < kMaxPeriods; ++i) {
    form_.Hide(kPeriodName[i]);
    for (const Column& column :
         {kHistoricalColumn, kBudgetColumn, kFirstYearColumn, kSecondYearColumn}) {
      form_.Hide(column.periods[i]);
    }
  }
}

void HistoryScreen::BindEntry(int field, Stored<double>& amount) {
  form_.Bind(field, amount);
  form_.Protect(field, shown_.kind == AccountKind::kGeneral);
  form_.OnExit(field, [this] {
    ShowBalances();
    return Hook::kContinue;
  });
}

Hook HistoryScreen::Start() {
  edited_ = shown_;
  ShowAmounts();
  return shown_.kind == AccountKind::kGeneral ? ViewOnly() : Hook::kContinue;
}

void HistoryScreen::ShowAmounts() {
  form_.Show();
  ShowBalances();
}

void HistoryScreen::ShowBalances() {
  const bool startsFromZero =
      shown_.group == AccountGroup::kRevenue || shown_.group == AccountGroup::kExpense;
  form_.SetNumber(kFirstYearColumn.balance, Total(kFirstYearColumn));
  form_.SetNumber(kSecondYearColumn.beginning, startsFromZero ? 0 : Total(kFirstYearColumn));
  form_.SetNumber(kSecondYearColumn.balance,
                  startsFromZero ? Total(kSecondYearColumn) : *shown_.currentBalance);
  form_.SetNumber(kBudgetColumn.balance, Total(kBudgetColumn));

  // The stored balance follows the edits; it need not be the sum of the column.
  double storedTotal = shown_.lastYearBeginningBalance;
  for (int i = 0; i < count_; ++i) storedTotal += shown_.lastYearAmounts[i];
  form_.SetNumber(kHistoricalColumn.balance,
                  shown_.lastYearBalance + Total(kHistoricalColumn) - storedTotal);
}

double HistoryScreen::Total(const Column& column) const {
  double total = column.beginning != 0 ? form_.Number(column.beginning) : 0;
  for (int i = 0; i < count_; ++i) total += form_.Number(column.periods[i]);
  return total;
}

Hook HistoryScreen::ShowRunningBalance() {
  form_.Collect();
  for (const Column& column :
       {kHistoricalColumn, kBudgetColumn, kFirstYearColumn, kSecondYearColumn}) {
    double total = column.beginning != 0 ? form_.Number(column.beginning) : 0;
    for (const int field : column.periods.first(count_)) {
      total += form_.Number(field);
      form_.SetNumber(field, total);
    }
  }
  form_.SetText(kRunningBalance, "Running Balance");
  window_.AskButtons({"Ok"});
  form_.SetText(kRunningBalance, "");
  ShowAmounts();
  return Hook::kContinue;
}

// The question is put inside the window, since a box would cover the figures.
Hook HistoryScreen::ViewOnly() {
  enum Button { kShowRunningBalance = 1, kClose };
  auto lines = MsgLoadLines(Msg::kAskGeneralAccountHistory);
  if (!lines || lines->empty()) return Hook::kEndForm;
  const auto buttons = Split(TrimView(lines->back()), ',');
  lines->pop_back();

  form_.SetText(kNotice, ZqFxJoinLines(*lines));
  form_.Hide(kNotice, false);
  while (window_.AskButtons(buttons, kClose) == kShowRunningBalance) ShowRunningBalance();
  return Hook::kEndForm;
}

Hook HistoryScreen::Save() {
  form_.Collect();
  const auto stored = accounts_.Find(shown_.number);
  if (!Succeeded(stored)) return Hook::kEndForm;
  if (AcctCompare(count_, *stored, shown_)) {
    MsgFileError(accounts_.ErrorOf(Status::kChangedByOtherStation, Operation::kUpdate));
    shown_ = *stored;
    return Hook::kStartOver;
  }
  SaveHistoryChange(accounts_, *stored, shown_, edited_);
  return Hook::kEndForm;
}

}  // namespace

bool EditAcctHist(AccountFile& accounts, std::string_view number) {
  const auto periods = SettingsRead<TagPeriods>();
  if (!periods) return false;
  const auto account = accounts.Find(number);
  return Succeeded(account) && HistoryScreen(accounts, *account, *periods).Run();
}
