// The master and code records of the earliest files (ZA43...) and of versions 8.0 to 11.0, as
// the conversion reads them. Members that keep their meaning keep their names and types.
#pragma once

#include "base/include/records/account.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/fixed_asset.h"
#include "base/include/records/history.h"
#include "base/include/records/price_break.h"
#include "base/include/records/product.h"
#include "base/include/records/tax_table.h"
#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// The name-and-address block without the e-mail and the zone.
struct TagAddressV5Short {
  Text<41> name;
  Text<41> contact;
  Text<41> address1;
  Text<41> address2;
  Text<41> cityLine;
  Text<16> city;
  Text<4> state;
  Text<11> zip;
  Text<16> phone1;
  Text<16> phone2;
  Text<16> fax;
  Text<16> country;
};
static_assert(sizeof(TagAddressV5Short) == 300);
static_assert(offsetof(TagAddressV5Short, fax) == 268);
static_assert(offsetof(TagAddressV5Short, country) == 284);

// The name-and-address block without the e-mail.
struct TagAddressV5 {
  TagAddressV5Short block;
  Text<16> zone;
};
static_assert(sizeof(TagAddressV5) == 316);

struct TagAccountV5 {
  Text<11> number;
  Text<11> parent;
  Text<26> name;
  Text<16> groupName;
  Text<11> consolidationAccount;
  CashFlowGroup cashFlowGroup{};
  Reserved<2> reserved1;
  Stored<int32_t> nextYearDebitsInCents;
  Stored<int32_t> nextYearCreditsInCents;
  char level = 0;
  AccountGroup group{};
  AccountKind kind{};
  YesNo bank;
  Stored<int32_t> nextCheckNumber;
  Stored<int32_t> nextDepositNumber;
  Stored<double> beginningBalance;
  Stored<double> currentBalance;
  Stored<double> lastYearBeginningBalance;
  Stored<double> lastYearBalance;
  AccountTurnover thisYear;
  Stored<double> periodAmounts[kPeriodSlots];
  Stored<double> lastYearAmounts[kMaxPeriods];
  Stored<double> budgetAmounts[kMaxPeriods];
};
static_assert(sizeof(TagAccountV5) == 562);
static_assert(offsetof(TagAccountV5, nextYearDebitsInCents) == 78);
static_assert(offsetof(TagAccountV5, level) == 86);
static_assert(offsetof(TagAccountV5, nextCheckNumber) == 90);
static_assert(offsetof(TagAccountV5, periodAmounts) == 146);
static_assert(offsetof(TagAccountV5, budgetAmounts) == 458);

struct TagAltAddressV5 {
  Text<11> owner;
  YesNo isDefault;
  Text<16> shipVia;
  Text<16> shipFob;
  TagAddressV5 address;
};
static_assert(sizeof(TagAltAddressV5) == 360);

struct TagAltAddressV5Short {
  Text<11> owner;
  YesNo isDefault;
  Text<16> shipVia;
  Text<16> shipFob;
  TagAddressV5Short address;
};
static_assert(sizeof(TagAltAddressV5Short) == 344);

// The members from the finance-charge rate to the payments, as in TagCustVend.
struct CustVendTotalsV5 {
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
};
static_assert(sizeof(CustVendTotalsV5) == 228);
static_assert(offsetof(CustVendTotalsV5, invoiceCount) == 68);

// The flags from the price group to contract labor, as in TagCustVend.
struct CustVendFlagsV5 {
  PriceGroup priceGroup{};
  CustVendAccountType accountType{};
  YesNo spareFlag;
  YesNo contractLabor;
};

struct TagCustVendV5 {
  Text<11> code;
  TagAddressV5 address;
  Text<14> taxId;
  Text<6> taxCode;
  Text<6> termsCode;
  Text<6> messageCode;
  Text<6> defaultAccount;
  Reserved<5> reserved;
  Text<6> department;
  Text<6> salesperson;
  Text<6> territory;
  Text<6> type;
  Text<6> billingGroup;
  CustVendFlagsV5 flags;
  CustVendTotalsV5 totals;
};
static_assert(sizeof(TagCustVendV5) == 632);
static_assert(offsetof(TagCustVendV5, taxId) == 327);
static_assert(offsetof(TagCustVendV5, department) == 370);
static_assert(offsetof(TagCustVendV5, flags) == 400);
static_assert(offsetof(TagCustVendV5, totals) == 404);

