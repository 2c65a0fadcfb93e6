// How a lookup list or another screen asks a master screen to add or edit one record. A screen
// opened from its menu has no caller.
#pragma once

#include <functional>
#include <optional>

enum class EditAction {
  kAdd,  // start from a new record
  kEdit  // start from the caller's record, which need not be on file yet
};

enum class EditResult { kNone, kSaved, kDeleted };

template <class Record>
struct EditCaller {
  EditAction action = EditAction::kEdit;
  Record record{};  // after EditResult::kSaved, the record as saved
};

// EditAccount, EditTermsCode and the other master screens, as a caller opens them. Each has an
// overload without a caller, for its menu item.
template <class Record>
using EditScreen = EditResult (*)(EditCaller<Record>& caller);

// Inside a screen: its caller, when it has one.
template <class Record>
using OptionalCaller = std::optional<std::reference_wrapper<EditCaller<Record>>>;
