// What posting and the removal of transactions do to open invoices. Only the header object and the
// opening of the history files show their failures. Removing is all or nothing; it takes an open
// invoice and its history only while its status says that this kind of entry made it, and succeeds
// where there is none.
#pragma once

#include "base/include/open_invoice_header.h"
#include "base/include/transactions.h"

// The line becomes the file's current record. With `header` its header must exist and is made the
// current one, and the line is kept as the image before a change.
Result<TagOpenInvoice> PostReadOpenInvoice(RecordFile<TagOpenInvoice>& lines, int32_t lineId);
Result<TagOpenInvoice> PostReadOpenInvoice(RecordFile<TagOpenInvoice>& lines, int32_t lineId,
                                           ZqOIHeader& header);
// Rewrites the file's current record as `line`, posted. Without `before`, the header object holds
// the image before the change already.
TagPostError PostMarkOpenInvoicePosted(RecordFile<TagOpenInvoice>& lines, FileNo file,
                                       TagOpenInvoice& line, ZqOIHeader& header,
                                       std::optional<ZqOIHeader::Before> before = std::nullopt);

// The open invoices of one ledger. Without them, nothing is removed from that ledger.
struct OpenItemLedger {
  RecordFile<TagOpenInvoice>* lines = nullptr;
  ZqOIHeader* header = nullptr;  // made for the call when null
};

// `headersFile` tells the ledger.
TagPostError TranRecPayRemove(Removal removal, RecordFile<TagARAPTranHdr>& headers,
                              RecordFile<TagARAPTranLine>& lines, OpenItemLedger openItems,
                              FileNo headersFile, TagARAPTranHdr& header);
TagPostError TranRecPayRemoveOpenInvoice(OpenItemLedger openItems, FileNo openInvoicesFile,
                                         const TagARAPTranHdr& header);

TagPostError TranCashRemove(Removal removal, RecordFile<TagCashTranHdr>& headers,
                            RecordFile<TagCashTranLine>& lines, OpenItemLedger receivables,
                            OpenItemLedger payables, TagCashTranHdr& header);
TagPostError TranCashDeleteLines(RecordFile<TagCashTranLine>& lines, OpenItemLedger receivables,
                                 OpenItemLedger payables, std::string_view number);
TagPostError TranCashLineRemoveOpenInvoice(OpenItemLedger receivables, OpenItemLedger payables,
                                           const TagCashTranLine& line);

// A posted document leaves its open invoices and its products as they are.
TagPostError TranBiPoRemove(Removal removal, RecordFile<TagDocHdr>& headers,
                            RecordFile<TagDocLine>& lines, OpenItemLedger openItems,
                            RecordFile<TagProduct>& products, FileNo headersFile, TagDocHdr& header,
                            const ProductCallback& updateProduct = {});
TagPostError TranBiPoRemoveOpenInvoices(OpenItemLedger openItems, FileNo openInvoicesFile,
                                        const TagDocHdr& header);
