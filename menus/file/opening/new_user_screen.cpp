#include "menus/file/opening/new_user_screen.h"

#include "base/include/app_state.h"
#include "base/include/company_list.h"
#include "base/include/help.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "layouts/RSNewUserCID.h"
#include "menus/file/opening/company_entry.h"
#include "platform/framework/paths.h"

namespace {

using namespace layouts::RSNewUserCID;

constexpr int kChoiceSample = 1;
constexpr int kHelpSampleMissing = 1171;

// A sample that another station holds is there, and its box has said so.
bool ListSampleCompany(CompanyListFile& list) {
  const std::string folder = JoinPath(AppGetState().programFolder, "SAMPDATA");
  const FolderState state = CompanyFolderState(folder);
  if (state == FolderState::kCurrent) {
    return CompanyListAdd(list, "Sample Company", folder) == Status::kOk;
  }
  if (state == FolderState::kInUse) return false;
  ZqFxMessageBox(
      "Sample company files cannot be located.  Please reinstall\n"
      "the application selecting 'Sample Company' to use this option.",
      BoxIcon::kError, {}, kHelpSampleMissing);
  return false;
}

void AddHelpKey(KeyBar& keys, Key key, std::string caption, int topic) {
  keys.Add({.key = key, .caption = std::move(caption), .handler = [topic] {
              HelpShowTopic(topic);
              return Hook::kRefuse;
            }});
}

}  // namespace

bool NewUserScreen(CompanyListFile& list) {
  Window window(kLayoutName);
  Form form(window);
  KeyBarSetup(form.keys());
  form.keys().Remove(Key::kF2);
  // The date is guarded by a company's rights, and there is no company yet.
  form.keys().Remove(Key::kF4);
  AddHelpKey(form.keys(), Key::kF7, "Quick Tour", kHelpQuickTour);
  AddHelpKey(form.keys(), Key::kF8, "Welcome", kHelpWelcome);

  bool sampleListed = false;
  form.keys().Bind(Key::kF10, [&] {
    if (form.Choice(kBeginWith) != kChoiceSample) return Hook::kEndForm;
    sampleListed = ListSampleCompany(list);
    return sampleListed ? Hook::kEndForm : Hook::kRefuse;
  });
  ZqFxFormRun(form);
  return sampleListed;
}
