#include <string>

#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/settings.h"
#include "layouts/RSNotActiveInvoice.h"
#include "platform/framework/fields.h"

namespace {

using namespace layouts::RSNotActiveInvoice;

std::optional<int> FindActive(SettingsFile& general, InvoicingAction action, int number) {
  const auto periods = SettingsRead<TagPeriods>(general);
  if (!periods) return std::nullopt;
  const Period active = PeriodActiveInvoice(*periods);
  if (action == InvoicingAction::kCheckActive && active.found() && active.number != number) {
    PeriodShowNotActive(active);
    return std::nullopt;
  }
  return active.number;
}

bool SetMarks(TagPeriods& periods, InvoicingAction action, int number) {
  const int first = PeriodIndexOfNumber(number, periods).index;
  if (first < 0 || first >= kPeriodSlots) return false;
  const int end = action == InvoicingAction::kClearFrom ? kPeriodSlots : first + 1;
  for (int index = first; index < end; ++index) {
    periods.entries[index].invoicing =
        action == InvoicingAction::kMarkActive ? InvoicingMark::kActive : InvoicingMark::kInactive;
  }
  return true;
}

bool ChangeMarks(SettingsFile& general, InvoicingAction action, int number) {
  auto periods = SettingsRead<TagPeriods>(general, Lock::kMultiple);
  if (!periods) return false;
  const bool marked = SetMarks(*periods, action, number);
  const Outcome written = marked ? general.Update(*periods) : Outcome();
  general.Unlock();
  return marked && Succeeded(written);
}

}  // namespace

std::optional<int> PeriodSetActiveInvoice(SettingsFile& general, InvoicingAction action,
                                          int number) {
  if (action == InvoicingAction::kFindActive || action == InvoicingAction::kCheckActive) {
    return FindActive(general, action, number);
  }
  return ChangeMarks(general, action, number) ? std::optional(number) : std::nullopt;
}

void PeriodShowNotActive(const Period& active) {
  Window window(kLayoutName);
  Fields fields(window);
  fields.SetDate(kFirstDay, active.firstDay);
  fields.SetDate(kLastDay, active.lastDay);
  fields.SetText(kPeriod, std::to_string(active.number));
  window.AskButtons({"OK"});
}
