#pragma once

#include "base/include/records/address.h"
#include "platform/values/code_page.h"
#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class CashType : char {
  kReceipt = 'R',
  kPayment = 'P',
  kAdjustment = 'A',
  kRecurringPayment = 'r',
};

// A deposit debits the bank account and a check credits it.
enum class CashMethod : char {
  kDeposit = 'D',
  kComputerCheck = 'C',
  kManualCheck = 'M',
  // The rest occur only in the check register.
  kVoid = 'V',
  kOtherDeposit = 'b',
  kOtherWithdrawal = 'c',
};

enum class PayeeKind : char { kCustomer = 'C', kVendor = 'V', kGeneral = 'G' };

// Whether posting added a payment to its vendor's 1099 payments, so that a void takes back exactly
// that, whatever the vendor's 1099 box says by then. Transactions posted before the mark was kept
// have none.
enum class Counted1099 : char { kUnknown = 0, kCounted = 'Y', kNotCounted = 'N' };

// Where the money goes: to open invoices, or straight to accounts.
enum class CashApplication : char { kReceivables = 'R', kPayables = 'P', kGeneralLedger = 'G' };

// The header of a receipt, payment, adjustment or recurring payment.
struct TagCashTranHdr {
  Text<7> journal;  // always empty, but the first part of the key
  Text<6> number;
  Text<11> bankAccount;
  Text<9> checkNumber;  // or the deposit number
  Text<11> reference;   // begins with "VOID" once the check is voided
  Text<11> payeeCode;
  Text<24> memo;
  CashType type{};
  CashMethod method{};
  PayeeKind payeeKind{};
  CashApplication application{};
  char spareLetter = 0;
  YesNo posted;
  YesNo deleted;
  Stored<Date> date;
  Stored<Date> journalDate;  // none until printed on the journal
  Stored<Date> checkDate;    // none until a computer check is printed
  Stored<int32_t> periodStamp;
  Stored<double> amount;
  Stored<double> discount;
  TagAddress payee;
  char depositKind = 0;  // 'K', a deposit of checks, on headers brought over from earlier books
  Counted1099 counted1099{};
  Reserved<7> reserved;
};
static_assert(sizeof(TagCashTranHdr) == 484);
static_assert(offsetof(TagCashTranHdr, depositKind) == 475);
static_assert(offsetof(TagCashTranHdr, type) == 79);
static_assert(offsetof(TagCashTranHdr, date) == 86);
static_assert(offsetof(TagCashTranHdr, payee) == 118);

inline bool CashTransIsVoid(const TagCashTranHdr& header) {
  return StartsWithNoCase(header.reference, "VOID");
}

// The part of a cash transaction that goes to one invoice or one account.
struct TagCashTranLine {
  Text<7> journal;
  Text<6> number;
  Stored<int16_t> line;
  Text<25> description;  // for an invoice, its reference
  Text<11> account;
  Text<11> invoice;
  Text<11> payeeCode;
  CashType type{};
  CashApplication application{};
  Stored<double> amount;
  Stored<double> discount;
  Stored<double> invoiceAmount;
  Stored<int32_t> openInvoiceId;  // of the open-invoice line that records the payment
};
static_assert(sizeof(TagCashTranLine) == 103);
static_assert(offsetof(TagCashTranLine, account) == 40);
static_assert(offsetof(TagCashTranLine, amount) == 75);
