#include <fmt/printf.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/dictionary.h"
#include "base/include/messages.h"
#include "base/include/program_date.h"
#include "base/include/range.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/open_invoice.h"
#include "base/include/report.h"
#include "base/include/screen.h"
#include "dictionary/open_invoices.h"
#include "layouts/RSPaymentsReport.h"
#include "menus/journals/parties/party_reports.h"
#include "messages/reports.h"
#include "platform/framework/progress.h"
#include "platform/values/calendar.h"

namespace {

using namespace layouts::RSPaymentsReport;

enum class Subtotals { kVendor = 1, kDueDate = 2, kDiscountDate = 3 };

constexpr std::string_view kTitle = "Vendor Payments";

// The lines of the report's texts, counted from 0.
enum TextLine {
  kHeadingTitle,
  kVendorTotal,
  kDateTotal,
  kGrandTotal,
  kByDiscountDate,
  kByDueDate,
  kByVendor,
  kRange = 9,
  kUnknownVendor,
  kTextCount
};

constexpr TagRepColumn kColumns[] = {
    {.heading = "Vendor\nCode", .column = 1, .format = "%-10.10s"},
    {.heading = "\nName", .column = 14, .format = "%-23.23s"},
    {.heading = "Invoice\nNo.", .column = 39, .format = "%-10.10s"},
    {.heading = "Discount\nAvailable", .column = 51, .format = "%11.2f"},
    {.heading = "Discount\nDate", .column = 64, .format = "nn/nn/nn"},
    {.heading = "Payment by\nDisc.Date", .column = 74, .format = "%11.2f"},
    {.heading = "Due\nDate", .column = 87, .format = "nn/nn/nn"},
    {.heading = "Payment by\nDue Date", .column = 97, .format = "%11.2f"},
    {.heading = "\nRemarks", .column = 110, .format = "%-17s"},
};
constexpr std::string_view kRemarksLine = "________________";
// A total's caption stands in the invoice column, in its ten characters; its amounts stand under
// those of the lines.
constexpr TagRepColumn kTotalColumns[] = {
    kColumns[2],
    kColumns[3],
    kColumns[5],
    kColumns[7],
};

// Discount available, payment by the discount date, payment by the due date.
struct Amounts {
  double discount = 0;
  double byDiscountDate = 0;
  double byDueDate = 0;

  void Add(const Amounts& other) {
    discount += other.discount;
    byDiscountDate += other.byDiscountDate;
    byDueDate += other.byDueDate;
  }
};

struct PaymentsRequest {
  Subtotals subtotals = Subtotals::kVendor;
  Date from;  // none: from the first date
  Date to;    // none: to the last
};

Date DateOf(Subtotals subtotals, const TagOpenInvoice& line) {
  return subtotals == Subtotals::kDiscountDate ? *line.discountDate : *line.dueDate;
}

bool InRange(const PaymentsRequest& request, const TagOpenInvoice& line) {
  const Date date = DateOf(request.subtotals, line);
  return (request.from == Date{} || date >= request.from) &&
         (request.to == Date{} || date <= request.to);
}

// What the line adds to the plan, and what its discount column shows.
struct Planned {
  Amounts amounts;
  double shownDiscount = 0;
  bool showsDates = true;
};

Planned PlanOf(const TagOpenInvoice& line) {
  const double available = std::max(0.0, *line.discountAvailable);
  const double amount = line.amount;
  if (line.type == OpenInvoiceType::kDebitMemo || line.type == OpenInvoiceType::kPayment) {
    const double taken = std::max(0.0, *line.discountTaken);
    const bool payment = line.type == OpenInvoiceType::kPayment;
    return {.amounts = {available, -amount, -(amount + taken)},
            .shownDiscount = payment ? -*line.discountTaken : available,
            .showsDates = false};
  }
  return {.amounts = {available, amount - available, amount}, .shownDiscount = available};
}

class PaymentsPrinter {
 public:
  PaymentsPrinter(const PaymentsRequest& request, DataFile<TagCustVend>& vendors,
                  std::vector<std::string> texts)
      : request_(request), vendors_(vendors), texts_(std::move(texts)) {}
  // False when it stopped early, after a failure or at the user's wish.
  bool Print(DataFile<TagOpenInvoice>& lines);

