// How a lookup list or another screen asks a master screen to add or edit one record. A screen
// opened from its menu has no caller.
#pragma once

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

// EditAccount, EditTermsCode and the other master screens.
template <class Record>
using EditScreen = EditResult (*)(EditCaller<Record>* caller);
