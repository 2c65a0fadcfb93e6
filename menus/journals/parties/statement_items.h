// The open items that a statement lists, with what each line of the statement shows of them.
#pragma once

#include <optional>
#include <vector>

#include "menus/journals/parties/cv_selection.h"

struct StatementItem {
  TagOpenInvoice line;   // as on file, for the aging
  TagOpenInvoice shown;  // with the sign it prints with: what reduces the balance is negative
  bool beginsInvoice = false;
  bool endsInvoice = false;
  double invoiceBalance = 0;  // as of the closing date
};

// The current record's items up to the closing date, invoice by invoice, with a line of its own
// for each discount taken; invoices paid in full only when the selection includes them. Nothing
// after a failed read, which has been shown.
std::optional<std::vector<StatementItem>> StatementItems(TagCVSelection& selection);
