#include "menus/reports/billing/billing_analysis.h"

#include <array>
#include <span>

#include "base/include/arg_string.h"
#include "base/include/data_file.h"
#include "base/include/dictionary.h"
#include "base/include/lookup_list.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/program_date.h"
#include "base/include/records/salesperson.h"
#include "base/include/screen.h"
#include "dictionary/documents.h"
#include "keys/documents.h"
#include "layouts/RSBillingAnalysisReport.h"
#include "menus/reports/billing/analysis_print.h"
#include "messages/common.h"
#include "platform/framework/events.h"
#include "platform/values/calendar.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSBillingAnalysisReport;

struct FieldChoice {
  std::string_view text;
  BillField code;
};
using ChoiceList = std::span<const FieldChoice>;

using enum BillField;
constexpr FieldChoice kItemSelecting[] = {{"Item Number", kItem},
                                          {"G/L Department", kDepartment},
                                          {"Commissionable", kCommissionable},
                                          {"Customer Code", kCustomer},
                                          {"Salesperson", kSalesperson},
                                          {"Units Sold", kUnitsSold},
                                          {"Sales", kSales},
                                          {"Cost", kCost},
                                          {"Profit", kProfit}};
constexpr FieldChoice kItemSorts[] = {{"Item Number", kItem},
                                      {"Item Description", kDescription},
                                      {"G/L Department", kDepartment},
                                      {"Customer Code", kCustomer},
                                      {"Salesperson", kSalesperson},
                                      {"Units Sold", kUnitsSold},
                                      {"Sales", kSales},
                                      {"Cost", kCost},
                                      {"Profit", kProfit}};
constexpr FieldChoice kCustomerSelecting[] = {{"Customer Code", kCustomer},
                                              {"Customer Name", kCustomerName},
                                              {"City", kCity},
                                              {"State", kState},
                                              {"Zip Code", kZip},
                                              {"Salesperson", kSalesperson},
                                              {"Item Number", kItem},
                                              {"G/L Department", kDepartment},
                                              {"Sales", kSales},
                                              {"Cost", kCost},
                                              {"Profit", kProfit}};
constexpr FieldChoice kCustomerSorts[] = {{"Customer Code", kCustomer},
                                          {"Customer Name", kCustomerName},
                                          {"City", kCity},
                                          {"State", kState},
                                          {"Zip Code", kZip},
                                          {"Customer Department", kDepartment},
                                          {"Sales", kSales},
                                          {"Cost", kCost},
                                          {"Profit", kProfit}};

enum Focus { kFocusItems = 1, kFocusCustomer };
enum Type { kTypeSummary = 1, kTypeDetail };

std::vector<std::string> TextsOf(ChoiceList list) {
  std::vector<std::string> texts;
  for (const FieldChoice& choice : list) texts.emplace_back(choice.text);
  return texts;
}

class CBillAnalysisArgs : public CArgRecord<ReportArgs> {
 public:
  using CArgRecord::CArgRecord;

 private:
  bool Store(ReportArgs& selection, std::string_view name, std::string_view value) override {
    return selection.Store(name, value);
  }
};

// The "Lookup Invoices" list over headers or lines, in the order of `key`.
template <class Record>
std::optional<Record> LookUpInvoices(DataFile<Record>& file, KeyNumber key, DictFields fields) {
  const auto columns = DictReadColumns(file.id().number, fields);
  if (!columns) return std::nullopt;
  LookState state(file, key);
  FileRows rows(file);
  TagLookUp lookup(rows);
  lookup.title = "Lookup Invoices";
  lookup.columns = *columns;
  KeyBarSetup(lookup.keys);
  if (!LookupShow(lookup)) return std::nullopt;
  return rows.current();
}

class BillAnalysisScreen {
 public:
  explicit BillAnalysisScreen(std::string output);
  void Run();

 private:
  // One Selecting field with its From and To.
  struct Selection {
    int choice;
    int from;
    int to;
  };

  ChoiceList SelectingList() const {
    return byCustomer() ? ChoiceList(kCustomerSelecting) : ChoiceList(kItemSelecting);
  }
  ChoiceList SortList() const {
    return byCustomer() ? ChoiceList(kCustomerSorts) : ChoiceList(kItemSorts);
  }
  bool byCustomer() const { return form_.Choice(kReportFocus) == kFocusCustomer; }
  bool summary() const { return form_.Choice(kReportType) == kTypeSummary; }
  BillField SelectedCode(const Selection& row) const;
  BillField ChosenCode(int field, ChoiceList list) const;

  void ShowFocus();
  void ShowType();
  void ResetSelection(const Selection& row);
  void ChooseSort();
  Hook CheckEnd(int field);
  std::string EndText(int field) const;
  Hook LookUp();
  std::optional<std::string> LookUpValue(BillField code, int field);
  Hook Process();
  Hook Collect(BillAnalysisSettings& settings);

