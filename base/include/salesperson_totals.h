// The salespeople's sales and commissionable amounts by period. Failures are shown.
#pragma once

#include <string_view>

#include "base/include/data_file.h"
#include "base/include/doc_kind.h"
#include "base/include/records/salesperson.h"

struct TagDocHdr;
struct TagOpenInvoice;
struct TagPeriods;

// Whether documents of this kind go into the totals.
bool SalespTracked(DocKind kind);
// Says so when the code is not on file. A blank code succeeds, with a blank record.
Result<TagSalesperson> SalespRead(RecordFile<TagSalesperson>& salespeople, std::string_view code);
// Adds a salesperson with nothing but the code, in upper case. A blank code adds none.
Result<TagSalesperson> SalespCreate(RecordFile<TagSalesperson>& salespeople, std::string_view code);

enum class SalespAction { kAdd, kRemove };
// Adds or takes off the document's subtotal and the open invoice's commissionable amount. A removal
// goes by the open invoice's date. Status::kEndOfFile, with nothing shown, for a date outside the
// fiscal years.
Status SalespPostDocument(RecordFile<TagSalesperson>& salespeople, SalespAction action,
                          const TagPeriods& periods, const TagOpenInvoice& openInvoice,
                          const TagDocHdr& header);
// Hands the amounts of a stored document to another salesperson, or to none.
Status SalespMoveDocument(RecordFile<TagSalesperson>& salespeople, std::string_view code,
                          const TagPeriods& periods, const TagOpenInvoice& openInvoice,
                          const TagDocHdr& header);
