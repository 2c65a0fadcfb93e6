#pragma once

#include "base/include/records/enum_array.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class SiblingSlot { kPayroll, kPointOfSale, kOrderEntry, kSpare, kJobCosting };

enum class CheckPrintOrder : char { kTransactionNumber = 'T', kCode = 'C' };
enum class CashInvoiceOrder : char { kInvoiceNumber = 'I', kDueDate = 'D' };
enum class CostingMethod : char { kAverage = 'A', kStandard = 'S', kLastPurchasePrice = 'L' };
enum class DefaultCheckType : char { kManual = 'M', kComputer = 'C' };
enum class DefaultDepositType : char { kCash = 'C', kCheck = 'K' };
enum class CreditVerification : char { kNo = 'N', kWarn = 'W', kEnforce = 'E' };

enum class PostingLedger {
  kGeneral,
  kReceivables,
  kPayables,
  kCash,
  kBilling,
  kPurchasing,
  kAssembly,
  kPhysicalInventory,
  kInventoryAdjustments,
};

// How one ledger is posted.
struct PostingOptions {
  YesNo detail;          // to the general ledger in detail, not summed up
  YesNo purge;           // transactions go once they are posted
  YesNo requireJournal;  // the journal must be printed first
  YesNo requireForm;     // the forms must be printed first
  YesNo spareFlags[2];
  YesNo validate;  // "transaction processing"
};

// The company's system preferences.
struct TagSystemPref {
  static constexpr std::string_view kKey = "0System";

  Text<16> key{kKey};
  EnumArray<SiblingSlot, Text<36>, 5> siblingFolders;
  Reserved<108> reserved1;
  YesNo acceleratedFileAccess;
  YesNo askStationAndDate;
  YesNo trackCustomerHistory;
  YesNo trackVendorHistory;
  YesNo spareFlag;
  YesNo genericCheckStub;
  CheckPrintOrder checkPrintOrder{};
  CashInvoiceOrder cashInvoiceOrder{};
  CostingMethod costingMethod{};
  YesNo trackBackOrders;
  YesNo trackSalesAnalysis;
  YesNo trackSalespeople;
  YesNo serviceInvoiceEntry;
  YesNo printInPasses;  // a document printed from its entry screen takes three passes
  char spareLetter = 0;
  YesNo trackProductHistory;
  YesNo userAccessRights;
  DefaultCheckType defaultCheckType{};
  YesNo postLedgerOnline;
  YesNo postCashOnline;
  YesNo updatePriceAtTransfer;  // the last purchase price
  DefaultDepositType defaultDepositType{};
  CreditVerification verifyAvailableCredit{};
  CreditVerification verifyOverdueBalances{};
  YesNo allowCreditOverride;
  YesNo updatePayablesFromPurchasing;
  Reserved<14> reserved2;
  EnumArray<PostingLedger, PostingOptions, 9> posting;
  Reserved<7> reserved3;
  Text<15> creditOverridePassword;
};
static_assert(sizeof(TagSystemPref) == 429);
static_assert(offsetof(TagSystemPref, acceleratedFileAccess) == 304);
static_assert(offsetof(TagSystemPref, userAccessRights) == 320);
static_assert(offsetof(TagSystemPref, posting) == 344);
