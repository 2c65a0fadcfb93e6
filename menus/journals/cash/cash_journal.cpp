#include "menus/journals/cash/cash_journal.h"

#include <map>

#include "base/include/cash_posting.h"
#include "base/include/error_dialogs.h"
#include "base/include/messages.h"
#include "base/include/settings.h"
#include "keys/cash.h"
#include "menus/journals/journal_pages.h"
#include "menus/journals/journal_walk.h"
#include "menus/journals/selection/journal_context.h"
#include "messages/cash.h"
#include "messages/posting_errors.h"
#include "messages/reports.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

// The places in Lines::kCashJournalTexts.
enum TextLine : size_t {
  kJournalTitle,
  kListingTitle,
  kComputerCheck = 9,
  kManualCheck,
  kDeposit,
  kAdjustment,
  kCustomer,
  kVendor,
  kGeneral,
  kApplied,
  kDistributed,
  kDeletedName,
  kNoAccountName,
  kSummaryTitle,
  kMissingAccount = 22,
  kBlankAccount,
  kReceiptLabel,
  kPaymentLabel,
  kVoided,
  kTextCount
};

// Two rows of headings, each with columns of its own, over the transaction lines.
constexpr TagRepColumn kUpperHeadings[] = {
    {.heading = "Tran", .column = 1, .format = "%-6s"},
    {.heading = "Tran", .column = 8, .format = "%-4s"},
    {.heading = "Paid to", .column = 25, .format = "%-10s"},
    {.heading = "Paid to", .column = 36, .format = "%-8s"},
    {.heading = "Paid to", .column = 46, .format = "%-20s"},
    {.heading = "Trans.", .column = 67, .format = "%-8s"},
    {.heading = "Bank", .column = 87, .format = "%-10s"},
    {.heading = "Total", .column = 98, .format = "%-12s"},
    {.heading = "Total", .column = 111, .format = "%-10s"},
    {.heading = "Dist", .column = 122, .format = "%-5s"},
};
constexpr TagRepColumn kHeadings[] = {
    {.heading = "No.", .column = 1, .format = "%-6s"},
    {.heading = "Type", .column = 8, .format = "%-4s"},
    {.heading = "Dep/Chk#", .column = 14, .format = "%-10s"},
    {.heading = "Code", .column = 25, .format = "%-10s"},
    {.heading = "Type", .column = 36, .format = "%-8s"},
    {.heading = "Name", .column = 46, .format = "%-20s"},
    {.heading = "Date", .column = 67, .format = "%-8s"},
    {.heading = "Reference", .column = 76, .format = "%-10s"},
    {.heading = "Account", .column = 87, .format = "%-10s"},
    {.heading = "Amount", .column = 98, .format = "%-12s"},
    {.heading = "Discount", .column = 111, .format = "%-10s"},
    {.heading = "Type", .column = 122, .format = "%-5s"},
    {.heading = "Posted", .column = 128, .format = "%-8s"},
};

constexpr TagRepColumn kTransactionColumns[] = {
    {.column = 1, .format = "%-6s"},      {.column = 8, .format = "%-4s"},
    {.column = 14, .format = "%-8s"},     {.column = 25, .format = "%-10s"},
    {.column = 36, .format = "%-8s"},     {.column = 46, .format = "%-20s"},
    {.column = 67, .format = "nn/nn/nn"}, {.column = 76, .format = "%-10s"},
    {.column = 87, .format = "%-10s"},    {.column = 98, .format = "%12.2f"},
    {.column = 111, .format = "%10.2f"},  {.column = 122, .format = "%-5s"},
    {.column = 128, .format = "%-6s"},
};
constexpr size_t kPayeeNameWidth = 19;

// Its headings stand in the middle of their columns.
constexpr TagRepColumn kDistributionHeadings[] = {
    {.heading = "Acct. No.", .column = 14, .format = "%-10s", .align = Align::kCentre},
    {.heading = "Account Name", .column = 25, .format = "%-25s", .align = Align::kCentre},
    {.heading = "Invoice #", .column = 51, .format = "%-10s", .align = Align::kCentre},
    {.heading = "Invoice Amt", .column = 62, .format = "%-12s", .align = Align::kCentre},
    {.heading = "Reference", .column = 75, .format = "%-10s", .align = Align::kCentre},
    {.heading = "Paid Amount", .column = 86, .format = "%-12s", .align = Align::kCentre},
    {.heading = "Disc. Taken", .column = 99, .format = "%-12s", .align = Align::kCentre},
};
constexpr TagRepColumn kDistributionColumns[] = {
    {.column = 14, .format = "%-10s"},  {.column = 25, .format = "%-25s"},
    {.column = 51, .format = "%-10s"},  {.column = 62, .format = "%12.2f"},
    {.column = 75, .format = "%-10s"},  {.column = 86, .format = "%12.2f"},
    {.column = 99, .format = "%12.2f"},
};