  const std::string output_;
  DataFile<TagDocHdr> headers_{FileNo::kBillingHeaders};
  DataFile<TagDocLine> lines_{FileNo::kBillingLines};
  DataFile<TagSalesperson> salespeople_{FileNo::kSalespeople};
  const std::array<Selection, 2> selections_{
      {{kSelecting[0], kFrom[0], kTo[0]}, {kSelecting[1], kFrom[1], kTo[1]}}};
  Window window_{kLayoutName};
  Form form_{window_};
};

BillAnalysisScreen::BillAnalysisScreen(std::string output) : output_(std::move(output)) {
  form_.OnChoose(kReportFocus, [this] { ShowFocus(); });
  form_.OnChoose(kReportType, [this] { ShowType(); });
  form_.OnChoose(kSortBy, [this] { ChooseSort(); });
  for (const Selection& row : selections_) {
    form_.OnChoose(row.choice, [this, &row] { ResetSelection(row); });
    for (const int end : {row.from, row.to})
      form_.OnExit(end, [this, end] { return CheckEnd(end); });
  }
  for (const int date : {kFromDate, kToDate}) {
    form_.OnExit(date, [this, date] { return CheckEnd(date); });
  }
  KeyBarSetup(form_.keys(), kKeyLookUp);
  form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
  form_.keys().Bind(Key::kF10, [this] { return Process(); });
  ConfirmExitOnEscape(form_);
}

void BillAnalysisScreen::Run() {
  if (FileOpenList(headers_, lines_, salespeople_) != Status::kOk) return;
  const TagPeriodBlock today = PeriodOfDate(kCheckNothing);
  form_.SetDate(kFromDate, today.thisYearStart);
  form_.SetDate(kToDate, ZqFxDateCurrent());
  ShowFocus();
  ZqFxFormRun(form_);
}

BillField BillAnalysisScreen::ChosenCode(int field, ChoiceList list) const {
  const int chosen = form_.Choice(field);
  return chosen >= 1 && chosen <= std::ssize(list) ? list[chosen - 1].code : list[0].code;
}

BillField BillAnalysisScreen::SelectedCode(const Selection& row) const {
  return ChosenCode(row.choice, SelectingList());
}

// Every list starts over from the focus's first field, and the ranges with it.
void BillAnalysisScreen::ShowFocus() {
  for (const Selection& row : selections_) {
    form_.SetChoices(row.choice, TextsOf(SelectingList()));
    form_.SetChoice(row.choice, 1);
    ResetSelection(row);
  }
  for (const int field : {kSortBy, kRankBy}) {
    form_.SetChoices(field, TextsOf(SortList()));
    form_.SetChoice(field, 1);
  }
  ShowType();
}

void BillAnalysisScreen::ShowType() {
  form_.SetChoice(kSortBy, 1);
  form_.SetChoice(kRankBy, 1);
  form_.Protect(kRankBy, summary());
}

// In Summary the rank follows the sort, except by department, within which a rank is free.
void BillAnalysisScreen::ChooseSort() {
  if (!summary()) return;
  const bool free = ChosenCode(kSortBy, SortList()) == BillField::kDepartment;
  if (!free) form_.SetChoice(kRankBy, form_.Choice(kSortBy));
  form_.Protect(kRankBy, !free);
}

void BillAnalysisScreen::ResetSelection(const Selection& row) {
  const auto column = BillColumnOf(SelectedCode(row));
  for (const int end : {row.from, row.to}) {
    form_.SetPicture(end, column && !column->picture.empty() ? column->picture : "%-40s");
    form_.SetText(end, {});
  }
}

// A zip code that holds only its mask is an open end.
std::string BillAnalysisScreen::EndText(int field) const {
  const std::string text = form_.Text(field);
  if (ZqFxStrIsBlank(text) || text == EmptyMask(form_.PictureOf(field))) return {};
  return text;
}

Hook BillAnalysisScreen::CheckEnd(int field) {
  const bool isDate = field == kFromDate || field == kToDate;
  if (isDate && !EndText(field).empty() && !DateCheckText(form_.Text(field), EmptyDate::kAllowed))
    return Hook::kRefuse;
  return Hook::kContinue;
}

Hook BillAnalysisScreen::LookUp() {
  const int field = form_.field();
  for (const Selection& row : selections_) {
    if (field != row.from && field != row.to) continue;
    const BillField code = SelectedCode(row);
    if (BillFieldIsAmount(code)) break;
    const auto value = LookUpValue(code, field);
    if (!value) return Hook::kRefuse;
    form_.SetText(field, *value);
    return Hook::kSetAndMoveOn;
  }
  ZqFxBeep();
  return Hook::kRefuse;
}

