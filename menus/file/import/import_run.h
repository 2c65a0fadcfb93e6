#pragma once

#include "menus/file/import/import_line.h"

// Checks every line of the data file and, only when none has a problem, writes them. Whether every
// line was written or skipped; whatever stopped the import has been shown or printed.
bool ImportRun(const ImportSettings& settings);
