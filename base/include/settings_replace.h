#pragma once

// How a settings screen saves its records without losing what another station changed meanwhile.

#include <algorithm>
#include <optional>

#include "base/include/messages.h"
#include "base/include/settings.h"

// A settings record as the screen read it, and as the screen would store it.
template <class Record>
struct SettingsEdit {
  const Record& read;
  const Record& edited;
};
template <class Record>
SettingsEdit(const Record&, const Record&) -> SettingsEdit<Record>;

// A settings screen's save: replaces the records, all or none. Gives nothing on success. A record
// that another station has changed since the screen read it is not replaced: that is status 80,
// and the form starts over on what the other station made of it. A failure is shown, and gives
// what the form is to do: start over when another station was first, and end when a record cannot
// be read.
template <class... Record>
std::optional<Hook> SettingsReplace(SettingsFile& general, const SettingsEdit<Record>&... edits) {
  RecMgrTransaction transaction;
  Outcome outcome;
  const auto replace = [&]<class Each>(const SettingsEdit<Each>& edit) {
    if (!outcome) return;
    const auto stored = general.Read<Each>();
    if (!stored) {
      outcome = stored.error();
    } else if (!std::ranges::equal(BytesOf(*stored), BytesOf(edit.read))) {
      outcome = general.ErrorOf(Status::kChangedByOtherStation, Operation::kUpdate);
    } else {
      outcome = general.Update(edit.edited);
    }
  };
  (replace(edits), ...);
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