struct TagCustVend666 {
  Text<11> code;
  TagAddressV5Short address;
  Text<6> taxCode;
  Text<6> termsCode;
  Text<6> messageCode;
  Text<6> defaultAccount;
  Reserved<5> reserved1;
  Text<6> department;
  Text<6> salesperson;
  Text<6> territory;
  Text<6> type;
  Text<6> billingGroup;
  Text<16> zone;
  Text<31> taxId;
  Text<16> noteFile;
  CustVendFlagsV5 flags;
  Reserved<1> reserved2;
  CustVendTotalsV5 totals;
};
static_assert(sizeof(TagCustVend666) == 666);
static_assert(offsetof(TagCustVend666, department) == 340);
static_assert(offsetof(TagCustVend666, zone) == 370);
static_assert(offsetof(TagCustVend666, flags) == 433);
static_assert(offsetof(TagCustVend666, totals) == 438);

// Versions 8.0 and 9.0 (up to the control account), 10.0 (up to the active mark) and 11.0 (up
// to the active mark, which they lack): the current layout, shorter.
struct TagCustVendV10 {
  Reserved<707> leading;
};
struct TagCustVendV12 {
  Reserved<718> leading;
};
struct TagCustVendV13 {
  Reserved<734> leading;
};

struct TagFixedAssetV5 {
  Text<9> code;
  Text<26> description;
  AssetStatus status{};
  Stored<Date> serviceDate;
  Text<11> location;
  Text<11> department;
  Text<11> assetClass;
  Text<21> serialNumber;
  DepreciationMethod method{};
  Stored<double> percentage;
  Stored<int32_t> lifeMonths;
  Stored<Date> retireDate;
  Stored<Date> lastGeneration;
  Stored<int32_t> generationsAvailable;
  Text<11> originalValueAccount;
  Text<11> accumulatedDepreciationAccount;
  Text<11> depreciationExpenseAccount;
  Stored<double> originalValue;
  Stored<double> accumulatedDepreciation;
  Stored<double> bookValue;
  Stored<double> salvageValue;
  uint8_t canUndo = 0;
  AssetStatus previousStatus{};
  Stored<int32_t> previousGenerationsAvailable;
  Stored<Date> previousLastGeneration;
  Stored<double> lastGenerationAmount;
};
static_assert(sizeof(TagFixedAssetV5) == 202);
static_assert(offsetof(TagFixedAssetV5, serialNumber) == 73);
static_assert(offsetof(TagFixedAssetV5, originalValueAccount) == 119);
static_assert(offsetof(TagFixedAssetV5, canUndo) == 184);

struct TagProductV5 {
  Text<15> code;
  Text<37> description;
  Text<9> bin;
  Text<9> purchaseMeasure;
  Text<9> salesMeasure;
  Text<6> department;
  Text<11> leadTime;
  Text<11> vendor;
  Text<11> alternativeVendors[2];
  Text<15> vendorProduct;
  Text<15> alternativeVendorProducts[2];
  Text<15> alternativeProducts[2];
  Text<6> priceBreaks[6];
  YesNo hasComponents;
  YesNo taxable;
  YesNo commissionable;
  YesNo spareFlag;
  char serialNumbers = 0;  // only 'N', 'n' and 0 are no
  InventoryTracking tracking{};
  RecallBy recallBy{};
  Stored<int16_t> purchaseFraction;
  Stored<int16_t> salesFraction;
  Stored<int32_t> minimumQuantity;
  Stored<int32_t> reorderQuantity;
  Stored<Date> lastSaleDate;
  Stored<Date> lastPurchaseDate;
  Reserved<4> reserved1;
  Stored<double> salesPrice;
  Stored<double> lastPurchasePrice;
  Stored<double> standardCost;
  Stored<double> averageCost;
  Stored<double> valueOnHand;
  Reserved<16> reserved2;
  Stored<double> onHand;
  Stored<double> committed;
  Stored<double> onOrder;
  History<double> purchaseUnits;
  History<double> salesUnits;
  History<double> purchaseDollars;
  History<double> salesDollars;
  History<double> costOfSales;
  History<double> profit;
};
static_assert(sizeof(TagProductV5) == 591);
static_assert(offsetof(TagProductV5, bin) == 52);
static_assert(offsetof(TagProductV5, priceBreaks) == 204);
static_assert(offsetof(TagProductV5, serialNumbers) == 244);
static_assert(offsetof(TagProductV5, salesPrice) == 271);
static_assert(offsetof(TagProductV5, onHand) == 327);

