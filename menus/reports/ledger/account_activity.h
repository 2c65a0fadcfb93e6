// Reports > Account Activity: each account's general-ledger lines between two dates, posted or not,
// from its beginning balance on.
#pragma once

#include <string_view>

#include "menus/reports/ledger/activity_args.h"

// `arguments` has the keys of CAcctActivityArgs; the dates default to the current period.
void AcctActivityReport(std::string_view arguments);
// Shows the screen first if the selection's input asks for it.
void AcctActivityRun(const TagAcctActivitySel& selection);
