#pragma once

#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class OpenInvoiceType : char {
  kInvoice = 'I',
  kCreditMemo = 'C',
  kDebitMemo = 'D',
  kPayment = 'P',
  kFinanceCharge = 'F',
  kDiscount = 'T',  // only on statements
};

// Until a line is posted, its status tells where it was entered.
enum class OpenInvoiceStatus : char {
  kFromLedgerEntry = 'A',  // receivables or payables
  kFromDocument = 'B',     // billing or purchasing
  kFromCash = 'C',
  kBalanceForward = 'F',
  kOrder = 'O',  // only in books converted from earlier versions
  kPosted = 'P',
};

enum class PrecedenceClass : char {
  kInvoice = '1',
  kDebitMemo = '2',
  kCreditMemo = '3',
  kPayment = '4',
  kFinanceCharge = '5',
};

// What a line's source number is the number of.
enum class OpenInvoiceSource : char {
  kLedgerEntry = 'A',  // a receivables or payables transaction
  kCash = 'C',
  kDocument = 'I',
  kConverted = 'P',  // the line's own invoice
  kSetUp = 'S',
  kNone = 'N',
};

// A charge, memo or payment on an invoice of a customer or vendor.
struct TagOpenInvoice {
  Text<11> code;
  Text<11> invoice;
  Text<6> salesperson;
  Text<11> reference;
  OpenInvoiceType type{};
  OpenInvoiceStatus status{};
  PrecedenceClass precedenceClass{};
  Stored<int32_t> lineId;  // unique within the file
  Stored<Date> dueDate;
  Stored<Date> discountDate;
  Stored<Date> date;
  Stored<float> discountPercent;
  Stored<double> commissionable;
  Stored<double> cost;
  Stored<double> amount;
  Stored<double> discountAvailable;
  Stored<double> discountTaken;
  Stored<int32_t> orderNumber;
  Text<11> sourceNumber;
  OpenInvoiceSource source{};
  Stored<int32_t> sourceSequence;  // of a source document; else 0
  char precedence = 0;  // orders an invoice's lines: the class, with the memos swapped in payables
};
static_assert(sizeof(TagOpenInvoice) == 123);
static_assert(offsetof(TagOpenInvoice, lineId) == 42);
static_assert(offsetof(TagOpenInvoice, amount) == 78);
static_assert(offsetof(TagOpenInvoice, sourceNumber) == 106);

// The totals of one open invoice. The members from `precedence` to `discountPercent`, and
// `discountAvailable`, are copies from its main line: the first by precedence and date.
struct TagOpenInvoiceHdr {
  Text<11> code;
  Text<11> invoice;
  char precedence = 0;
  PrecedenceClass precedenceClass{};
  OpenInvoiceType type{};
  OpenInvoiceSource source{};
  Text<11> sourceNumber;
  Stored<int32_t> mainLineId;
  Text<11> reference;
  Stored<Date> dueDate;
  Stored<Date> discountDate;
  Stored<Date> date;
  Stored<float> discountPercent;
  Stored<double> balance;  // charges less payments and reducing memos
  Stored<double> discountAvailable;
  Stored<double> discountTaken;
  Stored<double> charges;
  Stored<double> netBalance;  // the balance less the discount taken
  Stored<double> payments;
  Stored<double> reducingMemos;
};
static_assert(sizeof(TagOpenInvoiceHdr) == 124);
static_assert(offsetof(TagOpenInvoiceHdr, mainLineId) == 37);
static_assert(offsetof(TagOpenInvoiceHdr, netBalance) == 100);
