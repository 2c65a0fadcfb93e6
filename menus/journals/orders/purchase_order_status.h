// The lines of the purchase orders of a range of dates, with what is still to come of them.
#pragma once

#include "platform/values/date.h"

struct TagPOStatusSelection {
  Date from;  // none: open
  Date to;
  bool includeFullyReceived = false;
  bool receiptTracking = true;  // each order line is followed by the receipts that filled it
};

void PrintPurchaseOrderStatus(const TagPOStatusSelection& selection);

// The command: asks for the selection, then prints.
void PurchaseOrderStatusReport();
