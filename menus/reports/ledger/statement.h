// What the financial statements share: their files, page headings and account lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/include/account_table.h"
#include "base/include/data_file.h"
#include "base/include/report.h"

// The accounts, with or without the unposted transactions. Failures are shown.
struct StatementBooks {
  [[nodiscard]] bool Open();
  [[nodiscard]] bool AddUnposted(int lastPeriod);

  int periodsPerYear() const { return periods.periodsPerYear; }
  bool HasPeriod(int number) const { return number >= 1 && number <= 2 * periodsPerYear(); }
  // Of a period that the calendar has.
  Period PeriodOf(int number) const;
  Date YearStart(bool nextYear = false) const;
  // Up to the end of the period; number 0 is the start of the year.
  AccountSums Sums(const TagAccount& account, int lastPeriod, SumFrom from) const;
  // Revenue less expense, likewise.
  Result<AccountSums> Earnings(int lastPeriod);

  enum class WalkEnd { kComplete, kFailed, kStopped };
  // Hands `visit` the walk's accounts until it gives false, which counts as complete.
  WalkEnd ForEach(Walk<TagAccount> walk, const TagRepInfo& report,
                  const std::function<bool(const TagAccount&)>& visit) const;

  DataFile<TagAccount> accounts{FileNo::kAccounts};
  TagPeriods periods;
  TagInterface interface;
  AcctTable table;
};

// Starts a page unless the current one is empty, and prints the company and the titles. False when
// the report has no page length. A workbook's worksheet takes `sheetColumns`.
bool PrintStatementTitle(TagRepInfo& report, std::string_view title, std::string_view subtitle,
                         ReportColumns sheetColumns = {});

// The titles, and rows of headings in a block of the heading font, which a disk file prints in the
// body font: a delimited file has the headings too.
struct StatementHeading {
  // At the first call, and then whenever the page is full.
  void PrintIfDue(TagRepInfo& report);
  void Print(TagRepInfo& report);

  std::string_view title;
  std::string subtitle;
  ReportColumns spans;     // a row of headings that stand over several columns each
  ReportColumns headings;  // the row of headings, which is ruled
  ReportColumns sheetColumns;
  bool emptyLine = true;  // between the titles and the headings
  bool printed = false;
};

// Where an account's line leads in a report with links; elsewhere they are empty.
TagHotLink AccountLink(const TagRepInfo& report, const TagAccount& account);
TagHotLink ActivityLink(const TagRepInfo& report, const TagAccount& account, Date from, Date to);

// The account's name, indented by its level when general accounts are listed too.
ReportValue AccountName(const TagAccount& account, bool withGeneral);
inline bool IsDetail(const TagAccount& account) { return account.kind == AccountKind::kDetail; }
constexpr ReportValue HiddenUnless(bool shown, ReportValue value) {
  return shown ? value : kHidden;
}
