// The billing and purchasing documents of the earliest files (ZA43...) and of two intermediate
// layouts, as the conversion reads them. Members that keep their meaning keep their names and
// types. An unposted document named its open-invoice lines by their positions in the old file.
#pragma once

#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/earlier_masters.h"
#include "base/include/records/earlier_transactions.h"
#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// The flags from `deleted` to `spareFlag`, as in TagDocHdr.
struct DocFlagsV5 {
  YesNo deleted;
  YesNo printed;
  YesNo printedOnJournal;
  YesNo posted;
  YesNo spareFlag;
};

struct TagDocHdrV5 {
  DocClass docClass{};
  Text<11> number;
  Text<11> party;
  Text<6> taxCode;
  Text<6> termsCode;
  Text<18> termsDescription;
  Text<16> shipVia;
  Text<16> fob;
  Text<11> yourReference;
  Text<11> ourReference;
  Text<6> salesperson;
  Text<6> department;
  Text<31> taxId;
  Text<31> otherTaxId;  // taken when the first is blank
  Text<11> bankAccount;
  Text<9> depositNumber;
  Text<11> paymentReference;
  Text<41> footerLines[3];
  Reserved<82> reserved1;
  DocFlagsV5 flags;
  Stored<Date> date;
  Stored<Date> discountDate;
  Stored<Date> dueDate;
  Stored<uint32_t> openInvoicePosition;
  Stored<uint32_t> paymentOpenInvoicePosition;
  Stored<double> taxable;
  Reserved<8> reserved2;
  Stored<double> discountableTotal;
  Stored<double> commissionableTotal;
  Stored<double> costTotal;
  Reserved<24> reserved3;
  Stored<double> tax;
  Reserved<8> reserved4;
  Stored<double> subtotal;
  Stored<double> total;
  Stored<double> payment;
  Stored<double> netToPay;
  Reserved<16> reserved5;
  TagAddressV5 billTo;
  TagAddressV5 shipTo;  // the last byte of its country is the shipping choice
};
static_assert(sizeof(TagDocHdrV5) == 1202);
static_assert(offsetof(TagDocHdrV5, taxId) == 119);
static_assert(offsetof(TagDocHdrV5, footerLines) == 212);
static_assert(offsetof(TagDocHdrV5, flags) == 417);
static_assert(offsetof(TagDocHdrV5, openInvoicePosition) == 434);
static_assert(offsetof(TagDocHdrV5, taxable) == 442);
static_assert(offsetof(TagDocHdrV5, discountableTotal) == 458);
static_assert(offsetof(TagDocHdrV5, tax) == 506);
static_assert(offsetof(TagDocHdrV5, subtotal) == 522);
static_assert(offsetof(TagDocHdrV5, billTo) == 570);
static_assert(offsetof(TagDocHdrV5, shipTo) == 886);

// A tax of a document, with a code of five characters.
struct DocTaxV5 {
  Text<6> code;
  Stored<float> rate;
  Stored<double> taxable;
  Stored<double> amount;
};

struct TagDocHdr1140 {
  DocClass docClass{};
  Text<11> number;
  Text<11> party;
  Text<6> termsCode;
  Text<18> termsDescription;
  Text<16> shipVia;
  Text<16> fob;
  Text<11> yourReference;
  Text<11> ourReference;
  Text<6> salesperson;
  Text<6> department;
  Reserved<16> reserved1;
  Text<31> taxId;
  Text<11> bankAccount;
  Text<9> depositNumber;
  Text<11> paymentReference;
  Text<41> footerLines[3];
  Reserved<82> reserved2;
  DocFlagsV5 flags;
  Reserved<1> reserved3;
  ShippingChoice shippingChoice{};
  Reserved<1> reserved4;
  Stored<Date> date;
  Stored<Date> discountDate;
  Stored<Date> dueDate;
  Stored<int32_t> openInvoiceId;
  Stored<int32_t> paymentOpenInvoiceId;
  DocTaxV5 tax;
  Text<6> otherTaxCode;
  Reserved<20> reserved5;
  Stored<double> costTotal;
  Stored<double> subtotal;
  Stored<double> commissionableTotal;
  Stored<double> discountableTotal;
  Stored<double> discountTotal;
  Stored<double> total;
  Stored<double> payment;
  Stored<double> netToPay;
  TagAddressV5Short billTo;
  TagAddressV5Short shipTo;
};
static_assert(sizeof(TagDocHdr1140) == 1140);
static_assert(offsetof(TagDocHdr1140, taxId) == 129);
static_assert(offsetof(TagDocHdr1140, flags) == 396);
static_assert(offsetof(TagDocHdr1140, date) == 404);
static_assert(offsetof(TagDocHdr1140, tax) == 424);
static_assert(offsetof(TagDocHdr1140, otherTaxCode) == 450);
static_assert(offsetof(TagDocHdr1140, costTotal) == 476);
static_assert(offsetof(TagDocHdr1140, billTo) == 540);

