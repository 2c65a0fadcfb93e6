// Converters of the billing and purchasing documents of the earliest files, as for the master
// files. Unposted documents rebuild their open-invoice lines. The earliest files kept purchase
// orders among the receipts: converting the receipts moves each order to the purchase-order
// files, and writes each receipt with an ordered quantity there too, with its open quantities.
// The lines of a kind of document are converted before its headers.
#pragma once

#include <string_view>

#include "base/include/catalogue.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/earlier_documents.h"
#include "base/include/records/earlier_masters.h"
#include "base/include/records/periods.h"
#include "menus/file/convert/transaction_records.h"
#include "platform/recmgr/record_file.h"

// What the headers of invoices and of receipts need beside their own files.
struct ConvDocLinks {
  ConvOpenInvoices lines;
  RecordFile<TagTaxTableV5>& oldTaxTables;
};

// `document` is kBillingHeaders, kRecurringInvoiceHeaders or kPurchasingHeaders; for the last,
// the purchase-order files are opened and written beside.
Status ConvertDocHeaders(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5>& old,
                         const ConvDocLinks& links, const TagPeriods& periods, FileNo document);
// Without open-invoice lines and tax rates: recurring invoices.
Status ConvertDocHeaders(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5>& old,
                         const TagPeriods& periods, FileNo document);
Status ConvertDocHeadersAlt(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5Alt>& old,
                            const TagPeriods& periods, FileNo document);
Status ConvertDocHeadersExt(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5Ext>& old,
                            FileNo document);
TagDocHdr ConvDocHeaderCopy(const TagDocHdrV5Ext& from);

// `headerFile` names the kind of document: kBillingLines, kRecurringInvoiceLines, or
// kPurchasingHeaders, which splits the orders off.
Status ConvertDocLines(RecordFile<TagDocLine>& current, RecordFile<TagDocLineV5>& old,
                       RecordFile<TagDocHdrV5>& oldHeaders, const TagPeriods& periods,
                       FileNo headerFile);
Status ConvertDocLinesAlt(RecordFile<TagDocLine>& current, RecordFile<TagDocLineV5Alt>& old,
                          RecordFile<TagDocHdrV5Alt>& oldHeaders, const TagPeriods& periods,
                          FileNo headerFile);
Status ConvertDocLinesAlt2(RecordFile<TagDocLine>& current, RecordFile<TagDocLineV5Ext>& old,
                           RecordFile<TagDocHdrV5Ext>& oldHeaders, FileNo headerFile);
TagDocLine ConvDocLineCopy(const TagDocLineV5Ext& from);

// The old header of a line, under its own status or else as an order; zeros when neither is
// found. `held` keeps what it had when it already is that header.
void ConvDocLineReadHeader(RecordFile<TagDocHdrV5>& headers, char status, std::string_view number,
                           TagDocHdrV5& held);
void ConvDocLineReadHeaderAlt(RecordFile<TagDocHdrV5Alt>& headers, char status,
                              std::string_view number, TagDocHdrV5Alt& held);
// Whether a receipt has a converted line with an ordered quantity. A failed read is shown and
// counts as none.
bool ConvReceiptHasOpenQty(RecordFile<TagDocLine>& receiptLines, const TagDocHdr& header);
