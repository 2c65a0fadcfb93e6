#include "menus/journals/cash/cash_reports.h"

#include <fmt/core.h>
#include <fmt/printf.h>

#include <array>
#include <optional>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/gl_transaction.h"
#include "keys/cash.h"
#include "messages/cash.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"

namespace {

enum TextLine {
  kReceiptsWindow,
  kPaymentsWindow,
  kReceiptsTitle,
  kPaymentsTitle,
  kFromDate,
  kToDate,
  kFromAccount,
  kToAccount,
  kReceiptType = 12,
  kComputerCheckType,
  kOtherCheckType,
  kVoidType = 21,
  kTextCount
};

constexpr size_t kNameWidth = 29;
constexpr int kTotalLines = 3;

constexpr TagRepColumn kBodyColumns[] = {
    {.column = 0, .format = "%-10s"},    {.column = 11, .format = "%-8s"},
    {.column = 20, .format = "%-5s"},    {.column = 26, .format = "%-11s"},
    {.column = 38, .format = "%-30s"},   {.column = 69, .format = "%-5s"},
    {.column = 78, .format = "%-12s"},   {.column = 91, .format = "%-8s"},
    {.column = 100, .format = "%11.2f"}, {.column = 112, .format = "%11.2f"},
    {.column = 124, .format = "%11.2f"},
};
// The discount and amount of a total, in the columns of the lines above.
constexpr ReportColumns kTotalColumns = ReportColumns(kBodyColumns).last(2);

// The two reports differ only in some headings.
struct KindHeadings {
  std::string_view number;
  std::string_view code;
  std::string_view name;
};

// The headings are two rows of their own, which stand at the left of their columns.
constexpr std::array<TagRepColumn, 10> UpperHeadings(const KindHeadings& kind) {
  return {{{.heading = "Bank", .column = 0, .format = "%-10s"},
           {.heading = kind.number, .column = 11, .format = "%-8s"},
           {.heading = "Tran", .column = 20, .format = "%-5s"},
           {.heading = kind.code, .column = 26, .format = "%-11s"},
           {.heading = "Tran", .column = 69, .format = "%-5s"},
           {.heading = "Invoice", .column = 78, .format = "%-12s"},
           {.heading = kind.number, .column = 91, .format = "%-8s"},
           {.heading = "Invoice", .column = 100, .format = "%-11s"},
           {.heading = "Discount", .column = 112, .format = "%-11s"},
           {.heading = kind.number, .column = 124, .format = "%-11s"}}};
}
constexpr std::array<TagRepColumn, 11> LowerHeadings(const KindHeadings& kind) {
  return {{{.heading = "Account", .column = 0, .format = "%-10s"},
           {.heading = "Number", .column = 11, .format = "%-8s"},
           {.heading = "Type", .column = 20, .format = "%-5s"},
           {.heading = "Code", .column = 26, .format = "%-11s"},
           {.heading = kind.name, .column = 38, .format = "%-30s", .align = Align::kCentre},
           {.heading = "Number", .column = 69, .format = "%-8s"},
           {.heading = "Number", .column = 78, .format = "%-12s"},
           {.heading = "Date", .column = 91, .format = "%-8s"},
           {.heading = "Amount", .column = 100, .format = "%-11s"},
           {.heading = "Taken", .column = 112, .format = "%-11s"},
           {.heading = "Amount", .column = 124, .format = "%-11s"}}};
}

constexpr KindHeadings kReceipts{"Deposit", "Cust/GL/Vdr", "Received From"};
constexpr KindHeadings kPayments{"Check", "Vend/GL/Cust", "Paid To"};
constexpr auto kReceiptUpper = UpperHeadings(kReceipts);
constexpr auto kReceiptLower = LowerHeadings(kReceipts);
constexpr auto kPaymentUpper = UpperHeadings(kPayments);
constexpr auto kPaymentLower = LowerHeadings(kPayments);

struct Sums {
  int lines = 0;
  int groups = 0;
  double discount = 0;
  double amount = 0;

  void Add(const Sums& other) {
    lines += other.lines;
    discount += other.discount;
    amount += other.amount;
  }
};

class CashReportPrinter {
 public:
  CashReportPrinter(const CashReportSelection& selection, std::vector<std::string> texts,
                    ReportOptions options)
      : selection_(selection), texts_(std::move(texts)), report_(WideOptions(std::move(options))) {}

