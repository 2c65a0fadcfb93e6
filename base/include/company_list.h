// The list of the companies that this installation knows, in the base folder.
#pragma once

#include <string_view>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/records/company_list.h"

struct CompanyListFile : DataFile<TagCompanyListEntry> {
  explicit CompanyListFile(OpenMode mode = OpenMode::kNormal)
      : DataFile(FileNo::kCompanyList, mode) {}
};

// Opens the list of `folder` (empty for the base folder), after creating it or bringing that of an
// earlier version over; `created` then says so. A list that cannot be read is never replaced.
// Failures are shown.
Status CompanyListOpen(CompanyListFile& list, std::string_view folder, bool& created);
Status CompanyListOpen(CompanyListFile& list, std::string_view folder = {});

// Makes the entry of that name the one default. The list keeps its key and its current record.
// Shows nothing.
Status CompanyListSetDefault(CompanyListFile& list, const TagCompanyListEntry& entry);

// All entries, in the order in which they were added.
Status CompanyListLoad(std::string_view folder, std::vector<TagCompanyListEntry>& entries);

// Adds a row numbered by the program date; the first row of a list is its default. Failures, and
// a folder too long for the row, are shown.
Status CompanyListAdd(CompanyListFile& list, std::string_view name, std::string_view folder);
// Tells the user when it does.
bool CompanyNameExists(std::string_view name, CompanyListFile& list);
// Whether a row can hold the folder's path. Tells the user when it cannot.
bool CompanyFolderFits(std::string_view folder);
