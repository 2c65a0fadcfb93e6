#include "menus/reports/ledger/activity_printer.h"

#include <fmt/core.h>

#include <array>

#include "base/include/arg_keys.h"
#include "base/include/commands.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/report.h"
#include "base/include/report_args.h"
#include "keys/ledger.h"
#include "menus/reports/ledger/statement.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

constexpr TagRepColumn kColumns[] = {
    {.column = 1, .format = "%-6s"},     {.column = 8, .format = "%-6s"},
    {.column = 15, .format = "%-8s"},    {.column = 24, .format = "%-10s"},
    {.column = 35, .format = "%-25s"},   {.column = 61, .format = "%-24s"},
    {.column = 86, .format = "%11.2f"},  {.column = 98, .format = "%11.2f"},
    {.column = 110, .format = "%13.2f"}, {.column = 124, .format = "%-8s", .align = Align::kCentre},
};
// The headings are centred in columns of their own.
constexpr TagRepColumn kHeadings[] = {
    {.heading = "Jrnl.\nCode", .column = 1, .format = "%-6s", .align = Align::kCentre},
    {.heading = "Tran\nNo.", .column = 8, .format = "%-6s", .align = Align::kCentre},
    {.heading = "Date", .column = 15, .format = "%-8s", .align = Align::kCentre},
    {.heading = "Acct.#", .column = 24, .format = "%-10s", .align = Align::kCentre},
    {.heading = "Ref./Account Name", .column = 35, .format = "%-25s", .align = Align::kCentre},
    {.heading = "Description", .column = 61, .format = "%-24s", .align = Align::kCentre},
    {.heading = "Debits", .column = 86, .format = "%-11s", .align = Align::kCentre},
    {.heading = "Credits", .column = 98, .format = "%-11s", .align = Align::kCentre},
    {.heading = "Balance", .column = 110, .format = "%-13s", .align = Align::kCentre},
    {.heading = "Posted", .column = 124, .format = "%-8s", .align = Align::kCentre},
};
constexpr int kAccountTotalsHeight = 2;

std::array<ReportValue, 8> TotalsRow(std::string_view label, const GLTotals& totals) {
  return {kBlank, kBlank, kBlank, kBlank, kBlank, label, totals.debits, totals.credits};
}

TagHotLink TransactionLink(const TagGLTranLine& line, std::string_view date) {
  CJournalArgs arguments;
  arguments.Add(ArgKey::kInput, "default")
      .Add(ArgKey::kReportType, "1")
      .Add(ArgKey::kEntry, line.entry);
  arguments.Add(ArgKey::kJournalFrom, line.journal).Add(ArgKey::kJournalTo, line.journal);
  arguments.Add(ArgKey::kDateFrom, date).Add(ArgKey::kDateTo, date);
  return {LinkKind::kReport, CommandId::kLedgerJournal, arguments.text()};
}

// The members that give a bool give false when the report must end: after a failure, which has
// been shown, or because the user stopped it.
class ActivityPrinter {
 public:
  ActivityPrinter(ActivityFiles& files, const TagPeriods& periods,
                  const TagAcctActivitySel& selection);
  void Print();

 private:
  template <class Visit>
  Outcome ForEachLine(const TagAccount& account, Visit visit);
  Result<bool> HasLines(const TagAccount& account);
  bool Open();
  bool PrintAccount(const TagAccount& account, bool hasLines);
  void PrintBeginningBalance(const TagAccount& account, double balance);
  void PrintLine(const TagGLTranLine& line, double balance);
  void PrintAccountTotals(const GLTotals& totals);
  void StopBeforeAnyAccount();
  void MakeRoom(int lines = 0);
  void PrintHeading();

  ActivityFiles& files_;
  const TagAcctActivitySel& selection_;
  const bool byDate_;
  const ActivityStart start_;
  LineHeaders headers_;
  TagRepInfo report_;
  GLTotals grandTotals_;
  bool anyAccount_ = false;
};

