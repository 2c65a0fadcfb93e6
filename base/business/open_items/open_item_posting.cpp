#include "base/include/open_item_posting.h"

#include "base/business/ledger/removal.h"
#include "base/include/open_invoices.h"
#include "base/include/open_item_history.h"
#include "keys/cash.h"

namespace {

constexpr FileNo kReceivables = FileNo::kReceivablesOpenInvoices;
constexpr FileNo kPayables = FileNo::kPayablesOpenInvoices;

// The transaction whose open invoices are to go.
struct Origin {
  FileNo file;
  OpenInvoiceStatus status;
  HistKind kind;
  HistSource source;
};

Outcome RemoveLine(OpenItemLedger ledger, const Origin& origin, int32_t lineId) {
  const auto line = OpenInvFind(*ledger.lines, lineId);
  if (line.failed()) return line;
  if (!line || line->status != origin.status) return {};

  OpenItemHistory history;
  if (const Status opened = history.HistOpen(origin.kind); opened != Status::kOk) {
    return FileError{.status = opened};
  }
  const Outcome forgotten = history.HistDeleteOpenInvoice(*line, origin.source);
  if (forgotten.failed()) return forgotten;
  if (const Outcome deleted = ledger.lines->Delete(); !deleted) return deleted;

  ZqOIHeader own(origin.file, *ledger.lines);
  ZqOIHeader& header = ledger.header != nullptr ? *ledger.header : own;
  if (&header == &own && !own.Init()) return own.error();
  return header.UpdateDtlDeletion(*line) ? Outcome() : header.error();
}

TagPostError RemoveOpenInvoices(OpenItemLedger ledger, const Origin& origin,
                                std::initializer_list<int32_t> lineIds, std::string_view name) {
  if (ledger.lines == nullptr) return {};
  RecMgrTransaction transaction;
  for (const int32_t lineId : lineIds) {
    if (lineId == 0) continue;
    if (const Outcome removed = RemoveLine(ledger, origin, lineId); removed.failed()) {
      return {removed, name};
    }
  }
  transaction.Commit();
  return {};
}

FileNo LinesOfDocuments(FileNo headersFile) {
  if (headersFile == FileNo::kBillingHeaders) return FileNo::kBillingLines;
  return headersFile == FileNo::kPurchaseOrderHeaders ? FileNo::kPurchaseOrderLines
                                                      : FileNo::kPurchasingLines;
}

}  // namespace

Result<TagOpenInvoice> PostReadOpenInvoice(RecordFile<TagOpenInvoice>& lines, int32_t lineId) {
  return OpenInvFind(lines, lineId);
}

Result<TagOpenInvoice> PostReadOpenInvoice(RecordFile<TagOpenInvoice>& lines, int32_t lineId,
                                           ZqOIHeader& header) {
  auto line = OpenInvFind(lines, lineId);
  if (!line) return line;
  if (!header.HdrExists(*line)) return header.error();
  header.SaveDtlBeforeModification(*line);
  return line;
}

TagPostError PostMarkOpenInvoicePosted(RecordFile<TagOpenInvoice>& lines, FileNo file,
                                       TagOpenInvoice& line, ZqOIHeader& header,
                                       std::optional<ZqOIHeader::Before> before) {
  if (before && !header.SaveDtlBeforeModification(line, *before)) {
    return {header.error(), line.invoice};
  }
  line.precedence = ZqOIHeader::GetPrecedence(file, line.precedenceClass);
  line.status = OpenInvoiceStatus::kPosted;
  if (const Outcome updated = lines.Update(line); !updated) return {updated, line.invoice};
  if (!header.UpdateDtlModification(line)) return {header.error(), line.invoice};
  return {};
}

