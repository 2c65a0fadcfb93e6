#include "menus/file/station/station_id.h"

#include <fmt/core.h>

#include "base/include/app_state.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "base/include/system_preferences.h"
#include "layouts/RSASKSTATIONID.h"
#include "menus/file/station/station_file.h"
#include "messages/common.h"
#include "messages/company.h"
#include "platform/framework/application.h"
#include "platform/values/calendar.h"

namespace {

using namespace layouts::RSASKSTATIONID;

constexpr int kAddId = 1;

void UseStation(std::string_view id) {
  AppGetState().stationId = id;
  ZqFxAppSettings().Set(DisplaySlot::kStationId, AppGetState().stationId);
}

bool AddStation(StationFile& stations, std::string_view id) {
  if (!Succeeded(stations.Insert(NewStation(id)))) return false;
  UseStation(id);
  return true;
}

bool StationValidate(StationFile& stations, const Text<15>& id) {
  const auto found = stations.Find(id);
  if (found.failed()) return Succeeded(found);
  if (found) {
    UseStation(id);
    return true;
  }
  const int answer = ZqFxMsgBoxLines(
      {.lines = {fmt::format(
           "Station Id \"{}\" does not exist, choose one of the following options:", id.view())},
       .buttons = {"Add Id", "Continue"},
       .icon = BoxIcon::kQuestion,
       .helpId = MsgHelpId(Msg::kAskAddStation)});
  return answer != kAddId || AddStation(stations, id);
}

class StationPrompt {
 public:
  explicit StationPrompt(StationFile& stations);
  void Run() { ZqFxFormRun(form_); }

 private:
  Hook Accept();
  Hook OfferToAdd();

  StationFile& stations_;
  Window window_{kLayoutName};
  Form form_{window_};
};

StationPrompt::StationPrompt(StationFile& stations) : stations_(stations) {
  KeyBarSetup(form_.keys());
  form_.keys().Enable(Key::kF4, false);
  form_.keys().Remove(Key::kF2);
  form_.keys().Bind(Key::kF10, [this] { return Accept(); });
  form_.OnExit(kProgramDate, [this] { return Accept(); });
  ConfirmExitOnEscape(form_);
  form_.SetDate(kProgramDate, ZqFxDateCurrent());
}

Hook StationPrompt::Accept() {
  const Date date = form_.DateOf(kProgramDate);
  if (!ZqFxDateIsValid(date)) return RefuseAt(form_, kProgramDate, Msg::kDateIsInvalid);
  AppGetState().programDate = date;
  ZqFxDateSetCurrent(date);
  if (IsBackwardKey(form_.lastKey())) return Hook::kContinue;

  const auto found = stations_.Find(form_.Text(kStationId));
  if (found.failed()) return Refuse(found.error());
  if (!found) return OfferToAdd();
  UseStation(found->id);
  return Hook::kEndForm;
}

Hook StationPrompt::OfferToAdd() {
  if (MsgAsk(Msg::kAskAddStation) != kAddId) return Hook::kEndForm;
  if (form_.IsBlank(kStationId)) return RefuseAt(form_, kStationId, Msg::kFieldIsBlank);
  return AddStation(stations_, form_.Text(kStationId)) ? Hook::kEndForm : Hook::kRefuse;
}

}  // namespace

bool StationCheck() {
  UseStation(kDefaultStationId);
  StationFile stations;
  if (StationFileOpen(stations) != Status::kOk) return true;
  if (!SettingsSystemYes(&TagSystemPref::askStationAndDate)) return true;

  const Text<15> given(ZqFxAppObject().stationId);
  if (given.blank()) {
    StationPrompt(stations).Run();
    return true;
  }
  if (StationValidate(stations, given)) return true;
  ZqFxMessageBox("Unexpected error while validating station id and date. Please try again.",
                 BoxIcon::kError);
  return false;
}
