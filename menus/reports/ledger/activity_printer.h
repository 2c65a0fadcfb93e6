// The pages of the account activity report.
#pragma once

#include "menus/reports/ledger/activity_args.h"
#include "menus/reports/ledger/activity_balances.h"

// What is wrong with a selection. The user has been told, and nothing was printed.
enum class ActivityFault { kNone, kAccountsReversed, kDatesReversed };

ActivityFault PrintAccountActivity(ActivityFiles& files, const TagPeriods& periods,
                                   const TagAcctActivitySel& selection);
