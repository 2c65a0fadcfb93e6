#include "menus/file/utilities/transaction_viewing.h"

#include <functional>
#include <optional>

#include "base/include/data_file.h"
#include "base/include/lookup_list.h"
#include "base/include/messages.h"
#include "base/include/open_invoice_header.h"
#include "base/include/open_item_posting.h"
#include "base/include/purchase_link.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/system_preferences.h"
#include "base/include/system_preferences.h"
#include "base/include/transaction_lookups.h"
#include "base/include/transactions.h"
#include "keys/open_invoices.h"
#include "menus/file/utilities/transaction_lists.h"
#include "messages/documents.h"
#include "messages/parties.h"
#include "messages/transaction_lookups.h"
#include "messages/utilities.h"
#include "platform/framework/events.h"

namespace {

// The files that a list does not show are opened alone; the one it shows is shared when the
// system preferences ask for accelerated access.
OpenMode ListMode() {
  return SettingsSystemYes(&TagSystemPref::acceleratedFileAccess) ? OpenMode::kAccelerated
                                                                  : OpenMode::kExclusive;
}
constexpr OpenMode kAlone = OpenMode::kExclusive;

// False after a failure, which is shown unless the record was only not there.
bool Done(const Outcome& outcome) {
  if (outcome.failed()) MsgFileError(outcome.error());
  return static_cast<bool>(outcome);
}

bool Done(const TagPostError& result) {
  if (result.code() == PostingCode::kBelowCommitted) {
    MsgShow(Msg::kStockBelowCommitted);
    return false;
  }
  return Done(static_cast<const Outcome&>(result));
}

bool KeepsStock(const TagDocLine& line) {
  return line.kind == DocLineKind::kProduct || line.kind == DocLineKind::kNegativeProduct;
}

enum class Deleting { kRecord, kAddress, kTransaction, kLine };

bool AskDelete(const TagLookUp& lookup, Deleting what) {
  if (lookup.empty) {
    ZqFxBeep();
    return false;
  }
  switch (what) {
    case Deleting::kAddress: return MsgConfirm(Msg::kAskDeleteAddress);
    case Deleting::kTransaction: return MsgConfirm(Msg::kAskDeleteTransaction);
    default: return MsgConfirm(Msg::kAskDeleteTransactionLine);
  }
}

// The list of `file`, whose F6 asks and then hands the highlighted record to `remove`.
template <class Record>
void Show(const RecordViewList& list, RecordFile<Record>& file, Deleting what,
          const std::function<void(const Record&)>& remove) {
  LookupRecordView(list, file, sizeof(Record), [&](TagLookUp& lookup) {
    if (!AskDelete(lookup, what)) return Hook::kRefuse;
    remove(RecordIn<Record>(lookup.rows.record()));
    return Hook::kContinue;
  });
}

void ShowPlain(const RecordViewList& list, FileNo file, size_t length, Deleting what) {
  RawDataFile data(file, ListMode());
  if (FileOpenList(data) != Status::kOk) return;
  LookupRecordView(list, data, length, [&](TagLookUp& lookup) {
    if (what == Deleting::kRecord) return LookupDeleteRecord(lookup, data);
    if (!AskDelete(lookup, what)) return Hook::kRefuse;
    Done(data.Delete());
    return Hook::kContinue;
  });
}

void ShowLedger(const RecordViewList& list, FileNo file) {
  DataFile<TagGLTranHdr> headers(FileNo::kGLTranHeaders, ListMode());
  DataFile<TagGLTranLine> lines(FileNo::kGLTranLines, ListMode());
  if (FileOpenList(headers, lines) != Status::kOk) return;
  if (file == FileNo::kGLTranHeaders) {
    Show<TagGLTranHdr>(list, headers, Deleting::kTransaction, [&](TagGLTranHdr header) {
      Done(TranGLRemove(Removal::kDelete, headers, lines, header));
    });
    return;
  }
  Show<TagGLTranLine>(list, lines, Deleting::kLine, [&](TagGLTranLine line) {
    if (!Done(lines.Delete())) return;
    if (!TranGLReadFirstLine(lines, line.journal, line.entry).missing()) return;
    if (Done(TranGLReadHeader(headers, line.journal, line.entry))) Done(headers.Delete());
  });
}

void ShowRecPay(const RecordViewList& list, FileNo file) {
  const bool receivables =
      file == FileNo::kReceivablesTranHeaders || file == FileNo::kReceivablesTranLines;
  const FileNo headersFile =
      receivables ? FileNo::kReceivablesTranHeaders : FileNo::kPayablesTranHeaders;
  const FileNo linesFile = receivables ? FileNo::kReceivablesTranLines : FileNo::kPayablesTranLines;
  const FileNo openFile =
      receivables ? FileNo::kReceivablesOpenInvoices : FileNo::kPayablesOpenInvoices;
  DataFile<TagARAPTranHdr> headers(headersFile, kAlone);
  DataFile<TagARAPTranLine> lines(linesFile, ListMode());
  DataFile<TagOpenInvoice> openLines(openFile, ListMode());
  if (FileOpenList(headers, lines, openLines) != Status::kOk) return;
  openLines.UseKey(OpenInvoiceKey::kLineId);

  if (file == headersFile) {
    Show<TagARAPTranHdr>(list, headers, Deleting::kTransaction, [&](TagARAPTranHdr header) {
      ZqOIHeader keeper(openFile, openLines);
      if (!keeper.Init()) return;
      Done(TranRecPayRemove(Removal::kDelete, headers, lines, {&openLines, &keeper}, headersFile,
                            header));
    });
    return;
  }
  Show<TagARAPTranLine>(list, lines, Deleting::kLine, [&](TagARAPTranLine line) {
    ZqOIHeader keeper(openFile, openLines);
    if (!keeper.Init()) return;
    if (!Done(lines.Delete())) return;
    if (!TranRecPayReadFirstLine(lines, linesFile, line.entry).missing()) return;
    const auto header = TranRecPayRead(headers, line.entry);
    if (!Done(header)) return;
    if (!header->posted &&
        !Done(TranRecPayRemoveOpenInvoice({&openLines, &keeper}, openFile, *header))) {
      return;
    }
    Done(headers.Delete());
  });
}

void ShowCash(const RecordViewList& list, FileNo file) {
  DataFile<TagCashTranHdr> headers(FileNo::kCashTranHeaders, ListMode());
  DataFile<TagCashTranLine> lines(FileNo::kCashTranLines, ListMode());
  DataFile<TagOpenInvoice> receivableLines(FileNo::kReceivablesOpenInvoices, kAlone);
  DataFile<TagOpenInvoice> payableLines(FileNo::kPayablesOpenInvoices, kAlone);
  if (FileOpenList(headers, lines, receivableLines, payableLines) != Status::kOk) return;
  receivableLines.UseKey(OpenInvoiceKey::kLineId);
  payableLines.UseKey(OpenInvoiceKey::kLineId);

  // Both ledgers' open invoices, for one deletion.
  struct Keepers {
    Keepers(RecordFile<TagOpenInvoice>& receivable, RecordFile<TagOpenInvoice>& payable)
        : receivables(FileNo::kReceivablesOpenInvoices, receivable),
          payables(FileNo::kPayablesOpenInvoices, payable) {}
    ZqOIHeader receivables;
    ZqOIHeader payables;
  };
  if (file == FileNo::kCashTranHeaders) {
    Show<TagCashTranHdr>(list, headers, Deleting::kTransaction, [&](TagCashTranHdr header) {
      Keepers keepers(receivableLines, payableLines);
      if (!keepers.payables.Init() || !keepers.receivables.Init()) return;
      Done(TranCashRemove(Removal::kDelete, headers, lines,
                          {&receivableLines, &keepers.receivables},
                          {&payableLines, &keepers.payables}, header));
    });
    return;
  }
  Show<TagCashTranLine>(list, lines, Deleting::kLine, [&](TagCashTranLine line) {
    Keepers keepers(receivableLines, payableLines);
    if (!keepers.payables.Init() || !keepers.receivables.Init()) return;
    if (!Done(TranCashLineRemoveOpenInvoice({&receivableLines, &keepers.receivables},
                                            {&payableLines, &keepers.payables}, line))) {
      return;
    }
    if (!Done(lines.Delete())) return;
    if (!TranCashReadFirstLine(lines, line.number).missing()) return;
    if (Done(TranCashRead(headers, line.number))) Done(headers.Delete());
  });
}

// What an unposted assembly had set aside of its components goes back.
bool ReleaseComponents(const TagAsmTranHdr& header, RecordFile<TagAsmTranLine>& lines) {
  DataFile<TagProduct> products(FileNo::kProducts, OpenMode::kNormal);
  if (!Done(products.Open())) return false;
  auto walk = lines.Matching(header.number);
  for (const TagAsmTranLine& line : walk) {
    auto product = products.Find(line.component);
    if (product.missing()) {
      if (!Done(lines.Delete())) return false;
      continue;
    }
    if (!Done(product)) return false;
    if (product->Tracking() == InventoryTracking::kNormal ||
        product->Tracking() == InventoryTracking::kNegative) {
      const double taken = line.needed - line.shortage;
      TagProduct changed = *product;
      changed.committed += header.kind == AssemblyKind::kAssemble ? -taken : taken;
      if (!Done(products.Update(changed))) return false;
    }
    if (!Done(lines.Delete())) return false;
  }
  return Done(walk.outcome());
}

void ShowAssembly(const RecordViewList& list, FileNo file) {
  DataFile<TagAsmTranHdr> headers(FileNo::kAssemblyTranHeaders, ListMode());
  DataFile<TagAsmTranLine> lines(FileNo::kAssemblyTranLines, ListMode());
  if (FileOpenList(headers, lines) != Status::kOk) return;
  if (file == FileNo::kAssemblyTranHeaders) {
    Show<TagAsmTranHdr>(list, headers, Deleting::kTransaction, [&](TagAsmTranHdr header) {
      if (header.posted) {
        Done(TranAsmRemove(Removal::kDelete, headers, lines, header));
      } else if (ReleaseComponents(header, lines)) {
        Done(headers.Delete());
      }
    });
    return;
  }
  Show<TagAsmTranLine>(list, lines, Deleting::kLine, [&](TagAsmTranLine line) {
    if (!Done(lines.Delete())) return;
    if (!TranAsmReadFirstLine(lines, line.number).missing()) return;
    if (Done(TranAsmRead(headers, line.number))) Done(headers.Delete());
  });
}

struct DocumentFiles {
  FileNo headers;
  FileNo lines;
  FileNo openInvoices;
};

DocumentFiles DocumentFilesOf(FileNo file) {
  using F = FileNo;
  switch (file) {
    case F::kBillingHeaders:
    case F::kBillingLines:
      return {F::kBillingHeaders, F::kBillingLines, F::kReceivablesOpenInvoices};
    case F::kPurchaseOrderHeaders:
    case F::kPurchaseOrderLines:
      return {F::kPurchaseOrderHeaders, F::kPurchaseOrderLines, F::kPayablesOpenInvoices};
    default: return {F::kPurchasingHeaders, F::kPurchasingLines, F::kPayablesOpenInvoices};
  }
}

// Takes back what an unposted document's line did to its product, and to the order line that it
// was received against.
bool ReverseLine(const TagDocHdr& header, const TagDocLine& line, FileNo linesFile,
                 RecordFile<TagProduct>& products) {
  const MovementKind movement = TranBiPoMovementKind(linesFile, header.key.docClass);
  const HistorySlot year = TranBiPoYearSlot(header.date);
  PurchLink link;
  if (linesFile == FileNo::kPurchasingLines && line.key.docClass == DocClass::kInvoice) {
    if (PurchLinkRead(link, line.orderLineId).failed()) return false;
    if (link.line) {
      link.line->shipped -= line.shipped;
      link.line->backOrdered = link.line->ordered - link.line->shipped;
    }
  }
  if (!Done(TranBiPoUpdateProduct(products, movement, year, line, link))) return false;
  return !PurchLinkWrite(link, {.line = true}).failed();
}

void ShowDocuments(const RecordViewList& list, FileNo file) {
  const DocumentFiles files = DocumentFilesOf(file);
  DataFile<TagDocHdr> headers(files.headers, ListMode());
  DataFile<TagDocLine> lines(files.lines, ListMode());
  DataFile<TagOpenInvoice> openLines(files.openInvoices, kAlone);
  DataFile<TagProduct> products(FileNo::kProducts, kAlone);
  if (FileOpenList(headers, lines, openLines, products) != Status::kOk) return;
  openLines.UseKey(OpenInvoiceKey::kLineId);

  if (file == files.headers) {
    Show<TagDocHdr>(list, headers, Deleting::kTransaction, [&](TagDocHdr header) {
      ZqOIHeader keeper(files.openInvoices, openLines);
      if (!keeper.Init()) return;
      Done(TranBiPoRemove(Removal::kDelete, headers, lines, {&openLines, &keeper}, products,
                          files.headers, header, TranBiPoUpdateProduct));
    });
    return;
  }
  Show<TagDocLine>(list, lines, Deleting::kLine, [&](TagDocLine line) {
    ZqOIHeader keeper(files.openInvoices, openLines);
    if (!keeper.Init()) return;
    const auto header = TranBiPoRead(headers, files.headers, line.key);
    if (header.failed()) {
      Done(header);
      return;
    }
    if (header && !header->posted && KeepsStock(line) &&
        !ReverseLine(*header, line, files.lines, products)) {
      return;
    }
    if (!Done(lines.Delete())) return;
    if (!TranBiPoReadFirstLine(lines, line.key).missing()) return;
    const auto last = TranBiPoRead(headers, files.headers, line.key);
    if (!Done(last)) return;
    if (!last->posted &&
        !Done(TranBiPoRemoveOpenInvoices({&openLines, &keeper}, files.openInvoices, *last))) {
      return;
    }
    Done(headers.Delete());
  });
}

}  // namespace

