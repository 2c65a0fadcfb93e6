#pragma once

// How a settings screen saves its records without losing what another station changed meanwhile.

#include <algorithm>
#include <optional>
#include <type_traits>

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

namespace settings_replace {

// Whether what is stored now is what the screen read; if not, another station was first.
template <class Stored>
Outcome Unchanged(const SettingsFile& general, const Stored& stored, const Stored& read) {
  if (std::ranges::equal(BytesOf(stored), BytesOf(read))) return {};
  return general.ErrorOf(Status::kChangedByOtherStation, Operation::kUpdate);
}

inline std::optional<Hook> Finish(RecMgrTransaction& transaction, const Outcome& outcome,
                                  Hook unreadable) {
  if (outcome) {
    transaction.Commit();
    return std::nullopt;
  }
  transaction.Rollback();
  MsgFileError(outcome.error());
  if (outcome.error().operation != Operation::kUpdate) return unreadable;
  const bool overtaken = outcome.status() == Status::kChangedByOtherStation ||
                         outcome.status() == Status::kDuplicateKey;
  return overtaken ? Hook::kStartOver : Hook::kRefuse;
}

}  // namespace settings_replace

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
      return;
    }
    outcome = settings_replace::Unchanged(general, *stored, edit.read);
    if (outcome) outcome = general.Update(edit.edited);
  };
  (replace(edits), ...);
  return settings_replace::Finish(transaction, outcome, Hook::kEndForm);
}

// The same for a screen that edits one part of a record, the one that `part` gives of it: the
// other parts are kept as other stations left them, and only a change to this part since the
// screen read it is refused. A record that cannot be read starts the form over, which makes it
// anew.
template <class Record, class Part, class Select>
requires std::is_invocable_r_v<Part&, Select, Record&> std::optional<Hook> SettingsReplacePart(
    SettingsFile& general, Select part, const SettingsEdit<Part>& edit) {
  RecMgrTransaction transaction;
  auto stored = general.Read<Record>();
  Outcome outcome = stored ? settings_replace::Unchanged(general, part(*stored), edit.read)
                           : Outcome(stored.error());
  if (outcome) {
    part(*stored) = edit.edited;
    outcome = general.Update(*stored);
  }
  return settings_replace::Finish(transaction, outcome, Hook::kStartOver);
}

template <class Record, class Part>
std::optional<Hook> SettingsReplacePart(SettingsFile& general, Part Record::*part,
                                        const SettingsEdit<Part>& edit) {
  return SettingsReplacePart<Record>(
      general, [part](Record& record) -> Part& { return record.*part; }, edit);
}