std::optional<std::string> BillAnalysisScreen::LookUpValue(BillField code, int field) {
  namespace line = DocLineField;
  namespace head = DocHdrField;
  if (code == kSalesperson) {
    const auto chosen = LookupSalesperson(form_.Text(field), salespeople_);
    return chosen ? std::optional(chosen->code.str()) : std::nullopt;
  }
  if (code == kItem || code == kCommissionable || (!byCustomer() && code == kCustomer)) {
    const auto chosen =
        LookUpInvoices(lines_, code == kCustomer ? BillingLineKey::kParty : BillingLineKey::kItem,
                       {line::kItem, line::kNumber, line::kDocClass, line::kDescription,
                        line::kDepartment, line::kParty, line::kShipped, line::kExtendedAmount});
    if (!chosen) return std::nullopt;
    if (code == kCommissionable) return std::string(1, chosen->commissionable.letter);
    return code == kCustomer ? chosen->party.str() : chosen->item.str();
  }
  if (code == kDepartment && !byCustomer()) {
    const auto chosen =
        LookUpInvoices(lines_, BillingLineKey::kDepartment,
                       {line::kDepartment, line::kItem, line::kNumber, line::kDocClass,
                        line::kDescription, line::kExtendedAmount});
    return chosen ? std::optional(chosen->department.str()) : std::nullopt;
  }
  const int shown = code == kCustomerName ? head::kName
                    : code == kCity       ? head::kCity
                    : code == kState      ? head::kState
                    : code == kZip        ? head::kZip
                                          : head::kDepartment;
  const bool byParty = code != kDepartment;
  const auto chosen = LookUpInvoices(
      headers_, byParty ? DocHdrKey::kParty : DocHdrKey::kDepartment,
      {head::kParty, head::kNumber, code == kCustomer ? head::kName : shown, head::kDate,
       head::kTotal, head::kNetToPay, head::kYourReference, head::kOurReference});
  if (!chosen) return std::nullopt;
  const TagAddress& address = chosen->billTo;
  switch (code) {
    case kCustomer: return chosen->party.str();
    case kCustomerName: return address.name.str();
    case kCity: return address.city.str();
    case kState: return address.state.str();
    case kZip: return address.zip.str();
    default: return chosen->department.str();
  }
}

Hook BillAnalysisScreen::Collect(BillAnalysisSettings& settings) {
  settings.focus = byCustomer() ? BillFocus::kCustomer : BillFocus::kItems;
  settings.summary = summary();
  RangeSetBounds(settings.dates, EndText(kFromDate), EndText(kToDate));
  if (!RangeIsValid(settings.dates)) return RefuseAt(form_, kToDate, Msg::kRangeIsReversed);
  TagRange* ranges[] = {&settings.first, &settings.second};
  std::string* names[] = {&settings.firstName, &settings.secondName};
  for (size_t at = 0; at < selections_.size(); ++at) {
    const Selection& row = selections_[at];
    *ranges[at] = BillRangeOf(SelectedCode(row));
    RangeSetBounds(*ranges[at], EndText(row.from), EndText(row.to));
    if (!RangeIsValid(*ranges[at])) return RefuseAt(form_, row.to, Msg::kRangeIsReversed);
    *names[at] = SelectingList()[form_.Choice(row.choice) - 1].text;
  }
  settings.sort = ChosenCode(kSortBy, SortList());
  settings.rank = ChosenCode(kRankBy, SortList());
  settings.sortName = SortList()[form_.Choice(kSortBy) - 1].text;
  settings.rankName = SortList()[form_.Choice(kRankBy) - 1].text;
  settings.includes = {.products = form_.IsYes(kProducts),
                       .services = form_.IsYes(kServices),
                       .codes = form_.IsYes(kCodes),
                       .descriptions = form_.IsYes(kDescriptionsAndMessages)};
  settings.subtotals = form_.IsYes(kSubtotalsOnSortBreaks);
  settings.grandTotal = form_.IsYes(kPrintGrandTotal);
  return Hook::kContinue;
}

Hook BillAnalysisScreen::Process() {
  for (const int date : {kFromDate, kToDate}) {
    if (CheckEnd(date) != Hook::kContinue) return form_.GoTo(date);
  }
  BillAnalysisSettings settings;
  if (const Hook refused = Collect(settings); refused != Hook::kContinue) return refused;
  if (ArgOutputIsHtml(output_)) window_.Hide();
  (void)BillAnalysisPrint(settings, {.output = output_});
  return Hook::kEndForm;
}

}  // namespace

void BillingAnalysis(std::string_view arguments) {
  ReportArgs selection;
  CBillAnalysisArgs(arguments).ParseInto(selection);
  if (ArgInputShowsScreen(selection.input)) return BillAnalysisScreen(selection.output).Run();
  BillAnalysisSettings settings;
  RangeSetBounds(settings.dates, ZqFxDateToText(PeriodOfDate(kCheckNothing).thisYearStart),
                 ZqFxDateToText(ZqFxDateCurrent()));
  (void)BillAnalysisPrint(settings, {.output = selection.output});
}
