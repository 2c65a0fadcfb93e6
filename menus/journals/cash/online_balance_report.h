#pragma once

#include "base/include/online_balance.h"
#include "base/include/report.h"

// One page: what the account will hold once every ledger's unposted transactions are posted.
void OnlineBalancePrint(const TagAccount& account, const OnlineBalance& balance,
                        ReportOptions options = {});