  void Print() {
    DataFile<TagCashTranHdr> headers{FileNo::kCashTranHeaders};
    if (FileOpenList(headers, lines_) != Status::kOk) return;
    if (!ReportOpen(report_, "Cash")) return;
    headers.UseKey(CashTranHdrKey::kTypeBankCheck);
    auto walk = headers.From(static_cast<char>(selection_.kind));
    bool stopped = false;
    for (const TagCashTranHdr& header : walk) {
      if (Ends(header)) break;
      if (!Accepts(header)) continue;
      stopped = ReportCheckBreakInfo(report_);
      if (stopped) break;
      PrintTransaction(header);
    }
    if (walk.failed()) MsgFileError(walk.error());
    // A stop before the first transaction has printed nothing either.
    report_.discard = !printed_;
    if (!printed_) return MsgShow(Msg::kNothingToReport);
    if (stopped) return;
    CashReportGroupTotal();
    CashReportBankTotal();
    CashReportGrandTotal();
  }

 private:
  static ReportOptions WideOptions(ReportOptions options) {
    options.wide = true;
    options.offerSpreadsheet = true;
    return options;
  }
  bool receipts() const { return selection_.kind == CashType::kReceipt; }
  ReportColumns upperHeadings() const {
    return receipts() ? ReportColumns(kReceiptUpper) : ReportColumns(kPaymentUpper);
  }
  ReportColumns lowerHeadings() const {
    return receipts() ? ReportColumns(kReceiptLower) : ReportColumns(kPaymentLower);
  }

  // The key orders by type, then bank account: past the range there is nothing more to take.
  bool Ends(const TagCashTranHdr& header) const {
    if (header.type != selection_.kind) return true;
    return !selection_.toAccount.empty() && header.bankAccount > selection_.toAccount;
  }

  bool Accepts(const TagCashTranHdr& header) const {
    if (header.reference == kDeletedReference) return false;
    if (!selection_.fromAccount.empty() && header.bankAccount < selection_.fromAccount) {
      return false;
    }
    if (!selection_.fromDate.none() && header.date < selection_.fromDate) return false;
    return selection_.toDate.none() || header.date <= selection_.toDate;
  }

  std::string_view TypeText(const TagCashTranHdr& header) const {
    if (receipts()) return texts_[kReceiptType];
    if (CashTransIsVoid(header)) return texts_[kVoidType];
    return texts_[header.method == CashMethod::kComputerCheck ? kComputerCheckType
                                                              : kOtherCheckType];
  }

  void PrintTransaction(const TagCashTranHdr& header) {
    CashReportHeading(0);
    if (previous_) {
      const bool otherBank = previous_->bankAccount != header.bankAccount;
      if (otherBank || previous_->checkNumber != header.checkNumber) CashReportGroupTotal();
      if (otherBank) CashReportBankTotal();
    }
    previous_ = header;
    lastVoid_ = CashTransIsVoid(header);
    CashReportTranLines(header);
  }

  void CashReportTranLines(const TagCashTranHdr& header) {
    const bool general = header.application == CashApplication::kGeneralLedger;
    const std::string_view name = header.payee.name.view().substr(0, kNameWidth);
    lines_.UseKey(CashTranLineKey::kLine);
    auto walk = lines_.Matching({header.journal, header.number});
    for (const TagCashTranLine& line : walk) {
      CashReportHeading(0);
      if (!lastVoid_) {
        ++group_.lines;
        group_.discount += line.discount;
        group_.amount += line.amount;
      }
      ReportWriteColumns(report_, kBodyColumns,
                         {header.bankAccount, header.checkNumber, TypeText(header),
                          general ? line.account.view() : header.payeeCode.view(),
                          general ? line.description.view() : name, header.number, line.invoice,
                          header.date, line.invoiceAmount, line.discount, line.amount});
      if (lastVoid_) break;
    }
    if (walk.failed()) MsgFileError(walk.error());
  }

