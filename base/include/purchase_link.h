// The purchase-order line that a received line fills, and the header of its order.
//
//   PurchLink link;
//   if (PurchLinkRead(link, received.orderLineId) && link.line) link.line->shipped += quantity;
//   PurchLinkWrite(link, {.line = true});
#pragma once

#include <optional>

#include "base/include/data_file.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"

struct PurchLinkParts {
  bool header = false;
  bool line = false;
};

class PurchLink {
 public:
  // Files left out are opened by the read. Files passed in are never written, and are left with
  // the document key and the order-line key selected.
  PurchLink() = default;
  PurchLink(RecordFile<TagDocHdr>& headers, RecordFile<TagDocLine>& lines)
      : givenHeaders_(&headers), givenLines_(&lines) {}

  // Both or neither.
  std::optional<TagDocHdr> header;
  std::optional<TagDocLine> line;

 private:
  friend Outcome PurchLinkRead(PurchLink& link, int32_t orderLineId, Lock lock);
  friend Outcome PurchLinkWrite(PurchLink& link, PurchLinkParts parts);

  RecordFile<TagDocHdr>* givenHeaders_ = nullptr;
  RecordFile<TagDocLine>* givenLines_ = nullptr;
  DataFile<TagDocHdr> ownHeaders_{FileNo::kPurchaseOrderHeaders};
  DataFile<TagDocLine> ownLines_{FileNo::kPurchaseOrderLines};
};

// The id 0 succeeds without a record. A line that is gone is `missing()` and shows nothing; all
// other failures, of both functions, are shown.
Outcome PurchLinkRead(PurchLink& link, int32_t orderLineId, Lock lock = Lock::kNone);
// Stores those of the records that were read, and closes the files that the read opened.
Outcome PurchLinkWrite(PurchLink& link, PurchLinkParts parts);
