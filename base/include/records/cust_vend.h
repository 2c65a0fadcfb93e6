#pragma once

#include "base/include/records/address.h"
#include "base/include/records/history.h"
#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class PriceGroup : char { kNone = 'N', kA = 'A', kB, kC, kD, kE, kF };

// A cash account keeps no balance.
enum class CustVendAccountType : char { kOpenItem = 'O', kBalanceForward = 'B', kCash = 'C' };

// A customer or a vendor. Members are named for the customer: a vendor's sales are what was
// purchased from it, and its payments are those made to it.
struct TagCustVend {
  static constexpr char kConverted = 'R';
  static constexpr char kActive = 'A';

  Text<11> code;
  Text<6> taxCode;
  Text<6> termsCode;
  Text<6> messageCode;
  Text<11> defaultAccount;  // revenue; for a vendor, expense
  Text<6> department;
  Text<6> salesperson;
  Text<6> territory;
  Text<6> type;
  Text<6> billingGroup;
  Text<31> taxId;
  Text<16> noteFile;
  PriceGroup priceGroup{};
  CustVendAccountType accountType{};
  YesNo spareFlag;      // yes in a new record
  YesNo contractLabor;  // a vendor who gets a 1099 form
  char status = 0;      // kConverted in records from earlier versions
  Stored<float> financeChargeRate;
  Stored<Date> lastSaleDate;
  Stored<Date> lastPaymentDate;
  Stored<double> creditLimit;
  Stored<double> beginningBalance;
  Stored<double> periodDebits;
  Stored<double> periodCredits;
  Stored<double> currentBalance;
  Stored<double> lastSaleAmount;
  Stored<double> lastPaymentAmount;
  History<int32_t> invoiceCount;
  History<int32_t> returnCount;
  History<double> sales;
  History<double> costOfSales;
  History<double> payments;
  TagAddress address;
  Text<11> controlAccount;  // receivables or payables
  Text<16> shipVia;
  char activeMark = 0;         // kActive by default
  Text<11> purchasingAccount;  // vendors only
  Text<24> memo;               // vendors only
};
static_assert(sizeof(TagCustVend) == 770);
static_assert(offsetof(TagCustVend, priceGroup) == 117);
static_assert(offsetof(TagCustVend, currentBalance) == 166);
static_assert(offsetof(TagCustVend, sales) == 230);
static_assert(offsetof(TagCustVend, address) == 350);
static_assert(offsetof(TagCustVend, controlAccount) == 707);