void TranViewFile(FileNo file) {
  const auto list = TranViewListOf(file);
  if (!list) {
    MsgShow(Msg::kUtilityFileNotAllowed);
    return;
  }
  using F = FileNo;
  switch (file) {
    case F::kAssemblyComponents: ShowPlain(*list, file, 40, Deleting::kRecord); break;
    case F::kBackOrders: ShowPlain(*list, file, 145, Deleting::kRecord); break;
    case F::kCheckRegister: ShowPlain(*list, file, 114, Deleting::kRecord); break;
    case F::kPhysicalCounts: ShowPlain(*list, file, 24, Deleting::kRecord); break;
    case F::kSalesAnalysis: ShowPlain(*list, file, 259, Deleting::kRecord); break;
    case F::kCustomerAddresses:
    case F::kVendorAddresses: ShowPlain(*list, file, 401, Deleting::kAddress); break;
    case F::kGLTranHeaders:
    case F::kGLTranLines: ShowLedger(*list, file); break;
    case F::kPayablesTranHeaders:
    case F::kPayablesTranLines:
    case F::kReceivablesTranHeaders:
    case F::kReceivablesTranLines: ShowRecPay(*list, file); break;
    case F::kCashTranHeaders:
    case F::kCashTranLines: ShowCash(*list, file); break;
    case F::kAssemblyTranHeaders:
    case F::kAssemblyTranLines: ShowAssembly(*list, file); break;
    default: ShowDocuments(*list, file); break;
  }
}
