// Edits the page header of a statement format: its titles, and whether the date, time and page
// number print beside them.
#pragma once

#include <string_view>

#include "platform/recmgr/record_file.h"

void FinCustomHeaderScreen(RawFile& lines, std::string_view format);
