#include <algorithm>
#include <iterator>
#include <span>

#include "base/include/messages.h"
#include "base/include/report_args.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "keys/open_invoices.h"
#include "layouts/RSCVAging.h"
#include "menus/journals/parties/aging_printer.h"
#include "menus/journals/parties/party_reports.h"
#include "menus/journals/parties/selection_screen.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"

namespace {

using namespace layouts::RSCVAging;
static_assert(std::size(kHeading) == kAgingColumns);

void BindOptions(Form& form, AgingRequest& request) {
  AgingRules& rules = request.rules;
  form.Bind(kClosingDate, rules.closingDate);
  form.BindChoice(kReportType, request.form,
                  {AgingForm::kDetail, AgingForm::kSummary, AgingForm::kAudit});
  form.BindChoice(kAgedBy, rules.agedBy, {AgedBy::kDueDate, AgedBy::kInvoiceDate});
  form.Bind(kIncludeFullyPaidInvoices, rules.includeFullyPaid);
  form.Bind(kConsolidateAdvances, rules.consolidateAdvances);
  for (int row = 0; row < kAgingColumns; ++row) {
    form.Bind(kHeading[row], rules.buckets[row].label);
    form.Bind(kFromDays[row], rules.buckets[row].fromDays);
    form.Bind(kToDays[row], rules.buckets[row].toDays);
  }
}

Hook TakeOptions(Form& form, const AgingRules& rules) {
  form.Collect();
  if (!ZqFxDateIsValid(rules.closingDate)) return RefuseAt(form, kClosingDate, Msg::kDateIsInvalid);
  const std::optional<int> row = AgingScheduleFault(rules.buckets);
  if (!row) return Hook::kContinue;
  return RefuseAt(form, kFromDays[*row], Msg::kAgingScheduleIsInvalid);
}

bool AskRequest(AgingRequest& request, PartyReportFiles& files) {
  const char* title =
      request.selection.customers() ? "Receivables Aging Report" : "Payables Aging Report";
  PartySelectionScreen screen(kLayoutName, title, request.selection, files);
  BindOptions(screen.form(), request);
  return screen.Run([&] { return TakeOptions(screen.form(), request.rules); });
}

// Only this ledger's half, and only when it was edited, goes into the record as it is on file now,
// so that what another station changed meanwhile stands. Printing alone writes nothing, and so
// holds up no other station.
Outcome SaveSchedule(PartyKind kind, const TagAgingSchedule& read, const TagAgingSchedule& edited) {
  const auto half = [kind](auto& record) { return std::span(record.*LedgerOf(kind).agingBuckets); };
  if (std::ranges::equal(std::as_bytes(half(read)), std::as_bytes(half(edited)))) return {};
  SettingsFile general;
  if (const Outcome opened = general.Open(); !opened) return opened;
  auto stored = general.Read<TagAgingSchedule>();
  if (!stored) return stored.error();
  std::ranges::copy(half(edited), half(*stored).begin());
  return general.Update(*stored);
}

}  // namespace

void CustVendAgingReport(PartyKind kind, std::string_view arguments) {
  auto schedule = SettingsRead<TagAgingSchedule>();
  if (!schedule) return;
  const TagAgingSchedule read = *schedule;
  AgingRequest request{.selection = TagCVReportSelection(kind),
                       .rules = {.ledger = LedgerOf(kind).openInvoices,
                                 .buckets = *schedule.*LedgerOf(kind).agingBuckets,
                                 .closingDate = ZqFxDateCurrent()}};

  CustVendRangeSelection given{.reportType = static_cast<uint8_t>(request.form),
                               .range = request.selection.sort};
  CCustVendRangeArgs(arguments).ParseInto(given);
  request.selection.sort = {given.range, request.selection.sort.title};
  request.form = AgingForm{given.reportType};
  request.output = given.output;

  DataFile<TagOpenInvoice> items{request.rules.ledger};
  PartyReportFiles files(kind);
  if (FileOpenList(items, files.parties, files.salespeople) != Status::kOk) return;
  items.UseKey(OpenInvoiceKey::kPrecedence);
  if (ArgInputShowsScreen(given.input) && !AskRequest(request, files)) return;
  if (const Outcome saved = SaveSchedule(kind, read, *schedule); !saved)
    MsgFileError(saved.error());

  SelectedParties parties(request.selection, files.parties);
  if (parties.Prepare()) PrintAging(request, parties, items);
}
