#include "menus/journals/cash/check_register.h"

#include <fmt/core.h>

#include <array>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/check_register.h"
#include "base/include/records/gl_transaction.h"
#include "keys/cash.h"
#include "messages/cash.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"

namespace {

enum RegisterText { kDepositsTitle, kChecksTitle, kVoidName = 8, kRegisterTextCount };
enum class Section { kChecks, kDeposits };

constexpr TagRepColumn kRegisterColumns[] = {
    {.column = 1, .format = "%-10s"},  {.column = 12, .format = "%-8s"},
    {.column = 23, .format = "%-10s"}, {.column = 39, .format = "%-40s"},
    {.column = 77, .format = "%-5s"},  {.column = 85, .format = "%-10s"},
    {.column = 99, .format = "%-8s"},  {.column = 111, .format = "%12.2f"},
    {.column = 124, .format = "%-6s"},
};

// The headings are two rows of their own, at the left of their columns.
constexpr std::array<TagRepColumn, 7> UpperHeadings(std::string_view kind) {
  return {{{.heading = "Bank", .column = 1, .format = "%-10s"},
           {.heading = kind, .column = 12, .format = "%-8s"},
           {.heading = "Tran.", .column = 77, .format = "%-5s"},
           {.heading = "Trans.", .column = 85, .format = "%-12s"},
           {.heading = kind, .column = 99, .format = "%-10s"},
           {.heading = kind, .column = 111, .format = "%-12s"},
           {.heading = "Tran.", .column = 124, .format = "%-8s"}}};
}
constexpr auto kCheckHeadings = UpperHeadings("Check");
constexpr auto kDepositHeadings = UpperHeadings("Deposit");
constexpr TagRepColumn kLowerHeadings[] = {
    {.heading = "Account", .column = 1, .format = "%-10s"},
    {.heading = "Number", .column = 12, .format = "%-10s"},
    {.heading = "Code", .column = 23, .format = "%-14s"},
    {.heading = "Name", .column = 39, .format = "%-36s"},
    {.heading = "No.", .column = 77, .format = "%-7s"},
    {.heading = "Reference", .column = 85, .format = "%-12s"},
    {.heading = "Date", .column = 99, .format = "%-10s"},
    {.heading = "Amount", .column = 111, .format = "%-12s"},
    {.heading = "Status", .column = 124, .format = "%-8s"},
};

constexpr int kTotalAmountEdge = 123;

bool InSection(Section section, CashMethod method) {
  if (section == Section::kDeposits) return method == CashMethod::kDeposit;
  return method == CashMethod::kManualCheck || method == CashMethod::kComputerCheck ||
         method == CashMethod::kVoid;
}

class RegisterPrinter {
 public:
  RegisterPrinter(const CheckRegisterSelection& selection, std::vector<std::string> texts,
                  ReportOptions options)
      : selection_(selection), texts_(std::move(texts)), report_(std::move(options)) {
    report_.wide = true;
  }

  void Print() {
    if (!Succeeded(checks_.Open())) return;
    const auto first = checks_.First();
    if (first.failed()) return MsgFileError(first.error());
    if (!first) return MsgShow(Msg::kNothingToReport);
    if (!ReportOpen(report_, "Check Register")) return;
    for (const Section section : {Section::kChecks, Section::kDeposits}) CheckRegisterRun(section);
    report_.discard = !anyPrinted_;
    if (!anyPrinted_) MsgShow(Msg::kNothingToReport);
  }

 private:
  ReportColumns upperHeadings(Section section) const {
    return section == Section::kChecks ? ReportColumns(kCheckHeadings)
                                       : ReportColumns(kDepositHeadings);
  }

  void CheckRegisterRun(Section section) {
    int count = 0;
    double total = 0;
    checks_.UseKey(CheckRegisterKey::kBankCheck);
    auto walk = checks_.Matching(selection_.bankAccount);
    for (TagCheckRegister& entry : walk) {
      if (!InSection(section, entry.method)) continue;
      if (entry.date < selection_.fromDate || entry.date > selection_.toDate) continue;
      if (count == 0) StartSection(section);
      ++count;
      total += entry.amount;
      std::string status(6, ' ');
      status[3] = static_cast<char>(entry.status);
      const std::string_view name =
          entry.method == CashMethod::kVoid ? std::string_view(texts_[kVoidName]) : entry.payeeName;
      ReportWriteColumns(
          report_, kRegisterColumns,
          {entry.bankAccount, entry.checkNumber, entry.payeeCode, name, entry.transactionNumber,
           entry.reference, entry.date, entry.amount, status});
      CheckRegisterHeading(section);
    }
    if (walk.failed()) MsgFileError(walk.error());
    if (count == 0) return;
    ReportNewLines(report_, 2);
    CheckRegisterHeading(section);
    ReportWriteText(report_, fmt::format("Total number of register entries : {:<5}", count), 5, 0);
    // A printed text, as the count is: a delimited file has neither.
    const std::string amount = fmt::format("Total amount : {:12.2f}", total);
    ReportWriteText(report_, amount, kTotalAmountEdge - static_cast<int>(amount.size()));
  }

