// Making a folder the open company. Nothing here logs anyone in.
#pragma once

#include <string_view>

#include "base/include/app_state.h"
#include "base/include/records/company_list.h"
#include "base/include/status_window.h"

enum class FolderState {
  kCurrent,
  kEarlierVersion,
  kFilesMissing,
  kInUse,  // another station holds a file, which is not missing for that; its box has said so
};
// A company file that is missing while its old copy is there is first put back.
FolderState CompanyFolderState(std::string_view folder);
// Whether the folder holds a company that this version can work on, once a company of the
// versions that can be converted has been. Says why not.
enum class ConversionStart {
  kAsk,     // on the conversion's screen
  kAtOnce,  // keeping the previous files
};
bool CompanyCheckVersion(std::string_view folder, ConversionStart start);

// Points the application state and every file path at the folder, without a check.
void CompanySetOpen(std::string_view folder, const TagCompanyListEntry& entry);
// Makes the session as it was: its company, user and settings, and the desktop that shows them.
void CompanyReturnTo(const TagAppState& before);
// The same for a row of the list, if it passes CompanyCheckVersion.
bool CompanyOpenEntry(const TagCompanyListEntry& entry, ConversionStart start);

// For other programs: opens a company that need not be in the list, and is not added to it.
bool ZQACFileOpenSelect(std::string_view name, std::string_view folder, int number,
                        StatusCallback callback = {});
