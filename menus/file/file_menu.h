// The commands of the File and Edit menus, and those that the program gives itself.
#pragma once

#include "base/include/router.h"

Dispatched FileMenuDispatch(CommandArgs arguments);
// The library does this itself as it loads; doing it again only confirms it.
bool FileMenuRegister();
