// Receiving purchase orders. Each receipt of an order has the order's number and a sequence of its
// own. Failures are shown; a document that is not on file is `missing()`, and shows nothing.
#pragma once

#include "base/include/data_file.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"

struct TagCustVend;
struct TagPeriods;

enum class OfferNew { kNo, kYes };
// The receipt that a key with a sequence names, or else the one of that number, chosen from a list
// when there are several or the order can be received again. Status::kKeyNotFound when there is
// none or the user wants a new one; Status::kEndOfFile when the list is cancelled.
Result<TagDocHdr> DocPickPurchasingDoc(RecordFile<TagDocHdr>& headers, const TagDocKey& key,
                                       OfferNew offerNew);
Result<TagDocHdr> DocReadPurchasingDoc(RecordFile<TagDocHdr>& headers, const TagDocKey& key);
// A receipt's class is read as an order's.
Result<TagDocHdr> PurchReadOrder(const TagDocKey& key);

// Writes the next receipt of the order, with nothing received yet. Its sequence is the new
// `order.receiptCount`. All or nothing.
Outcome PurchReceiveOrder(RecordFile<TagDocHdr>& headers, RecordFile<TagDocLine>& lines,
                          RecordFile<TagCustVend>& vendors, const TagPeriods& periods,
                          TagDocHdr& order);