  // The deposits always begin a page, even when no check came before them.
  void StartSection(Section section) {
    if (section == Section::kDeposits) ReportNewPage(report_);
    printed_ = false;
    anyPrinted_ = true;
    CheckRegisterHeading(section);
  }

  // The title and the dates are set in their own fonts, which a disk file keeps for the headings:
  // a delimited file has none of them.
  void CheckRegisterHeading(Section section) {
    if (printed_ && !report_.pageFull()) return;
    if (std::exchange(printed_, true)) ReportNewPage(report_);
    const TagRepFont font = report_.font;
    ReportPageHeading(report_);
    ReportSetFont(report_, TagRepFont::kTitle);
    ReportWriteText(report_, texts_[section == Section::kDeposits ? kDepositsTitle : kChecksTitle],
                    kCentred);
    ReportSetFont(report_, TagRepFont::kSubtitle);
    ReportWriteText(report_,
                    fmt::format("From: {}  To: {}", ZqFxDateToText(selection_.fromDate),
                                ZqFxDateToText(selection_.toDate)),
                    5);
    ++report_.currentLine;
    {
      const ReportBlock headings(report_, TagRepFont::kWideHeading);
      ReportWriteHeadings(report_, upperHeadings(section));
      ReportWriteHeadings(report_, kLowerHeadings);
    }
    ReportUnderlineColumns(report_, kLowerHeadings);
    ReportSetFont(report_, font);
  }

  const CheckRegisterSelection& selection_;
  const std::vector<std::string> texts_;
  TagRepInfo report_;
  DataFile<TagCheckRegister> checks_{FileNo::kCheckRegister};
  bool printed_ = false;
  bool anyPrinted_ = false;
};

// Checks to print.

constexpr TagRepColumn kWaitingColumns[] = {
    {.column = 2, .format = "%-10s"},    {.column = 15, .format = "%-5s"},
    {.column = 23, .format = "%-10s"},   {.column = 34, .format = "%-40s"},
    {.column = 75, .format = "%-10s"},   {.column = 92, .format = "%12.2f"},
    {.column = 107, .format = "%12.2f"}, {.column = 122, .format = "%12.2f"},
};
constexpr ReportColumns kWaitingAmounts = ReportColumns(kWaitingColumns).subspan(5);
// The headings are centred in columns of their own.
constexpr TagRepColumn kWaitingHeadings[] = {
    {.heading = "Bank Acct.", .column = 2, .format = "%-12s", .align = Align::kCentre},
    {.heading = "Tran.", .column = 15, .format = "%-7s", .align = Align::kCentre},
    {.heading = "Code", .column = 23, .format = "%-10s", .align = Align::kCentre},
    {.heading = "Paid to", .column = 34, .format = "%-40s", .align = Align::kCentre},
    {.heading = "Invoice#", .column = 75, .format = "%-14s", .align = Align::kCentre},
    {.heading = "Inv. Amount", .column = 90, .format = "%-14s", .align = Align::kCentre},
    {.heading = "Disc. Taken", .column = 105, .format = "%-14s", .align = Align::kCentre},
    {.heading = "Amt. to Pay", .column = 120, .format = "%-14s", .align = Align::kCentre},
};
// A check's total is ruled under the headings of the amounts.
constexpr ReportColumns kWaitingAmountHeadings = ReportColumns(kWaitingHeadings).subspan(5);
constexpr TagRepColumn kWaitingLabels[] = {
    {.column = 5, .format = "%-40s"},
    {.column = 45, .format = "%22s", .align = Align::kRight},
};

struct WaitingSums {
  int lines = 0;
  double invoices = 0;
  double discounts = 0;
  double toPay = 0;

  void Add(const WaitingSums& other) {
    lines += other.lines;
    invoices += other.invoices;
    discounts += other.discounts;
    toPay += other.toPay;
  }
};

bool IsWaiting(const TagCashTranHdr& header) {
  return header.method == CashMethod::kComputerCheck && *header.checkDate == kNoDate &&
         header.reference != kDeletedReference;
}

class WaitingPrinter {
 public:
  WaitingPrinter(std::vector<std::string> texts, ReportOptions options)
      : texts_(std::move(texts)), report_(std::move(options)) {
    report_.wide = true;
  }

