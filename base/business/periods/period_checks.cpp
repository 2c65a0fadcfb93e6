#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/settings.h"
#include "messages/common.h"
#include "messages/periods.h"
#include "platform/values/calendar.h"

namespace {

TagPeriodBlock Describe(Date date, const TagPeriods& periods) {
  TagPeriodBlock block{.period = PeriodLookupDate(date, periods),
                       .currentPeriod = periods.currentPeriod,
                       .thisYearStart = periods.entries[0].firstDay,
                       .nextYearStart = periods.entries[kMaxPeriods].firstDay};
  if (const Period active = PeriodActiveInvoice(periods); active.found()) {
    block.activeInvoicing = active;
  }
  block.beforeFirstPeriod = block.period.number == kBeforeFirstPeriod;
  block.afterLastPeriod = block.period.number == kAfterLastPeriod;

  if (block.period.found()) {
    block.status = periods.entries[block.period.index].status;
    block.invoicing = periods.entries[block.period.index].invoicing;
  } else if (block.beforeFirstPeriod || block.afterLastPeriod) {
    block.answer = PeriodAnswer::kOutsideYears;
    block.period = {.firstDay = ZqFxDateCurrent(), .lastDay = ZqFxDateCurrent()};
    block.status = PeriodStatus::kClosed;
    block.invoicing = InvoicingMark::kInactive;
  }
  return block;
}

std::optional<MessageId> Objection(unsigned checks, const TagPeriodBlock& block) {
  // Only damaged or converted periods leave a gap; nothing dated in it can find its period.
  if ((checks & kCheckPeriodOpen) && block.period.number == kBetweenPeriods) {
    return Msg::kDateBetweenPeriods;
  }
  if ((checks & kCheckPeriodOpen) && block.status == PeriodStatus::kClosed) {
    return Msg::kPeriodIsClosed;
  }
  if ((checks & kCheckPeriodCurrent) && block.currentPeriod != TagPeriods::kNoCurrentPeriod &&
      block.currentPeriod != block.period.number) {
    return Msg::kDateNotInCurrentPeriod;
  }
  return std::nullopt;
}

}  // namespace

TagPeriodBlock PeriodOfDate(unsigned checks, Date date) {
  SettingsFile general;
  if (!Succeeded(general.Open())) return {.answer = PeriodAnswer::kUnreadable};
  const auto periods = SettingsRead<TagPeriods>(general);
  general.Close();
  if (!periods) return {.answer = PeriodAnswer::kUnreadable};
  return PeriodOfDate(checks, date, *periods);
}

TagPeriodBlock PeriodOfDate(unsigned checks, Date date, const TagPeriods& periods) {
  if (periods.periodsPerYear == 0) {
    PeriodShowDateError(PeriodAnswer::kOutsideYears);
    return {.answer = PeriodAnswer::kOutsideYears};
  }
  TagPeriodBlock block = Describe(date.none() ? ZqFxDateCurrent() : date, periods);
  if (!block) {
    if (checks & kCheckInFiscalYears) PeriodShowDateError(block.answer);
  } else if (const auto objection = Objection(checks, block)) {
    MsgShow(*objection);
    block.answer = PeriodAnswer::kRefused;
  }
  return block;
}

void PeriodShowDateError(PeriodAnswer answer) {
  if (answer == PeriodAnswer::kOutsideYears) MsgShow(Msg::kDateOutsideFiscalYears);
  if (answer == PeriodAnswer::kInvalidDate) MsgShow(Msg::kDateIsInvalid);
}

int32_t PeriodStampOfDate(Date date) {
  const auto periods = SettingsRead<TagPeriods>();
  return periods ? PeriodStampOfDate(date, *periods) : 0;
}
