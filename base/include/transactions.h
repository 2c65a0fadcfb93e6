// Reading and removing the transactions of every ledger. Nothing is shown. A header file keeps its
// key and ends on the header read; a lines file is left with its first key selected. The first line
// of a transaction without any is `missing()`. Deleting and removing are all or nothing.
#pragma once

#include <functional>
#include <string_view>

#include "base/include/catalogue.h"
#include "base/include/post_error.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/product.h"
#include "platform/recmgr/record_file.h"

class PurchLink;

// What becomes of the header, which must be its file's current record. The lines always go.
enum class Removal { kDelete, kMarkDeleted };

// General ledger.
Result<TagGLTranHdr> TranGLReadHeader(RecordFile<TagGLTranHdr>& headers, std::string_view journal,
                                      std::string_view entry);
Result<TagGLTranLine> TranGLReadFirstLine(RecordFile<TagGLTranLine>& lines,
                                          std::string_view journal, std::string_view entry);
TagPostError TranGLDeleteLines(RecordFile<TagGLTranLine>& lines, const TagGLTranHdr& header);
TagPostError TranGLRemove(Removal removal, RecordFile<TagGLTranHdr>& headers,
                          RecordFile<TagGLTranLine>& lines, TagGLTranHdr& header);

// Receivables and payables; `linesFile` says which.
Result<TagARAPTranHdr> TranRecPayRead(RecordFile<TagARAPTranHdr>& headers, std::string_view number);
Result<TagARAPTranLine> TranRecPayReadFirstLine(RecordFile<TagARAPTranLine>& lines,
                                                FileNo linesFile, std::string_view number);
TagPostError TranRecPayDeleteLines(RecordFile<TagARAPTranLine>& lines, FileNo linesFile,
                                   const TagARAPTranHdr& header);

// Cash.
Result<TagCashTranHdr> TranCashRead(RecordFile<TagCashTranHdr>& headers, std::string_view number);
Result<TagCashTranLine> TranCashReadFirstLine(RecordFile<TagCashTranLine>& lines,
                                              std::string_view number);

// Assemblies.
Result<TagAsmTranHdr> TranAsmRead(RecordFile<TagAsmTranHdr>& headers, std::string_view number);
Result<TagAsmTranLine> TranAsmReadFirstLine(RecordFile<TagAsmTranLine>& lines,
                                            std::string_view number);
TagPostError TranAsmDeleteLines(RecordFile<TagAsmTranLine>& lines, const TagAsmTranHdr& header);
TagPostError TranAsmRemove(Removal removal, RecordFile<TagAsmTranHdr>& headers,
                           RecordFile<TagAsmTranLine>& lines, TagAsmTranHdr& header);

// Billing and purchasing documents. Outside billing, one that is not found is tried as an order.
Result<TagDocHdr> TranBiPoRead(RecordFile<TagDocHdr>& headers, FileNo headersFile,
                               const TagDocKey& key);
Result<TagDocLine> TranBiPoReadFirstLine(RecordFile<TagDocLine>& lines, const TagDocKey& key);

enum class MovementKind { kOrdered = 1, kReceived, kPurchaseReturn, kInvoiced, kSalesReturn };
MovementKind TranBiPoMovementKind(FileNo linesFile, DocClass docClass);
HistorySlot TranBiPoYearSlot(Date date);

// Takes back what the line did to its product: in the record given, or in the file. A receipt
// whose link holds its order line gives back to the product what the line still has on order.
PostingCode TranBiPoApplyLineToProduct(MovementKind movement, HistorySlot year, TagProduct& product,
                                       const TagDocLine& line);
PostingCode TranBiPoApplyLineToProduct(MovementKind movement, HistorySlot year, TagProduct& product,
                                       const TagDocLine& line, const PurchLink& link);
TagPostError TranBiPoUpdateProduct(RecordFile<TagProduct>& products, MovementKind movement,
                                   HistorySlot year, const TagDocLine& line, const PurchLink& link);

using ProductCallback = std::function<decltype(TranBiPoUpdateProduct)>;
// With a callback, normally TranBiPoUpdateProduct, the lines' stock is taken back, and what a
// receipt took from its order is open again.
TagPostError TranBiPoDeleteLines(RecordFile<TagDocLine>& lines, RecordFile<TagProduct>& products,
                                 FileNo linesFile, const TagDocKey& key, Date date,
                                 const ProductCallback& updateProduct = {});
