// The walks that the document converters share. Receipts of purchasing are split as they go:
// each order moves to the purchase-order files, and a receipt that received an order is written
// there as that order too.
#pragma once

#include <string_view>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/status_window.h"
#include "menus/file/convert/document_records.h"

namespace conv_documents {

inline bool IsOrderOrReceipt(DocClass docClass) {
  return docClass == DocClass::kOrder || docClass == DocClass::kInvoice;
}

// The purchase-order files, which the receipts' orders move into.
struct PurchaseOrderFiles {
  DataFile<TagDocHdr> headers{FileNo::kPurchaseOrderHeaders, OpenMode::kNormal};
  DataFile<TagDocLine> receiptLines{FileNo::kPurchasingLines, OpenMode::kNormal};
  DataFile<TagDocLine> lines{FileNo::kPurchaseOrderLines, OpenMode::kNormal};
};

template <class File>
Status OpenShown(File& file) {
  const Outcome opened = file.Open();
  if (!opened) MsgFileError(opened.error());
  return opened.status();
}

// An order goes to the purchase-order headers only. A receipt stays a receipt and, when it has a
// line with an ordered quantity, is also written as the order it received.
Status SplitReceipt(TagDocHdr header, RecordFile<TagDocHdr>& receipts, PurchaseOrderFiles& orders);
// Receipts of purchasing: each line goes to the purchase-order lines with its open quantity, and
// stays among the receipt lines when its header is a receipt.
Status SplitReceiptLine(TagDocLine line, DocClass headerClass, RecordFile<TagDocLine>& receipts,
                        RecordFile<TagDocLine>& orderLines);

// Walks the old headers; `build` makes each current header, or gives the status that ends the
// walk. The receipts of purchasing are split.
template <class OldHeader, class Build>
Status ConvertHeadersWith(RecordFile<TagDocHdr>& current, RecordFile<OldHeader>& old,
                          ConvDocKind kind, Build build) {
  PurchaseOrderFiles orders;
  const bool splits = kind == ConvDocKind::kReceipts;
  if (splits) {
    if (const Status status = OpenShown(orders.headers); status != Status::kOk) return status;
    if (const Status status = OpenShown(orders.receiptLines); status != Status::kOk) {
      return status;
    }
  }
  auto walk = old.All();
  for (const OldHeader& from : walk) {
    StatusSetLine(1, from.number.view());
    TagDocHdr header{};
    if (const Status status = build(from, header); status != Status::kOk) return status;
    header.key.sequence = 0;
    header.receiptCount = 0;
    if (splits && IsOrderOrReceipt(header.key.docClass)) {
      if (const Status status = SplitReceipt(header, current, orders); status != Status::kOk) {
        return status;
      }
    } else if (const Outcome inserted = current.Insert(header); !inserted) {
      return inserted.status();
    }
  }
  return walk.failed() ? walk.error().status : Status::kOk;
}

// Reads the old header of a line unless it is the one held: under the line's own status, else
// as an order. When neither is found, the header held is all zeros.
template <class OldHeader>
void ReadHeld(RecordFile<OldHeader>& headers, char status, std::string_view number,
              OldHeader& held) {
  if (static_cast<char>(held.docClass) == status && held.number == number) return;
  for (const char docClass : {status, static_cast<char>(DocClass::kOrder)}) {
    if (const auto header = headers.Find({docClass, number})) {
      held = *header;
      return;
    }
  }
  held = OldHeader{};
}

// Walks the old lines; `build` makes each current line from it and the old header held.
template <class OldLine, class OldHeader, class Build>
Status ConvertLinesWith(RecordFile<TagDocLine>& current, RecordFile<OldLine>& old,
                        RecordFile<OldHeader>& oldHeaders, ConvDocKind kind, Build build) {
  DataFile<TagDocLine> orderLines{FileNo::kPurchaseOrderLines, OpenMode::kNormal};
  if (const Status status = OpenShown(orderLines); status != Status::kOk) return status;
  const bool splits = kind == ConvDocKind::kReceipts;
  OldHeader held{};
  auto walk = old.All();
  for (const OldLine& from : walk) {
    StatusSetLine(1, from.number.view());
    ReadHeld(oldHeaders, static_cast<char>(from.docClass), from.number.view(), held);
    const TagDocLine line = build(from, held);
    if (splits && IsOrderOrReceipt(held.docClass)) {
      if (const Status status = SplitReceiptLine(line, held.docClass, current, orderLines);
          status != Status::kOk) {
        return status;
      }
    } else if (const Outcome inserted = current.Insert(line); !inserted) {
      return inserted.status();
    }
  }
  return walk.failed() ? walk.error().status : Status::kOk;
}

}  // namespace conv_documents
