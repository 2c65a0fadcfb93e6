// The lists and the inquiry that show one customer's or vendor's open items and history. The files
// must be open, and keep their keys.
#pragma once

#include <optional>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/records/open_invoice.h"

struct TagCustVend;
struct TagHistDetail;
struct TagHistSummary;

// F9 switches between the two.
enum class OpenInvoiceRows { kLines, kInvoices };
// An invoice is given as its first line, with the invoice's totals.
std::optional<TagOpenInvoice> LookupOpenInvoice(std::string_view code, std::string_view start,
                                                OpenInvoiceRows mode,
                                                DataFile<TagOpenInvoice>& lines);

// Steps from invoice to invoice of one code, by kGetFirst, kGetLast, kGetNext or kGetPrevious; each
// line of an advance counts as an invoice. `lines` is read in the order of code and invoice, and
// `position` is that of the first line of the invoice at hand. The result is what OpenInvSumInvoice
// makes of it. Past either end it is `missing()` and the place stays. Failures are shown.
Result<TagOpenInvoice> OpenInvStepRecord(Operation step, FileNo file,
                                         RecordFile<TagOpenInvoice>& lines, Date date,
                                         std::string_view code, Position& position);

// The customer's invoices that are past due on the program date.
std::optional<TagOpenInvoiceHdr> LookupOpenItem(std::string_view code,
                                                RecordFile<TagOpenInvoiceHdr>& headers);

// For viewing only. Both files keep their current records too.
void LookupCustomerHistory(std::string_view code, RecordFile<TagHistSummary>& summaries,
                           RecordFile<TagHistDetail>& details);
void LookupVendorHistory(std::string_view code, RecordFile<TagHistSummary>& summaries,
                         RecordFile<TagHistDetail>& details);

// A customer's address, balances and credit. With a blank code the user types one code after
// another. False when the window could not be opened.
bool CustomerInquiryView(std::string_view code, DataFile<TagCustVend>& customers);
