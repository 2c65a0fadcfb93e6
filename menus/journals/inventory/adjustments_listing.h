// The inventory adjustments that the product history holds, in a range of one field and then of
// another.
#pragma once

#include <string>

// In the order of the selection lists.
enum class TranListingField {
  kItem,
  kNumber,
  kDate,
  kReference,
  kDepartment,
  kMasterItem,
  kAccount,
  kWarehouse
};

// Blank ends are open; a date's are texts as typed.
struct TranListingRange {
  TranListingField field = TranListingField::kItem;
  std::string from;
  std::string to;
};

struct TranListingSelection {
  TranListingRange sort;
  TranListingRange rank;
  bool decimal = true;  // quantities in measures and decimals, not in measures and parts
};

// Command 399, from its selection screen.
void InventoryTranJournal();
// Sorted on the first range's field. False when the report was refused a destination, so that
// the screen can stay for another try.
bool InventoryTranListing(const TranListingSelection& selection);
