// Verify of an open-invoice file: it is built again, with its headers, from the unposted work
// that makes open invoices and from the open invoices that no longer depend on any. The new files
// take the place of the old ones only when the whole rebuild succeeded.
#pragma once

#include "base/include/catalogue.h"
#include "menus/file/utilities/utility_run.h"

// `file` is kReceivablesOpenInvoices or kPayablesOpenInvoices.
Status OpenInvRebuild(FileNo file, UtilityRun& run);
