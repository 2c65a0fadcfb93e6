#include "menus/transactions/recurring/recurring_run.h"

#include <fmt/core.h>

#include <optional>

#include "base/include/credit_check.h"
#include "base/include/messages.h"
#include "base/include/report.h"
#include "base/include/system_preferences.h"
#include "keys/cust_vend.h"
#include "menus/transactions/recurring/recurring_invoices.h"
#include "messages/common.h"
#include "messages/documents.h"
#include "platform/framework/events.h"
#include "platform/framework/progress.h"

namespace {

constexpr TagRepColumn kHeadings[] = {
    {.heading = "Transaction Number", .column = 10, .format = "%-15s"},
    {.heading = "Invoice Number", .column = 31, .format = "%-15s"},
    {.heading = "Customer Number", .column = 52, .format = "%-15s"},
    {.heading = "Invoice Amount", .column = 73, .format = "%-12s"},
    {.heading = "Credit Check", .column = 92, .format = "%-22s"},
};
constexpr TagRepColumn kColumns[] = {
    {.column = 10, .format = "%-15s"}, {.column = 31, .format = "%-15s"},
    {.column = 52, .format = "%-15s"}, {.column = 73, .format = "%12.2f"},
    {.column = 92, .format = "%-22s"},
};

// What the batch credit check decided of one customer.
struct CreditNote {
  bool allowed = true;
  std::string text;
};

class RecurringRunner {
 public:
  explicit RecurringRunner(const RecurringRequest& request)
      : request_(request),
        run_{.date = request.date,
             .recurringNumber = request.recurringNumber,
             .oneCustomer = !request.customer.empty(),
             .nextTypedNumber = request.firstTypedNumber} {}

  RecurringRunResult Run();

 private:
  bool Open();
  // False when the run is to stop.
  bool Serve(const TagCustVend& customer);
  CreditNote CheckCredit(const TagCustVend& customer, double amount);
  void PrintHeading();
  void MakeRoom();

