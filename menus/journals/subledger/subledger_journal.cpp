#include "menus/journals/subledger/subledger_journal.h"

#include <fmt/core.h>

#include <array>
#include <optional>

#include "base/include/error_dialogs.h"
#include "base/include/ledger_posting.h"
#include "base/include/messages.h"
#include "base/include/parties.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/cust_vend.h"
#include "base/include/settings.h"
#include "keys/cust_vend.h"
#include "menus/journals/journal_pages.h"
#include "menus/journals/journal_walk.h"
#include "menus/journals/selection/journal_context.h"
#include "messages/ledger_journal.h"
#include "messages/posting_errors.h"
#include "messages/reports.h"
#include "platform/values/numbers.h"

namespace {

// The places in Lines::kSubledgerJournalTexts.
enum TextLine : size_t {
  kReceivablesTitle,
  kPayablesTitle,
  kJournalWord,
  kListingWord,
  kNotOnFile = 14,
  kTransactionTotals,
  kReportTotals,
  kSummaryTitle,
  kReceivablesSummary = 19,
  kPayablesSummary,
  kSummaryTotals,
  kTextCount
};

constexpr size_t kNameWidth = 29;

// What the two journals differ in.
struct SubledgerSide {
  CommandId command;
  PartyKind kind;
  FileNo headers;
  FileNo lines;
  std::string_view title;
  std::string_view label;
  std::string_view journal;
  MessageId missingParty;
  InterfaceAccount control;
  TextLine titleFormat;
  TextLine summary;
};

constexpr SubledgerSide kReceivables{CommandId::kReceivablesJournal,
                                     PartyKind::kCustomer,
                                     FileNo::kReceivablesTranHeaders,
                                     FileNo::kReceivablesTranLines,
                                     "Receivables Journal",
                                     "Accounts Receivable :",
                                     "AR",
                                     Msg::kPostCustomerMissing,
                                     InterfaceAccount::kReceivables,
                                     kReceivablesTitle,
                                     kReceivablesSummary};
constexpr SubledgerSide kPayables{CommandId::kPayablesJournal,
                                  PartyKind::kVendor,
                                  FileNo::kPayablesTranHeaders,
                                  FileNo::kPayablesTranLines,
                                  "Payables Journal",
                                  "Accounts Payable    :",
                                  "AP",
                                  Msg::kPostVendorMissing,
                                  InterfaceAccount::kPayables,
                                  kPayablesTitle,
                                  kPayablesSummary};

// Two rows of headings, each with columns of its own, over the transaction and distribution lines.
constexpr std::array<TagRepColumn, 7> UpperHeadingsOf(std::string_view party) {
  return {{{.heading = "Tran", .column = 0, .format = "%-5s"},
           {.heading = party, .column = 6, .format = "%-10s"},
           {.heading = "Trans.", .column = 61, .format = "%-8s"},
           {.heading = "Invoice", .column = 71, .format = "%-8s"},
           {.heading = "Due", .column = 81, .format = "%-8s"},
           {.heading = "Disct.", .column = 90, .format = "%-8s"},
           {.heading = "Tran", .column = 99, .format = "%-4s"}}};
}
constexpr std::array<TagRepColumn, 12> HeadingsOf(std::string_view name) {
  return {{{.heading = "No.", .column = 0, .format = "%-5s"},
           {.heading = "Code", .column = 6, .format = "%-10s"},
           {.heading = name, .column = 17, .format = "%-30s"},
           {.heading = "Invoice #", .column = 48, .format = "%-12s"},
           {.heading = "Date", .column = 61, .format = "%-8s"},
           {.heading = "Date", .column = 71, .format = "%-8s"},
           {.heading = "Date", .column = 81, .format = "%-8s"},
           {.heading = "Avail.", .column = 90, .format = "%-8s"},
           {.heading = "Type", .column = 99, .format = "%-4s"},
           {.heading = "Debit", .column = 104, .format = "%11s", .align = Align::kRight},
           {.heading = "Credit", .column = 116, .format = "%11s", .align = Align::kRight},
           {.heading = "Posted", .column = 128, .format = "%-6s"}}};
}
constexpr auto kCustomerHeadings = UpperHeadingsOf("Customer");
constexpr auto kCustomerNameHeadings = HeadingsOf("Customer Name");
constexpr auto kVendorHeadings = UpperHeadingsOf("Vendor");
constexpr auto kVendorNameHeadings = HeadingsOf("Vendor Name");

constexpr TagRepColumn kTransactionColumns[] = {
    {.column = 0, .format = "%-5s"},      {.column = 6, .format = "%-10s"},
    {.column = 17, .format = "%-30s"},    {.column = 48, .format = "%-10s"},
    {.column = 61, .format = "nn/nn/nn"}, {.column = 71, .format = "nn/nn/nn"},
    {.column = 81, .format = "nn/nn/nn"}, {.column = 90, .format = "%8.2f"},
    {.column = 99, .format = "%-4s"},
};
constexpr TagRepColumn kLineColumns[] = {
    {.column = 6, .format = "%-10s"},
    {.column = 17, .format = "%-25s"},
    {.column = 48, .format = "%-24s"},
    {.column = 104, .format = "%11.2f", .align = Align::kRight},
    {.column = 116, .format = "%11.2f", .align = Align::kRight},
    {.column = 128, .format = "%-4s", .align = Align::kRight},
};
constexpr TagRepColumn kTotalColumns[] = {
    {.column = 73, .format = "%-30s"},
    {.column = 104, .format = "%11.2f", .align = Align::kRight},
    {.column = 116, .format = "%11.2f", .align = Align::kRight},
};

constexpr TagRepColumn kSummaryHeadings[] = {
    {.heading = "Acct#", .column = 1, .format = "%-10s"},
    {.heading = "Account Name", .column = 12, .format = "%-25s"},
    {.heading = "Description", .column = 38, .format = "%-24s"},
    {.heading = "Debit", .column = 63, .format = "%-11s"},
    {.heading = "Credit", .column = 77, .format = "%-11s"},
};
constexpr TagRepColumn kSummaryColumns[] = {
    {.column = 1, .format = "%-10s"},
    {.column = 12, .format = "%-25s"},
    {.column = 38, .format = "%-24s"},
    {.column = 63, .format = "%11.2f", .align = Align::kRight},
    {.column = 77, .format = "%11.2f", .align = Align::kRight},
};

class SubledgerJournalRun {
 public:
  explicit SubledgerJournalRun(const SubledgerSide& side)
      : side_(side),
        headers_(side.headers),
        lines_(side.lines),
        parties_(LedgerOf(side.kind).parties),
        context_(side.command, headers_) {}

