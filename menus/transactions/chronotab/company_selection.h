// The Chronotab companies that the link knows, and which of them is active.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/recmgr/record_file.h"

// The list "Open Company" over the link's companies. At start-up it first tries the active company
// and shows nothing when its files are there. True when a company was chosen or is usable.
bool CTSelectCompany(bool startUp);

// "System Identification": adds a company to the link's file. Gives its name when it was added.
std::optional<std::string> CTCreateCompanyId(RawFile& companies);

// The first company of the file becomes the active one. Gives the link's result: 0 when added.
int CTCompanyIdInsert(RawFile& companies, std::string_view name, std::string_view folder);
