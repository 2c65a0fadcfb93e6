// The commands of the Journals, Posting and Periodic menus, and the subledger reports.
#pragma once

#include "base/include/router.h"

Dispatched JournalsMenuDispatch(CommandArgs arguments);
// The library does this itself as it loads; doing it again only confirms it.
bool JournalsMenuRegister();
