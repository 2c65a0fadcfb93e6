// Departmental accounts: a base account of the interface with a department's code appended.
#pragma once

#include <string>
#include <string_view>

#include "base/include/records/account.h"
#include "base/include/records/interface_accounts.h"
#include "platform/recmgr/record_file.h"

// Cut to the ten characters of an account number.
std::string AcctMakeDeptNumber(std::string_view base, std::string_view department);
// Whether the departmental account keeps the whole department, so that departments do not share it.
bool AcctDeptNumberFits(std::string_view base, std::string_view department);

// Whether the department has a detail account under this base, whole: sales, sales returns or
// cost of goods. If not, the user has been told. The file keeps its key and record.
bool InterfaceCheckDeptAccount(RecordFile<TagAccount>& accounts, InterfaceAccount base,
                               std::string_view department, const TagInterface& interface);
// The same for all three.
bool InterfaceCheckDepartment(RecordFile<TagAccount>& accounts, std::string_view department);
