// The files of the alert program. They lie in a folder of its choosing, outside the catalogue, and
// it reads and writes them too, so every byte stays where it is.
#pragma once

#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// What a rule watches: the second byte of its code.
enum class AlertEntity : uint8_t { kAccounts = 1, kCustomers = 2, kVendors = 3, kProducts = 4 };

// The code of a rule: flags, entity and condition, from the high byte down.
struct AlertCode {
  static constexpr uint32_t kEvaluated = 0x01;  // in the flags byte

  static constexpr uint8_t Condition(uint32_t code) { return code & 0xff; }
  static constexpr AlertEntity Entity(uint32_t code) { return AlertEntity((code >> 8) & 0xff); }
  static constexpr uint8_t Flags(uint32_t code) { return (code >> 16) & 0xff; }
};

// One rule that the alert program asks to be checked.
struct TagAlertRule {
  Text<128> name;  // zero-ended
  Stored<int32_t> code;
  Stored<int32_t> id;  // numbered by the file
  Reserved<1> programByte;
  Stored<int32_t> rangeSelector;  // which index and field the range applies to
  Text<128> rangeStart;           // blank from the first record
  Text<128> rangeEnd;             // blank to the last
  Text<128> value;                // an amount or a number of days
  Reserved<1> programByte2;
};
static_assert(sizeof(TagAlertRule) == 526);
static_assert(offsetof(TagAlertRule, rangeSelector) == 137);
static_assert(offsetof(TagAlertRule, value) == 397);

inline constexpr size_t kAlertItemKeyLength = 64;
inline constexpr size_t kAlertDetailLength = 512;

// One finding: a record, invoice or line that met a rule. There is one per condition, entity and
// item; a stricter rule that finds the same takes it over.
struct TagAlertHit {
  Stored<int32_t> id;  // numbered by the file
  Text<128> ruleName;
  Text<128> ruleValue;
  Stored<int32_t> ruleCode;
  char itemKey[kAlertItemKeyLength]{};  // zero for the conditions on a whole ledger
  Reserved<4> programBytes1;
  Stored<int32_t> extra;  // 0 from the books' side
  Reserved<8> programBytes2;
  char detail[kAlertDetailLength]{};  // the entity's block, rest zero
};
static_assert(sizeof(TagAlertHit) == 856);
static_assert(offsetof(TagAlertHit, ruleCode) == 260);
static_assert(offsetof(TagAlertHit, itemKey) == 264);
static_assert(offsetof(TagAlertHit, extra) == 332);
static_assert(offsetof(TagAlertHit, detail) == 344);

// What the alert program remembers of a finding.
struct TagAlertHistory {
  Stored<int32_t> hitId;
  Stored<int32_t> id;  // numbered by the file
  Reserved<279> programBytes;
};
static_assert(sizeof(TagAlertHistory) == 287);

// The fixed part of a mail text record; its six texts follow, each ended by a zero.
struct TagAlertMail {
  static constexpr int kTextCount = 6;

  Text<128> name;
  Stored<int32_t> id;  // numbered by the file
  char optionA = 0;
  char optionB = 0;
  Stored<int16_t> textOffsets[kTextCount];  // in the variable part; the first is 0
  Stored<int16_t> variableLength;
};
static_assert(sizeof(TagAlertMail) == 148);
static_assert(offsetof(TagAlertMail, textOffsets) == 134);

inline constexpr size_t kAlertMailMaxLength = 4244;
inline constexpr size_t kAlertPrefsLength = 19;

// The findings' detail blocks, one per entity.

struct TagAlertAccountDetail {
  Text<11> number;
  Text<26> name;
  Stored<double> firstAmount;
  Stored<double> secondAmount;
  Stored<double> firstTotal;
  Stored<double> secondTotal;
  char end = 0;
};
static_assert(sizeof(TagAlertAccountDetail) == 70);

