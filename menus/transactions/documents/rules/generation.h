// For the runs that write invoices without a screen. Failures are shown.
#pragma once

#include <string>

#include "menus/transactions/documents/rules/entry_state.h"

// The customer's codes and default ship-to address; the bill-to address of `source`, if given.
void DocHdrFromCustomer(RecordFile<TagAltAddress>& addresses, const TagCustVend& customer,
                        const TagDocHdr* source, TagDocHdr& header);

// Inserts the open invoice for the net to pay, with the header's dates, and puts its id into the
// header.
bool DocOpenInvoiceAdd(DocBooks& books, TagDocHdr& header, double discountPercent);

// One more than the highest invoice number, for a company that types its numbers; past the highest,
// the lowest that no invoice has. Empty when every number is taken.
enum class NumberPadding { kBlanks, kZeros };
std::string DocSuggestInvoiceNumber(RecordFile<TagDocHdr>& invoices, NumberPadding padding);
