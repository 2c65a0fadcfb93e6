// The arithmetic of billing and purchasing documents: extending a line, and keeping the header's
// totals in step with the lines.
#pragma once

#include "base/include/doc_kind.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"

// False, with nothing changed, for a line without quantities. On a billing document it reads the
// product for its weight.
bool DocLineCompute(DocKind kind, TagDocLine& line);
// The grams of one sales measure; 0 for a product or a weight unit that is not on file.
double DocLineUnitWeight(std::string_view product);
// What the units that a billing line ships cost: a unit at what it stood at when the line took its
// item, so that no later stock changes what a past sale cost.
double DocLineCostOfSale(const TagDocLine& line);
// The tax on `amount`, not rounded; 0 when it does not apply.
void DocLineTax(TagLineTax& tax, double amount);
// The same on the line's extended amount, but a tax that does not apply keeps its amount.
void DocLineTaxField(const TagDocLine& line, TagLineTax& tax);

// The tax on the taxable amount, to the cent.
void DocTaxSlotCompute(TagDocTax& tax);
// The total and the net to pay.
void DocTotalsCompute(TagDocHdr& header);
// Takes `old` out of all the totals and puts `line` in. Either may be an empty line.
void DocTotalsReplaceLine(TagDocHdr& header, const TagDocLine& line, const TagDocLine& old);
