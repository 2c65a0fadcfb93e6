#pragma once

#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

struct TagSerialNumber {
  Text<15> item;  // a product or a service
  Text<21> serial;
  YesNo available;
  Stored<Date> date;  // of the latest detail applied
  Reserved<16> reserved;
};
static_assert(sizeof(TagSerialNumber) == 57);
static_assert(offsetof(TagSerialNumber, available) == 36);

enum class SerialSource : char {
  kPurchasing = 'P',
  kBilling = 'B',
  kAdjustmentIn = 'I',
  kAdjustmentOut = 'O',
};

// The class of the document's line, or the direction of the adjustment.
enum class SerialClass : char {
  kOrder = 'O',
  kInvoice = 'I',  // also merchandise received
  kReturn = 'R',
  kIncrease = '1',
  kDecrease = '5',
};

enum class SerialAction : char { kNone = 0, kAdd = 'A', kRemove = 'R' };

// One movement of a serial number into or out of stock.
struct TagSerialDetail {
  Text<15> item;
  Text<21> serial;
  SerialSource source{};
  SerialClass sourceClass{};
  Text<11> number;  // of the document or adjustment
  Text<11> party;   // the customer or vendor; an adjustment's reference
  SerialAction action{};
  Stored<Date> date;
  Stored<int32_t> linkId;  // the serialLinkId of its document line
};
static_assert(sizeof(TagSerialDetail) == 69);
static_assert(offsetof(TagSerialDetail, date) == 61);