constexpr TagRepColumn kSummaryHeadings[] = {
    {.heading = "Acct. No.", .column = 1, .format = "%-10s"},
    {.heading = "Account Name", .column = 12, .format = "%-25s"},
    {.heading = "Debits", .column = 38, .format = "%11s"},
    {.heading = "Credits", .column = 50, .format = "%11s"},
};
constexpr TagRepColumn kSummaryColumns[] = {
    {.column = 1, .format = "%-10s"},
    {.column = 12, .format = "%-25s"},
    {.column = 38, .format = "%11.2f"},
    {.column = 50, .format = "%11.2f"},
};
constexpr ReportColumns kSummaryAmounts = ReportColumns(kSummaryColumns).subspan(2);

bool IsDeposit(const TagCashTranHdr& header) { return header.method == CashMethod::kDeposit; }
bool Applied(const TagCashTranHdr& header) {
  return header.application != CashApplication::kGeneralLedger;
}

class CashJournalRun {
 public:
  bool Open() {
    texts_ = ZqFxMsgLoadLines(Lines::kCashJournalTexts);
    if (texts_.size() < kTextCount) return false;
    if (FileOpenList(headers_, lines_, accounts_, customers_, vendors_) != Status::kOk) {
      return false;
    }
    const auto interface = SettingsRead<TagInterface>();
    interface_ = interface ? *interface : TagInterface {};
    return JournalSetup(context_);
  }

  void Run() {
    if (!JournalSelectScreen(context_)) return;
    report_.wide = true;
    if (!ReportOpen(report_, "Cash Journal")) return;
    if (PrintTransactions() && !context_.listing) PrintSummary();
    report_.discard = !pages_.started();
    ReportClose(report_);
    if (leftUnmarked_) MsgShow(Msg::kJournalMarksIncomplete);
    MsgLogClose();
  }

 private:
  bool listing() const { return context_.listing; }
  const std::string& text(TextLine line) const { return texts_[line]; }
  std::string_view Label(const TagCashTranHdr& header) const {
    return text(header.type == CashType::kReceipt ? kReceiptLabel : kPaymentLabel);
  }

  // False when the report ends short of its summary.
  bool PrintTransactions() {
    return JournalPrintHeaders<TagCashTranHdr>(
        context_, report_, leftUnmarked_,
        [this](const TagCashTranHdr& header) { PrintTransaction(header); });
  }

  std::string_view TypeText(const TagCashTranHdr& header) const {
    if (header.type == CashType::kAdjustment) return text(kAdjustment);
    if (CashTransIsVoid(header)) return text(kVoided);
    switch (header.method) {
      case CashMethod::kComputerCheck: return text(kComputerCheck);
      case CashMethod::kDeposit: return text(kDeposit);
      default: return text(kManualCheck);
    }
  }

  std::string_view PayeeText(const TagCashTranHdr& header) const {
    switch (header.payeeKind) {
      case PayeeKind::kCustomer: return text(kCustomer);
      case PayeeKind::kVendor: return text(kVendor);
      default: return text(kGeneral);
    }
  }

  void PrintTransaction(const TagCashTranHdr& header) {
    const bool deleted = header.reference == kDeletedReference;
    const bool adjustment = header.type == CashType::kAdjustment;
    pages_.WriteRow(
        kTransactionColumns,
        {header.number, TypeText(header), header.checkNumber, header.payeeCode, PayeeText(header),
         deleted ? std::string_view(text(kDeletedName))
                 : header.payee.name.view().substr(0, kPayeeNameWidth),
         header.date, header.reference,
         adjustment                   ? kHidden
         : header.bankAccount.blank() ? ReportValue(text(kBlankAccount))
                                      : ReportValue(header.bankAccount),
         header.amount, header.discount, text(Applied(header) ? kApplied : kDistributed),
         header.posted ? "Yes" : "No"});
    if (deleted) return;
    ReportNewLines(report_);
    pages_.MakeRoom(1);
    PrintDistributionHeading();
    PrintLines(header);
    ReportNewLines(report_);
  }

  void PrintDistributionHeading() {
    const ReportBlock block(report_, TagRepFont::kWideHeading);
    ReportWriteHeadings(report_, kDistributionHeadings);
    ReportUnderlineColumns(report_, kDistributionHeadings);
  }