  bool Open() {
    texts_ = ZqFxMsgLoadLines(Lines::kSubledgerJournalTexts);
    if (texts_.size() < kTextCount) return false;
    if (FileOpenList(headers_, lines_, parties_, accounts_) != Status::kOk) return false;
    const auto interface = SettingsRead<TagInterface>();
    if (interface) control_ = interface->accounts[side_.control].str();
    return JournalSetup(context_);
  }

  void Run() {
    if (!JournalSelectScreen(context_)) return;
    title_ = text(side_.titleFormat);
    if (const size_t place = title_.find("%s"); place != std::string::npos) {
      title_.replace(place, 2, text(listing() ? kListingWord : kJournalWord));
    }
    report_.wide = true;
    if (!ReportOpen(report_, side_.title)) return;
    if (PrintTransactions() && !listing()) PrintSummary();
    report_.discard = !pages_.started();
    ReportClose(report_);
    if (leftUnmarked_) MsgShow(Msg::kJournalMarksIncomplete);
    MsgLogClose();
  }

 private:
  bool listing() const { return context_.listing; }
  const std::string& text(TextLine line) const { return texts_[line]; }
  bool customers() const { return side_.kind == PartyKind::kCustomer; }

  // False when the report ends short of its totals.
  bool PrintTransactions() {
    const bool whole = JournalPrintHeaders<TagARAPTranHdr>(
        context_, report_, leftUnmarked_,
        [this](const TagARAPTranHdr& header) { PrintTransaction(header); });
    if (!whole) return false;
    pages_.MakeRoom();
    PrintTotals(kReportTotals, reportTotals_);
    return true;
  }