// What a customer's or vendor's open invoices give as of the check date.
struct TagAlertOpenItems {
  Stored<double> balance;  // recomputed from the open invoices
  Stored<double> overdue;
  Stored<double> notDue;
  Stored<Date> lastInvoiceDate;
  Stored<double> lastInvoiceAmount;
};
static_assert(sizeof(TagAlertOpenItems) == 36);

// The condition part of a customer finding about one open invoice.
struct TagAlertCustomerInvoice {
  Text<11> invoice;
  char source = 0;
  Stored<Date> date;
  Stored<Date> dueDate;
  Reserved<8> reserved;
  Stored<double> balance;
};
static_assert(offsetof(TagAlertCustomerInvoice, balance) == 28);

// The condition part of a customer finding about one back-ordered line.
struct TagAlertCustomerLine {
  Text<11> document;
  Reserved<1> reserved1;
  Stored<Date> date;
  Reserved<24> reserved2;
  Text<15> product;
  Text<31> description;
  Stored<double> ordered;
  Stored<double> shipped;
  Stored<double> backOrdered;
};
static_assert(sizeof(TagAlertCustomerLine) == 110);

struct TagAlertCustomerDetail {
  Text<11> code;
  Text<41> name;
  Text<41> email;
  Text<6> salesperson;
  Text<41> salespersonName;
  Text<41> salespersonEmail;
  Stored<double> creditLimit;
  Stored<double> storedBalance;
  TagAlertOpenItems openItems;
  char condition[sizeof(TagAlertCustomerLine)]{};  // a TagAlertCustomerInvoice or Line
};
static_assert(sizeof(TagAlertCustomerDetail) == 343);
static_assert(offsetof(TagAlertCustomerDetail, creditLimit) == 181);
static_assert(offsetof(TagAlertCustomerDetail, condition) == 233);

// The condition part of a vendor finding about one open invoice.
struct TagAlertVendorInvoice {
  Text<11> invoice;
  char source = 0;
  Stored<Date> date;
  Stored<Date> dueDate;
  Stored<double> balance;
};
static_assert(sizeof(TagAlertVendorInvoice) == 28);

// The condition part of a vendor finding about one line still on order.
struct TagAlertVendorLine {
  Text<11> document;
  Reserved<1> reserved1;
  Stored<Date> date;
  Reserved<12> reserved2;
  Text<15> product;
  Text<31> description;
  Stored<double> ordered;
  Stored<double> received;
  Stored<double> backOrdered;
};
static_assert(sizeof(TagAlertVendorLine) == 98);

struct TagAlertVendorDetail {
  Text<11> code;
  Text<41> name;
  Text<41> email;
  Stored<double> creditLimit;
  Stored<double> storedBalance;
  TagAlertOpenItems openItems;
  char condition[sizeof(TagAlertVendorLine)]{};  // a TagAlertVendorInvoice or Line
};
static_assert(sizeof(TagAlertVendorDetail) == 243);
static_assert(offsetof(TagAlertVendorDetail, condition) == 145);

// The condition part of a product finding about one line still on order.
struct TagAlertProductLine {
  Text<11> document;
  Stored<Date> date;
  Stored<double> ordered;
  Stored<double> received;
  Stored<double> backOrdered;
};
static_assert(sizeof(TagAlertProductLine) == 39);

// Quantities in measures.
struct TagAlertProductDetail {
  Text<15> code;
  Text<31> description;
  Stored<Date> lastSaleDate;
  Stored<Date> lastPurchaseDate;
  Stored<double> available;
  Stored<double> minimum;
  Stored<double> reorder;
  Stored<double> onOrder;
  Text<11> vendor;
  Text<41> vendorName;
  Text<41> vendorEmail;
  TagAlertProductLine line;
};
static_assert(sizeof(TagAlertProductDetail) == 218);
static_assert(offsetof(TagAlertProductDetail, vendor) == 86);
static_assert(offsetof(TagAlertProductDetail, line) == 179);
