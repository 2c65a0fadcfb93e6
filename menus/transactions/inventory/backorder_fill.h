// Filling back orders: the quantities that can be shipped now become new, unposted invoices, one
// for each customer, made by the rules of invoice entry. Each invoice, with what it takes off its
// back orders, is stored whole or not at all; failures and refusals are shown.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/include/records/back_order.h"
#include "menus/transactions/documents/rules/entry_state.h"

struct BackorderBooks {
  // A failure is shown.
  bool Open();

  TagDocEntryState invoices{DocKind::kInvoice};
  DataFile<TagBackOrder>& backOrders = invoices.backOrders;
};

// A back order, by its place in the file, and how much of it to ship.
struct BackorderPick {
  Position position;
  double ship = 0;  // in parts
  // What was back-ordered when the quantity was typed. What another station fills after that is
  // not shipped again.
  std::optional<double> listed;
};

struct BackorderRun {
  Date date;
  // For a company that types its invoice numbers: that of the first invoice. The others follow it.
  std::string firstNumber;
};

// An invoice for each run of picks of one customer, in their order; picks without a quantity are
// passed over. A Normal product ships no more than is on hand and not committed, and what it
// cannot ship stays back-ordered. A customer left with nothing to ship gets no invoice. Gives the
// invoices made; the run stops at the first that fails.
std::vector<TagDocKey> BackorderGenerate(BackorderBooks& books, const BackorderRun& run,
                                         std::span<const BackorderPick> picks);

// The invoice number that follows a typed one.
std::string BackorderNextTypedNumber(std::string_view number);
