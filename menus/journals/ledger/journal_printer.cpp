#include "menus/journals/ledger/journal_printer.h"

#include <fmt/core.h>

#include "base/include/error_dialogs.h"
#include "base/include/ledger_posting.h"
#include "base/include/messages.h"
#include "base/include/report.h"
#include "menus/journals/journal_pages.h"
#include "messages/common.h"
#include "messages/ledger_journal.h"
#include "messages/posting_errors.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"

namespace {

// The places in Lines::kLedgerJournalTexts.
enum TextLine : size_t {
  kTitleFormat,
  kJournalWord,
  kListingWord,
  kFromDate,
  kToDate,
  kFromJournal,
  kToJournal,
  kMissingAccount = 10,
  kTransactionTotals,
  kGrandTotals,
  kTextCount,
};

// Two rows of headings, each with columns of its own, over the lines.
constexpr TagRepColumn kUpperHeadings[] = {
    {.heading = "Journal", .column = 1, .format = "%-8s"},
    {.heading = "Tran", .column = 12, .format = "%-5s"},
    {.heading = "Account", .column = 40, .format = "%-10s"},
};
constexpr TagRepColumn kHeadings[] = {
    {.heading = "Code", .column = 1, .format = "%-8s"},
    {.heading = "No.", .column = 11, .format = "%-5s"},
    {.heading = "Refer.", .column = 18, .format = "%-10s"},
    {.heading = "Date", .column = 29, .format = "%-10s"},
    {.heading = "Number", .column = 40, .format = "%-10s"},
    {.heading = "Account Name", .column = 51, .format = "%-25s"},
    {.heading = "Description", .column = 77, .format = "%-24s"},
    {.heading = "Debits", .column = 102, .format = "%-12s"},
    {.heading = "Credits", .column = 115, .format = "%-12s"},
    {.heading = "Posted", .column = 128, .format = "%-7s"},
};

constexpr TagRepColumn kColumns[] = {
    {.column = 1, .format = "%-6s"},     {.column = 11, .format = "%-5s"},
    {.column = 18, .format = "%-10s"},   {.column = 29, .format = "nn/nn/nn"},
    {.column = 40, .format = "%-10s"},   {.column = 51, .format = "%-25s"},
    {.column = 77, .format = "%-24s"},   {.column = 102, .format = "%12.2f"},
    {.column = 115, .format = "%12.2f"}, {.column = 128, .format = "%-6s", .align = Align::kRight},
};

constexpr TagRepColumn kTotalColumns[] = {
    {.column = 77, .format = "%-40s"},
    {.column = 102, .format = "%12.2f"},
    {.column = 115, .format = "%12.2f"},
};

// For texts and dates alike: an end that has the default value is open.
template <class Value>
struct OpenRange {
  bool Reversed() const { return EndsBefore(first); }
  bool EndsBefore(const Value& value) const { return last != Value() && value > last; }
  bool Contains(const Value& value) const { return !(value < first) && !EndsBefore(value); }

  Value first;
  Value last;
};

bool IsPosted(const TagGLTranHdr& header) { return header.posted.letter == 'Y'; }

class JournalPrinter {
 public:
  JournalPrinter(LedgerJournalSources& sources, const TagGLJournalSelection& selection,
                 const Period& period);
  ReversedRange Print();

 private:
  bool Includes(const TagGLTranHdr& header) const;
  void PrintTransactions();
  Outcome PrintTransaction(const TagGLTranHdr& header);
  Result<GLTotals> PrintLines(const TagGLTranHdr& header);
  Result<std::string> AccountName(const TagGLTranLine& line);
  Outcome MarkPrinted(TagGLTranHdr header);
  void PrintTotals(TextLine label, const GLTotals& totals);
  void PrintTitle();
  void PrintRange(TextLine fromLabel, std::string_view from, TextLine toLabel, std::string_view to);

