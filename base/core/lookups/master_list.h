// The one run of all the master lookups of lookups.h.
#pragma once

#include "base/include/lookup_list.h"
#include "base/include/lookup_memory.h"
#include "base/include/lookups.h"
#include "base/include/screen.h"

inline constexpr unsigned kAddEditKeys = kKeyAdd | kKeyEdit;

// What sets one master lookup apart.
struct MasterList {
  ResourceId title;
  // With a type the list remembers its choice, and shows the type's two fields before `fields`.
  std::optional<MasterLookupType> type;
  std::vector<int> fields;
  std::optional<KeyNumber> key;
  unsigned keys = kKeyDelete | kKeySwitchSort;  // F8 and F9 come with a screen for them
  LineListId extraKeys{};
  bool keepsPositionAfterChoice = false;  // when asked to keep it at all
  // Sees the list just before it opens.
  std::function<void(TagLookUp&)> adapt;
};

// True when a record was chosen; it is then in `rows`. `addEdit` may be empty.
bool RunMasterList(const MasterList& list, std::string_view start, FileNo file, TagLookUpFile& rows,
                   bool keepPosition, const std::function<Hook(EditAction)>& addEdit);

template <class Record>
std::optional<Record> RunMasterList(const MasterList& list, std::string_view start,
                                    DataFile<Record>& file, LookupOptions<Record> options,
                                    FileRows<Record>& rows) {
  std::function<Hook(EditAction)> addEdit;
  if (options.addEdit) {
    addEdit = [&](EditAction action) {
      EditCaller<Record> caller{action, action == EditAction::kEdit ? rows.current() : Record{}};
      const bool saved = options.addEdit(caller) == EditResult::kSaved;
      return saved && rows.MoveTo(BytesOf(caller.record)) ? Hook::kCursorMoved : Hook::kContinue;
    };
  }
  if (!RunMasterList(list, start, file.id().number, rows, options.keepPosition, addEdit)) {
    return std::nullopt;
  }
  return rows.current();
}

template <class Record>
std::optional<Record> RunMasterList(const MasterList& list, std::string_view start,
                                    DataFile<Record>& file, LookupOptions<Record> options) {
  FileRows<Record> rows(file);
  return RunMasterList(list, start, file, options, rows);
}
