// Printing billing and purchasing documents on the company's forms.
#pragma once

#include "base/include/data_file.h"
#include "base/include/doc_kind.h"
#include "base/include/records/document.h"

// The screens that print a range of documents: invoices have one of their own.
void PrintDocuments(DocKind kind);
void PrintInvoices();

// Prints one saved document, if the user has the right to, and marks it printed both in `header`
// and, through `headers`, on file. False when nothing was printed; failures are shown.
bool DocEntryPrint(DocKind kind, RecordFile<TagDocHdr>& headers, TagDocHdr& header);
