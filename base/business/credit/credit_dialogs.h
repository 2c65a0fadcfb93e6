// The questions of the credit check.
#pragma once

#include "base/include/credit_check.h"

struct CreditQuestion {
  const TagCustVend& customer;
  const TagSystemPref& preferences;
  bool enforced = false;
  bool batch = false;
};

struct CreditAnswer {
  bool goOn = false;
  bool forRemaining = false;  // of the batch
};

CreditAnswer AskOverCreditLimit(const CreditQuestion& question, double creditUsed);
CreditAnswer AskPastDue(const CreditQuestion& question, RecordFile<TagOpenInvoiceHdr>& headers);
