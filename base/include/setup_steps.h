// What the steps of Easy Setup share.
#pragma once

#include <optional>
#include <string_view>

#include "base/include/records/setup_checklist.h"
#include "platform/values/date.h"

class SettingsFile;

// On the ledger lines that give accounts their opening balances.
inline constexpr std::string_view kAccountSetupDescription = "Summ. GL Accts Setup";

// Every step ends with this: it asks whether the step is complete, and marks the checklist. False
// when the answer could not be stored. Without `general` the file is opened for the call.
bool SetupAskStepDone(SetupStep step);
bool SetupAskStepDone(SetupStep step, SettingsFile& general);

// The date of opening balances. Asks again until it takes entries, or the user gives up.
std::optional<Date> SetupAskDate();