 private:
  std::string SubtotalKey(const TagOpenInvoice& line) const;
  std::string_view SubtotalCaption() const {
    return texts_[request_.subtotals == Subtotals::kVendor ? kVendorTotal : kDateTotal];
  }
  bool PrintLine(const TagOpenInvoice& line);
  void PrintTotal(std::string_view label, const Amounts& amounts, char rule);
  void PrintHeading();
  void MakeRoom(int lines);

  const PaymentsRequest& request_;
  DataFile<TagCustVend>& vendors_;
  const std::vector<std::string> texts_;
  TagRepInfo report_{{.wide = true}};
  bool printed_ = false;
  bool freshColumns_ = false;  // the next line shows every column
  bool freshDates_ = false;    // the next line shows its dates
  std::string key_;
  Text<11> vendor_;
  Text<11> invoice_;
  std::string vendorName_;
  Amounts subtotal_;
  Amounts total_;
};

std::string PaymentsPrinter::SubtotalKey(const TagOpenInvoice& line) const {
  if (request_.subtotals == Subtotals::kVendor) return std::string(line.code.view());
  return std::to_string(DateOf(request_.subtotals, line).number());
}

bool PaymentsPrinter::Print(DataFile<TagOpenInvoice>& lines) {
  if (!ReportOpen(report_, kTitle)) return false;
  auto walk = lines.All();
  for (const TagOpenInvoice& line : walk) {
    if (!InRange(request_, line)) continue;
    if (ReportCheckBreakInfo(report_)) return false;
    if (!PrintLine(line)) return false;
  }
  if (!Succeeded(walk.outcome())) return false;
  report_.discard = !printed_;
  if (!printed_) {
    MsgShow(Msg::kNothingToReport);
    return true;
  }
  PrintTotal(SubtotalCaption(), std::exchange(subtotal_, {}), '-');
  PrintTotal(texts_[kGrandTotal], total_, '=');
  return true;
}

bool PaymentsPrinter::PrintLine(const TagOpenInvoice& line) {
  const std::string key = SubtotalKey(line);
  if (printed_ && key != key_) {
    PrintTotal(SubtotalCaption(), std::exchange(subtotal_, {}), '-');
    // Below a subtotal the first line says when it is due; whose it is, only for another vendor.
    freshDates_ = true;
  }
  const bool newVendor = !printed_ || line.code != vendor_;
  if (newVendor) {
    const auto vendor = vendors_.Find(line.code);
    if (vendor.failed()) return Succeeded(vendor);
    vendorName_ = vendor ? std::string(vendor->address.name.view()) : texts_[kUnknownVendor];
  }
  const bool newInvoice = newVendor || line.invoice != invoice_;
  MakeRoom(0);
  const bool everything = std::exchange(freshColumns_, false);
  const bool dates = std::exchange(freshDates_, false) || everything;

  const Planned plan = PlanOf(line);
  subtotal_.Add(plan.amounts);
  total_.Add(plan.amounts);
  const bool showVendor = newVendor || everything;
  const bool showDates = plan.showsDates && (newInvoice || dates);
  ReportWriteColumns(
      report_, kColumns,
      {BlankUnless(showVendor, line.code), BlankUnless(showVendor, vendorName_), line.invoice,
       plan.shownDiscount, BlankUnless(showDates, *line.discountDate), plan.amounts.byDiscountDate,
       BlankUnless(showDates, *line.dueDate), plan.amounts.byDueDate, kRemarksLine});
  key_ = key;
  vendor_ = line.code;
  invoice_ = line.invoice;
  return true;
}

void PaymentsPrinter::PrintTotal(std::string_view label, const Amounts& amounts, char rule) {
  // The grand total has a rule under it as well, which must still be on the page.
  MakeRoom(rule == '=' ? 2 : 1);
  ReportUnderlineRow(report_, kTotalColumns,
                     {kBlank, amounts.discount, amounts.byDiscountDate, amounts.byDueDate}, 1,
                     rule);
  ReportWriteColumns(report_, kTotalColumns,
                     {label, amounts.discount, amounts.byDiscountDate, amounts.byDueDate},
                     rule == '=' ? 1 : 3);
  if (rule == '=') {
    constexpr TagRepColumn kRemarks[] = {kColumns[std::size(kColumns) - 1]};
    ReportUnderlineColumns(report_, kRemarks, 3, '_');
  }
}

void PaymentsPrinter::MakeRoom(int lines) {
  const bool firstPage = !std::exchange(printed_, true);
  if (ReportIsDataFile(report_) || (!firstPage && !report_.pageFull(lines))) return;
  if (!firstPage) ReportNewPage(report_);
  PrintHeading();
}

std::string RangeText(Date date, std::string_view open) {
  return date == Date{} ? std::string(open) : ZqFxDateToText(date);
}

void PaymentsPrinter::PrintHeading() {
  freshColumns_ = true;
  ReportPageHeading(report_);
  const ReportBlock block(report_, TagRepFont::kTitle);
  ReportWriteText(report_, texts_[kHeadingTitle], kCentred);
  ReportSetFont(report_, TagRepFont::kSubtitle);
  const TextLine subtitle = request_.subtotals == Subtotals::kVendor    ? kByVendor
                            : request_.subtotals == Subtotals::kDueDate ? kByDueDate
                                                                        : kByDiscountDate;
  ReportWriteText(report_, texts_[subtitle], kCentred);
  ReportWriteText(report_,
                  fmt::sprintf(texts_[kRange], RangeText(request_.from, kRangeOpenStart),
                               RangeText(request_.to, kRangeOpenEnd)),
                  kCentred);
  ReportSetFont(report_, report_.headingFont());
  ReportWriteHeadings(report_, kColumns);
  ReportUnderlineColumns(report_, kColumns);
}

class PaymentsScreen {
 public:
  PaymentsScreen();
  void Run();

