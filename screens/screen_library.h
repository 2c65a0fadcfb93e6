// The layouts of all windows, and the named progress messages. Names ignore case.
#pragma once

#include <span>
#include <string_view>

#include "platform/values/embedded_text.h"

// Both give an empty text for a name that they lack.
std::string_view ScrnLoadDialogResource(std::string_view name);
std::string_view LoadRscString(std::string_view name);

// Every layout of the library.
std::span<const EmbeddedText> GetScreensInstanceHandle();
