#pragma once

#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class ProdTranOrigin : char { kAdjustmentScreen = 1, kPosting = 'P' };

enum class ProdTranKind : char {
  kIncreaseQuantity = '1',
  kTransferIn = '2',
  kTransfer = '3',  // only while it is entered; stored as one record in and one out
  kDecreaseQuantity = '5',
  kTransferOut = '6',
  kIncreaseValue = '7',
  kDecreaseValue = '8',
};

enum class ProdTranSource : char {
  kAdjustment = 'T',
  kAssembly = 'A',
  kInvoice = 'B',
  kSalesReturn = 'S',
  kPurchase = 'M',
  kPurchaseReturn = 'R',
  kSetup = 'U',
};

// The records of a document carry its class letter.
enum class ProdTranStatus : char {
  kAdjustment = 'T',
  kAssembly = 'A',
  kOrder = 'O',
  kInvoice = 'I',
  kReturn = 'R',
  kDeleted = 'D',
};

// One movement in a product's history. Quantity and amount are negative for what goes out.
struct TagProdTran {
  Text<15> product;
  Text<11> number;
  ProdTranOrigin origin{};
  Stored<int32_t> periodStamp;
  Stored<Date> date;
  ProdTranKind kind{};
  ProdTranSource source{};
  ProdTranStatus status{};
  Text<15> document;  // empty on adjustments
  Text<11> reference;
  Text<6> department;
  Stored<double> quantity;  // in parts of a measure
  Stored<double> unitCost;
  Stored<double> amount;
  Stored<int16_t> salesFraction;
  Stored<int16_t> purchaseFraction;
  Stored<double> decimalQuantity;  // in purchase measures
  Text<11> masterItem;
  Text<4> warehouse;
  Text<41> description;
  Text<11> account;
  YesNo posted;
  YesNo madeLedgerEntry;  // a transfer makes none
};
static_assert(sizeof(TagProdTran) == 175);
static_assert(offsetof(TagProdTran, date) == 31);
static_assert(offsetof(TagProdTran, quantity) == 70);
static_assert(offsetof(TagProdTran, account) == 162);
