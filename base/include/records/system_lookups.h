#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class MasterSort : char { kCode = 'C', kName = 'N', kDescription = 'D' };
enum class TransactionSort : char { kNumber = 'N', kCode = 'C' };

// The order in which each lookup list opens.
struct TagSystemLookups {
  static constexpr std::string_view kKey = "0LookUps";

  Text<16> key{kKey};
  MasterSort accounts{};
  MasterSort customers{};
  MasterSort vendors{};
  MasterSort products{};
  MasterSort services{};
  MasterSort billingCodes{};
  MasterSort purchasingCodes{};
  MasterSort fixedAssets{};
  MasterSort salespeople{};
  MasterSort taxTables{};
  MasterSort terms{};
  MasterSort messages{};
  MasterSort priceBreaks{};
  MasterSort spareMasters[3]{};
  MasterSort shipMethods{};
  Reserved<3> reserved1;
  TransactionSort spareTransaction{};
  TransactionSort receivables{};
  TransactionSort payables{};
  TransactionSort cash{};
  TransactionSort purchaseOrders{};
  TransactionSort merchandiseReceived{};
  TransactionSort purchaseReturns{};
  TransactionSort invoices{};
  TransactionSort salesReturns{};
  TransactionSort recurringInvoices{};
  TransactionSort assembly{};
  Reserved<29> reserved2;
};
static_assert(sizeof(TagSystemLookups) == 76);
static_assert(offsetof(TagSystemLookups, shipMethods) == 32);
static_assert(offsetof(TagSystemLookups, receivables) == 37);
