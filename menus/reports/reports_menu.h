// The commands of the Reports menu.
#pragma once

#include "base/include/router.h"

Dispatched ReportsMenuDispatch(CommandArgs arguments);
// The library does this itself as it loads; doing it again only confirms it.
bool ReportsMenuRegister();
