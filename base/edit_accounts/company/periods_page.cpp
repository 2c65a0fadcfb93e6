#include "base/edit_accounts/company/periods_page.h"

#include <algorithm>

#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/screen.h"
#include "base/include/settings_defaults.h"
#include "layouts/RSEditCompanyId.h"
#include "messages/common.h"
#include "messages/periods.h"
#include "platform/values/calendar.h"

namespace {

using namespace layouts::RSEditCompanyId;

// Each group has a field, or a pair of them, for every name or entry of TagPeriods.
static_assert(std::size(kPeriodName) == kMaxPeriods && std::size(kFirstDay) == kPeriodSlots &&
              std::size(kLastDay) == kPeriodSlots && std::size(kStatus) == kPeriodSlots);

constexpr std::string_view kUnusedName = "N\\A";
constexpr PeriodStatus kNoStatus{' '};

constexpr int PositionOf(int index) { return index % kMaxPeriods; }
constexpr int NameField(int index) { return kPeriodName[PositionOf(index)]; }
constexpr int StatusField(int index) { return kStatus[index]; }
constexpr int DayField(int index, PeriodDay day) {
  return day == PeriodDay::kLast ? kLastDay[index] : kFirstDay[index];
}

}  // namespace

PeriodsPage::PeriodsPage(Form& form) : form_(form) {
  form_.OnExit(kNumberOfPeriods, [this] { return ChangeCount(); });
  for (int index = 0; index < kPeriodSlots; ++index) {
    for (const PeriodDay day : {PeriodDay::kFirst, PeriodDay::kLast}) {
      const int field = DayField(index, day);
      form_.OnExit(field, [this, field] {
        return ZqFxDateIsValid(form_.DateOf(field)) ? Hook::kContinue : Refuse(Msg::kDateIsInvalid);
      });
    }
  }
}

void PeriodsPage::Show(const TagPeriods& periods) {
  periods_ = periods.periodsPerYear > 0 ? periods : MonthlyPeriods(ZqFxDateYearStart());
  periods_.periodsPerYear = std::min(count(), kMaxPeriods);
  form_.SetNumber(kNumberOfPeriods, count());
  for (int index = 0; index < kPeriodSlots; ++index) {
    const TagPeriodEntry& entry = periods_.entries[index];
    if (index < kNextYear) form_.SetText(NameField(index), entry.name);
    form_.SetDate(DayField(index, PeriodDay::kFirst), entry.firstDay);
    form_.SetDate(DayField(index, PeriodDay::kLast), entry.lastDay);
    ShowStatus(index, entry.status);
  }
  for (int position = count(); position < kMaxPeriods; ++position) ClearRow(position);

  const int current = periods_.currentPeriod;
  const bool hasCurrent = current > 0 && current <= 2 * count();
  currentIndex_ = hasCurrent ? PeriodIndexOfNumber(current, periods_).index : kNoPeriodIndex;
  // The status on show is the one saved, and saving must not reopen a closed period.
  if (hasCurrent && StatusOf(currentIndex_) != PeriodStatus::kClosed) {
    ShowStatus(currentIndex_, PeriodStatus::kCurrent);
  }
  Protect({.thisYear = true, .nextYear = true});
}

void PeriodsPage::UnlockUnpostedYears() { Protect(PeriodsCheckBalances(count())); }

void PeriodsPage::Protect(PostedYears posted) {
  form_.Protect(kNumberOfPeriods, posted.thisYear || posted.nextYear);
  for (int index = 0; index < kPeriodSlots; ++index) {
    const bool unused = PositionOf(index) >= count();
    form_.Protect(NameField(index), unused);
    form_.Protect({DayField(index, PeriodDay::kFirst), DayField(index, PeriodDay::kLast)},
                  unused || (index < kNextYear ? posted.thisYear : posted.nextYear));
  }
}

