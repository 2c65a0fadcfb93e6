#include "menus/transactions/documents/rules/opening.h"

#include <algorithm>

#include "base/include/document_totals.h"
#include "base/include/purchase_orders.h"
#include "base/include/users.h"
#include "menus/transactions/documents/rules/document_lines.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "menus/transactions/documents/rules/keyed_records.h"
#include "messages/codes.h"
#include "messages/documents.h"
#include "messages/parties.h"
#include "platform/values/numbers.h"

namespace {

using Lines = std::span<const TagDocLine>;

bool DocLinesWarehouseCheck(DocBooks& books, Lines lines) {
  if (!UserWarehouseRightsOn()) return true;
  for (const TagDocLine& line : lines) {
    if (!line.IsProduct()) continue;
    const auto product = books.products.Find(line.item);
    if (!Succeeded(product)) return false;
    if (!UserHasWarehouseRight(product->warehouse, Refusal::kSilent)) {
      MsgShow(Msg::kDocumentWarehouseDenied);
      return false;
    }
  }
  return true;
}

// Earlier versions stored two digits of the year. A year of four digits before 1900 is one that
// the calendar takes, and stays.
Date DocStoredDate(Date date) {
  constexpr Date kCentury{1900, 0, 0};
  constexpr int kTwoDigitYears = 100;
  return !date.none() && date.year() < kTwoDigitYears ? Date(date.number() + kCentury.number())
                                                      : date;
}

void CompleteHeader(TagDocHdr& header) {
  header.date = DocStoredDate(header.date);
  if (header.shippingChoice != ShippingChoice::kUnset) return;
  const TagAddress& to = header.shipTo;
  const bool blank =
      to.name.blank() && to.contact.blank() && to.address1.blank() && to.address2.blank();
  header.shippingChoice = blank ? ShippingChoice::kNone : ShippingChoice::kShipTo;
}

// A record that is gone is reported, and the document opens all the same so that it can be mended.
void ReadMasterRecords(TagDocEntryState& state) {
  OpenDocument& document = state.document;
  TagDocHdr& header = document.header;
  if (!header.party.blank()) {
    const auto missing = IsBilling(state.kind) ? Msg::kCustomerNotFound : Msg::kVendorNotFound;
    document.party = DocRecordFetch(state.parties, header.party, missing).value_or(TagCustVend());
  }
  if (state.Is(DocKind::kRecurringInvoice)) return;

  document.terms =
      DocRecordFetch(state.termsCodes, header.termsCode, Msg::kTermsNotFound).value_or(TagTerms());
  if (header.taxes[0].code.blank()) return;
  // The rate stays the one that the lines were taxed at, whatever the code's rate is now.
  if (const auto tax =
          DocRecordFetch(state.taxCodes, header.taxes[0].code, Msg::kTaxCodeNotFound)) {
    document.freightTaxed = static_cast<bool>(tax->taxFreight);
  }
}

// Its taxable amount says whether the freight was taxed, whatever the tax code says now.
void KeepFreightRule(OpenDocument& document, double taxedLines) {
  const TagDocHdr& stored = document.header;
  if (ZqFxNumIsZero(stored.freight)) return;
  const double taxable = stored.taxes[0].taxable;
  if (ZqFxNumEqual(taxable, taxedLines + stored.freight)) document.freightTaxed = true;
  if (ZqFxNumEqual(taxable, taxedLines)) document.freightTaxed = false;
}

// Lines are written one by one, but the header's totals only at the save.
void MendTotals(OpenDocument& document, Lines lines) {
  TagDocHdr summed = document.header;
  summed.subtotal = summed.costTotal = summed.totalWeight = 0;
  summed.commissionableTotal = summed.discountableTotal = summed.discountTotal = 0;
  summed.taxes[0].taxable = summed.taxes[1].taxable = 0;
  for (const TagDocLine& line : lines) DocTotalsReplaceLine(summed, line, {});
  KeepFreightRule(document, summed.taxes[0].taxable);
  if (document.freightTaxed) summed.taxes[0].taxable += summed.freight;
  DocTotalsReplaceLine(summed, {}, {});

  const TagDocHdr& stored = document.header;
  const bool agrees = ZqFxNumEqual(summed.subtotal, stored.subtotal) &&
                      ZqFxNumEqual(summed.taxes[0].taxable, stored.taxes[0].taxable);
  if (!agrees) document.header = summed;
}

// Other receipts may have been made against the same order since.
void RefreshBackOrders(DocBooks& books, Lines lines) {
  for (TagDocLine line : lines) {
    if (line.orderLineId == 0) continue;
    const auto ordered = books.orderLines.Find(line.orderLineId);
    const double open = std::max(0.0, ordered->ordered - ordered->shipped);
    if (!ordered || ZqFxNumEqual(open, line.backOrdered, kCostDecimals)) continue;
    line.backOrdered = open;
    if (!DocLineRewrite(books, line)) return;
  }
}

bool Adopt(TagDocEntryState& state, const TagDocHdr& header, bool receiving) {
  const auto lines = DocLinesRead(state, header.key);
  // While receiving, the right to a warehouse is checked line by line.
  if (!lines || (!receiving && !DocLinesWarehouseCheck(state, *lines))) return false;

  OpenDocument& document = state.document;
  document = {.header = header, .opened = header, .onFile = true, .receiving = receiving};
  document.credit = {true, true, header.netToPay};
  if (state.Is(DocKind::kPurchaseOrder)) document.header.posted = false;
  CompleteHeader(document.header);
  DocFooterTextDefault(state);
  if (state.Is(DocKind::kMerchandiseReceived)) RefreshBackOrders(state, *lines);
  if (document.posted()) {
    state.headers.Unlock();
    return true;
  }
  ReadMasterRecords(state);
  MendTotals(document, *lines);
  // Without its terms a receipt keeps the dates of its order.
  if (receiving && !document.terms.code.blank()) DocHdrDueDates(document.terms, document.header);
  return true;
}

// Earlier versions kept an order in its file once it was received, under the class of a receipt.
bool WasReceivedInPlace(DocBooks& books, const TagDocKey& key) {
  return books.Is(DocKind::kPurchaseOrder) &&
         books.headers.Peek({DocClass::kInvoice, key.number, key.sequence});
}

DocOpening Open(TagDocEntryState& state, const TagDocKey& key, bool receiving) {
  DocClose(state);
  const auto header = state.headers.Find(DocKeyValue(key), Lock::kMultiple);
  if (header.missing()) {
    if (!WasReceivedInPlace(state, key)) return DocOpening::kNotOnFile;
    MsgShow(Msg::kDocumentIsNotOrder);
  } else if (header && header->deleted) {
    MsgShow(Msg::kDocumentNotFound);
  } else if (Succeeded(header) && Adopt(state, *header, receiving)) {
    return DocOpening::kOpened;
  }
  DocClose(state);
  return DocOpening::kRefused;
}

}  // namespace

DocOpening DocOpen(TagDocEntryState& state, const TagDocKey& key) {
  return Open(state, key, false);
}

bool DocOpenNewReceipt(TagDocEntryState& state, TagDocHdr order) {
  RecMgrTransaction transaction;
  if (!PurchReceiveOrder(state.headers, state.lines, state.parties, state.periods, order)) {
    return false;
  }
  transaction.Commit();
  const TagDocKey receipt{DocClass::kInvoice, order.key.number, order.receiptCount};
  return Open(state, receipt, true) == DocOpening::kOpened;
}

void DocClose(TagDocEntryState& state) {
  state.headers.Unlock();
  state.document = {};
}