  // The customer's or vendor's own account, else the interface's.
  std::string ControlAccount(const TagCashTranHdr& header) {
    const bool receivables = header.application == CashApplication::kReceivables;
    const auto own = PostCashLineCVAccount(header, receivables ? customers_ : vendors_);
    if (own) return *own;
    return interface_
        .accounts[receivables ? InterfaceAccount::kReceivables : InterfaceAccount::kPayables]
        .str();
  }

  std::string AccountName(std::string_view number, std::string_view label,
                          std::string_view transaction) {
    const auto account = accounts_.Peek(number);
    if (account) return account->name.str();
    if (account.failed()) MsgFileError(account.error());
    if (!listing()) {
      MsgErrorDialog(Msg::kPostCashAccountMissing, kButtonContinue, Logged::kYes,
                     {number, label, transaction});
    }
    return text(kMissingAccount);
  }

  void PrintLines(const TagCashTranHdr& header) {
    const bool applied = Applied(header);
    std::string control;
    std::string controlName;
    if (applied) {
      control = ControlAccount(header);
      controlName = AccountName(control, Label(header), header.number);
    }
    double sum = 0;
    lines_.UseKey(CashTranLineKey::kLine);
    auto walk = lines_.Matching({header.journal, header.number});
    for (const TagCashTranLine& line : walk) {
      sum += line.amount;
      if (report_.pageFull()) {
        pages_.MakeRoom();
        PrintDistributionHeading();
      }
      // Read again for each line, which reports a missing one with the line too.
      if (applied) {
        control = ControlAccount(header);
        controlName = AccountName(control, Label(header), header.number);
      }
      ReportWriteColumns(
          report_, kDistributionColumns,
          {applied ? ReportValue(control) : ReportValue(line.account),
           applied ? ReportValue(controlName) : ReportValue(line.description), line.invoice,
           line.invoiceAmount, applied ? ReportValue(line.description) : kHidden, line.amount,
           line.discount});
    }
    if (walk.failed()) MsgFileError(walk.error());
    if (!listing() && !ZqFxNumEqual(sum, header.amount)) {
      MsgErrorDialog(Msg::kPostCashOutOfBalance, kButtonContinue, Logged::kYes,
                     {ZqFxNumRound(sum), *header.amount, Label(header), header.number.view()});
    }
  }

  void PrintTitle() {
    {
      const ReportBlock block(report_, TagRepFont::kTitle);
      ReportWriteText(report_, text(listing() ? kListingTitle : kJournalTitle), kCentred);
    }
    JournalPrintSelection(context_, report_);
  }

  // The summary: what posting will do to each account.

  bool Counts(const TagCashTranHdr& header) const {
    const Period& period = context_.period;
    const bool anyDate = period.firstDay.none() && period.lastDay.none();
    return !header.posted && header.reference != kDeletedReference &&
           (anyDate || (header.date >= period.firstDay && header.date <= period.lastDay));
  }

  void PrintSummary() {
    ReportNewPage(report_);
    SummaryHeading();
    PrintBankAndControls();
    PrintDistributions();
    // The rule and the totals under it stay together.
    MakeSummaryRoom(1);
    ReportUnderlineColumns(report_, kSummaryAmounts);
    ReportWriteColumns(report_, kSummaryColumns,
                       {kBlank, kBlank, summaryTotals_.debits, summaryTotals_.credits});
  }

  void PrintBankAndControls() {
    std::map<std::string, double> receivables;
    std::map<std::string, double> payables;
    double receivableDiscount = 0;
    double payableDiscount = 0;
    std::optional<std::string> bank;
    double bankSum = 0;
    headers_.UseKey(CashTranHdrKey::kBank);
    auto walk = headers_.All();
    for (const TagCashTranHdr& header : walk) {
      if (!Counts(header)) continue;
      if (bank && *bank != header.bankAccount) {
        PrintAmount(Side::kDebit, *bank, bankSum);
        bankSum = 0;
      }
      bank = header.bankAccount.str();
      const bool deposit = IsDeposit(header);
      bankSum += deposit ? *header.amount : -*header.amount;
      if (!Applied(header)) continue;
      const double whole = header.amount + header.discount;
      if (header.application == CashApplication::kReceivables) {
        receivables[ControlAccount(header)] += deposit ? -whole : whole;
        receivableDiscount += deposit ? *header.discount : -*header.discount;
      } else {
        payables[ControlAccount(header)] += deposit ? whole : -whole;
        payableDiscount += deposit ? -*header.discount : *header.discount;
      }
    }
    if (walk.failed()) MsgFileError(walk.error());
    if (bank) PrintAmount(Side::kDebit, *bank, bankSum);
    for (const auto& [account, amount] : receivables) PrintAmount(Side::kDebit, account, amount);
    PrintAmount(Side::kDebit, interface_.accounts[InterfaceAccount::kSalesDiscount],
                receivableDiscount);
    for (const auto& [account, amount] : payables) PrintAmount(Side::kCredit, account, amount);
    PrintAmount(Side::kCredit, interface_.accounts[InterfaceAccount::kPurchaseDiscount],
                payableDiscount);
  }

