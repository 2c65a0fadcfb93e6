// The lists and master screens from which a line's item can be taken. Each gives the item, or
// nothing when the user chose none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/include/records/purchase_history.h"
#include "menus/transactions/documents/rules/entry_state.h"
#include "menus/transactions/documents/rules/line_items.h"

// What to type for the item, and the file it was chosen from, where the text is looked for again.
struct ChosenItem {
  std::string text;
  ItemFrom from = ItemFrom::kTyped;
};

// These two first ask for the kind of item.
std::optional<ChosenItem> LookUpItem(DocBooks& books, std::string_view start);
std::optional<ChosenItem> AddItem(DocBooks& books);

// Without a product, the user chooses that first.
std::optional<ChosenItem> LookUpSubstitute(DocBooks& books, std::string_view product);

// A line of the customer's other invoices.
std::optional<TagPurchaseHistoryLine> LookUpPurchase(TagDocEntryState& state);
ItemFrom ItemFromOf(const TagPurchaseHistoryLine& bought);
// Asks which is to apply, unless they are the same.
double ChoosePrice(double current, double previous);
