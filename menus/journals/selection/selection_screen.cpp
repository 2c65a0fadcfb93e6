#include "base/include/messages.h"
#include "base/include/program_date.h"
#include "base/include/records/document_key.h"
#include "base/include/screen.h"
#include "base/include/special_lookups.h"
#include "layouts/JournalPeriod.h"
#include "layouts/JournalRanges.h"
#include "layouts/RSJrnlBill.h"
#include "layouts/RSJrnlPurch.h"
#include "menus/journals/selection/journal_context.h"
#include "messages/common.h"
#include "platform/values/calendar.h"
#include "platform/values/strings.h"

namespace {

// Every journal's layout begins with these, and lists by the two ranges.
using namespace layouts::JournalPeriod;
namespace ranges = layouts::JournalRanges;

class SelectionScreen {
 public:
  explicit SelectionScreen(TagJournalContext& context);
  bool Run();

 private:
  enum Type { kJournal = 1, kListing };
  enum Filter { kAll = 1, kInvoicesOnly, kReturnsOnly };

  struct RangeRow {
    int previous;
    int column;
    int from;
    int to;
    TagJournalSelection& selection;
  };

  Date DefaultDate() const;
  void TakeDate(Date date, const Period& period);
  void OpenFieldsOfType();
  Hook CheckDate();
  Hook ChooseColumn(const RangeRow& row);
  void ClearRange(const RangeRow& row);
  Hook CheckRangeEnd(const RangeRow& row);
  std::string RangeEnd(int field) const;
  Hook LookUpRangeEnd();
  Hook AcceptJournal();
  Hook AcceptListing();
  bool listing() const { return form_.Choice(kReportType) == kListing; }

