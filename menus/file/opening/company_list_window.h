// The list "Open Company", in which companies are also added, removed and made the default.
#pragma once

#include <optional>
#include <string_view>

#include "base/include/company_list.h"
#include "platform/framework/keys.h"
#include "platform/lookup/column.h"

// Name, folder, number and default mark.
std::optional<LookUpColumns> CompanyListColumns();

// Starts at the company of that name and acts on `firstKey`, if any; F8 then adds the user's first
// company. True when a row has become the open company.
bool CompanyListRun(CompanyListFile& list, std::string_view start, Key firstKey = Key::kNone);
// The list "File Copy", which only chooses; Enter opens the row as "Open Company" does.
bool CompanyCopySourceRun(CompanyListFile& list, std::string_view start);
