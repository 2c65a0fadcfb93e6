#include "base/include/fiscal_year_rules.h"

#include <algorithm>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/records/account.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/settings.h"
#include "messages/periods.h"
#include "platform/framework/progress.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

using Fault = std::optional<PeriodFault>;

int LastIndex(const TagPeriods& periods, int year) { return year + PeriodsPerYear(periods) - 1; }

Fault CheckDays(const TagPeriods& periods, int index, Date yearStart) {
  const Date first = periods.entries[index].firstDay;
  const Date last = periods.entries[index].lastDay;
  if (first.none() || last.none()) return {{Msg::kPeriodDatesMissing, index, PeriodDay::kFirst}};
  if (first < yearStart) return {{Msg::kPeriodBeforeYearStart, index, PeriodDay::kFirst}};
  if (last < yearStart) return {{Msg::kPeriodBeforeYearStart, index, PeriodDay::kLast}};
  if (first > last) return {{Msg::kPeriodsOutOfSequence, index, PeriodDay::kFirst}};
  return std::nullopt;
}

bool Follows(const TagPeriodEntry& next, const TagPeriodEntry& previous) {
  return *next.firstDay == ZqFxDateAddDays(previous.lastDay, 1);
}

Fault CheckJoinToNext(const TagPeriods& periods, int index) {
  const TagPeriodEntry& next = periods.entries[index + 1];
  if (Follows(next, periods.entries[index])) return std::nullopt;

  const Date start = next.firstDay;
  const MessageId message =
      start.none() ? Msg::kNextPeriodStartMissing : Msg::kPeriodsOutOfSequence;
  // A period that starts on the first of a month is more likely right than the end before it.
  if (ZqFxDateDay(start) == 1) return {{message, index, PeriodDay::kLast}};
  return {{message, index + 1, PeriodDay::kFirst}};
}

Fault CheckYear(const TagPeriods& periods, int year) {
  const int last = LastIndex(periods, year);
  for (int index = year; index <= last; ++index) {
    if (const Fault fault = CheckDays(periods, index, periods.entries[year].firstDay)) return fault;
    if (index == last) break;
    if (const Fault fault = CheckJoinToNext(periods, index)) return fault;
  }
  return std::nullopt;
}

bool HasAmounts(const TagAccount& account, int year, int periodsPerYear) {
  const int count = std::clamp(periodsPerYear, 0, kMaxPeriods);
  return std::ranges::any_of(std::span(account.periodAmounts).subspan(year, count),
                             [](double amount) { return !ZqFxNumIsZero(amount); });
}

// Budgets and last year's amounts are kept by this year's periods too.
bool HasHistory(const TagAccount& account) {
  const auto any = [](std::span<const Stored<double>> amounts) {
    return std::ranges::any_of(amounts, [](double amount) { return !ZqFxNumIsZero(amount); });
  };
  return any(account.budgetAmounts) || any(account.lastYearAmounts);
}

// An entry still to be posted belongs to the year whose periods hold its date today, and would
// fall into another period, or none, once they change.
bool AddWaitingEntries(PostedYears& posted) {
  const auto periods = SettingsRead<TagPeriods>();
  if (!periods) return false;
  DataFile<TagGLTranHdr> headers(FileNo::kGLTranHeaders);
  if (!Succeeded(headers.Open())) return false;
  auto walk = headers.All();
  for (const TagGLTranHdr& header : walk) {
    if (!GLEntryIsWaiting(header)) continue;
    const auto slot = PeriodIndexOfDate(header.date, *periods);
    if (slot) (slot->nextYear ? posted.nextYear : posted.thisYear) = true;
    if (posted.thisYear && posted.nextYear) break;
  }
  return Succeeded(walk.outcome());
}

}  // namespace

std::optional<PeriodFault> PeriodsTableCheck(const TagPeriods& periods) {
  if (const Fault fault = CheckYear(periods, kThisYear)) return fault;
  if (!Follows(periods.entries[kNextYear], periods.entries[LastIndex(periods, kThisYear)])) {
    return {{Msg::kPeriodsOutOfSequence, kNextYear, PeriodDay::kFirst}};
  }
  return CheckYear(periods, kNextYear);
}

bool IsFullYear(const TagPeriods& periods, int year) {
  return ZqFxDateSameMonth(periods.entries[year].firstDay,
                           periods.entries[LastIndex(periods, year)].lastDay);
}

PostedYears PeriodsCheckBalances(int periodsPerYear) {
  constexpr PostedYears kBoth{true, true};
  DataFile<TagAccount> accounts(FileNo::kAccounts);
  if (!Succeeded(accounts.Open())) return kBoth;

  ProgressWindow progress("RSMsgCheckPerdBal");
  PostedYears posted;
  auto walk = accounts.All();
  for (const TagAccount& account : walk) {
    progress.Step();
    posted.thisYear |= HasAmounts(account, kThisYear, periodsPerYear) || HasHistory(account);
    posted.nextYear |= HasAmounts(account, kNextYear, periodsPerYear);
    if (posted.thisYear && posted.nextYear) break;
  }
  if (!Succeeded(walk.outcome())) return kBoth;
  return posted.thisYear && posted.nextYear ? posted : AddWaitingEntries(posted) ? posted : kBoth;
}