  void Print() {
    if (FileOpenList(headers_, lines_) != Status::kOk) return;
    headers_.UseKey(CashTranHdrKey::kBank);
    if (!ChecksToPrintFirst()) return;
    if (!ReportOpen(report_, "Checks to Print")) return;
    ChecksToPrintHeading();
    auto walk = headers_.All();
    std::optional<std::string> bank;
    for (const TagCashTranHdr& header : walk) {
      if (ReportCheckBreakInfo(report_)) return StopBeforeAnyCheck();
      if (!IsWaiting(header)) continue;
      if (bank && *bank != header.bankAccount) BankTotal();
      bank = header.bankAccount.str();
      ChecksToPrintLines(header);
    }
    if (walk.failed()) MsgFileError(walk.error());
    BankTotal();
    ChecksToPrintHeading();
    Labels("Total Number of Transaction(s) :", fmt::format("{} Grand Total(s)    :", grand_.lines));
    Amounts(grand_, 2);
  }

 private:
  bool ChecksToPrintFirst() {
    auto walk = headers_.All();
    for (const TagCashTranHdr& header : walk) {
      if (IsWaiting(header)) return true;
    }
    if (walk.failed()) MsgFileError(walk.error());
    MsgShow(Msg::kNothingToReport);
    return false;
  }

  // A stop before the first check leaves a page of headings only, which is as good as nothing.
  void StopBeforeAnyCheck() {
    if (grand_.lines > 0) return;
    report_.discard = true;
    MsgShow(Msg::kNothingToReport);
  }

  void ChecksToPrintLines(const TagCashTranHdr& header) {
    WaitingSums check;
    lines_.UseKey(CashTranLineKey::kLine);
    auto walk = lines_.Matching({header.journal, header.number});
    for (const TagCashTranLine& line : walk) {
      const bool first = check.lines++ == 0;
      check.invoices += line.invoiceAmount;
      check.discounts += line.discount;
      check.toPay += line.amount;
      ReportWriteColumns(report_, kWaitingColumns,
                         {first ? ReportValue(header.bankAccount) : kBlank,
                          first ? ReportValue(header.number) : kBlank,
                          first ? ReportValue(header.payeeCode) : kBlank, header.payee.name,
                          line.invoice, line.invoiceAmount, line.discount, line.amount});
      ChecksToPrintHeading();
    }
    if (walk.failed()) MsgFileError(walk.error());
    // The rule and the total take two lines, which the page must still have.
    ChecksToPrintHeading(1);
    ReportUnderlineColumns(report_, kWaitingAmountHeadings);
    Labels("Number of Check Transaction(s):", fmt::format("{} Total(s) for Check :", check.lines));
    Amounts(check, 2);
    ChecksToPrintHeading();
    bank_.Add(check);
    grand_.Add(check);
  }

  void BankTotal() {
    Labels("Total for Bank Acct.", ":");
    Amounts(bank_, 3);
    ChecksToPrintHeading();
    bank_ = {};
  }

  void Labels(std::string_view label, std::string_view text) {
    ReportWriteColumns(report_, kWaitingLabels, {label, text}, 0);
  }
  void Amounts(const WaitingSums& sums, int newLines) {
    ReportWriteColumns(report_, kWaitingAmounts, {sums.invoices, sums.discounts, sums.toPay},
                       newLines);
  }

  // The headings are set in a heading font, which keeps them out of a delimited file.
  void ChecksToPrintHeading(int reserve = 0) {
    if (printed_ && !report_.pageFull(reserve)) return;
    if (std::exchange(printed_, true)) ReportNewPage(report_);
    const TagRepFont font = report_.font;
    ReportPageHeading(report_);
    ReportSetFont(report_, TagRepFont::kTitle);
    ReportWriteText(report_, texts_[0], kCentred);
    ++report_.currentLine;
    ReportSetFont(report_, TagRepFont::kWideHeading);
    ReportWriteHeadings(report_, kWaitingHeadings);
    ReportUnderlineColumns(report_, kWaitingHeadings);
    ReportSetFont(report_, font);
  }

  const std::vector<std::string> texts_;
  TagRepInfo report_;
  DataFile<TagCashTranHdr> headers_{FileNo::kCashTranHeaders};
  DataFile<TagCashTranLine> lines_{FileNo::kCashTranLines};
  WaitingSums bank_;
  WaitingSums grand_;
  bool printed_ = false;
};

}  // namespace

void CheckRegisterPrint(const CheckRegisterSelection& selection, ReportOptions options) {
  std::vector<std::string> texts = ZqFxMsgLoadLines(Lines::kCheckRegisterTexts);
  if (texts.size() < kRegisterTextCount) return;
  RegisterPrinter(selection, std::move(texts), std::move(options)).Print();
}

void ChecksToPrintPrint(ReportOptions options) {
  std::vector<std::string> texts = ZqFxMsgLoadLines(Lines::kChecksToPrintTexts);
  if (texts.empty()) return;
  WaitingPrinter(std::move(texts), std::move(options)).Print();
}
