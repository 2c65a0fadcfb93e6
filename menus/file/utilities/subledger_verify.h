// The verify of the ledgers whose transactions make open invoices: receivables or payables
// (`headers` is their transaction header file), and billing or purchasing documents (the header
// file of invoices, purchase orders, or merchandise received). verify.h says what is verified.
#pragma once

#include "base/include/catalogue.h"
#include "menus/file/utilities/utility_run.h"

Status VerifyRecPay(FileNo headers, UtilityRun& run);
Status VerifyDocuments(FileNo headers, UtilityRun& run);
