// The six kinds of billing and purchasing document, and what differs between them.
//
//   DataFile<TagDocHdr> headers{DocKindOf(kind).headers};
#pragma once

#include <string_view>

#include "base/include/catalogue.h"
#include "base/include/commands.h"
#include "base/include/records/document_key.h"
#include "base/include/records/trans_info.h"

// Each has the number of its counter and its form.
enum class DocKind {
  kPurchaseOrder = static_cast<int>(TransKind::kPurchaseOrder),
  kMerchandiseReceived = static_cast<int>(TransKind::kMerchandiseReceived),
  kPurchaseReturn = static_cast<int>(TransKind::kPurchaseReturn),
  kInvoice = static_cast<int>(TransKind::kInvoice),
  kSalesReturn = static_cast<int>(TransKind::kSalesReturn),
  kRecurringInvoice = static_cast<int>(TransKind::kRecurringInvoice),
};

constexpr TransKind TransKindOf(DocKind kind) { return static_cast<TransKind>(kind); }

// Billing works with customers, purchasing with vendors.
constexpr bool IsBilling(DocKind kind) { return kind >= DocKind::kInvoice; }
constexpr bool IsPurchasing(DocKind kind) { return !IsBilling(kind); }

// The files that all billing, or all purchasing, documents share.
struct DocSide {
  FileNo parties;
  FileNo partyAddresses;
  FileNo openInvoices;
  FileNo codes;
};

inline constexpr DocSide kBillingSide{FileNo::kCustomers, FileNo::kCustomerAddresses,
                                      FileNo::kReceivablesOpenInvoices, FileNo::kBillingCodes};
inline constexpr DocSide kPurchasingSide{FileNo::kVendors, FileNo::kVendorAddresses,
                                         FileNo::kPayablesOpenInvoices, FileNo::kPurchasingCodes};

constexpr const DocSide& DocSideOf(DocKind kind) {
  return IsBilling(kind) ? kBillingSide : kPurchasingSide;
}

struct DocKindInfo {
  DocKind kind;
  std::string_view name;
  DocClass docClass;
  FileNo headers;
  FileNo lines;
  CommandId entryCommand;
  CommandId printCommand;  // CommandId::kNone for a kind without a form
  bool isPosted;           // it moves stock and money, and so belongs to a period
  bool countsShipped;      // its lines are extended by the quantity shipped or received
};

inline constexpr DocKindInfo kDocKinds[] = {
    {DocKind::kPurchaseOrder, "Purchase Order", DocClass::kOrder, FileNo::kPurchaseOrderHeaders,
     FileNo::kPurchaseOrderLines, CommandId::kPurchaseOrders, CommandId::kPrintPurchaseOrders,
     false, false},
    {DocKind::kMerchandiseReceived, "Merchandise Received", DocClass::kInvoice,
     FileNo::kPurchasingHeaders, FileNo::kPurchasingLines, CommandId::kMerchandiseReceived,
     CommandId::kPrintMerchandiseReceived, true, true},
    {DocKind::kPurchaseReturn, "Purchase Return", DocClass::kReturn, FileNo::kPurchasingHeaders,
     FileNo::kPurchasingLines, CommandId::kPurchaseReturns, CommandId::kPrintPurchaseReturns, true,
     false},
    {DocKind::kInvoice, "Invoice", DocClass::kInvoice, FileNo::kBillingHeaders,
     FileNo::kBillingLines, CommandId::kInvoices, CommandId::kPrintInvoices, true, true},
    {DocKind::kSalesReturn, "Sales Return", DocClass::kReturn, FileNo::kBillingHeaders,
     FileNo::kBillingLines, CommandId::kSalesReturns, CommandId::kPrintSalesReturns, true, false},
    {DocKind::kRecurringInvoice, "Recurring Invoice", DocClass::kInvoice,
     FileNo::kRecurringInvoiceHeaders, FileNo::kRecurringInvoiceLines,
     CommandId::kRecurringInvoices, CommandId::kNone, false, false},
};

constexpr const DocKindInfo& DocKindOf(DocKind kind) {
  const DocKindInfo* info = kDocKinds;
  while (info->kind != kind) ++info;
  return *info;
}