 private:
  Hook Print();
  Date TypedDate(int field) const;

  DataFile<TagCustVend> vendors_{FileNo::kVendors};
  DataFile<TagOpenInvoice> lines_{FileNo::kPayablesOpenInvoices};
  Window window_{kLayoutName};
  Form form_{window_};
  PaymentsRequest request_;
};

PaymentsScreen::PaymentsScreen() {
  form_.BindChoice(kSubtotals, request_.subtotals,
                   {Subtotals::kVendor, Subtotals::kDueDate, Subtotals::kDiscountDate});
  // The range is of due dates or of discount dates, so a change of the one empties it.
  form_.OnChoose(kSubtotals, [this] {
    form_.SetText(kFrom, "");
    form_.SetText(kTo, "");
  });
  for (const int date : {kFrom, kTo}) form_.OnExit(date, [this] { return DateFieldExit(form_); });
  KeyBarSetup(form_.keys());
  form_.keys().Bind(Key::kF10, [this] { return Print(); });
}

void PaymentsScreen::Run() {
  if (FileOpenList(vendors_, lines_) != Status::kOk) return;
  form_.Show();
  ZqFxFormRun(form_);
}

Date PaymentsScreen::TypedDate(int field) const {
  return form_.IsBlank(field) ? Date{} : form_.DateOf(field);
}

Hook PaymentsScreen::Print() {
  form_.Collect();
  std::vector<std::string> texts = ZqFxMsgLoadLines(Lines::kVendorPaymentsTexts);
  if (texts.size() < kTextCount) return Hook::kEndForm;
  request_.from = TypedDate(kFrom);
  request_.to = TypedDate(kTo);
  namespace Field = OpenInvoiceField;
  const int byVendor[] = {Field::kCode, Field::kInvoice, Field::kPrecedenceClass, Field::kDueDate};
  const int byDue[] = {Field::kDueDate, Field::kCode, Field::kInvoice, Field::kPrecedenceClass};
  const int byDiscount[] = {Field::kDiscountDate, Field::kCode, Field::kInvoice,
                            Field::kPrecedenceClass};
  const DictFields order = request_.subtotals == Subtotals::kVendor    ? DictFields(byVendor)
                           : request_.subtotals == Subtotals::kDueDate ? DictFields(byDue)
                                                                       : DictFields(byDiscount);
  {
    const ProgressWindow progress("RSMsgCreateIndex");
    if (DictCreateSortIndexList(FileNo::kPayablesOpenInvoices, lines_, order) != Status::kOk) {
      return Hook::kEndForm;
    }
  }
  PaymentsPrinter(request_, vendors_, std::move(texts)).Print(lines_);
  static_cast<void>(FileDropTempIndex(lines_));
  return Hook::kEndForm;
}

}  // namespace

void VendorPaymentsReport() { PaymentsScreen().Run(); }
