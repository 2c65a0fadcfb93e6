// The back orders of an invoice: what its product lines order and do not ship yet.
#pragma once

#include <span>

#include "menus/transactions/documents/rules/entry_state.h"

// The record of what one line leaves unshipped.
TagBackOrder BackOrderOf(const TagDocHdr& header, const TagDocLine& line);

// Brings the invoice's back orders in step with its lines, when the company tracks them: one for
// each product that its lines leave short. What fills have shipped of one stays shipped, so a
// back order that has been filled in part is kept, with nothing left open, once the invoice no
// longer asks for it. Failures are shown; call it inside the save's transaction.
bool BackOrdersFollowInvoice(DocBooks& books, const TagDocHdr& header,
                             std::span<const TagDocLine> lines);
// The same with the lines on file, none for a header marked deleted.
bool BackOrdersFollowInvoice(DocBooks& books, const TagDocHdr& header);