  // Each transaction is followed by an empty line, a deleted one by two.
  void PrintTransaction(const TagARAPTranHdr& header) {
    if (header.reference == kDeletedReference) {
      pages_.WriteRow(kTransactionColumns, {header.number, kDeletedReference}, 2);
    } else {
      PrintEntries(header);
    }
    ReportNewLines(report_);
  }

  void PrintEntries(const TagARAPTranHdr& header) {
    const std::string name = PartyName(header);
    const std::string type = fmt::format("  {} ", static_cast<char>(header.type));
    pages_.WriteRow(
        kTransactionColumns,
        {header.number, header.code, std::string_view(name), header.invoice, header.date,
         header.invoiceDate, header.dueDate, header.discountAvailable, std::string_view(type)});
    const GLTotals totals = PrintLines(header);
    if (!listing() && !totals.balanced()) {
      MsgErrorDialog(Msg::kPostSubledgerOutOfBalance, kButtonContinue, Logged::kYes,
                     {totals.debits, totals.credits, side_.label, header.number.view()});
    }
    pages_.MakeRoom();
    PrintTotals(kTransactionTotals, totals);
    reportTotals_.debits += totals.debits;
    reportTotals_.credits += totals.credits;
  }

  std::string PartyName(const TagARAPTranHdr& header) {
    const auto party = parties_.Peek(header.code);
    if (party) return std::string(party->address.name.view().substr(0, kNameWidth));
    if (party.failed()) {
      MsgFileError(party.error());
    } else if (!listing()) {
      MsgErrorDialog(side_.missingParty, kButtonContinue, Logged::kYes,
                     {header.code.view(), side_.label, header.number.view()});
    }
    return text(kNotOnFile);
  }

  GLTotals PrintLines(const TagARAPTranHdr& header) {
    GLTotals totals;
    auto walk = lines_.Matching({side_.journal, header.number});
    for (const TagGLTranLine& line : walk) {
      const bool debit = line.side == Side::kDebit;
      totals.Add(line.side, line.amount);
      const std::string name = AccountName(line.account, header);
      pages_.MakeRoom();
      ReportWriteColumns(
          report_, kLineColumns,
          {line.account, std::string_view(name), line.description,
           debit ? ReportValue(line.amount) : kBlank, debit ? kBlank : ReportValue(line.amount),
           header.posted.letter == 'Y' ? "  Yes" : "  No"});
    }
    if (walk.failed()) MsgFileError(walk.error());
    return totals;
  }

  std::string AccountName(std::string_view number, const TagARAPTranHdr& header) {
    const auto account = accounts_.Peek(number);
    if (account) return account->name.str();
    if (account.failed()) {
      MsgFileError(account.error());
    } else if (!listing()) {
      MsgErrorDialog(Msg::kPostSubledgerAccountMissing, kButtonContinue, Logged::kYes,
                     {number, side_.label, header.number.view()});
    }
    return text(kNotOnFile);
  }

  void PrintTotals(TextLine label, const GLTotals& totals) {
    ReportWriteColumns(report_, kTotalColumns, {text(label), totals.debits, totals.credits});
  }

  void PrintTitle() {
    {
      const ReportBlock block(report_, TagRepFont::kTitle);
      ReportWriteText(report_, title_, kCentred);
    }
    JournalPrintSelection(context_, report_);
  }

  // The summary: the net of each account over the unposted transactions of the period.