// An intermediate version: the current layout up to the saved quantities.
struct TagProduct610 {
  Reserved<610> leading;
};
// Versions 8.0 and 9.0 (up to the master item) and 10.0 and 11.0 (up to the weight unit).
struct TagProductV10 {
  Reserved<626> leading;
};
struct TagProductV12 {
  Reserved<652> leading;
};

struct TagServiceV5 {
  Text<15> code;
  Text<31> description;
  Text<6> department;
  Text<15> measure;
  YesNo taxable;
  YesNo commissionable;
  YesNo spareFlag;
  char serialNumbers = 0;  // only 'N', 'n' and 0 are no
  Stored<int16_t> fraction;
  Reserved<4> reserved;
  Stored<Date> lastSaleDate;
  Stored<double> price;
  Reserved<8> reserved2;
  History<double> salesDollars;
  History<double> salesUnits;
};
static_assert(sizeof(TagServiceV5) == 177);
static_assert(offsetof(TagServiceV5, taxable) == 67);
static_assert(offsetof(TagServiceV5, lastSaleDate) == 77);
static_assert(offsetof(TagServiceV5, salesDollars) == 97);

struct TagSalespersonV5 {
  Text<6> code;
  Text<41> name;
  Text<6> territory;
  Stored<float> rate;
};
static_assert(sizeof(TagSalespersonV5) == 57);

struct TagSalesperson513 {
  Text<6> code;
  Text<41> name;
  Text<12> employeeNumber;
  Text<6> territory;
  Text<16> region;
  Stored<double> rate;
  Stored<double> amount;
  Stored<double> sales[kPeriodSlots];
  Stored<double> commissionable[kPeriodSlots];
};
static_assert(sizeof(TagSalesperson513) == 513);
static_assert(offsetof(TagSalesperson513, rate) == 81);

struct TagTaxTableV5 {
  Text<6> code;
  Text<11> description;
  Stored<float> salesRate;
  Stored<float> purchaseRate;
  TaxComponent salesComponents[8];
  TaxComponent purchaseComponent;
  Stored<double> taxableSales[kPeriodSlots];
  Stored<double> taxablePurchases[kPeriodSlots];
  Stored<double> salesTax[kPeriodSlots];
  Stored<double> purchaseTax[kPeriodSlots];
};
static_assert(sizeof(TagTaxTableV5) == 992);
static_assert(offsetof(TagTaxTableV5, salesRate) == 17);
static_assert(offsetof(TagTaxTableV5, taxableSales) == 160);

struct TagBillCodeV5 {
  Text<6> code;
  Text<41> description;
  Text<17> account;
  YesNo taxable;
  YesNo discountable;
  YesNo commissionable;
  Reserved<3> reserved;
  Stored<double> amount;
};
static_assert(sizeof(TagBillCodeV5) == 78);

struct TagPriceBreakV5 {
  Text<6> code;
  Text<31> description;
  PriceRounding rounding{};
  TagPriceBreak::Step steps[5];
};
static_assert(sizeof(TagPriceBreakV5) == 78);

struct TagSerialNumberV5 {
  Reserved<73> reserved1;
  Text<15> item;
  Reserved<41> reserved2;
  Text<21> serial;
};
static_assert(offsetof(TagSerialNumberV5, serial) == 129);

// Where the note of a master record was kept: the master's code, as many characters as its key
// has, and the note file's name without its extension.
struct TagNoteLinkV5 {
  char master[15]{};
  char name[16]{};
};
static_assert(sizeof(TagNoteLinkV5) == 31);
