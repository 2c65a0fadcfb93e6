// A copied company is added to the company list as soon as it is in its folder. Until then a note
// beside the list names it, so that a copy stopped between the two is listed by the next copy or
// the next opening of a company, and is never left whole in a folder that no list names.
#pragma once

#include <string_view>

#include "base/include/company_list.h"
#include "menus/file/company/copy_files.h"

// Copies the company of `source` into `folder` and lists it under `name`. False once the failure
// has been shown.
bool CompanyCopyAndList(CompanyListFile& list, std::string_view name, ZeroBalances choice,
                        std::string_view source, std::string_view folder);

// Lists the copy that a stopped run left whole and unlisted, and drops the note of one that it
// left unfinished. A copy that another station is making is left to it.
void CompanyCopyListStopped(CompanyListFile& list);
