// The printer alignment test: a line of 'X' across the width of a report, printed again until the
// user says the forms in the printer are lined up.
#pragma once

#include "base/include/report.h"

// True when the user left the test with Esc, which stops what was to be printed. F3 opens the
// forms set-up.
bool ReportTestPrinter(const TagRepInfo& report);
// The same on the printer of `setup`.
bool ReportTestPrinterWithSetup(TagRepInfo& report, const TagRepSetup& setup);
