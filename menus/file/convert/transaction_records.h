// Converters of the open invoices and of the ledger, cash, inventory and sales-analysis
// transactions of the earliest files, as for the master files. The earliest files found an
// open-invoice line by its position in the open-invoice file; the current files by its line id.
// So only posted lines are copied, and each unposted transaction rebuilds its own line with a
// new id and keeps that id.
#pragma once

#include <string_view>

#include "base/include/catalogue.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/records/back_order.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/check_register.h"
#include "base/include/records/earlier_transactions.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/periods.h"
#include "base/include/records/sales_analysis.h"
#include "platform/recmgr/record_file.h"

// An open-invoice file of the current layout, opened with its line-id index selected, and its
// old file, which the old transactions point into by position.
struct ConvOpenInvoices {
  RecordFile<TagOpenInvoice>& current;
  RecordFile<TagOpenInvoiceV5>& old;
  FileNo file;  // kPayablesOpenInvoices or kReceivablesOpenInvoices
};

// The line of `file` without its id; its precedence is that of the file.
TagOpenInvoice ConvOpenInvoiceLine(FileNo file, const TagOpenInvoiceV5& from);
// Gives the line the id after the highest of the file and inserts it. Failures are shown.
Status ConvOpenInvoiceAppend(RecordFile<TagOpenInvoice>& lines, FileNo file, TagOpenInvoice& line);
// Copies the posted, fully paid and open lines, numbered from 1.
Status ConvertOpenInvoices(FileNo file, RecordFile<TagOpenInvoice>& current,
                           RecordFile<TagOpenInvoiceV5>& old);

Status ConvertARAPHeaders(RecordFile<TagARAPTranHdr>& current, RecordFile<TagARAPTranHdrV5>& old,
                          const ConvOpenInvoices& lines, const TagPeriods& periods);
Status ConvertARAPHeaders100(RecordFile<TagARAPTranHdr>& current,
                             RecordFile<TagARAPTranHdr100>& old, const TagPeriods& periods);

Status ConvertGLHeaders(RecordFile<TagGLTranHdr>& current, RecordFile<TagGLTranHdrV5>& old);
Status ConvertGLHeaders43(RecordFile<TagGLTranHdr>& current, RecordFile<TagGLTranHdr43>& old);

// Cash transaction headers and recurring payment headers.
Status ConvertCashHeaders(RecordFile<TagCashTranHdr>& current, RecordFile<TagCashTranHdrV5>& old,
                          const TagPeriods& periods);
Status ConvertCashHeaders414(RecordFile<TagCashTranHdr>& current,
                             RecordFile<TagCashTranHdr414>& old, const TagPeriods& periods);
// The lines of every converted header that is not deleted; receipts rebuild their open-invoice
// lines in the receivables, payments in the payables.
Status ConvertCashLines(RecordFile<TagCashTranHdr>& headers, RecordFile<TagCashTranLine>& current,
                        RecordFile<TagCashTranLineV5>& old, const ConvOpenInvoices& receivables,
                        const ConvOpenInvoices& payables);
Status ConvCashLinesOfHeader(RecordFile<TagCashTranLine>& current,
                             RecordFile<TagCashTranLineV5>& old, const ConvOpenInvoices& lines,
                             const TagCashTranHdr& header);
Status ConvertRecurringPaymentLines(RecordFile<TagCashTranLine>& current,
                                    RecordFile<TagRecurringPaymentLineV5>& old);

Status ConvertCheckRegister(RecordFile<TagCheckRegister>& current,
                            RecordFile<TagCheckRegisterV5>& old);
Status ConvertCheckRegister112(RecordFile<TagCheckRegister>& current,
                               RecordFile<TagCheckRegister112>& old);

Status ConvertBackorders(RecordFile<TagBackOrder>& current, RecordFile<TagBackOrderV5>& old);
Status ConvertBackorders139(RecordFile<TagBackOrder>& current, RecordFile<TagBackOrder139>& old);

Status ConvertAssemblyHeaders(RecordFile<TagAsmTranHdr>& current, RecordFile<TagAsmTranHdrV5>& old,
                              const TagPeriods& periods);
Status ConvertAssemblyHeaders61(RecordFile<TagAsmTranHdr>& current,
                                RecordFile<TagAsmTranHdr61>& old, const TagPeriods& periods);
// Each line takes the status of its old header.
Status ConvertAssemblyLines(RecordFile<TagAsmTranHdrV5>& oldHeaders,
                            RecordFile<TagAsmTranLine>& current, RecordFile<TagAsmTranLineV5>& old);
// The status of the old header of `transaction`; one that cannot be read counts as active.
char AssemblyLineHeaderStatus(RecordFile<TagAsmTranHdrV5>& oldHeaders,
                              std::string_view transaction);

Status ConvertSalesAnalysis(RecordFile<TagSalesAnalysisLine>& current,
                            RecordFile<TagSalesAnalysisLineV5>& old);
Status ConvertSalesAnalysis257(RecordFile<TagSalesAnalysisLine>& current,
                               RecordFile<TagSalesAnalysisLine257>& old);
