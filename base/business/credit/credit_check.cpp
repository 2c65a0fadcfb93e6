#include "base/include/credit_check.h"

#include "base/business/credit/credit_dialogs.h"
#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "keys/cust_vend.h"
#include "keys/open_invoices.h"
#include "platform/recmgr/detour.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

constexpr double kLeastBalance = 0.001;

// `used` is either the caller's file or `own`.
template <class Record>
bool EnsureOpen(const RecordFile<Record>& used, DataFile<Record>& own) {
  return &used != &own || own.isOpen() || Succeeded(own.Open());
}

}  // namespace

std::optional<CreditMode> CreditModeOf(CreditVerification preference) {
  if (preference == CreditVerification::kWarn) return CreditMode::kWarn;
  if (preference == CreditVerification::kEnforce) return CreditMode::kEnforce;
  return std::nullopt;
}

CBaseCreditCheck::CBaseCreditCheck()
    : customers_(ownCustomers_), lines_(ownLines_), headers_(ownHeaders_) {}

CBaseCreditCheck::CBaseCreditCheck(RecordFile<TagCustVend>& customers,
                                   RecordFile<TagOpenInvoice>& lines)
    : customers_(customers), lines_(lines), headers_(ownHeaders_) {}

bool CBaseCreditCheck::SetCustNo(std::string_view code) {
  if (ZqFxStrIsBlank(code) || !EnsureOpen(customers_, ownCustomers_)) {
    customer_ = {};
    return false;
  }
  const RecMgrDetour detour(customers_, CustomerKey::kCode);
  const auto customer = customers_.Find(code);
  customer_ = *customer;
  return Succeeded(customer);
}

// What the customer owes beyond the balance of its record.
std::optional<double> CBaseCreditCheck::CalcOpenInvNoPosted(std::string_view document) {
  const RecMgrDetour detour(lines_, OpenInvoiceKey::kPrecedence);
  double sum = 0;
  auto walk = lines_.Matching(customer_.code);
  for (const TagOpenInvoice& line : walk) {
    if (line.invoice == document || OpenInvIsPosted(line)) continue;
    sum += OpenInvBalanceChange(FileNo::kReceivablesOpenInvoices, line);
  }
  if (!Succeeded(walk.outcome())) return std::nullopt;
  return sum;
}

// Invoices that cannot be read count as past due.
bool CBaseCreditCheck::HasPastDueInvoice(std::string_view document) {
  const RecMgrDetour detour(headers_, OpenInvoiceHdrKey::kCodeNetBalance);
  const Date today = ZqFxDateCurrent();
  auto walk = headers_.From({customer_.code, kLeastBalance});
  for (const TagOpenInvoiceHdr& header : walk) {
    if (header.code != customer_.code) break;
    if (header.invoice != document && *header.dueDate < today) return true;
  }
  return !Succeeded(walk.outcome());
}

bool CBaseCreditCheck::CustAvailableCreditOk(double amount, std::string_view document,
                                             CreditMode mode) {
  problem_ = CreditProblem::kNotChecked;
  if (customer_.code.blank() || !EnsureOpen(lines_, ownLines_)) return false;
  const auto unposted = CalcOpenInvNoPosted(document);
  if (!unposted) return false;

  const double used = customer_.currentBalance + *unposted;
  if (ZqFxNumCompare(customer_.creditLimit - used, amount) >= 0) {
    Pass();
  } else {
    Decide(mode, creditAnswer_, used);
  }
  return true;
}

bool CBaseCreditCheck::CustPastDueInvoicesOk(std::string_view document, CreditMode mode) {
  problem_ = CreditProblem::kNotChecked;
  if (customer_.code.blank() || !EnsureOpen(headers_, ownHeaders_)) return false;
  if (HasPastDueInvoice(document)) {
    Decide(mode, pastDueAnswer_, std::nullopt);
  } else {
    Pass();
  }
  return true;
}

void CBaseCreditCheck::Pass() {
  problem_ = CreditProblem::kNone;
  action_ = true;
}

// Without `creditUsed` the problem is an invoice past due.
void CBaseCreditCheck::Decide(CreditMode mode, std::optional<bool>& batchAnswer,
                              std::optional<double> creditUsed) {
  problem_ = CreditProblem::kFound;
  if (batchAnswer || mode == CreditMode::kRefuse || mode == CreditMode::kAllow) {
    action_ = batchAnswer.value_or(mode == CreditMode::kAllow);
    return;
  }
  const CreditQuestion question{customer_, preferences_, mode == CreditMode::kEnforce, batch_};
  const CreditAnswer answer =
      creditUsed ? AskOverCreditLimit(question, *creditUsed) : AskPastDue(question, headers_);
  action_ = answer.goOn;
  if (answer.forRemaining) batchAnswer = answer.goOn;
}
