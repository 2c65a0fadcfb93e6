#include <cmath>
#include <optional>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/company.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/vendor_1099.h"
#include "base/include/report.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "layouts/RSPrint1099.h"
#include "menus/journals/parties/party_reports.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"

namespace {

using namespace layouts::RSPrint1099;

// The boxes of the preprinted form that this program leaves empty still show an amount.
constexpr std::string_view kEmptyBox = "      0.00";
constexpr int kLinesOfForm = 33;
constexpr int kFormsOnPage = 2;
// Marks a page that holds a single form, so that the reader knows the lower one is not lost.
constexpr int kMarkLine = 32;
constexpr int kMarkColumn = 21;
constexpr int kTestForms = 3;

// What one form says.
struct Return1099 {
  const TagCompany& payer;
  std::string_view federalId;
  std::string_view stateId;
  const TagCustVend& payee;
  double amount = 0;
};

enum class Source {
  kEmptyBox,
  kPayerName,
  kPayerAddress1,
  kPayerAddress2,
  kPayerAddress3,
  kPayerPhone,
  kFederalId,
  kPayeeTaxId,
  kPayeeName,
  kPayeeAddress1,
  kPayeeAddress2,
  kPayeeCityLine,
  kAmount,
  kStateId,
};

struct Box {
  int line;
  int column;
  std::string_view format;
  Source source;
};

constexpr std::string_view kTextFormat = "%-31.31s";
constexpr std::string_view kEmptyFormat = "%11s";

// From the top of the form, in the order of its lines.
constexpr Box kBoxes[] = {
    {1, 4, kTextFormat, Source::kPayerName},      {2, 38, kEmptyFormat, Source::kEmptyBox},
    {3, 4, kTextFormat, Source::kPayerAddress1},  {4, 4, kTextFormat, Source::kPayerAddress2},
    {5, 4, kTextFormat, Source::kPayerAddress3},  {5, 38, kEmptyFormat, Source::kEmptyBox},
    {6, 4, kTextFormat, Source::kPayerPhone},     {7, 38, kEmptyFormat, Source::kEmptyBox},
    {11, 4, "%-11s", Source::kFederalId},         {11, 21, "%-14s", Source::kPayeeTaxId},
    {11, 38, kEmptyFormat, Source::kEmptyBox},    {11, 52, kEmptyFormat, Source::kEmptyBox},
    {13, 4, kTextFormat, Source::kPayeeName},     {15, 4, kTextFormat, Source::kPayeeAddress1},
    {15, 38, "%11.2f", Source::kAmount},          {15, 52, kEmptyFormat, Source::kEmptyBox},
    {16, 4, kTextFormat, Source::kPayeeAddress2}, {17, 4, kTextFormat, Source::kPayeeCityLine},
    {18, 52, kEmptyFormat, Source::kEmptyBox},    {25, 38, kEmptyFormat, Source::kEmptyBox},
    {25, 52, "%13s", Source::kStateId},           {25, 66, kEmptyFormat, Source::kEmptyBox},
};

// Views into the form's records, or into `cityLine`.
ReportValue ValueOf(Source source, const Return1099& form, const std::string& cityLine) {
  const TagAddress& payer = form.payer.address;
  const TagAddress& payee = form.payee.address;
  switch (source) {
    case Source::kEmptyBox: return kEmptyBox;
    case Source::kPayerName: return payer.name;
    case Source::kPayerAddress1: return payer.address1;
    case Source::kPayerAddress2: return payer.address2;
    case Source::kPayerAddress3: return payer.cityLine;
    case Source::kPayerPhone: return payer.phone1;
    case Source::kFederalId: return form.federalId;
    case Source::kPayeeTaxId: return form.payee.taxId;
    case Source::kPayeeName: return payee.name;
    case Source::kPayeeAddress1: return payee.address1;
    case Source::kPayeeAddress2: return payee.address2;
    case Source::kPayeeCityLine: return cityLine;
    case Source::kAmount: return form.amount;
    case Source::kStateId: return form.stateId;
  }
  return kBlank;
}

// A form alone on its page is marked, so that the reader knows the lower one is not lost.
enum class Mark { kNone, kSingleForm };

// Line by line from the top of the form, empty lines too, so that a file holds the form as a page
// does. Leaves the report on the line after the form.
void PrintForm(TagRepInfo& report, const Return1099& form, Mark mark = Mark::kNone) {
  constexpr TagRepColumn kMark[] = {{.column = kMarkColumn, .format = "%s"}};
  const std::string cityLine = ReportCityStateZip(form.payee.address);
  const Box* box = std::begin(kBoxes);
  for (int line = 0; line < kLinesOfForm; ++line) {
    std::vector<TagRepColumn> columns;
    std::vector<ReportValue> row;
    for (; box != std::end(kBoxes) && box->line == line; ++box) {
      columns.push_back({.column = box->column, .format = box->format});
      row.push_back(ValueOf(box->source, form, cityLine));
    }
    if (line == kMarkLine && mark == Mark::kSingleForm) {
      columns.push_back(kMark[0]);
      row.push_back("X");
    }
    if (!columns.empty()) ReportWriteColumns(report, columns, row, 0);
    ReportNewLines(report);
  }
}

// Shows where each box falls on the forms in the printer, from forms without data.
void PrintAlignmentForms(const TagRepSetup& setup) {
  TagRepInfo report({.quiet = true,
                     .noIndicator = true,
                     .destination = Destination::kPrinter,
                     .fixedLinesPerPage = kFormLinesPerInch});
  report.setup = setup;
  if (!ReportOpen(report, "1099s")) return;
  const TagCompany payer{};
  const TagCustVend payee{};
  for (int form = 0; form < kTestForms; ++form) {
    if (form > 0 && form % kFormsOnPage == 0) ReportNewPage(report);
    PrintForm(report, {.payer = payer, .payee = payee},
              form == 0 ? Mark::kSingleForm : Mark::kNone);
  }
}

struct FormsRequest {
  Text<31> federalId;
  Text<31> stateId;
  int year = 0;
  double minimum = 0;
};

class FormsScreen {
 public:
  FormsScreen();
  void Run();

