#include "menus/reports/ledger/statement.h"

#include <algorithm>

#include "base/include/arg_keys.h"
#include "base/include/commands.h"
#include "base/include/messages.h"
#include "base/include/settings.h"
#include "menus/reports/ledger/activity_args.h"

bool StatementBooks::Open() {
  SettingsFile general;
  if (FileOpenList(accounts, general) != Status::kOk) return false;
  const auto calendar = SettingsRead<TagPeriods>(general);
  if (!calendar) return false;
  const auto accountsOfInterface = SettingsRead<TagInterface>(general);
  if (!accountsOfInterface) return false;
  periods = *calendar;
  interface = *accountsOfInterface;
  return true;
}

bool StatementBooks::AddUnposted(int lastPeriod) {
  return AcctTableBuild(table, accounts, periods, lastPeriod, interface);
}

Period StatementBooks::PeriodOf(int number) const {
  const PeriodSlot slot = PeriodIndexOfNumber(number, periods);
  const TagPeriodEntry& entry = periods.entries[slot.index];
  return {number, slot.index, slot.nextYear, entry.firstDay, entry.lastDay};
}

Date StatementBooks::YearStart(bool nextYear) const {
  return periods.entries[nextYear ? kMaxPeriods : 0].firstDay;
}

AccountSums StatementBooks::Sums(const TagAccount& account, int lastPeriod, SumFrom from) const {
  const int index = PeriodIndexOfNumber(lastPeriod, periods).index;
  return AcctSumPeriods(index, periodsPerYear(), from, account);
}

Result<AccountSums> StatementBooks::Earnings(int lastPeriod) {
  const auto total = [&](AccountGroup group) {
    return AcctTableGroupTotal(table, group, accounts, PeriodOf(lastPeriod).index,
                               periodsPerYear());
  };
  const auto revenue = total(AccountGroup::kRevenue);
  if (!revenue) return revenue;
  const auto expense = total(AccountGroup::kExpense);
  if (!expense) return expense;
  return AccountSums{revenue->thisYear - expense->thisYear, revenue->nextYear - expense->nextYear};
}

StatementBooks::WalkEnd StatementBooks::ForEach(
    Walk<TagAccount> walk, const TagRepInfo& report,
    const std::function<bool(const TagAccount&)>& visit) const {
  for (TagAccount& account : walk) {
    if (ReportCheckBreakInfo(report)) return WalkEnd::kStopped;
    if (!AcctTableRead(table, account)) return WalkEnd::kFailed;
    if (!visit(account)) break;
  }
  return Succeeded(walk.outcome()) ? WalkEnd::kComplete : WalkEnd::kFailed;
}

bool PrintStatementTitle(TagRepInfo& report, std::string_view title, std::string_view subtitle,
                         ReportColumns sheetColumns) {
  if (report.linesPerPage == 0) return false;
  if (report.currentLine > 0) ReportNewPage(report);
  if (!sheetColumns.empty()) ReportSheetHeadingColumns(report, sheetColumns);
  ReportPageHeading(report);
  {
    const ReportBlock block(report, TagRepFont::kTitle);
    ReportWriteText(report, title, kCentred);
  }
  const ReportBlock block(report, TagRepFont::kSubtitle);
  ReportWriteText(report, subtitle, kCentred);
  return true;
}

void StatementHeading::PrintIfDue(TagRepInfo& report) {
  if (!printed || report.pageFull()) Print(report);
}

void StatementHeading::Print(TagRepInfo& report) {
  printed = true;
  if (!PrintStatementTitle(report, title, subtitle, sheetColumns)) return;
  if (emptyLine) ReportNewLines(report);
  {
    const ReportBlock block(report, report.headingFont());
    if (!spans.empty()) ReportWriteHeadings(report, spans);
    ReportWriteHeadings(report, headings);
    ReportUnderlineColumns(report, headings);
  }
  ReportSheetHeadingDone(report);
}

TagHotLink AccountLink(const TagRepInfo& report, const TagAccount& account) {
  if (!report.hotLinks) return {};
  return {LinkKind::kScreen, CommandId::kAccounts,
          CArgString().Add(ArgKey::kCode, account.number).text()};
}

TagHotLink ActivityLink(const TagRepInfo& report, const TagAccount& account, Date from, Date to) {
  if (!report.hotLinks || to.none()) return {};
  CAcctActivityArgs arguments;
  arguments.Add(ArgKey::kInput, "default");
  arguments.AddAccountRange(account).AddDate(ArgKey::kDateFrom, from).AddDate(ArgKey::kDateTo, to);
  return {LinkKind::kReport, CommandId::kAccountActivity, arguments.text()};
}

ReportValue AccountName(const TagAccount& account, bool withGeneral) {
  const char level = std::clamp(account.level, TagAccount::kTopLevel, TagAccount::kDeepestLevel);
  return Indented(account.name, withGeneral ? level - TagAccount::kTopLevel : 0);
}
