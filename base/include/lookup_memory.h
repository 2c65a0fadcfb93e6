// How each kind of lookup list opens. What was chosen last is remembered until the program ends.
#pragma once

#include <string>
#include <string_view>

#include "platform/recmgr/key_value.h"

enum class MasterLookupType {
  kAccounts,
  kCustomers,
  kVendors,
  kProducts,
  kServices,
  kBillingCodes,
  kPurchasingCodes,
  kFixedAssets,
  kSalespeople,
  kTaxTables,
  kTerms,
  kMessageCodes,
  kPriceBreaks,
  kSerialNumbers,
  kMasterItems,
  kWarehouses,
  kShippingMethods,
  kWeightUnits,
};

enum class TranLookupType {
  kReceivables,
  kPayables,
  kCash,
  kPurchaseOrders,
  kMerchandiseReceived,
  kPurchaseReturns,
  kInvoices,
  kSalesReturns,
  kRecurringInvoices,
  kAssemblyHistory,
  kDocumentLines,
  kOpenItems,
};

struct LookupDefaults {
  int firstField = 0;  // in the column dictionary
  int secondField = 0;
  KeyNumber key{0};
  std::string remembered;

  // What the user has typed, or else what was chosen last.
  std::string Start(std::string_view typed) const;
};

LookupDefaults LookupMasterDefaults(MasterLookupType type);
LookupDefaults LookupTranDefaults(TranLookupType type);
// The text is what the next list of the kind searches for.
void LookupRemember(MasterLookupType type, std::string_view code);
void LookupRemember(TranLookupType type, std::string_view number);