  LedgerJournalSources& sources_;
  const bool listing_;
  OpenRange<Date> dates_;
  OpenRange<Text<7>> journals_;
  OpenRange<Text<6>> entries_;
  TagRepInfo report_;
  JournalPages pages_{report_, {kUpperHeadings, kHeadings}, [this] { PrintTitle(); }};
  GLTotals grandTotals_;
  bool leftUnmarked_ = false;
};

JournalPrinter::JournalPrinter(LedgerJournalSources& sources,
                               const TagGLJournalSelection& selection, const Period& period)
    : sources_(sources),
      listing_(selection.listing),
      dates_{period.firstDay, period.lastDay},
      report_({.wide = true,
               .firstPage = selection.firstPage,
               .output = selection.output,
               .offerSpreadsheet = true}) {
  report_.openAfter = ArgOutputIsHtml(selection.output);
  if (!listing_) return;
  dates_ = {selection.firstDate, selection.lastDate};
  journals_ = {selection.firstJournal, selection.lastJournal};
  entries_ = {selection.firstEntry, selection.lastEntry};
}

ReversedRange JournalPrinter::Print() {
  if (!ReportOpen(report_, "General Ledger Journal/Listing")) return ReversedRange::kNone;
  const ReversedRange reversed = journals_.Reversed() ? ReversedRange::kJournals
                                 : dates_.Reversed()  ? ReversedRange::kDates
                                                      : ReversedRange::kNone;
  if (reversed == ReversedRange::kNone) {
    PrintTransactions();
  } else {
    MsgShow(Msg::kRangeIsReversed);
  }
  report_.discard = !pages_.started();
  ReportClose(report_);
  if (leftUnmarked_) MsgShow(Msg::kJournalMarksIncomplete);
  return reversed;
}

bool JournalPrinter::Includes(const TagGLTranHdr& header) const {
  return (listing_ || !IsPosted(header)) && dates_.Contains(header.date) &&
         entries_.Contains(header.entry);
}

void JournalPrinter::PrintTransactions() {
  auto walk = sources_.headers.From(journals_.first);
  for (const TagGLTranHdr& header : walk) {
    if (ReportCheckBreakInfo(report_)) return;
    if (journals_.EndsBefore(header.journal)) break;
    if (!Includes(header)) continue;
    if (!Succeeded(PrintTransaction(header))) return;
    if (!listing_ && !report_.stopped && !Succeeded(MarkPrinted(header))) return;
  }
  if (!Succeeded(walk.outcome())) return;
  if (!pages_.started()) return MsgShow(Msg::kNothingToReport);
  pages_.MakeRoom();
  PrintTotals(kGrandTotals, grandTotals_);
}

Outcome JournalPrinter::PrintTransaction(const TagGLTranHdr& header) {
  pages_.MakeRoom();
  if (header.reference == kDeletedReference) {
    ReportWriteColumns(report_, kColumns, {header.journal, header.entry, header.reference});
    ReportNewLines(report_, 2);
    return {};
  }
  const auto totals = PrintLines(header);
  if (!totals) return totals.error();
  ReportNewLines(report_);
  if (!listing_ && !totals->balanced()) {
    MsgErrorDialog(Msg::kPostLedgerOutOfBalance, kButtonContinue, Logged::kYes,
                   {totals->debits, totals->credits, header.journal, header.entry});
  }
  pages_.MakeRoom();
  PrintTotals(kTransactionTotals, *totals);
  grandTotals_.debits += totals->debits;
  grandTotals_.credits += totals->credits;
  return {};
}

Result<GLTotals> JournalPrinter::PrintLines(const TagGLTranHdr& header) {
  GLTotals totals;
  bool first = true;
  auto walk = sources_.lines.Matching({header.journal, header.entry});
  for (const TagGLTranLine& line : walk) {
    const auto name = AccountName(line);
    if (!name) return name.error();
    const bool debit = line.side == Side::kDebit;
    pages_.MakeRoom();
    ReportWriteColumns(report_, kColumns,
                       {BlankUnless(first, header.journal), BlankUnless(first, header.entry),
                        BlankUnless(first, header.reference), BlankUnless(first, header.date),
                        line.account, *name, line.description, BlankUnless(debit, line.amount),
                        BlankUnless(!debit, line.amount), IsPosted(header) ? "Yes" : "No"});
    totals.Add(line.side, line.amount);
    first = false;
  }
  if (walk.failed()) return walk.error();
  return totals;
}

Result<std::string> JournalPrinter::AccountName(const TagGLTranLine& line) {
  const auto account = sources_.accounts.Find(line.account);
  if (account.failed()) return account.error();
  if (account) return account->name.str();
  if (!listing_) {
    MsgErrorDialog(Msg::kPostLedgerAccountMissing, kButtonContinue, Logged::kYes,
                   {line.account, line.journal, line.entry});
  }
  return sources_.texts[kMissingAccount];
}

// A header that another station holds or has changed is no failure: it only stays unmarked.
Outcome JournalPrinter::MarkPrinted(TagGLTranHdr header) {
  header.journalDate = ZqFxDateCurrent();
  const Outcome updated = sources_.headers.Update(header);
  if (updated.status() != Status::kChangedByOtherStation &&
      updated.status() != Status::kRecordLocked) {
    return updated;
  }
  leftUnmarked_ = true;
  return {};
}

void JournalPrinter::PrintTotals(TextLine label, const GLTotals& totals) {
  ReportWriteColumns(report_, kTotalColumns, {sources_.texts[label], totals.debits, totals.credits},
                     2);
}

void JournalPrinter::PrintTitle() {
  constexpr std::string_view kWordPlace = "%s";
  std::string title = sources_.texts[kTitleFormat];
  if (const size_t place = title.find(kWordPlace); place != std::string::npos) {
    title.replace(place, kWordPlace.size(), sources_.texts[listing_ ? kListingWord : kJournalWord]);
  }
  {
    const ReportBlock block(report_, TagRepFont::kTitle);
    ReportWriteText(report_, title, kCentred);
    ReportSetFont(report_, TagRepFont::kSubtitle);
    PrintRange(kFromDate, ZqFxDateToText(dates_.first), kToDate, ZqFxDateToText(dates_.last));
    if (listing_) PrintRange(kFromJournal, journals_.first, kToJournal, journals_.last);
  }
  ReportNewLines(report_);
}

void JournalPrinter::PrintRange(TextLine fromLabel, std::string_view from, TextLine toLabel,
                                std::string_view to) {
  const TagRange open;
  ReportWriteText(
      report_,
      fmt::format("{} {} {} {}", sources_.texts[fromLabel], from.empty() ? open.from : from,
                  sources_.texts[toLabel], to.empty() ? open.to : to),
      kCentred);
}

}  // namespace

bool LedgerJournalSources::Open() {
  texts = ZqFxMsgLoadLines(Lines::kLedgerJournalTexts);
  return texts.size() >= kTextCount && FileOpenList(headers, lines, accounts) == Status::kOk;
}

ReversedRange PrintLedgerJournal(LedgerJournalSources& sources,
                                 const TagGLJournalSelection& selection, const Period& period) {
  return JournalPrinter(sources, selection, period).Print();
}