ActivityPrinter::ActivityPrinter(ActivityFiles& files, const TagPeriods& periods,
                                 const TagAcctActivitySel& selection)
    : files_(files),
      selection_(selection),
      byDate_(selection.ranking == ActivityRanking::kDate),
      start_(selection.fromDate, periods),
      headers_(files.headers, LineHeaders::Missing::kSilent),
      report_({.wide = true,
               .firstPage = selection.firstPage,
               .output = selection.output,
               .offerSpreadsheet = true}) {}

void ActivityPrinter::Print() {
  const LookState state(files_.lines,
                        byDate_ ? GLTranLineKey::kAccountDate : GLTranLineKey::kAccountEntry);
  auto walk = files_.accounts.From(selection_.fromAccount);
  for (const TagAccount& account : walk) {
    if (!selection_.toAccount.blank() && account.number > selection_.toAccount) break;
    const auto hasLines = HasLines(account);
    if (!Succeeded(hasLines)) return;
    if (!*hasLines && !selection_.includeInactive) continue;
    if (!report_.isOpen() && !Open()) return;
    if (ReportCheckBreakInfo(report_)) return StopBeforeAnyAccount();
    if (selection_.includeInactive && account.kind != AccountKind::kDetail) continue;
    if (!PrintAccount(account, *hasLines)) return;
  }
  if (!Succeeded(walk.outcome())) return;
  if (!report_.isOpen()) return MsgShow(Msg::kNothingToReport);
  MakeRoom();
  ReportWriteColumns(report_, kColumns, TotalsRow("TOTAL TRANSACTION", grandTotals_));
}

// The account's lines between the dates, for as long as `visit` gives true.
template <class Visit>
Outcome ActivityPrinter::ForEachLine(const TagAccount& account, Visit visit) {
  auto walk = byDate_ ? files_.lines.From({account.number, selection_.fromDate})
                      : files_.lines.From(account.number);
  for (const TagGLTranLine& line : walk) {
    const Date date = line.date;
    if (line.account != account.number || (byDate_ && date > selection_.toDate)) break;
    if (date >= selection_.fromDate && date <= selection_.toDate && !visit(line)) break;
  }
  return walk.outcome();
}

Result<bool> ActivityPrinter::HasLines(const TagAccount& account) {
  if (!selection_.parent.blank() &&
      !AcctIsDescendantOf(files_.accounts, account.number, selection_.parent)) {
    return false;
  }
  bool found = false;
  const Outcome walked = ForEachLine(account, [&](const TagGLTranLine&) {
    found = true;
    return false;
  });
  if (!walked) return walked.error();
  return found;
}

bool ActivityPrinter::Open() {
  if (!ReportOpen(report_, "General Ledger Activity")) return false;
  if (start_.beforeFiscalYear()) MsgShow(Msg::kStartsBeforeFiscalYear);
  PrintHeading();
  return true;
}

bool ActivityPrinter::PrintAccount(const TagAccount& account, bool hasLines) {
  const auto beginning = AcctBalanceAt(start_, account, files_);
  if (!beginning) return false;
  PrintBeginningBalance(account, *beginning);

  GLTotals totals;
  bool stopped = false;
  const auto printLine = [&](const TagGLTranLine& line) {
    stopped = ReportCheckBreakInfo(report_);
    if (stopped) return false;
    totals.Add(line.side, line.amount);
    grandTotals_.Add(line.side, line.amount);
    PrintLine(line, *beginning + NetChange(account.group, totals));
    return true;
  };
  if (hasLines && (!Succeeded(ForEachLine(account, printLine)) || stopped)) return false;
  PrintAccountTotals(totals);
  return true;
}

