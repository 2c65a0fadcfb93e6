// What the rules of billing and purchasing documents work on. None of it belongs to a screen.
#pragma once

#include "base/include/data_file.h"
#include "base/include/doc_kind.h"
#include "base/include/open_item_history.h"
#include "base/include/records/account.h"
#include "base/include/records/alt_address.h"
#include "base/include/records/back_order.h"
#include "base/include/records/bill_code.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/message_code.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/periods.h"
#include "base/include/records/price_break.h"
#include "base/include/records/product.h"
#include "base/include/records/salesperson.h"
#include "base/include/records/service.h"
#include "base/include/records/tax_table.h"
#include "base/include/records/terms.h"
#include "base/include/settings.h"

// The files and settings that go with one kind of document. Each file stays on its first key,
// except `orderLines`.
struct DocBooks {
  explicit DocBooks(DocKind docKind) : kind(docKind) {}

  // Opens the files and reads the settings. A failure is shown.
  bool Open();
  // Lets other stations have the products and order lines that lines have taken.
  void ReleaseItems();

  bool Is(DocKind other) const { return kind == other; }
  const DocKindInfo& info() const { return DocKindOf(kind); }
  // Receipts and purchase returns move stock as they are entered, and may bypass payables.
  bool MovesStockAtEntry() const { return IsPurchasing(kind) && info().isPosted; }
  HistorySlot YearOf(Date date) const;

  const DocKind kind;
  DataFile<TagDocHdr> headers{info().headers};
  DataFile<TagDocLine> lines{info().lines};
  DataFile<TagCustVend> parties{DocSideOf(kind).parties};
  DataFile<TagOpenInvoice> openInvoices{DocSideOf(kind).openInvoices};
  DataFile<TagBillCode> codes{DocSideOf(kind).codes};
  DataFile<TagAltAddress> partyAddresses{DocSideOf(kind).partyAddresses};
  DataFile<TagAltAddress> companyAddresses{FileNo::kCompanyAddresses};
  DataFile<TagMessageCode> messages{FileNo::kMessageCodes};
  DataFile<TagProduct> products{FileNo::kProducts};
  DataFile<TagService> services{FileNo::kServices};
  DataFile<TagPriceBreak> priceBreaks{FileNo::kPriceBreaks};
  DataFile<TagTerms> termsCodes{FileNo::kTerms};
  DataFile<TagTaxTable> taxCodes{FileNo::kTaxCodes};
  DataFile<TagSalesperson> salespeople{FileNo::kSalespeople};
  DataFile<TagDocLine> orderLines{FileNo::kPurchaseOrderLines};  // by their id
  DataFile<TagAccount> accounts{FileNo::kAccounts};
  DataFile<TagBackOrder> backOrders{FileNo::kBackOrders};
  SettingsFile general;
  OpenItemHistory history;

  TagInterface interface;
  TagPeriods periods;
  bool typedNumbers = false;      // the user numbers the documents, and not the counter
  bool serviceInvoice = false;    // no ordered quantities, shipping or freight
  bool tracksBackOrders = false;  // what invoices do not ship is kept as back orders
  // How far a line added at the end follows the last one. Invoices generated from recurring
  // invoices number their lines one apart.
  int appendStep = 5;
};

// The document being worked on. The header's totals follow every change of a line at once, but
// reach the file only when the header is written.
struct OpenDocument {
  bool posted() const { return static_cast<bool>(header.posted); }

  TagDocHdr header;
  TagDocHdr opened;  // as it was on file when it was opened
  TagCustVend party;
  TagTerms terms;
  bool onFile = false;      // and locked, unless it is posted
  bool receiving = false;   // a receipt that has just been made from its order
  bool inProgress = false;  // its lines have been reached, so it must be saved or deleted
  bool freightTaxed = false;

  // A check that the user has overridden is not made again at the save.
  struct CreditRecheck {
    bool limit = false;
    bool pastDue = false;
    double balanceWhenOpened = 0;
  } credit;
};

struct TagDocEntryState : DocBooks {
  using DocBooks::DocBooks;

  OpenDocument document;
};

// Finds a header, or all its lines. It refers to `key`.
inline KeyValue DocKeyValue(const TagDocKey& key) {
  return {key.docClass, key.number, key.sequence};
}
