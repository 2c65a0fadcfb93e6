#include "base/include/setup_steps.h"

#include "base/include/app_state.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/program_date.h"
#include "base/include/settings.h"
#include "messages/company.h"

namespace {

// In the order of SetupStep.
constexpr MessageId kQuestions[] = {Msg::kAskCompanyStepDone,  Msg::kAskPeriodsStepDone,
                                    Msg::kAskBalancesStepDone, Msg::kAskCustomersStepDone,
                                    Msg::kAskVendorsStepDone,  Msg::kAskProductsStepDone,
                                    Msg::kAskServicesStepDone};

}  // namespace

bool SetupAskStepDone(SetupStep step) {
  SettingsFile general;
  const Outcome opened = general.Open();
  if (opened.status() == Status::kFileNotFound || !Succeeded(opened)) return false;
  return SetupAskStepDone(step, general);
}

bool SetupAskStepDone(SetupStep step, SettingsFile& general) {
  const bool done = MsgConfirm(kQuestions[static_cast<int>(step)]);
  auto checklist = general.Read<TagSetupChecklist>();
  if (!checklist) return false;
  checklist->done[step] = done ? 1 : 0;
  return Succeeded(general.Update(*checklist));
}

std::optional<Date> SetupAskDate() {
  while (true) {
    const bool given = EditProgramDate();
    const Date date = AppGetState().programDate;
    if (PeriodOfDate(kCheckForEntry, date)) return date;
    if (!given) return std::nullopt;
  }
}