  TagJournalContext& context_;
  const JournalHeaderShape& shape_ = context_.kind.shape;
  Window window_{context_.kind.layout};
  Form form_{window_};
  const int filter_ = context_.kind.command == CommandId::kBillingJournal
                          ? layouts::RSJrnlBill::kPrint
                          : layouts::RSJrnlPurch::kPrint;
  const RangeRow rows_[2] = {
      {kReportType, ranges::kSelecting[0], ranges::kFrom[0], ranges::kTo[0], context_.first},
      {ranges::kTo[0], ranges::kSelecting[1], ranges::kFrom[1], ranges::kTo[1], context_.second}};
};

SelectionScreen::SelectionScreen(TagJournalContext& context) : context_(context) {
  window_.SetTitle(ZqFxResString(context_.kind.title));
  form_.OnChoose(kReportType, [this] { OpenFieldsOfType(); });
  form_.OnExit(kDate, [this] { return CheckDate(); });
  for (const RangeRow& row : rows_) {
    form_.OnEnter(row.column, [this, &row] { return ChooseColumn(row); });
    for (const int end : {row.from, row.to}) {
      form_.OnExit(end, [this, &row] { return CheckRangeEnd(row); });
    }
  }
  KeyBarSetup(form_.keys(), kKeyLookUp);
  form_.keys().Bind(Key::kF5, [this] { return LookUpRangeEnd(); });
  form_.keys().Bind(Key::kF10, [this] { return listing() ? AcceptListing() : AcceptJournal(); });
}

bool SelectionScreen::Run() {
  const Date date = DefaultDate();
  form_.SetDate(kDate, date);
  TakeDate(date, PeriodOfDate(kCheckNothing, date, context_.periods).period);
  for (const RangeRow& row : rows_) ClearRange(row);
  OpenFieldsOfType();
  return !ZqFxEventIsCancel(ZqFxFormRun(form_));
}

// Documents wait in the active invoicing period, which need not be today's.
Date SelectionScreen::DefaultDate() const {
  if (!context_.kind.ofDocuments()) return ZqFxDateCurrent();
  const TagPeriodBlock today = PeriodOfDate(kCheckNothing, ZqFxDateCurrent(), context_.periods);
  return (today.activeInvoicing.found() ? today.activeInvoicing : today.period).lastDay;
}

void SelectionScreen::TakeDate(Date date, const Period& period) {
  context_.date = date;
  context_.period = period;
  context_.periodStamp = PeriodStampOfDate(date, context_.periods);
  form_.SetNumber(kPeriod, period.found() ? period.number : kBetweenPeriods);
}

void SelectionScreen::OpenFieldsOfType() {
  form_.Protect(kDate, listing());
  form_.Protect(filter_, !listing());
  for (const RangeRow& row : rows_) {
    form_.Protect({row.column, row.from, row.to}, !listing());
    if (listing()) form_.SetText(row.column, row.selection.column.name);
  }
}

Hook SelectionScreen::CheckDate() {
  if (!DateCheckText(form_.Text(kDate), EmptyDate::kRefused)) return Hook::kRefuse;
  const Date date = form_.DateOf(kDate);
  const TagPeriodBlock block = PeriodOfDate(kCheckInFiscalYears, date, context_.periods);
  if (!block) return Hook::kRefuse;
  TakeDate(date, block.period);
  return Hook::kContinue;
}

// A column is only ever picked from the list, so the cursor never rests on its field.
Hook SelectionScreen::ChooseColumn(const RangeRow& row) {
  if (form_.lastKey() == Key::kUp || form_.lastKey() == Key::kShiftTab) {
    return form_.GoTo(row.previous);
  }
  const TagDictRecord& current = row.selection.column;
  const auto chosen = LookupDictColumn(context_.kind.headers, current.name, context_.dictionary);
  if (chosen && *chosen->fieldNumber != *current.fieldNumber) {
    row.selection.SetColumn(*chosen);
    form_.SetText(row.column, chosen->name);
    ClearRange(row);
  }
  return form_.GoTo(row.from);
}

void SelectionScreen::ClearRange(const RangeRow& row) {
  for (const int end : {row.from, row.to}) {
    form_.SetPicture(end, DictFieldMask(row.selection.column));
    form_.SetText(end, {});
  }
}

Hook SelectionScreen::CheckRangeEnd(const RangeRow& row) {
  TagRange& range = row.selection.range;
  const int field = form_.field();
  if (range.columnId == shape_.numberColumn && !context_.numbersAreTyped && !form_.IsBlank(field)) {
    form_.SetText(field, ZqFxStrZeroFill(form_.Text(field), shape_.numberDigits));
  }
  if (range.kind == ValueType::kDate && DateFieldExit(form_) == Hook::kRefuse) return Hook::kRefuse;
  RangeSetBounds(range, RangeEnd(row.from), RangeEnd(row.to));
  return Hook::kContinue;
}

std::string SelectionScreen::RangeEnd(int field) const {
  return form_.IsBlank(field) ? std::string() : form_.Text(field);
}

// The field's exit hook checks what is put there.
Hook SelectionScreen::LookUpRangeEnd() {
  const int field = form_.field();
  const std::vector<std::byte> header = shape_.lookUp(context_.kind.headers, form_.Text(field));
  if (header.empty() || field == kReportType || field == filter_) return Hook::kRefuse;
  const bool inFirst = field == ranges::kFrom[0] || field == ranges::kTo[0];
  const TagJournalSelection& selection = inFirst ? context_.first : context_.second;
  form_.SetText(field, JournalFieldText(header, DictFieldUnpack(selection.column)));
  return Hook::kValueSet;
}

Hook SelectionScreen::AcceptJournal() {
  context_.listing = false;
  context_.headers.UseKey(shape_.periodKey);
  JournalReadColumn(context_, context_.first, shape_.dateColumn);
  RangeSetBounds(context_.first.range, ZqFxDateToText(context_.period.firstDay),
                 ZqFxDateToText(context_.period.lastDay));
  return Hook::kEndForm;
}

Hook SelectionScreen::AcceptListing() {
  for (const RangeRow& row : rows_) {
    if (!RangeIsValid(row.selection.range)) return RefuseAt(form_, row.to, Msg::kRangeIsReversed);
  }
  context_.listing = true;
  context_.headers.UseKey(shape_.numberKey);
  if (context_.kind.ofDocuments() && form_.Choice(filter_) != kAll) {
    const DocClass wanted =
        form_.Choice(filter_) == kInvoicesOnly ? DocClass::kInvoice : DocClass::kReturn;
    const std::string letter(1, static_cast<char>(wanted));
    RangeSetBounds(context_.documentClass.range, letter, letter);
  }
  return Hook::kEndForm;
}

}  // namespace

bool JournalSelectScreen(TagJournalContext& context) { return SelectionScreen(context).Run(); }
