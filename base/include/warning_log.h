// The company's log of acknowledged warnings: one record for each pair of keys, whatever their
// case. Every failure is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/include/records/warning.h"
#include "platform/recmgr/record_file.h"
#include "platform/values/calendar.h"

using WarningLog = RecordFile<TagWarning>;

// Whether the log is there now.
bool ZqWarnMCreateFile();
// Opens the log, and creates it first when needed.
std::optional<WarningLog> GetWarnMDbio();
Result<TagWarning> GetWarnMRecord(std::string_view firstKey, std::string_view secondKey,
                                  WarningLog& log);
// Whether the warning is on record now; an earlier record stays as it is. Without a log, the
// company's own is opened for it.
bool InsertWarnMRecord(std::string_view firstKey, std::string_view secondKey,
                       std::string_view text);
bool InsertWarnMRecord(std::string_view firstKey, std::string_view secondKey, std::string_view text,
                       WarningLog& log);

// "20251231 14:05:09:042". Left out, the time is now and the date is today.
std::string GetDateTimeStamp(std::optional<TimeOfDay> time = {}, Date date = kNoDate);