  bool Counts(const TagARAPTranHdr& header) const {
    const Period& period = context_.period;
    return header.posted.letter != 'Y' && header.reference != kDeletedReference &&
           header.date >= period.firstDay && header.date <= period.lastDay;
  }

  void PrintSummary() {
    ReportNewPage(report_);
    SummaryHeading();
    headers_.UseKey(KeyNumber(0));
    lines_.UseKey(ARAPTranLineKey::kAccount);
    const bool hasControl = !control_.empty() && lines_.Peek(control_).status() == Status::kOk;
    if (hasControl) PrintAccount(control_, true);
    std::optional<std::string> account;
    auto walk = lines_.All();
    for (const TagGLTranLine& line : walk) {
      if (account && *account == line.account) continue;
      account = line.account.str();
      if (hasControl && *account == control_) continue;
      PrintAccount(*account, false);
    }
    if (walk.failed()) MsgFileError(walk.error());
    MakeSummaryRoom();
    ReportWriteColumns(
        report_, kSummaryColumns,
        {kBlank, kBlank, text(kSummaryTotals), summaryTotals_.debits, summaryTotals_.credits});
  }

  // Sums the account's lines of unposted transactions on a handle of its own.
  void PrintAccount(const std::string& number, bool always) {
    DataFile<TagGLTranLine> lines(side_.lines);
    if (!Succeeded(lines.Open())) return;
    lines.UseKey(ARAPTranLineKey::kAccount);
    GLTotals sums;
    std::optional<TagARAPTranHdr> header;
    auto walk = lines.Matching(std::string_view(number));
    for (const TagGLTranLine& line : walk) {
      if (!header || header->number != line.entry) {
        const auto read = headers_.Peek(line.entry.view());
        if (read.failed()) MsgFileError(read.error());
        if (!read) {
          header.reset();
          continue;
        }
        header = *read;
      }
      if (Counts(*header)) sums.Add(line.side, line.amount);
    }
    if (walk.failed()) MsgFileError(walk.error());
    const double net = ZqFxNumRound(sums.debits - sums.credits);
    if (!always && ZqFxNumIsZero(net)) return;
    const auto account = accounts_.Peek(number);
    const std::string name = account ? account->name.str() : text(kNotOnFile);
    MakeSummaryRoom();
    const bool debit = net > 0;
    ReportWriteColumns(report_, kSummaryColumns,
                       {std::string_view(number), std::string_view(name), text(side_.summary),
                        debit ? net : 0.0, debit ? 0.0 : -net});
    summaryTotals_.Add(debit ? Side::kDebit : Side::kCredit, std::abs(net));
  }

  JournalSummaryTitles summaryTitles() const { return {title_, text(kSummaryTitle)}; }
  void MakeSummaryRoom() { JournalSummaryRoom(report_, kSummaryHeadings, summaryTitles()); }
  void SummaryHeading() { JournalSummaryHeading(report_, kSummaryHeadings, summaryTitles()); }

  const SubledgerSide& side_;
  std::vector<std::string> texts_;
  DataFile<TagARAPTranHdr> headers_;
  DataFile<TagGLTranLine> lines_;
  DataFile<TagCustVend> parties_;
  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  std::string control_;
  std::string title_;
  TagJournalContext context_;
  TagRepInfo report_;
  JournalPages pages_{report_,
                      {customers() ? ReportColumns(kCustomerHeadings) : kVendorHeadings,
                       customers() ? ReportColumns(kCustomerNameHeadings) : kVendorNameHeadings},
                      [this] { PrintTitle(); }};
  GLTotals reportTotals_;
  GLTotals summaryTotals_;
  bool leftUnmarked_ = false;
};

}  // namespace

void CustVendJournal(CommandId command) {
  SubledgerJournalRun run(command == CommandId::kPayablesJournal ? kPayables : kReceivables);
  if (run.Open()) run.Run();
}