Hook PeriodsPage::ChangeCount() {
  const int wanted = form_.Integer(kNumberOfPeriods);
  if (wanted < 1 || wanted > kMaxPeriods) return Refuse(Msg::kPeriodNumberOutOfRange);

  periods_.periodsPerYear = wanted;
  for (int position = 0; position < wanted; ++position) OpenRow(position);
  for (int position = wanted; position < kMaxPeriods; ++position) ClearRow(position);
  if (PositionOf(currentIndex_) >= wanted) currentIndex_ = kNoPeriodIndex;
  Protect({});
  return Hook::kContinue;
}

void PeriodsPage::OpenRow(int position) {
  if (form_.Text(NameField(position)) == kUnusedName) form_.SetText(NameField(position), "");
  for (const int index : {kThisYear + position, kNextYear + position}) {
    if (StatusOf(index) == kNoStatus) ShowStatus(index, PeriodStatus::kOpen);
  }
}

void PeriodsPage::ClearRow(int position) {
  form_.SetText(NameField(position), kUnusedName);
  for (const int index : {kThisYear + position, kNextYear + position}) {
    form_.SetDate(DayField(index, PeriodDay::kFirst), kNoDate);
    form_.SetDate(DayField(index, PeriodDay::kLast), kNoDate);
    ShowStatus(index, kNoStatus);
  }
}

Hook PeriodsPage::ToggleCurrentPeriod() {
  constexpr int kThisYearButton = 1;
  const int position = std::ranges::find(kPeriodName, form_.field()) - std::begin(kPeriodName);
  if (position >= count()) return Hook::kRefuse;
  const int answer = MsgAsk(Msg::kAskWhichYear);
  if (answer == kNoButton) return Hook::kRefuse;

  const int chosen = position + (answer == kThisYearButton ? kThisYear : kNextYear);
  const PeriodStatus status = StatusOf(chosen);
  if (status != PeriodStatus::kOpen && status != PeriodStatus::kCurrent) return Hook::kRefuse;

  for (int index = 0; index < kPeriodSlots; ++index) {
    if (StatusOf(index) == PeriodStatus::kCurrent) ShowStatus(index, PeriodStatus::kOpen);
  }
  currentIndex_ = status == PeriodStatus::kOpen ? chosen : kNoPeriodIndex;
  if (currentIndex_ == chosen) ShowStatus(chosen, PeriodStatus::kCurrent);
  return Hook::kValueSet;
}

Hook PeriodsPage::Accept() {
  for (int index = 0; index < kPeriodSlots; ++index) {
    if (index < count() || index >= kNextYear) CollectEntry(index);
  }
  periods_.currentPeriod =
      currentIndex_ == kNoPeriodIndex
          ? TagPeriods::kNoCurrentPeriod
          : PositionOf(currentIndex_) + 1 + (currentIndex_ >= kNextYear ? count() : 0);

  if (const auto fault = PeriodsTableCheck(periods_)) {
    return RefuseAt(form_, DayField(fault->index, fault->day), fault->message);
  }
  for (const auto& [year, question] : {std::pair(kThisYear, Msg::kAskOddYearLength),
                                       std::pair(kNextYear, Msg::kAskOddNextYearLength)}) {
    if (!IsFullYear(periods_, year) && !MsgConfirm(question, kContinueCancelHelp)) {
      return Hook::kRefuse;
    }
  }
  return Hook::kContinue;
}

void PeriodsPage::CollectEntry(int index) {
  TagPeriodEntry& entry = periods_.entries[index];
  if (PositionOf(index) < count()) entry.name = form_.Text(NameField(index));
  entry.firstDay = form_.DateOf(DayField(index, PeriodDay::kFirst));
  entry.lastDay = form_.DateOf(DayField(index, PeriodDay::kLast));
  entry.status = StatusOf(index);
}

PeriodStatus PeriodsPage::StatusOf(int index) const {
  const std::string letter = form_.Text(StatusField(index));
  return letter.empty() ? kNoStatus : PeriodStatus{letter.front()};
}

void PeriodsPage::ShowStatus(int index, PeriodStatus status) {
  const char letter[] = {static_cast<char>(status), '\0'};
  form_.SetText(StatusField(index), letter);
}