// The current layout without the sequence after the number, and without the members from the
// export mark on.
struct TagDocHdr1245 {
  DocClass docClass{};
  Text<11> number;
  Reserved<1233> fromParty;  // the current members from `party` to `shipTo`
};
static_assert(sizeof(TagDocHdr1245) == 1245);

// The export mark of an invoice, in a file of its own beside the company's files.
struct TagDocExportMarkV5 {
  DocClass docClass{};
  Text<11> number;
  Reserved<15> reserved;
  Stored<int32_t> exportMark;
};
static_assert(offsetof(TagDocExportMarkV5, exportMark) == 27);

struct TagDocLineV5 {
  DocClass docClass{};
  Text<11> number;
  Stored<int16_t> line;
  DocLineKind kind{};
  Text<9> measure;
  Text<15> item;
  Text<41> description;
  Text<6> department;
  Text<11> party;
  Text<6> taxCode;
  Text<15> vendorProduct;
  Stored<int16_t> salesFraction;
  Stored<int16_t> purchaseFraction;
  YesNo discountable;
  Reserved<1> reserved1;
  YesNo taxed;
  Reserved<1> reserved2;
  Stored<float> taxRate;
  Stored<double> ordered;
  Stored<double> shipped;
  Stored<double> backOrdered;
  Stored<double> price;
  Stored<double> discountPercent;
  Stored<double> discountAmount;
  Stored<double> extendedAmount;
  Reserved<8> reserved3;
  Stored<double> taxAmount;
  Stored<double> unitCost;
};
static_assert(sizeof(TagDocLineV5) == 210);
static_assert(offsetof(TagDocLineV5, vendorProduct) == 103);
static_assert(offsetof(TagDocLineV5, taxRate) == 126);
static_assert(offsetof(TagDocLineV5, discountPercent) == 162);
static_assert(offsetof(TagDocLineV5, taxAmount) == 194);

// A tax of a line, with a code of five characters.
struct LineTax230 {
  Text<6> code;
  YesNo applies;
  Stored<float> rate;
  Stored<double> amount;
};

struct TagDocLine230 {
  DocClass docClass{};
  Text<11> number;
  Stored<int16_t> line;
  DocLineKind kind{};
  Text<9> measure;
  Text<15> item;
  Text<41> description;
  Text<6> department;
  Text<11> party;
  Text<15> vendorProduct;
  Stored<int16_t> salesFraction;
  Stored<int16_t> purchaseFraction;
  YesNo discountable;
  YesNo commissionable;
  Reserved<1> reserved;
  Stored<int32_t> serialLinkId;
  LineTax230 taxes[2];
  TagLineDiscount discount;
  Stored<double> extendedCost;
  Stored<double> extendedAmount;
  Stored<double> ordered;
  Stored<double> shipped;
  Stored<double> backOrdered;
  Stored<double> price;
  Stored<double> unitCost;
};
static_assert(sizeof(TagDocLine230) == 230);
static_assert(offsetof(TagDocLine230, taxes) == 123);
static_assert(offsetof(TagDocLine230, discount) == 161);

// The current layout without the sequence after the number and without the order line id.
struct TagDocLine236 {
  DocClass docClass{};
  Text<11> number;
  Reserved<115> toPeriodStamp;  // the current members from `line` to `periodStamp`
  Reserved<109> fromTaxes;      // the current members from `taxes` to `unitCost`
};
static_assert(sizeof(TagDocLine236) == 236);
