// The commands of the Transactions menu.
#pragma once

#include "base/include/router.h"

Dispatched TransactionsMenuDispatch(CommandArgs arguments);
// The library does this itself as it loads; doing it again only confirms it.
bool TransactionsMenuRegister();