  void CashReportGroupTotal() {
    CashReportHeading(kTotalLines);
    if (lastVoid_ || group_.lines < 2) {
      ReportNewLines(report_);
    } else {
      ReportUnderlineColumns(report_, kTotalColumns);
      const std::string count = receipts() ? fmt::sprintf("Number of Receipts : %6d", group_.lines)
                                           : fmt::sprintf("Number of Payments : %6d", group_.lines);
      ReportWriteText(report_, count, 38, 0);
      ReportWriteText(report_, receipts() ? "Deposit Totals:" : "Check Totals:", 78, 0);
      ReportWriteColumns(report_, kTotalColumns, {group_.discount, group_.amount}, 2);
    }
    bank_.Add(group_);
    ++bank_.groups;
    grand_.Add(group_);
    group_ = {};
  }

  void CashReportBankTotal() {
    CashReportHeading(kTotalLines);
    ReportUnderlineColumns(report_, kTotalColumns);
    const std::string_view bank = previous_ ? previous_->bankAccount.view() : "";
    ReportWriteText(report_,
                    receipts() ? fmt::format("Bank Account {} Totals: {:4} Receipts {:4} Deposits",
                                             bank, bank_.lines, bank_.groups)
                               : fmt::format("Bank Account {} Totals: {:4} Payments {:4} Checks",
                                             bank, bank_.lines, bank_.groups),
                    12, 0);
    ReportWriteText(report_, "Bank Totals:", 78, 0);
    ReportWriteColumns(report_, kTotalColumns, {bank_.discount, bank_.amount}, 2);
    bank_ = {};
  }

  void CashReportGrandTotal() {
    CashReportHeading(kTotalLines);
    ReportUnderlineColumns(report_, kTotalColumns);
    ReportWriteText(report_, receipts() ? "Grand Total Cash Receipts" : "Grand Total Cash Payments",
                    78, 0);
    ReportWriteColumns(report_, kTotalColumns, {grand_.discount, grand_.amount}, 2);
  }

  std::string RangeText(TextLine label, std::string_view value, std::string_view open) const {
    return fmt::format("{} {}", texts_[label], value.empty() ? open : value);
  }
  std::string DateText(TextLine label, Date date, std::string_view open) const {
    return RangeText(label, date.none() ? std::string() : ZqFxDateToText(date), open);
  }

  void CashReportHeading(int lines) {
    const bool firstPage = !std::exchange(printed_, true);
    if (!firstPage && !report_.pageFull(lines)) return;
    if (!firstPage) ReportNewPage(report_);
    ReportSheetHeadingColumns(report_, kBodyColumns);
    ReportPageHeading(report_);
    {
      const ReportBlock title(report_, TagRepFont::kTitle);
      ReportWriteText(report_, texts_[receipts() ? kReceiptsTitle : kPaymentsTitle], kCentred);
    }
    {
      const ReportBlock range(report_, TagRepFont::kSubtitle);
      ReportWriteText(report_, DateText(kFromDate, selection_.fromDate, "FIRST"), 1, 0);
      ReportWriteText(report_, RangeText(kFromAccount, selection_.fromAccount, "FIRST"), 105);
      ReportWriteText(report_, DateText(kToDate, selection_.toDate, "LAST"), 1, 0);
      ReportWriteText(report_, RangeText(kToAccount, selection_.toAccount, "LAST"), 105);
    }
    ++report_.currentLine;
    {
      // In a disk file the block keeps the body font, so a delimited file has the headings too.
      const ReportBlock headings(report_, TagRepFont::kWideHeading);
      ReportWriteHeadings(report_, upperHeadings());
      ReportWriteHeadings(report_, lowerHeadings());
    }
    ReportUnderlineColumns(report_, lowerHeadings());
    ReportSheetHeadingDone(report_);
  }

  const CashReportSelection& selection_;
  const std::vector<std::string> texts_;
  TagRepInfo report_;
  DataFile<TagCashTranLine> lines_{FileNo::kCashTranLines};
  std::optional<TagCashTranHdr> previous_;
  bool lastVoid_ = false;
  bool printed_ = false;
  Sums group_;
  Sums bank_;
  Sums grand_;
};

}  // namespace

void CashReportPrint(const CashReportSelection& selection, ReportOptions options) {
  std::vector<std::string> texts = ZqFxMsgLoadLines(Lines::kCashReportTexts);
  if (texts.size() < kTextCount) return;
  CashReportPrinter(selection, std::move(texts), std::move(options)).Print();
}
