#include "base/business/alerts/alerts_session.h"

#include <algorithm>
#include <new>

#include "platform/recmgr/recmgr.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"

void AlertsCreateSession(AlertsSession** session) {
  if (session != nullptr) *session = new (std::nothrow) BooksAlertsSession;
}

BooksAlertsSession::~BooksAlertsSession() { (void)Clear(); }

int BooksAlertsSession::SetOption(int16_t handle, int32_t date) {
  hits_.SetHandle(FileHandle(handle));
  checkDate_ = Date(date);
  return 1;
}

int BooksAlertsSession::Clear() {
  table_ = {};
  tableBuilt_ = false;
  FileCloseList(accounts_, customers_, salespeople_, receivableHeaders_, receivables_,
                billingHeaders_, billingLines_, backOrders_, vendors_, payableHeaders_, payables_,
                orderHeaders_, orderLines_, products_);
  hits_.ForgetHandle();
  return 1;
}

bool BooksAlertsSession::Evaluate(TagAlertRule* rule, int /*unused*/) {
  if (rule == nullptr) return false;
  const auto code = static_cast<uint32_t>(*rule->code);
  if ((AlertCode::Flags(code) & AlertCode::kEvaluated) == 0) return false;
  bool evaluated = false;
  switch (AlertCode::Entity(code)) {
    case AlertEntity::kAccounts: evaluated = EvaluateAccounts(*rule); break;
    case AlertEntity::kCustomers: evaluated = EvaluateCustomers(*rule); break;
    case AlertEntity::kVendors: evaluated = EvaluateVendors(*rule); break;
    case AlertEntity::kProducts: evaluated = EvaluateProducts(*rule); break;
    default: return false;
  }
  // The findings must stand once the alert program reads them.
  const CommitResult committed = RecMgrCommit();
  return evaluated && static_cast<bool>(committed.outcome);
}

// In 64 bits, so that no number of days can wrap the sum.
int64_t BooksAlertsSession::DaysAfter(Date date, int days) {
  return int64_t{ZqFxDateToDays(date)} + days;
}

bool BooksAlertsSession::DaysPassed(Date date, int days) const {
  return DaysAfter(date, days) < ZqFxDateToDays(checkDate_);
}

void AlertAccountSum::Add(const TagAccount& account) {
  if (numbers_.insert(account.number.str()).second) total_ += account.currentBalance;
}

double AlertAmount(const TagAlertRule& rule) { return std::max(0.0, LeadingNumber(rule.value)); }

int AlertDays(const TagAlertRule& rule) { return std::max(0, LeadingInteger(rule.value)); }

AlertItemKey AlertKeyOf(std::string_view code) {
  AlertItemKey key{};
  code.copy(key.data(), std::min(code.size(), key.size()));
  return key;
}

double AlertMeasures(double parts, int fraction) {
  return ZqFxNumRound(ZqFxNumDivide(parts, std::max(fraction, 1)), kCostDecimals);
}
