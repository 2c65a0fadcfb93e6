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

constexpr std::array<TagRepColumn, 9> RegisterColumns(std::string_view kind) {
  return {{{.heading = "Bank\nAccount", .column = 1, .format = "%-10s"},
           {.heading = kind.starts_with('C') ? "Check\nNumber" : "Deposit\nNumber",
            .column = 12,
            .format = "%-8s"},
           {.heading = "\nCode", .column = 23, .format = "%-10s"},
           {.heading = "\nName", .column = 39, .format = "%-36.36s"},
           {.heading = "Tran.\nNo.", .column = 77, .format = "%-5s"},
           {.heading = "Trans.\nReference", .column = 85, .format = "%-10s"},
           {.heading = kind.starts_with('C') ? "Check\nDate" : "Deposit\nDate",
            .column = 99,
            .format = "nn/nn/nn"},
           {.heading = kind.starts_with('C') ? "Check\nAmount" : "Deposit\nAmount",
            .column = 111,
            .format = "%12.2f"},
           {.heading = "Tran.\nStatus", .column = 124, .format = "%-6s"}}};
}
constexpr auto kCheckColumns = RegisterColumns("Check");
constexpr auto kDepositColumns = RegisterColumns("Deposit");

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
  ReportColumns columns(Section section) const {
    return section == Section::kChecks ? ReportColumns(kCheckColumns)
                                       : ReportColumns(kDepositColumns);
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
          report_, columns(section),
          {entry.bankAccount, entry.checkNumber, entry.payeeCode, name, entry.transactionNumber,
           entry.reference, entry.date, entry.amount, status});
      CheckRegisterHeading(section);
    }
    if (walk.failed()) MsgFileError(walk.error());
    if (count == 0) return;
    ReportNewLines(report_, 2);
    CheckRegisterHeading(section);
    ReportWriteText(report_, fmt::format("Total number of register entries : {:<5}", count), 5, 0);
    const std::string amount = fmt::format("Total amount : {:12.2f}", total);
    ReportWriteField(report_, kTotalAmountEdge - static_cast<int>(amount.size()), amount,
                     static_cast<int>(amount.size()), Align::kRight);
  }

  // The deposits always begin a page, even when no check came before them.
  void StartSection(Section section) {
    if (section == Section::kDeposits) ReportNewPage(report_);
    printed_ = false;
    anyPrinted_ = true;
    CheckRegisterHeading(section);
  }

  void CheckRegisterHeading(Section section) {
    if (ReportIsDataFile(report_) && printed_) return;
    if (printed_ && !report_.pageFull()) return;
    if (std::exchange(printed_, true)) ReportNewPage(report_);
    ReportPageHeading(report_);
    {
      const ReportBlock title(report_, TagRepFont::kTitle);
      ReportWriteText(
          report_, texts_[section == Section::kDeposits ? kDepositsTitle : kChecksTitle], kCentred);
    }
    {
      const ReportBlock range(report_, TagRepFont::kSubtitle);
      ReportWriteText(report_,
                      fmt::format("From: {}  To: {}", ZqFxDateToText(selection_.fromDate),
                                  ZqFxDateToText(selection_.toDate)),
                      5);
    }
    ReportNewLines(report_);
    {
      const ReportBlock headings(report_, TagRepFont::kWideHeading);
      ReportWriteHeadings(report_, columns(section));
    }
    ReportUnderlineColumns(report_, columns(section));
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
    {.heading = "Bank Acct.", .column = 2, .format = "%-10s"},
    {.heading = "Tran.", .column = 15, .format = "%-5s"},
    {.heading = "Code", .column = 23, .format = "%-10s"},
    {.heading = "Paid to", .column = 34, .format = "%-40.40s"},
    {.heading = "Invoice#", .column = 75, .format = "%-10s"},
    {.heading = "Inv. Amount", .column = 92, .format = "%12.2f"},
    {.heading = "Disc. Taken", .column = 107, .format = "%12.2f"},
    {.heading = "Amt. to Pay", .column = 122, .format = "%12.2f"},
};
constexpr ReportColumns kWaitingAmounts = ReportColumns(kWaitingColumns).subspan(5);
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
      if (ReportCheckBreakInfo(report_)) return;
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
    ReportUnderlineColumns(report_, kWaitingAmounts);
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

  void ChecksToPrintHeading() {
    if (printed_ && (ReportIsDataFile(report_) || !report_.pageFull())) return;
    if (std::exchange(printed_, true)) ReportNewPage(report_);
    ReportPageHeading(report_);
    {
      const ReportBlock title(report_, TagRepFont::kTitle);
      ReportWriteText(report_, texts_[0], kCentred, 2);
    }
    const ReportBlock headings(report_, TagRepFont::kWideHeading);
    ReportWriteHeadings(report_, kWaitingColumns);
    ReportUnderlineColumns(report_, kWaitingColumns);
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