  const RecurringRequest& request_;
  RecurringRun run_;
  TagDocEntryState state_{DocKind::kInvoice};
  RecurringFiles recurring_;
  TagRepInfo report_{{.wide = true}};
  CBaseCreditCheck credit_{state_.parties, state_.openInvoices};
  TagSystemPref preferences_ = SettingsSystemCache();
  RecurringRunResult result_;
};

bool RecurringRunner::Open() {
  return state_.Open() && FileOpenList(recurring_.headers, recurring_.lines) == Status::kOk;
}

RecurringRunResult RecurringRunner::Run() {
  if (!Open()) return {.stopped = true};
  if (!ReportOpen(report_, "Recurring Billing")) return {.stopped = true, .reportRefused = true};
  credit_.SetSysPref(preferences_);
  credit_.SetBatchProcess(true);
  PrintHeading();
  std::optional<ProgressWindow> progress(std::in_place, "RSMsgGenBIRecurring");
  state_.parties.UseKey(CustomerKey::kCode);
  if (!request_.customer.empty()) {
    const auto customer = state_.parties.Find({request_.customer});
    if (!Succeeded(customer)) return {.stopped = true};
    if (customer->accountType != CustVendAccountType::kCash) (void)Serve(*customer);
  } else {
    for (auto customer = state_.parties.First(); customer; customer = state_.parties.Next()) {
      progress->Step();
      if (ZqFxPollEscape() && MsgConfirm(Msg::kAskLeaveScreen)) {
        result_.stopped = true;
        return result_;
      }
      if (customer->accountType == CustVendAccountType::kCash ||
          customer->billingGroup != request_.billingGroup) {
        continue;
      }
      if (!Serve(*customer)) break;
      state_.parties.UseKey(CustomerKey::kCode);
      (void)state_.parties.Find({customer->code});
    }
  }
  if (result_.made == 0 && !run_.numberTaken) MsgShow(Msg::kNoRecurringInvoicesMade);
  if (run_.numberTaken) MsgShow(Msg::kRecurringNumberTaken);
  progress.reset();
  ReportClose(report_);
  if (result_.made > 0) MsgShow(Msg::kRecurringInvoicesMade);
  return result_;
}

bool RecurringRunner::Serve(const TagCustVend& customer) {
  std::string text;
  const auto source = RecurGenReadRecurring(recurring_, customer, run_, text);
  if (!source && text.empty()) return run_.recurringNumber.empty() || !run_.oneCustomer;
  MakeRoom();
  if (!source) {
    ReportWriteText(report_, text, 1);
    // A customer without one of its own is passed over; a typed one that is missing stops the run.
    if (run_.recurringNumber.empty()) return true;
    result_.stopped = true;
    return false;
  }
  const CreditNote note = CheckCredit(customer, source->netToPay);
  if (!note.allowed) {
    ReportWriteColumns(report_, kColumns,
                       {source->key.number, kBlank, customer.code, kBlank, note.text}, 2);
    return true;
  }
  const RecurResult made = RecurGenInvoice(state_, recurring_, run_, customer);
  if (!made.reportText.empty()) ReportWriteText(report_, made.reportText, 1, 2);
  if (made.step == RecurStep::kMade) {
    ++result_.made;
    // The back orders were dropped as the lines were made, before the invoice's own line.
    for (const std::string& dropped : made.notes) {
      MakeRoom();
      ReportWriteText(report_, dropped, 1, 2);
    }
    MakeRoom();
    ReportWriteColumns(report_, kColumns,
                       {source->key.number, made.invoice.key.number, customer.code,
                        made.invoice.netToPay, note.text},
                       2);
  }
  if (made.step == RecurStep::kStop) result_.stopped = true;
  return made.step != RecurStep::kStop;
}

CreditNote RecurringRunner::CheckCredit(const TagCustVend& customer, double amount) {
  const auto creditMode = CreditModeOf(preferences_.verifyAvailableCredit);
  const auto pastDueMode = CreditModeOf(preferences_.verifyOverdueBalances);
  if (!creditMode && !pastDueMode) return {};
  if (!credit_.SetCustNo(customer.code)) return {.allowed = false};
  bool goesOn = true;
  bool overLimit = false;
  bool overdue = false;
  if (creditMode && credit_.CustAvailableCreditOk(amount, {}, *creditMode)) {
    goesOn = credit_.GetAction();
    overLimit = credit_.GetProblem() == CreditProblem::kFound;
  }
  if (pastDueMode && goesOn && credit_.CustPastDueInvoicesOk({}, *pastDueMode)) {
    goesOn = credit_.GetAction();
    overdue = credit_.GetProblem() == CreditProblem::kFound;
  }
  if (!overLimit && !overdue) return {.allowed = goesOn};
  return {.allowed = goesOn,
          .text = fmt::format("{}{}{}{}", goesOn ? "Overriden: " : "Skipped: ",
                              overLimit ? "Over credit limit" : "",
                              overLimit && overdue ? " & " : "", overdue ? "Overdue balance" : "")};
}

// Before each customer, and before each further line of one, so that none passes the foot.
void RecurringRunner::MakeRoom() {
  if (ReportIsDataFile(report_) || !report_.pageFull()) return;
  ReportNewPage(report_);
  PrintHeading();
}

// The title and the headings are one block; the headings are set in the heading font within it,
// so they stay out of a delimited file.
void RecurringRunner::PrintHeading() {
  ReportPageHeading(report_);
  const ReportBlock block(report_, TagRepFont::kSubtitle);
  ReportWriteText(report_, "Invoice Generation Report", kCentred);
  ++report_.currentLine;
  ReportSetFont(report_, report_.headingFont());
  ReportWriteHeadings(report_, kHeadings);
  ReportUnderlineColumns(report_, kHeadings);
}

}  // namespace

RecurringRunResult RecurGenRun(const RecurringRequest& request) {
  return RecurringRunner(request).Run();
}