  void PrintDistributions() {
    lines_.UseKey(CashTranLineKey::kAccount);
    headers_.UseKey(CashTranHdrKey::kJournalNumber);
    std::optional<TagCashTranHdr> header;
    std::optional<std::string> account;
    GLTotals sums;
    auto walk = lines_.All();
    for (const TagCashTranLine& line : walk) {
      if (account && *account != line.account) {
        PrintNet(*account, sums);
        sums = {};
      }
      account = line.account.str();
      if (!header || header->number != line.number) {
        const auto read = headers_.Peek({std::string_view(), line.number.view()});
        if (read.failed()) MsgFileError(read.error());
        if (!read) {
          header.reset();
          continue;
        }
        header = *read;
      }
      if (Applied(*header) || !Counts(*header)) continue;
      lastLine_ = line;
      const bool positive = line.amount >= 0;
      const Side side = IsDeposit(*header) == positive ? Side::kCredit : Side::kDebit;
      sums.Add(side, std::abs(line.amount));
    }
    if (walk.failed()) MsgFileError(walk.error());
    if (account) PrintNet(*account, sums);
  }

  void PrintNet(std::string_view account, const GLTotals& sums) {
    const double net = ZqFxNumRound(sums.debits - sums.credits);
    if (net > 0) {
      PrintAmount(Side::kDebit, account, net, true);
    } else {
      PrintAmount(Side::kCredit, account, -net, true);
    }
  }

  void PrintAmount(Side side, std::string_view account, double amount, bool distribution = false) {
    amount = ZqFxNumRound(amount);
    if (ZqFxNumIsZero(amount)) return;
    if (amount < 0) {
      side = Opposite(side);
      amount = -amount;
    }
    summaryTotals_.Add(side, amount);
    std::string name = text(kNoAccountName);
    std::string_view number = text(kBlankAccount);
    if (!ZqFxStrIsBlank(account)) {
      number = account;
      const auto found = accounts_.Peek(account);
      if (found.failed()) MsgFileError(found.error());
      name = found ? found->name.str() : text(kMissingAccount);
      if (!found) {
        const bool receipt = distribution && lastLine_.type == CashType::kReceipt;
        MsgErrorDialog(
            Msg::kPostCashAccountMissing, kButtonContinue, Logged::kYes,
            {account,
             distribution ? std::string_view(text(receipt ? kReceiptLabel : kPaymentLabel))
                          : std::string_view(),
             distribution ? lastLine_.number.view() : std::string_view()});
      }
    }
    MakeSummaryRoom();
    const bool debit = side == Side::kDebit;
    ReportWriteColumns(
        report_, kSummaryColumns,
        {number, name, debit ? ReportValue(amount) : kBlank, debit ? kBlank : ReportValue(amount)});
  }

  JournalSummaryTitles summaryTitles() const { return {text(kJournalTitle), text(kSummaryTitle)}; }
  void MakeSummaryRoom(int reserve = 0) {
    JournalSummaryRoom(report_, kSummaryHeadings, summaryTitles(), reserve);
  }
  void SummaryHeading() { JournalSummaryHeading(report_, kSummaryHeadings, summaryTitles()); }

  std::vector<std::string> texts_;
  DataFile<TagCashTranHdr> headers_{FileNo::kCashTranHeaders};
  DataFile<TagCashTranLine> lines_{FileNo::kCashTranLines};
  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  DataFile<TagCustVend> customers_{FileNo::kCustomers};
  DataFile<TagCustVend> vendors_{FileNo::kVendors};
  TagInterface interface_;
  TagJournalContext context_{CommandId::kCashJournal, headers_};
  TagRepInfo report_;
  JournalPages pages_{report_, {kUpperHeadings, kHeadings}, [this] { PrintTitle(); }};
  GLTotals summaryTotals_;
  TagCashTranLine lastLine_;
  bool leftUnmarked_ = false;
};

}  // namespace

void CashJournal() {
  CashJournalRun run;
  if (run.Open()) run.Run();
}
