#pragma once

#include <optional>

#include "base/include/messages.h"
#include "base/include/settings.h"

// A settings screen's save: replaces the records, all or none. Gives nothing on success. A failure
// is shown, and gives what the form is to do: start over when another station was first, and end
// when a record cannot be read.
template <class... Record>
std::optional<Hook> SettingsReplace(SettingsFile& general, const Record&... records) {
  RecMgrTransaction transaction;
  Outcome outcome;
  const auto replace = [&]<class Each>(const Each& record) {
    if (outcome) outcome = general.Read<Each>();
    if (outcome) outcome = general.Update(record);
  };
  (replace(records), ...);
  if (outcome) {
    transaction.Commit();
    return std::nullopt;
  }

  transaction.Rollback();
  MsgFileError(outcome.error());
  if (outcome.error().operation != Operation::kUpdate) return Hook::kEndForm;
  const bool overtaken = outcome.status() == Status::kChangedByOtherStation ||
                         outcome.status() == Status::kDuplicateKey;
  return overtaken ? Hook::kStartOver : Hook::kRefuse;
}
