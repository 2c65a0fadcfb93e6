#pragma once

#include "base/include/records/address.h"
#include "base/include/records/document_key.h"
#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// What the ship-to block of a document holds.
enum class ShippingChoice : char { kUnset = 0, kShipTo = 'S', kRemarks = 'R', kNone = 'N' };

enum class CreditCheckMark : char { kCheck = 0, kSkip = 'C' };

enum class ReceiptOrigin : char { kNone = 0, kPurchaseOrder = 'P', kWithoutOrder = 'M' };

struct TagDocTax {
  Text<7> code;
  Stored<float> rate;      // percent
  Stored<double> taxable;  // includes freight when the code taxes it
  Stored<double> amount;
};
static_assert(sizeof(TagDocTax) == 27);

// The header of every billing and purchasing document. The party is its customer or vendor.
struct TagDocHdr {
  TagDocKey key;
  Text<11> party;  // blank in a recurring invoice that serves a whole billing group
  Text<6> termsCode;
  Text<18> termsDescription;
  Text<16> shipVia;
  Text<16> fob;
  Text<11> yourReference;
  Text<11> ourReference;
  Text<6> salesperson;  // the vendor's type on purchasing documents
  Text<6> department;
  Text<31> taxId;
  Text<11> bankAccount;  // takes the payment made with an invoice
  Text<9> depositNumber;
  Text<11> paymentReference;
  Text<41> footerLines[3];
  Reserved<82> reserved1;
  YesNo deleted;
  YesNo printed;  // on its form
  YesNo printedOnJournal;
  YesNo posted;
  YesNo spareFlag;  // 'N' in new documents
  Reserved<1> reserved2;
  ShippingChoice shippingChoice{};
  CreditCheckMark creditCheck{};
  ReceiptOrigin origin{};
  Stored<int32_t> periodStamp;
  Stored<Date> date;
  Stored<Date> discountDate;
  Stored<Date> dueDate;
  Stored<int32_t> openInvoiceId;  // 0 for none, here and in the next
  Stored<int32_t> paymentOpenInvoiceId;
  TagDocTax taxes[2];
  Stored<double> costTotal;
  Stored<double> subtotal;
  Stored<double> commissionableTotal;
  Stored<double> discountableTotal;  // the base of the terms discount
  Stored<double> discountTotal;      // of the lines' own discounts
  Stored<double> total;              // subtotal, taxes and freight
  Stored<double> payment;
  Stored<double> netToPay;
  TagAddress billTo;
  TagAddress shipTo;
  Stored<int32_t> exportMark;    // the reference of the export that took it; 0 until then
  Stored<int32_t> receiptCount;  // receipts made from an order
  Stored<double> totalWeight;
  Stored<double> freight;
  YesNo updatePayables;       // whether a receipt or return keeps an open invoice
  Text<11> purchasesAccount;  // stands in for payables when it keeps none
  Text<7> weightUnit;
};
static_assert(sizeof(TagDocHdr) == 1292);
static_assert(offsetof(TagDocHdr, salesperson) == 105);
static_assert(offsetof(TagDocHdr, deleted) == 384);
static_assert(offsetof(TagDocHdr, date) == 397);
static_assert(offsetof(TagDocHdr, billTo) == 535);
static_assert(offsetof(TagDocHdr, exportMark) == 1249);
