#include "base/include/purchase_orders.h"

#include <algorithm>
#include <vector>

#include "base/include/dictionary.h"
#include "base/include/document_totals.h"
#include "base/include/lookup_list.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/records/cust_vend.h"
#include "base/include/screen.h"
#include "base/include/system_preferences.h"
#include "dictionary/documents.h"
#include "keys/documents.h"
#include "messages/transaction_lookups.h"
#include "platform/values/calendar.h"

namespace {

constexpr std::string_view kAddNew = "   Add New";

Result<TagDocHdr> ReadHeader(RecordFile<TagDocHdr>& headers, const TagDocKey& key) {
  headers.UseKey(DocHdrKey::kDocument);
  auto header = headers.Find({key.docClass, key.number, key.sequence});
  if (header.failed()) MsgFileError(header.error());
  return header;
}

std::optional<TagDocHdr> DocPickList(std::vector<TagDocHdr>& receipts) {
  const auto columns =
      DictReadColumns(FileNo::kBillingHeaders,
                      {DocHdrField::kNumber, DocHdrField::kSequence, DocHdrField::kYourReference});
  if (!columns) return std::nullopt;

  MemoryRows<TagDocHdr> rows(receipts,
                             [](const TagDocHdr& row) { return std::to_string(row.key.sequence); });
  TagLookUp lookup(rows);
  lookup.title = ZqFxResString(Res::kMerchandiseReceivedList);
  lookup.columns = *columns;
  KeyBarSetup(lookup.keys);
  if (!LookupShow(lookup)) return std::nullopt;
  return rows.current();
}

TagDocHdr NewReceiptOf(const TagDocHdr& order, RecordFile<TagCustVend>& vendors,
                       const TagPeriods& periods) {
  TagDocHdr receipt = order;
  // Deleting an order writes over these two.
  if (order.deleted) {
    receipt.billTo.name = vendors.Peek(order.party)->address.name;
    receipt.yourReference = "";
  }
  receipt.key.docClass = DocClass::kInvoice;
  receipt.key.sequence = order.receiptCount + 1;
  receipt.origin = ReceiptOrigin::kPurchaseOrder;
  receipt.deleted = false;
  receipt.posted = false;
  receipt.date = ZqFxDateCurrent();
  receipt.periodStamp = PeriodStampOfDate(receipt.date, periods);
  receipt.updatePayables.letter = SettingsSystemChar(&TagSystemPref::updatePayablesFromPurchasing);
  return receipt;
}

Outcome CopyOrderLines(RecordFile<TagDocLine>& orderLines, const TagDocKey& order,
                       RecordFile<TagDocLine>& lines, TagDocHdr& receipt) {
  auto walk = orderLines.Matching({order.docClass, order.number, order.sequence});
  for (const TagDocLine& ordered : walk) {
    TagDocLine line = ordered;
    line.key = receipt.key;
    line.periodStamp = receipt.periodStamp;
    line.shipped = 0;
    line.backOrdered = std::max(ordered.ordered - ordered.shipped, 0.0);
    DocLineCompute(DocKind::kMerchandiseReceived, line);
    DocTotalsReplaceLine(receipt, line, ordered);
    if (auto inserted = lines.Insert(line); !inserted) return inserted;
  }
  return walk.outcome();
}

Outcome WriteReceipt(RecordFile<TagDocHdr>& headers, RecordFile<TagDocLine>& lines,
                     RecordFile<TagCustVend>& vendors, const TagPeriods& periods,
                     TagDocHdr& order) {
  DataFile<TagDocHdr> orders{FileNo::kPurchaseOrderHeaders};
  DataFile<TagDocLine> orderLines{FileNo::kPurchaseOrderLines};
  if (auto opened = orders.Open(); !opened) return opened;
  if (auto opened = orderLines.Open(); !opened) return opened;

  const TagDocKey& key = order.key;
  auto stored = orders.Find({key.docClass, key.number, key.sequence}, Lock::kMultiple);
  if (!stored) return stored;
  TagDocHdr receipt = NewReceiptOf(*stored, vendors, periods);
  stored->receiptCount = receipt.key.sequence;

  RecMgrTransaction transaction;
  Outcome written = CopyOrderLines(orderLines, key, lines, receipt);
  if (written) written = orders.Update(*stored);
  if (written) written = headers.Insert(receipt);
  if (!written) return written;
  transaction.Commit();
  order.receiptCount = stored->receiptCount;
  return {};
}

}  // namespace

Result<TagDocHdr> DocReadPurchasingDoc(RecordFile<TagDocHdr>& headers, const TagDocKey& key) {
  return ReadHeader(headers, key);
}

Result<TagDocHdr> PurchReadOrder(const TagDocKey& key) {
  TagDocKey orderKey = key;
  if (key.docClass == DocClass::kInvoice) orderKey.docClass = DocClass::kOrder;
  DataFile<TagDocHdr> own{FileNo::kPurchaseOrderHeaders};
  if (const Outcome opened = own.Open(); !Succeeded(opened)) return opened.error();
  return ReadHeader(own, orderKey);
}

Result<TagDocHdr> DocPickPurchasingDoc(RecordFile<TagDocHdr>& headers, const TagDocKey& key,
                                       OfferNew offerNew) {
  if (!key.number.blank() && key.sequence > 0) return ReadHeader(headers, key);

  std::vector<TagDocHdr> receipts;
  headers.UseKey(DocHdrKey::kDocument);
  auto walk = headers.Matching({key.docClass, key.number});
  for (const TagDocHdr& header : walk) receipts.push_back(header);
  if (!Succeeded(walk.outcome())) return walk.error();

  const FileError none = headers.ErrorOf(Status::kKeyNotFound, Operation::kGetEqual);
  if (receipts.empty()) return none;
  if (offerNew == OfferNew::kYes && PurchReadOrder({DocClass::kOrder, key.number, 0})) {
    TagDocHdr addNew;
    addNew.key.number = kAddNew;
    receipts.insert(receipts.begin(), addNew);
  }
  if (receipts.size() == 1) return receipts.front();

  const auto chosen = DocPickList(receipts);
  if (!chosen) return headers.ErrorOf(Status::kEndOfFile, Operation::kGetEqual);
  if (chosen->key.number == kAddNew) return none;
  return *chosen;
}

Outcome PurchReceiveOrder(RecordFile<TagDocHdr>& headers, RecordFile<TagDocLine>& lines,
                          RecordFile<TagCustVend>& vendors, const TagPeriods& periods,
                          TagDocHdr& order) {
  Outcome written = WriteReceipt(headers, lines, vendors, periods, order);
  if (!written) MsgFileError(written.error());
  return written;
}