void ActivityPrinter::PrintBeginningBalance(const TagAccount& account, double balance) {
  // A line cannot stand below the foot of the page, which the totals above may have reached.
  if (anyAccount_ && selection_.pagePerAccount) {
    PrintHeading();
  } else {
    MakeRoom();
  }
  anyAccount_ = true;
  const TagHotLink edit = AccountLink(report_, account);
  const TagHotLink past = ActivityLink(report_, account, start_.yearStart, start_.previousEnd);
  ReportWriteColumns(
      report_, kColumns,
      {kBlank, kBlank, kBlank, Linked(account.number, edit), Linked(account.name, edit),
       "BEGINNING BALANCE", kBlank, kBlank, Linked(balance, past)});
}

void ActivityPrinter::PrintLine(const TagGLTranLine& line, double balance) {
  const TagGLTranHdr* header = headers_.Of(line);
  const std::string date = ZqFxDateToText(line.date);
  const bool debit = line.side == Side::kDebit;
  MakeRoom();
  ReportWriteColumns(
      report_, kColumns,
      {line.journal, line.entry, date, kBlank,
       header != nullptr ? header->reference.view() : "Header file missing", line.description,
       BlankUnless(debit, line.amount), BlankUnless(!debit, line.amount), balance,
       header != nullptr ? ReportValue(header->posted ? "Yes" : "No") : kBlank},
      1, report_.hotLinks ? TransactionLink(line, date) : TagHotLink());
}

void ActivityPrinter::PrintAccountTotals(const GLTotals& totals) {
  if (!selection_.accountTotals ||
      (ZqFxNumIsZero(totals.debits) && ZqFxNumIsZero(totals.credits))) {
    return ReportNewLines(report_);
  }
  MakeRoom(kAccountTotalsHeight);
  ReportUnderlineRow(
      report_, kColumns,
      {kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, totals.debits, totals.credits});
  ReportWriteColumns(report_, kColumns, TotalsRow("ACCOUNT TOTALS", totals), 2);
}

// A stop before the first account leaves a page of headings only, which is as good as nothing.
void ActivityPrinter::StopBeforeAnyAccount() {
  if (anyAccount_) return;
  report_.discard = true;
  MsgShow(Msg::kNothingToReport);
}

void ActivityPrinter::MakeRoom(int lines) {
  if (report_.pageFull(lines)) PrintHeading();
}

void ActivityPrinter::PrintHeading() {
  if (report_.currentLine > 0) ReportNewPage(report_);
  ReportSheetHeadingColumns(report_, kHeadings);
  ReportPageHeading(report_);
  {
    const ReportBlock title(report_, TagRepFont::kTitle);
    ReportWriteText(report_, "General Ledger Activity Report", kCentred);
    ReportSetFont(report_, TagRepFont::kSubtitle);
    ReportWriteText(report_,
                    fmt::format("From : {} To : {}", ZqFxDateToText(selection_.fromDate),
                                ZqFxDateToText(selection_.toDate)),
                    kCentred);
  }
  ReportNewLines(report_);
  {
    const ReportBlock headings(report_, report_.headingFont());
    ReportWriteHeadings(report_, kHeadings);
    ReportUnderlineColumns(report_, kHeadings);
  }
  ReportSheetHeadingDone(report_);
}

ActivityFault FaultOf(const TagAcctActivitySel& selection) {
  if (!selection.toAccount.blank() && selection.fromAccount > selection.toAccount) {
    return ActivityFault::kAccountsReversed;
  }
  return selection.toDate < selection.fromDate ? ActivityFault::kDatesReversed
                                               : ActivityFault::kNone;
}

}  // namespace

ActivityFault PrintAccountActivity(ActivityFiles& files, const TagPeriods& periods,
                                   const TagAcctActivitySel& selection) {
  const ActivityFault fault = FaultOf(selection);
  if (fault == ActivityFault::kNone) {
    ActivityPrinter(files, periods, selection).Print();
  } else {
    MsgShow(Msg::kRangeIsReversed);
  }
  return fault;
}
