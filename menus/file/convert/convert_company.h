// Converting the company files of an earlier version, so that this version can open them. A
// conversion is whole or nothing: after any failure the folder holds the earlier version's files
// as before, and the files of the previous version go only once everything has succeeded.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/include/app_state.h"
#include "base/include/company_files.h"
#include "menus/file/convert/listed_files.h"

// Esc, too little disk space, or nothing that this version can convert.
inline constexpr Status kConversionRefused{kExitRequested};
// The labels of the user-defined fields could not be set up.
inline constexpr Status kConversionLabelsFailed{2};

// Bytes.
struct ConversionSpace {
  uint64_t total = 0;    // of the files to convert
  uint64_t largest = 0;  // of them
  uint64_t available = 0;

  uint64_t needIfDeleting() const { return largest + (3 * total / 2 - total); }
  uint64_t needIfKeeping() const { return 3 * total / 2; }
  uint64_t need(bool deletePrevious) const {
    return deletePrevious ? needIfDeleting() : needIfKeeping();
  }
};
ConversionSpace ConvertMeasureSpace(std::string_view folder, FolderVersion version);

// Whether a conversion can bring a folder of that version to this one.
bool ConvertServes(FolderVersion version);
// "8.0" for a version code that a conversion serves, else "N/A".
std::string_view ConvertVersionName(FolderVersion version);
// The list of files that converts a version; none for a version that no list serves.
const FileList* ConvertListOf(FolderVersion version);

// Without the screen the conversion runs at once, with the choice given.
Status ConvertCompanyData(std::string_view folder, bool showScreen, bool deletePrevious);
// Asks first, and keeps the previous files unless the user chooses otherwise.
Status ConvertCompanyWithScreen(std::string_view folder);

// The conversion itself, once the choice is made. Its failures are shown.
Status ConvertCompanyFiles(std::string_view folder, FolderVersion version, bool deletePrevious,
                           const ConversionSpace& space);
// The same with the list of files given.
Status ConvertCompanyFiles(std::string_view folder, const FileList& list, bool deletePrevious,
                           const ConversionSpace& space);
