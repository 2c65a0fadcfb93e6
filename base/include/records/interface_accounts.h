#pragma once

#include "base/include/records/enum_array.h"
#include "platform/values/text.h"

// Whose department is appended to the sales, sales-returns and cost-of-goods accounts.
enum class Departmentalization : char { kNone = 'N', kByCustomer = 'C', kByInventory = 'I' };

enum class InterfaceAccount {
  kBanking,
  kReceivables,
  kPayables,
  kInventory,
  kCostOfGoods,
  kSales,
  kSalesReturns,
  kFinanceCharge,
  kSalesDiscount,
  kPurchaseDiscount,
  kCurrentEarnings,
  kDirectLabor,
  kFreight,
  kPurchasingSuspense,
};

// The accounts through which the other ledgers post to the general ledger.
struct TagInterface {
  static constexpr std::string_view kKey = "0Interface";

  Text<16> key{kKey};
  Departmentalization departmentalization{};
  EnumArray<InterfaceAccount, Text<11>, 14> accounts;
  Text<11> spareAccount;
};
static_assert(sizeof(TagInterface) == 182);
static_assert(offsetof(TagInterface, spareAccount) == 171);
