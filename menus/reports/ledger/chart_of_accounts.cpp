#include "menus/reports/ledger/chart_of_accounts.h"

#include <algorithm>

#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/records/account.h"
#include "base/include/report.h"
#include "base/include/screen.h"
#include "layouts/RSPrintCOA.h"
#include "messages/reports.h"

namespace {

using namespace layouts::RSPrintCOA;

constexpr int LevelOf(char digit) { return digit - '0'; }
constexpr int kDeepestLevel = LevelOf(TagAccount::kDeepestLevel);

struct ChartSelection {
  bool Includes(const TagAccount& account) const {
    return level == kDeepestLevel || LevelOf(account.level) <= level;
  }
  bool EndsBefore(const TagAccount& account) const { return !to.blank() && account.number > to; }

  Text<11> from;
  Text<11> to;
  int level = kDeepestLevel;
  int firstPage = 1;
};

constexpr TagRepColumn kColumns[] = {
    {.heading = "Account\nNumber", .column = 1, .format = "%-10s"},
    {.heading = "Description", .column = 12, .format = "%-32.32s"},
    {.heading = "Acct.\nType", .column = 46, .format = "%-9s"},
    {.heading = "Level", .column = 56, .format = "%-5s"},
    {.heading = "Type", .column = 62, .format = "%-7s"},
    {.heading = "General", .column = 70, .format = "%-10s"},
};

void PrintHeading(TagRepInfo& report) {
  if (ReportIsDataFile(report)) return;
  if (report.currentLine > 0) ReportNewPage(report);
  ReportSheetHeadingColumns(report, kColumns);
  ReportPageHeading(report);
  {
    const ReportBlock title(report, TagRepFont::kTitle);
    ReportWriteText(report, "CHART OF ACCOUNTS", kCentred);
  }
  {
    const ReportBlock headings(report, report.headingFont());
    ReportWriteHeadings(report, kColumns);
    ReportUnderlineColumns(report, kColumns);
  }
  ReportSheetHeadingDone(report);
}

void PrintAccount(TagRepInfo& report, const TagAccount& account) {
  const int depth = std::clamp(LevelOf(account.level), 1, kDeepestLevel) - 1;
  ReportWriteColumns(report, kColumns,
                     {account.number, Indented(account.name, depth), account.groupName,
                      std::string{' ', ' ', account.level},
                      account.kind == AccountKind::kDetail ? "DETAIL" : "GENERAL", account.parent});
}

// False when the user did not choose a destination.
bool PrintChart(DataFile<TagAccount>& accounts, const ChartSelection& selection) {
  TagRepInfo report({.firstPage = selection.firstPage, .offerSpreadsheet = true});
  if (!ReportOpen(report, "Chart of Accounts")) return false;

  bool printed = false;
  auto walk = accounts.From(selection.from);
  for (const TagAccount& account : walk) {
    if (selection.EndsBefore(account)) break;
    if (!selection.Includes(account)) continue;
    // A stop before the first account leaves nothing printed, which is said.
    if (ReportCheckBreakInfo(report)) break;
    if (!printed || report.pageFull()) PrintHeading(report);
    printed = true;
    PrintAccount(report, account);
  }
  report.discard = !printed;
  if (Succeeded(walk.outcome()) && !printed) MsgShow(Msg::kNothingToReport);
  return true;
}

class ChartScreen {
 public:
  ChartScreen();
  void Run();

 private:
  Hook LookUp();
  Hook CheckLevel();
  Hook Print();

  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  Window window_{kLayoutName};
  Form form_{window_};
  ChartSelection selection_;
};

ChartScreen::ChartScreen() {
  form_.Bind(kFromAccount, selection_.from);
  form_.Bind(kToAccount, selection_.to);
  form_.Bind(kPrintAccountsToLevel, selection_.level);
  form_.Bind(kInitialPage, selection_.firstPage);
  form_.OnExit(kPrintAccountsToLevel, [this] { return CheckLevel(); });

  KeyBarSetup(form_.keys(), kKeyLookUp);
  form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
  form_.keys().Bind(Key::kF10, [this] { return Print(); });
  ConfirmExitOnEscape(form_);
}

void ChartScreen::Run() {
  if (FileOpenList(accounts_) != Status::kOk) return;
  form_.Show();
  ZqFxFormRun(form_);
}

Hook ChartScreen::LookUp() {
  if (form_.field() != kFromAccount && form_.field() != kToAccount) return Hook::kRefuse;
  return LookupIntoField(form_, LookupAccount, accounts_);
}

Hook ChartScreen::CheckLevel() {
  const int level = form_.Integer(kPrintAccountsToLevel);
  return level >= 1 && level <= kDeepestLevel ? Hook::kContinue : Refuse(Msg::kLevelOutOfRange);
}

Hook ChartScreen::Print() {
  form_.Collect();
  selection_.from = ReportClearFirstLast(selection_.from);
  selection_.to = ReportClearFirstLast(selection_.to);
  return PrintChart(accounts_, selection_) ? Hook::kEndForm : Hook::kRefuse;
}

}  // namespace

void ChartOfAccountsReport() { ChartScreen().Run(); }
