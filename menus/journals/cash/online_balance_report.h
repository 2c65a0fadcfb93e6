#pragma once

#include "base/include/online_balance.h"
#include "base/include/report.h"
#include "platform/framework/hook.h"

// One page: what the account will hold once every ledger's unposted transactions are posted.
// Continues the screen when the report's texts cannot be read, so that F10 may be tried again;
// ends it otherwise.
Hook OnlineBalancePrint(const TagAccount& account, const OnlineBalance& balance,
                        ReportOptions options = {});
