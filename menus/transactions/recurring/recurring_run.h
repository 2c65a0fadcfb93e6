// A run of the recurring invoice generation: one invoice for each customer of a billing group, or
// for one customer, each listed on the "Invoice Generation Report".
#pragma once

#include <optional>
#include <string>

#include "platform/values/date.h"

struct RecurringRequest {
  Date date;
  std::string billingGroup;     // the group's customers, in the order of their codes
  std::string customer;         // or this one
  std::string recurringNumber;  // blank: each customer's own recurring invoice
  std::optional<double> firstTypedNumber;
};

struct RecurringRunResult {
  int made = 0;
  bool stopped = false;        // by the user or by a failure
  bool reportRefused = false;  // the report was cancelled or could not be opened: nothing ran
};

// Says at its end when nothing was made, or a typed number was taken, and, after the report, that
// invoices were made. Invoices made before the run stopped stay, and keep their period marked; a
// stop by the user ends it without a word.
RecurringRunResult RecurGenRun(const RecurringRequest& request);

// The command: the screen, from which each F10 runs the generation.
void GenerateRecurringInvoices();