TagPostError TranRecPayRemoveOpenInvoice(OpenItemLedger openItems, FileNo openInvoicesFile,
                                         const TagARAPTranHdr& header) {
  const auto kind = openInvoicesFile == kReceivables ? HistKind::kReceivables : HistKind::kPayables;
  return RemoveOpenInvoices(openItems,
                            {openInvoicesFile, OpenInvoiceStatus::kFromLedgerEntry, kind, header},
                            {header.openInvoiceId}, header.invoice);
}

TagPostError TranRecPayRemove(Removal removal, RecordFile<TagARAPTranHdr>& headers,
                              RecordFile<TagARAPTranLine>& lines, OpenItemLedger openItems,
                              FileNo headersFile, TagARAPTranHdr& header) {
  const bool receivables = headersFile == FileNo::kReceivablesTranHeaders;
  return RemoveTran(removal, headers, header, header.number, [&] {
    TagPostError deleted = TranRecPayDeleteLines(
        lines, receivables ? FileNo::kReceivablesTranLines : FileNo::kPayablesTranLines, header);
    if (deleted.failed() || header.posted) return deleted;
    return TranRecPayRemoveOpenInvoice(openItems, receivables ? kReceivables : kPayables, header);
  });
}

TagPostError TranCashLineRemoveOpenInvoice(OpenItemLedger receivables, OpenItemLedger payables,
                                           const TagCashTranLine& line) {
  if (line.application == CashApplication::kGeneralLedger) return {};
  const bool received = line.application == CashApplication::kReceivables;
  return RemoveOpenInvoices(
      received ? receivables : payables,
      {received ? kReceivables : kPayables, OpenInvoiceStatus::kFromCash, HistKind::kCash, line},
      {line.openInvoiceId}, line.invoice);
}

TagPostError TranCashDeleteLines(RecordFile<TagCashTranLine>& lines, OpenItemLedger receivables,
                                 OpenItemLedger payables, std::string_view number) {
  constexpr std::string_view kNoJournal;
  lines.UseKey(CashTranLineKey::kLine);
  return DeleteTranLines(lines, {kNoJournal, number}, number, [&](const TagCashTranLine& line) {
    return TranCashLineRemoveOpenInvoice(receivables, payables, line);
  });
}

TagPostError TranCashRemove(Removal removal, RecordFile<TagCashTranHdr>& headers,
                            RecordFile<TagCashTranLine>& lines, OpenItemLedger receivables,
                            OpenItemLedger payables, TagCashTranHdr& header) {
  return RemoveTran(removal, headers, header, header.number, [&] {
    return TranCashDeleteLines(lines, receivables, payables, header.number);
  });
}

TagPostError TranBiPoRemoveOpenInvoices(OpenItemLedger openItems, FileNo openInvoicesFile,
                                        const TagDocHdr& header) {
  const auto kind = openInvoicesFile == kReceivables ? HistKind::kBilling : HistKind::kPurchasing;
  return RemoveOpenInvoices(openItems,
                            {openInvoicesFile, OpenInvoiceStatus::kFromDocument, kind, header},
                            {header.openInvoiceId, header.paymentOpenInvoiceId}, header.key.number);
}

TagPostError TranBiPoRemove(Removal removal, RecordFile<TagDocHdr>& headers,
                            RecordFile<TagDocLine>& lines, OpenItemLedger openItems,
                            RecordFile<TagProduct>& products, FileNo headersFile, TagDocHdr& header,
                            const ProductCallback& updateProduct) {
  return RemoveTran(removal, headers, header, header.key.number, [&] {
    TagPostError deleted =
        TranBiPoDeleteLines(lines, products, LinesOfDocuments(headersFile), header.key, header.date,
                            header.posted ? ProductCallback() : updateProduct);
    if (deleted.failed() || header.posted || headersFile == FileNo::kPurchaseOrderHeaders) {
      return deleted;
    }
    const bool billing = headersFile == FileNo::kBillingHeaders;
    return TranBiPoRemoveOpenInvoices(openItems, billing ? kReceivables : kPayables, header);
  });
}
