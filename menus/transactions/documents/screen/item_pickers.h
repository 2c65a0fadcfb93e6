// The lists and master screens from which a line's item can be taken. Each gives the text to type
// for the item, or nothing when the user chose none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/include/records/purchase_history.h"
#include "menus/transactions/documents/rules/entry_state.h"

// These two first ask for the kind of item.
std::optional<std::string> LookUpItem(DocBooks& books, std::string_view start);
struct AddedItem {
  std::string text;
  bool isProduct = false;
};
std::optional<AddedItem> AddItem(DocBooks& books);

// Without a product, the user chooses that first.
std::optional<std::string> LookUpSubstitute(DocBooks& books, std::string_view product);

// A line of the customer's other invoices.
std::optional<TagPurchaseHistoryLine> LookUpPurchase(TagDocEntryState& state);
// Asks which is to apply, unless they are the same.
double ChoosePrice(double current, double previous);
