#pragma once

#include "base/include/records/gl_transaction.h"
#include "base/include/records/open_invoice.h"
#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// The header of a receivables or payables transaction.
struct TagARAPTranHdr {
  Text<6> number;
  Text<11> code;  // the customer or vendor
  Text<11> invoice;
  Text<6> salesperson;
  Text<11> reference;
  OpenInvoiceType type{};  // an invoice or a memo
  YesNo posted;
  YesNo deleted;
  Stored<Date> date;
  Stored<Date> journalDate;  // none until printed on the journal
  Stored<Date> invoiceDate;
  Stored<Date> dueDate;
  Stored<Date> discountDate;
  Stored<int32_t> periodStamp;
  Stored<int32_t> openInvoiceId;  // of the open-invoice line that it created
  Stored<float> discountPercent;
  Stored<double> amount;
  Stored<double> discountAvailable;
  Stored<double> total;
  Reserved<11> reserved;
};
static_assert(sizeof(TagARAPTranHdr) == 115);
static_assert(offsetof(TagARAPTranHdr, date) == 48);
static_assert(offsetof(TagARAPTranHdr, periodStamp) == 68);
static_assert(offsetof(TagARAPTranHdr, total) == 96);

// Its distribution: the journal is "AR" or "AP", and the entry is the header's number.
using TagARAPTranLine = TagGLTranLine;