 private:
  Hook Print();
  // Nothing when the vendor does not qualify; false after a failure, which has been shown.
  bool AmountOf(const TagCustVend& vendor, std::optional<double>& amount);

  DataFile<TagCustVend> vendors_{FileNo::kVendors};
  SettingsFile general_;
  DataFile<TagVendor1099> payments_{FileNo::kVendor1099Payments};
  Window window_{kLayoutName};
  Form form_{window_};
  FormsRequest request_;
};

FormsScreen::FormsScreen() {
  form_.Bind(kFederalTaxID, request_.federalId);
  form_.Bind(kStateTaxID, request_.stateId);
  form_.Bind(kYear, request_.year);
  form_.Bind(kMinimum, request_.minimum);
  KeyBarSetup(form_.keys());
  form_.keys().Bind(Key::kF10, [this] { return Print(); });
}

void FormsScreen::Run() {
  if (FileOpenList(vendors_, general_, payments_) != Status::kOk) return;
  const auto company = SettingsRead<TagCompany>(general_);
  if (!company) return;
  request_.federalId = company->federalId;
  request_.stateId = company->stateId;
  request_.year = ZqFxDateYear(ZqFxDateCurrent());
  form_.Show();
  ZqFxFormRun(form_);
}

bool FormsScreen::AmountOf(const TagCustVend& vendor, std::optional<double>& amount) {
  amount.reset();
  if (!vendor.contractLabor) return true;
  const auto paid = payments_.Find({vendor.code, request_.year});
  if (paid.failed()) return Succeeded(paid);
  const double year = paid ? *paid->amount : 0;
  if (year >= std::trunc(request_.minimum)) amount = year;
  return true;
}

Hook FormsScreen::Print() {
  form_.Collect();
  const auto company = SettingsRead<TagCompany>(general_);
  if (!company) return Hook::kEndForm;

  TagRepInfo report({.fixedLinesPerPage = kFormLinesPerInch, .keyHandler = PrintAlignmentForms});
  // Each form waits for the next, which tells whether it is alone on its page.
  struct Waiting {
    TagCustVend payee;
    double amount = 0;
  };
  std::optional<Waiting> waiting;
  int printed = 0;
  const auto printWaiting = [&](Mark mark) {
    if (printed > 0 && printed % kFormsOnPage == 0) ReportNewPage(report);
    PrintForm(report,
              {.payer = *company,
               .federalId = request_.federalId,
               .stateId = request_.stateId,
               .payee = waiting->payee,
               .amount = waiting->amount},
              mark);
    ++printed;
  };
  // The last form of the run, also of one that stops: each form before the stop is printed.
  const auto printLast = [&] {
    if (waiting) printWaiting(printed % kFormsOnPage == 0 ? Mark::kSingleForm : Mark::kNone);
    return Hook::kEndForm;
  };
  auto walk = vendors_.All();
  for (const TagCustVend& vendor : walk) {
    std::optional<double> amount;
    if (!AmountOf(vendor, amount)) return printLast();
    if (!amount) continue;
    if (!waiting && printed == 0 && !ReportOpen(report, "1099s")) return Hook::kEndForm;
    if (ReportCheckBreakInfo(report)) return printLast();
    if (waiting) printWaiting(Mark::kNone);
    waiting = Waiting{vendor, *amount};
  }
  if (!Succeeded(walk.outcome())) return printLast();
  if (!waiting) MsgShow(Msg::kNothingToReport);
  return printLast();
}

}  // namespace

void Vendor1099Print() { FormsScreen().Run(); }
