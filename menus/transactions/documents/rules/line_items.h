// What can be typed as a line's item, and the line that each makes.
//
// An item is a product (by its code or its vendor's number), a service, "C " and a billing or
// purchasing code, "M " and a message code, "D" for a line of text, or "H" for text that does not
// print. Those letters are the program's: typed, they never mean a product or service of that code,
// which is put on a line from its list instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "menus/transactions/documents/rules/entry_state.h"
#include "menus/transactions/documents/rules/pricing.h"

// Of the records, only that of its kind is filled.
struct DocItem {
  DocLineKind kind{};
  TagProduct product;  // or a service in that shape
  TagBillCode code;
  TagMessageCode message;
};

// kEitherCode finds a product whichever way its record says it is recalled.
enum class Recall { kAsProductSays, kEitherCode };
// Where the text is looked for: wherever what is typed may lead, or in the one file that a list or
// a stored line names.
enum class ItemFrom { kTyped, kProducts, kServices, kCodes, kMessages };
// Nothing, after telling the user, for an item that is not on file, that this kind of document does
// not take, or that lies in a warehouse which the user may not use.
std::optional<DocItem> ItemResolve(DocBooks& books, std::string_view text, Recall recall,
                                   ItemFrom from = ItemFrom::kTyped);
// The file in which the item of a line of this kind is found again.
ItemFrom ItemFromOf(DocLineKind kind);

// Whether the user may use the product's warehouse. If not, he is told.
bool ItemWarehouseCheck(const TagProduct& product);

// What to type for it.
std::string ItemTextOf(const TagProduct& product);
std::string ItemTextOf(const TagBillCode& code);
std::string ItemTextOf(const TagMessageCode& message);

Pricing PricingOf(TagDocEntryState& state);

// What a unit of the product costs, by the costing method; nothing for one that keeps no stock.
double DocLineUnitCost(const TagProduct& product);
// A line of the open document, not numbered and not extended. A message gives its first line.
TagDocLine DocLineDefaults(TagDocEntryState& state, const DocItem& item);
// A line of text in the same document as `sibling`; `kind` is kDescription or kHiddenText.
TagDocLine DocDescLineBuild(const TagDocLine& sibling, std::string_view text,
                            DocLineKind kind = DocLineKind::kDescription);
