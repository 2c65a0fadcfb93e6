#include "menus/file/setup/checklist.h"

#include <iterator>

#include "base/include/app_state.h"
#include "base/include/messages.h"
#include "base/include/records/setup_checklist.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "layouts/RSKEYSQUICKSET.h"
#include "menus/file/setup/item_setup.h"
#include "menus/file/setup/ledger_steps.h"
#include "menus/file/setup/party_steps.h"

namespace {

using namespace layouts::RSKEYSQUICKSET;

struct StepScreen {
  SetupStep step;
  void (*run)(Date& setupDate);  // ends with SetupAskStepDone; the date is the balances step's
};

// The line of a step that has no row here is grey.
constexpr StepScreen kStepScreens[] = {
    {SetupStep::kCompany, [](Date&) { SetupCompanyInfo(); }},
    {SetupStep::kPeriods, [](Date&) { SetupPeriods(); }},
    {SetupStep::kAccountBalances, [](Date& date) { SetupAccountBalances(date); }},
    {SetupStep::kCustomers, [](Date&) { SetupCustomers(); }},
    {SetupStep::kVendors, [](Date&) { SetupVendors(); }},
    {SetupStep::kProducts, [](Date&) { SetupProducts(); }},
    {SetupStep::kServices, [](Date&) { SetupServices(); }},
};

class Checklist {
 public:
  Checklist() {
    KeyBarSetup(form_.keys());
    form_.keys().Bind(Key::kF10, [] { return Hook::kEndForm; });
    for (const int item : kStep) form_.Protect(item);
    for (const StepScreen& screen : kStepScreens) {
      const int item = kStep[static_cast<int>(screen.step)];
      form_.Protect(item, false);
      form_.OnExit(item, [this, &screen] { return SetupChecklistPick(screen); });
    }
    form_.OnExit(kFinish, [this] { return picked() ? Hook::kEndForm : Hook::kContinue; });
  }

  void Run() {
    if (FileOpenList(general_) != Status::kOk) return;
    const auto marks = general_.Read<TagSetupChecklist>();
    if (marks.failed()) MsgFileError(marks.error());
    if (marks.missing() && !Succeeded(general_.Save(*marks))) return;
    SetupChecklistRefresh(*marks);
    ZqFxFormRun(form_);
  }

 private:
  bool picked() const { return form_.lastKey() == Key::kEnter; }

  Hook SetupChecklistPick(const StepScreen& screen) {
    if (!picked()) return Hook::kContinue;
    screen.run(AppGetState().setupDate);
    if (const auto marks = SettingsRead<TagSetupChecklist>(general_)) SetupChecklistRefresh(*marks);
    return Hook::kContinue;
  }

  void SetupChecklistRefresh(const TagSetupChecklist& marks) {
    bool allDone = true;
    for (int step = 0; step < std::ssize(kDone); ++step) {
      const bool done = marks.done[static_cast<SetupStep>(step)] != 0;
      form_.SetYes(kDone[step], done);
      allDone = allDone && done;
    }
    form_.SetYes(kAllDone, allDone);
  }

  SettingsFile general_;
  Window window_{kLayoutName};
  Form form_{window_};
};

}  // namespace

void SetupChecklistRun() {
  Checklist().Run();
  AppGetState().currentCommand = CommandId::kNone;
}
