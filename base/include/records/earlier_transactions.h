// The open invoices and transaction records of the earliest files (ZA43...), as the conversion
// reads them. Members that keep their meaning keep their names and types. Where an unposted
// transaction named its open-invoice line, it gave the line's position in the old file.
#pragma once

#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/check_register.h"
#include "base/include/records/document_line.h"
#include "base/include/records/earlier_masters.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/sales_analysis.h"
#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

struct TagOpenInvoiceV5 {
  Text<11> code;
  Text<11> invoice;
  Text<6> salesperson;
  Stored<int32_t> orderNumber;
  Reserved<3> reserved1;
  Text<11> reference;
  OpenInvoiceType type{};
  OpenInvoiceStatus status{};
  char precedence = 0;  // replaced by that of the line's type
  Reserved<1> reserved2;
  Stored<Date> dueDate;
  Stored<Date> discountDate;
  Stored<Date> date;
  Stored<float> discountPercent;
  Stored<double> commissionable;
  Stored<double> cost;
  Stored<double> amount;
  Stored<double> discountAvailable;
  Stored<double> discountTaken;
};
static_assert(sizeof(TagOpenInvoiceV5) == 106);
static_assert(offsetof(TagOpenInvoiceV5, reference) == 35);
static_assert(offsetof(TagOpenInvoiceV5, dueDate) == 50);

struct TagARAPTranHdrV5 {
  Text<6> number;
  Stored<Date> date;
  OpenInvoiceType type{};
  Text<11> code;
  Text<11> invoice;
  Text<11> reference;
  Stored<Date> dueDate;
  Stored<Date> discountDate;
  Stored<float> discountPercent;
  YesNo posted;
  Stored<Date> journalDate;
  Stored<double> total;
  Reserved<8> reserved;
  Stored<uint32_t> openInvoicePosition;
};
static_assert(sizeof(TagARAPTranHdrV5) == 81);
static_assert(offsetof(TagARAPTranHdrV5, dueDate) == 44);
static_assert(offsetof(TagARAPTranHdrV5, total) == 61);

// The current layout without the period stamp.
struct TagARAPTranHdr100 {
  Text<6> number;
  Text<11> code;
  Text<11> invoice;
  Text<6> salesperson;
  Text<11> reference;
  OpenInvoiceType type{};
  YesNo posted;
  YesNo deleted;
  Stored<Date> date;
  Stored<Date> journalDate;
  Stored<Date> invoiceDate;
  Stored<Date> dueDate;
  Stored<Date> discountDate;
  Stored<int32_t> openInvoiceId;
  Stored<float> discountPercent;
  Stored<double> amount;
  Stored<double> discountAvailable;
  Stored<double> total;
};
static_assert(sizeof(TagARAPTranHdr100) == 100);
static_assert(offsetof(TagARAPTranHdr100, openInvoiceId) == 68);

struct TagGLTranHdrV5 {
  Text<7> journal;
  Text<6> entry;
  Stored<Date> date;
  Text<11> reference;
  YesNo posted;
  YesNo reverse;
  Stored<Date> journalDate;
  Stored<double> total;
};
static_assert(sizeof(TagGLTranHdrV5) == 42);

struct TagGLTranHdr43 {
  Text<7> journal;
  Text<6> entry;
  Stored<Date> date;
  Text<11> reference;
  YesNo posted;
  YesNo deleted;
  YesNo reverse;
  Stored<Date> journalDate;
  Stored<double> total;
};
static_assert(sizeof(TagGLTranHdr43) == 43);

// The members from the type to the posted flag, as in TagCashTranHdr.
struct CashTranFlagsV5 {
  CashType type{};
  CashMethod method{};
  PayeeKind payeeKind{};
  CashApplication application{};
  char spareLetter = 0;
  YesNo posted;
};

struct TagCashTranHdrV5 {
  Text<7> journal;
  Text<6> number;
  Text<11> bankAccount;
  Text<9> checkNumber;
  Text<11> reference;
  Text<11> payeeCode;
  CashTranFlagsV5 flags;
  Stored<Date> date;
  Stored<Date> journalDate;
  Stored<Date> checkDate;
  Stored<double> amount;
  Stored<double> discount;
  TagAddressV5 payee;
};
static_assert(sizeof(TagCashTranHdrV5) == 405);
static_assert(offsetof(TagCashTranHdrV5, flags) == 55);
static_assert(offsetof(TagCashTranHdrV5, payee) == 89);

struct TagCashTranHdr414 {
  Text<7> journal;
  Text<6> number;
  Text<11> bankAccount;
  Text<9> checkNumber;
  Text<11> reference;
  Text<11> payeeCode;
  Text<24> memo;
  CashTranFlagsV5 flags;
  YesNo deleted;
  Stored<Date> date;
  Stored<Date> journalDate;
  Stored<Date> checkDate;
  Stored<double> amount;
  Stored<double> discount;
  TagAddressV5Short payee;
};
static_assert(sizeof(TagCashTranHdr414) == 414);
static_assert(offsetof(TagCashTranHdr414, payee) == 114);

struct TagRecurringPaymentLineV5 {
  Text<7> journal;
  Text<6> number;
  Stored<int16_t> line;
  Text<25> description;
  Text<11> account;
  Text<11> invoice;
  Reserved<30> reserved;
  Stored<double> amount;
  Stored<double> discount;
  Stored<double> invoiceAmount;
};
static_assert(sizeof(TagRecurringPaymentLineV5) == 116);
static_assert(offsetof(TagRecurringPaymentLineV5, amount) == 92);

