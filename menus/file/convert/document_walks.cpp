#include "menus/file/convert/document_walks.h"

#include <algorithm>

#include "base/include/numbering.h"
#include "platform/values/numbers.h"

namespace conv_documents {
namespace {

Status InsertShown(RecordFile<TagDocLine>& file, const TagDocLine& line) {
  const Outcome inserted = file.Insert(line);
  if (!inserted) MsgFileError(inserted.error());
  return inserted.status();
}

}  // namespace

Status SplitReceipt(TagDocHdr header, RecordFile<TagDocHdr>& receipts, PurchaseOrderFiles& orders) {
  header.key.sequence = 0;
  bool writeOrder = true;
  const bool isReceipt = header.key.docClass == DocClass::kInvoice;
  if (isReceipt) {
    writeOrder = ConvReceiptHasOpenQty(orders.receiptLines, header);
    header.key.docClass = DocClass::kOrder;
    header.receiptCount = 1;
  } else {
    header.receiptCount = 0;
  }
  if (writeOrder) {
    TagDocHdr order = header;
    order.printed = true;
    order.printedOnJournal = true;
    order.openInvoiceId = 0;
    order.paymentOpenInvoiceId = 0;
    const Outcome inserted = orders.headers.Insert(order);
    if (!inserted) {
      MsgFileError(inserted.error());
      return inserted.status();
    }
  }
  if (!isReceipt) return Status::kOk;
  header.key.docClass = DocClass::kInvoice;
  header.key.sequence = 1;
  header.receiptCount = 0;
  return receipts.Insert(header).status();
}

Status SplitReceiptLine(TagDocLine line, DocClass headerClass, RecordFile<TagDocLine>& receipts,
                        RecordFile<TagDocLine>& orderLines) {
  const auto id = DocNextNumber(TransKind::kOrderLineId, Numbering::kTake);
  if (!id) return Status::kIoError;
  line.orderLineId = *id;
  line.key.docClass = DocClass::kOrder;
  line.key.sequence = 0;
  const bool isOrder = headerClass == DocClass::kOrder;
  if (isOrder || !ZqFxNumIsZero(line.ordered)) {
    if (isOrder) line.shipped = 0.0;
    line.backOrdered = std::max(0.0, line.ordered - line.shipped);
    if (const Status status = InsertShown(orderLines, line); status != Status::kOk) return status;
  }
  if (isOrder) return Status::kOk;
  line.key.docClass = DocClass::kInvoice;
  line.key.sequence = 1;
  return receipts.Insert(line).status();
}

}  // namespace conv_documents

bool ConvReceiptHasOpenQty(RecordFile<TagDocLine>& receiptLines, const TagDocHdr& header) {
  auto read = receiptLines.AtOrAfter({DocClass::kInvoice, header.key.number.view(), 1});
  while (read && read->key.number == header.key.number &&
         read->key.docClass == header.key.docClass && read->key.sequence == 1) {
    if (!ZqFxNumIsZero(read->ordered)) return true;
    read = receiptLines.Next();
  }
  if (read.failed()) MsgFileError(read.error());
  return false;
}
