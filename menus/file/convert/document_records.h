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

// The documents that a converter reads. The receipts of purchasing carry the orders, which are
// split off to the purchase-order files; invoices may have been marked as exported.
enum class ConvDocKind { kInvoices, kRecurringInvoices, kReceipts };

// What the headers of invoices and of receipts need beside their own files.
struct ConvDocLinks {
  ConvOpenInvoices lines;
  RecordFile<TagTaxTableV5>& oldTaxTables;
};

// For receipts the purchase-order files are opened and written beside.
Status ConvertDocHeaders(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5>& old,
                         const ConvDocLinks& links, const TagPeriods& periods, ConvDocKind kind);
// Without open-invoice lines and tax rates: recurring invoices.
Status ConvertDocHeaders(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5>& old,
                         const TagPeriods& periods, ConvDocKind kind);
Status ConvertDocHeaders1140(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdr1140>& old,
                             const TagPeriods& periods, ConvDocKind kind);
Status ConvertDocHeaders1245(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdr1245>& old,
                             ConvDocKind kind);
TagDocHdr ConvDocHeaderCopy(const TagDocHdr1245& from);

// The lines of receipts split their orders off.
Status ConvertDocLines(RecordFile<TagDocLine>& current, RecordFile<TagDocLineV5>& old,
                       RecordFile<TagDocHdrV5>& oldHeaders, const TagPeriods& periods,
                       ConvDocKind kind);
Status ConvertDocLines230(RecordFile<TagDocLine>& current, RecordFile<TagDocLine230>& old,
                          RecordFile<TagDocHdr1140>& oldHeaders, const TagPeriods& periods,
                          ConvDocKind kind);
Status ConvertDocLines236(RecordFile<TagDocLine>& current, RecordFile<TagDocLine236>& old,
                          RecordFile<TagDocHdr1245>& oldHeaders, ConvDocKind kind);
TagDocLine ConvDocLineCopy(const TagDocLine236& from);

// The old header of a line, under its own status or else as an order; zeros when neither is
// found. `held` keeps what it had when it already is that header.
void ConvDocLineReadHeader(RecordFile<TagDocHdrV5>& headers, char status, std::string_view number,
                           TagDocHdrV5& held);
void ConvDocLineReadHeader1140(RecordFile<TagDocHdr1140>& headers, char status,
                               std::string_view number, TagDocHdr1140& held);
// Whether a receipt has a converted line with an ordered quantity. A failed read is shown and
// counts as none.
bool ConvReceiptHasOpenQty(RecordFile<TagDocLine>& receiptLines, const TagDocHdr& header);