struct TagCashTranLineV5 {
  TagRecurringPaymentLineV5 line;
  Stored<uint32_t> openInvoicePosition;
};
static_assert(sizeof(TagCashTranLineV5) == 120);

struct TagCheckRegisterV5 {
  Text<11> bankAccount;
  Text<24> checkNumber;
  Text<11> payeeCode;
  Text<41> payeeName;
  Text<11> reference;
  CheckStatus status{};
  Reserved<1> reserved;
  CashMethod method{};
  Stored<Date> date;
  Stored<double> amount;
};
static_assert(sizeof(TagCheckRegisterV5) == 113);
static_assert(offsetof(TagCheckRegisterV5, date) == 101);

struct TagCheckRegister112 {
  Text<11> bankAccount;
  Text<9> checkNumber;
  Text<15> transactionNumber;
  Text<11> payeeCode;
  Text<41> payeeName;
  Text<11> reference;
  CheckStatus status{};
  char method = 0;  // also decides the order of the entries
  Stored<Date> date;
  Stored<double> amount;
};
static_assert(sizeof(TagCheckRegister112) == 112);

struct TagBackOrderV5 {
  Text<11> invoice;
  Text<11> customer;
  Text<15> product;
  Text<41> description;
  Stored<int16_t> salesFraction;
  Stored<int16_t> purchaseFraction;
  Stored<Date> date;
  Stored<double> price;
  Stored<double> discountPercent;
  Stored<double> ordered;
  Stored<double> shipped;
  Stored<double> backOrdered;
};
static_assert(sizeof(TagBackOrderV5) == 126);
static_assert(offsetof(TagBackOrderV5, salesFraction) == 78);

struct TagBackOrder139 {
  Text<11> invoice;
  Text<15> product;
  Text<41> description;
  Text<11> customer;
  Stored<int16_t> salesFraction;
  Stored<int16_t> purchaseFraction;
  Stored<Date> date;
  TagLineDiscount discount;
  Stored<double> ordered;
  Stored<double> shipped;
  Stored<double> backOrdered;
  Stored<double> price;
  Reserved<8> reserved;
};
static_assert(sizeof(TagBackOrder139) == 139);

struct TagAsmTranHdrV5 {
  Text<6> number;
  Text<15> product;
  Text<22> reference;
  Stored<Date> date;
  Stored<Date> journalDate;
  YesNo posted;
  Reserved<8> reserved;
  Stored<double> quantity;
  Stored<double> totalCost;
  Stored<int16_t> purchaseFraction;
  AssemblyKind kind{};
};
static_assert(sizeof(TagAsmTranHdrV5) == 79);
static_assert(offsetof(TagAsmTranHdrV5, quantity) == 60);

struct TagAsmTranHdr61 {
  Text<6> number;
  Text<15> product;
  Text<11> reference;
  Stored<Date> date;
  Stored<Date> journalDate;
  YesNo posted;
  YesNo deleted;
  Stored<double> quantity;
  Stored<double> totalCost;
  Stored<int16_t> purchaseFraction;
  AssemblyKind kind{};
};
static_assert(sizeof(TagAsmTranHdr61) == 61);

struct TagAsmTranLineV5 {
  Text<6> number;
  Stored<int16_t> line;
  Text<15> component;
  YesNo overridden;
  Stored<double> available;
  Stored<double> needed;
  Stored<double> shortage;
  Stored<double> newOnHand;
  Stored<double> cost;
  Stored<int16_t> fraction;
};
static_assert(sizeof(TagAsmTranLineV5) == 66);

struct TagSalesAnalysisLineV5 {
  DocClass docClass{};
  Text<11> number;
  Stored<int16_t> line;
  DocLineKind kind{};
  Text<15> item;
  Text<6> department;
  Stored<int16_t> fraction;
  Reserved<6> reserved1;
  Text<11> customer;
  YesNo discountable;
  Text<47> description;
  YesNo taxed;
  Reserved<2> reserved2;
  Stored<double> ordered;
  Stored<double> shipped;
  Stored<double> backOrdered;
  Stored<double> price;
  Stored<double> discountAmount;
  Stored<double> extendedAmount;
  Stored<Date> date;
  Text<6> salesperson;
  Reserved<41> reserved3;
  Stored<double> extendedCost;
};
static_assert(sizeof(TagSalesAnalysisLineV5) == 213);
static_assert(offsetof(TagSalesAnalysisLineV5, ordered) == 106);
static_assert(offsetof(TagSalesAnalysisLineV5, salesperson) == 158);

// A tax of a line, with a code of five characters.
struct LineTaxV5 {
  Text<6> code;
  YesNo applies;
  Stored<float> rate;
  Stored<double> amount;
};

struct TagSalesAnalysisLine257 {
  DocClass docClass{};
  Text<11> number;
  Stored<int16_t> line;
  DocLineKind kind{};
  Text<15> item;
  Text<41> description;
  Text<6> department;
  Text<11> customer;
  Reserved<6> reserved1;
  Text<6> salesperson;
  Reserved<41> reserved2;
  Stored<int16_t> fraction;
  YesNo discountable;
  YesNo commissionable;
  Reserved<1> reserved3;
  Stored<Date> date;
  LineTaxV5 taxes[2];
  TagLineDiscount discount;
  Stored<double> extendedCost;
  Stored<double> extendedAmount;
  Stored<double> ordered;
  Stored<double> shipped;
  Stored<double> backOrdered;
  Stored<double> price;
  Stored<double> unitCost;
};
static_assert(sizeof(TagSalesAnalysisLine257) == 257);
static_assert(offsetof(TagSalesAnalysisLine257, taxes) == 150);
static_assert(offsetof(TagSalesAnalysisLine257, discount) == 188);
