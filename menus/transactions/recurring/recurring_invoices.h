// Making the period's invoices from recurring invoices, one customer at a time. Each invoice goes
// through the same rules as one typed in document entry. Failures are shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menus/transactions/documents/rules/entry_state.h"

// What the user asked of the run.
struct RecurringRun {
  Date date;
  // The recurring invoice typed on the screen; blank: each customer's own. One without a customer
  // serves as a template for every customer of the billing group.
  std::string recurringNumber;
  // A run for one customer gives the invoice the recurring invoice's bill-to address.
  bool oneCustomer = false;
  std::optional<double> nextTypedNumber;  // when the user numbers the invoices
  bool numberTaken = false;               // a typed number was already on file
};

// The recurring invoices, which the run only reads.
struct RecurringFiles {
  DataFile<TagDocHdr> headers{FileNo::kRecurringInvoiceHeaders};
  DataFile<TagDocLine> lines{FileNo::kRecurringInvoiceLines};
};

enum class RecurStep {
  kMade,
  kNoRecurringInvoice,  // the run goes on with the next customer
  kStop,
};
struct RecurResult {
  RecurStep step = RecurStep::kStop;
  TagDocHdr invoice;               // as saved
  std::string reportText;          // in place of the invoice's line on the report
  std::vector<std::string> notes;  // above it: the back orders that a service invoice dropped
};

// The recurring invoice that the customer gets. Nothing, with `reportText` set, when it has none.
std::optional<TagDocHdr> RecurGenReadRecurring(RecurringFiles& recurring,
                                               const TagCustVend& customer, const RecurringRun& run,
                                               std::string& reportText);

// Makes and saves the customer's invoice. `state` holds the open invoice files.
RecurResult RecurGenInvoice(TagDocEntryState& state, RecurringFiles& recurring, RecurringRun& run,
                            const TagCustVend& customer);
