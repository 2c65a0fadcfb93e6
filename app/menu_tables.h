// The menus, which are also the catalogue of all that a user can ask for.
#pragma once

#include "platform/framework/main_window.h"

std::span<const TagMenuEntry> AppMenuBar();
