#include "base/include/warning_log.h"

#include <fmt/core.h>
#include <unistd.h>

#include <climits>

#include "base/include/app_state.h"
#include "base/include/catalogue.h"
#include "base/include/messages.h"
#include "platform/framework/files.h"

namespace {

std::string LogPath() { return JoinPath(FilesGetDataFolder(), "ZQAWARNM.DB"); }

FileSpec LogSpec() {
  const KeySpec byKeys{.segments = {{.offset = offsetof(TagWarning, firstKey),
                                     .length = sizeof(TagWarning::firstKey),
                                     .foldCase = true},
                                    {.offset = offsetof(TagWarning, secondKey),
                                     .length = sizeof(TagWarning::secondKey),
                                     .foldCase = true}},
                       .modifiable = false};
  return {.recordLength = sizeof(TagWarning), .keys = {byKeys}};
}

std::string ComputerName() {
  char name[HOST_NAME_MAX + 1]{};
  return gethostname(name, HOST_NAME_MAX) == 0 ? name : "";
}

}  // namespace

bool ZqWarnMCreateFile() {
  if (ZqFxFileAccess(LogPath())) return true;
  const Status created = RecMgrCreate(LogPath(), LogSpec());
  if (created != Status::kOk) MsgFileErrorPath(created, Operation::kCreate, LogPath());
  return created == Status::kOk;
}

std::optional<WarningLog> GetWarnMDbio() {
  WarningLog log;
  if (ZqWarnMCreateFile() && Succeeded(log.Open(LogPath(), OpenMode::kAccelerated))) return log;
  return std::nullopt;
}

Result<TagWarning> GetWarnMRecord(std::string_view firstKey, std::string_view secondKey,
                                  WarningLog& log) {
  auto warning = log.Find({firstKey, secondKey});
  if (warning.failed()) MsgFileError(warning.error());
  return warning;
}

bool InsertWarnMRecord(std::string_view firstKey, std::string_view secondKey,
                       std::string_view text) {
  auto own = GetWarnMDbio();
  return own && InsertWarnMRecord(firstKey, secondKey, text, *own);
}

bool InsertWarnMRecord(std::string_view firstKey, std::string_view secondKey, std::string_view text,
                       WarningLog& log) {
  if (const auto earlier = GetWarnMRecord(firstKey, secondKey, log); !earlier.missing()) {
    return !earlier.failed();
  }
  TagWarning warning;
  warning.firstKey = firstKey;
  warning.secondKey = secondKey;
  warning.computer.SetUnpadded(ComputerName());
  warning.station = AppGetState().stationId;
  warning.stamp = GetDateTimeStamp();
  warning.text.SetUnpadded(text);
  return Succeeded(log.Insert(warning));
}

std::string GetDateTimeStamp(std::optional<TimeOfDay> time, Date date) {
  const TimeOfDay at = time ? *time : CurrentTime();
  return fmt::format("{:08} {:02}:{:02}:{:02}:{:03}",
                     (date.none() ? ZqFxDateToday() : date).number(), at.hour, at.minute, at.second,
                     at.millisecond);
}
