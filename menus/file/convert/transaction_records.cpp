#include "menus/file/convert/transaction_records.h"

// Not converted yet: every converter here refuses.
#pragma GCC diagnostic ignored "-Wunused-parameter"

TagOpenInvoice ConvOpenInvoiceLine(FileNo file, const TagOpenInvoiceV5& from) { return {}; }

Status ConvOpenInvoiceAppend(RecordFile<TagOpenInvoice>& lines, FileNo file, TagOpenInvoice& line) {
  return Status::kInvalidOperation;
}

Status ConvertOpenInvoices(FileNo file, RecordFile<TagOpenInvoice>& current,
                           RecordFile<TagOpenInvoiceV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertARAPHeaders(RecordFile<TagARAPTranHdr>& current, RecordFile<TagARAPTranHdrV5>& old,
                          const ConvOpenInvoices& lines, const TagPeriods& periods) {
  return Status::kInvalidOperation;
}

Status ConvertARAPHeadersAlt(RecordFile<TagARAPTranHdr>& current,
                             RecordFile<TagARAPTranHdrV5Alt>& old, const TagPeriods& periods) {
  return Status::kInvalidOperation;
}

Status ConvertGLHeaders(RecordFile<TagGLTranHdr>& current, RecordFile<TagGLTranHdrV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertGLHeadersAlt(RecordFile<TagGLTranHdr>& current, RecordFile<TagGLTranHdrV5Alt>& old) {
  return Status::kInvalidOperation;
}

Status ConvertCashHeaders(RecordFile<TagCashTranHdr>& current, RecordFile<TagCashTranHdrV5>& old,
                          const TagPeriods& periods) {
  return Status::kInvalidOperation;
}

Status ConvertCashHeadersAlt(RecordFile<TagCashTranHdr>& current,
                             RecordFile<TagCashTranHdrV5Alt>& old, const TagPeriods& periods) {
  return Status::kInvalidOperation;
}

Status ConvertCashLines(RecordFile<TagCashTranHdr>& headers, RecordFile<TagCashTranLine>& current,
                        RecordFile<TagCashTranLineV5>& old, const ConvOpenInvoices& receivables,
                        const ConvOpenInvoices& payables) {
  return Status::kInvalidOperation;
}

Status ConvCashLinesOfHeader(RecordFile<TagCashTranLine>& current,
                             RecordFile<TagCashTranLineV5>& old, const ConvOpenInvoices& lines,
                             const TagCashTranHdr& header) {
  return Status::kInvalidOperation;
}

Status ConvertRecurringPaymentLines(RecordFile<TagCashTranLine>& current,
                                    RecordFile<TagRecurringPaymentLineV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertCheckRegister(RecordFile<TagCheckRegister>& current,
                            RecordFile<TagCheckRegisterV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertCheckRegisterAlt(RecordFile<TagCheckRegister>& current,
                               RecordFile<TagCheckRegisterV5Alt>& old) {
  return Status::kInvalidOperation;
}

Status ConvertBackorders(RecordFile<TagBackOrder>& current, RecordFile<TagBackOrderV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertBackordersAlt(RecordFile<TagBackOrder>& current, RecordFile<TagBackOrderV5Alt>& old) {
  return Status::kInvalidOperation;
}

Status ConvertAssemblyHeaders(RecordFile<TagAsmTranHdr>& current, RecordFile<TagAsmTranHdrV5>& old,
                              const TagPeriods& periods) {
  return Status::kInvalidOperation;
}

Status ConvertAssemblyHeadersAlt(RecordFile<TagAsmTranHdr>& current,
                                 RecordFile<TagAsmTranHdrV5Alt>& old, const TagPeriods& periods) {
  return Status::kInvalidOperation;
}

Status ConvertAssemblyLines(RecordFile<TagAsmTranHdrV5>& oldHeaders,
                            RecordFile<TagAsmTranLine>& current,
                            RecordFile<TagAsmTranLineV5>& old) {
  return Status::kInvalidOperation;
}

char AssemblyLineHeaderStatus(RecordFile<TagAsmTranHdrV5>& oldHeaders,
                              std::string_view transaction) {
  return 0;
}

Status ConvertSalesAnalysis(RecordFile<TagSalesAnalysisLine>& current,
                            RecordFile<TagSalesAnalysisLineV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertSalesAnalysisAlt(RecordFile<TagSalesAnalysisLine>& current,
                               RecordFile<TagSalesAnalysisLineV5Alt>& old) {
  return Status::kInvalidOperation;
}
