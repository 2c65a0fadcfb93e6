// The lines of text that an item brings with it: a kit's components and an item's descriptions.
// Each function puts them directly below the stored `parent` and gives their number; nothing after
// a failure, which is shown. Call them inside a transaction.
#pragma once

#include <optional>
#include <string_view>

#include "menus/transactions/documents/rules/entry_state.h"

// Whether it is a billing line of a stocked product that is sold as a kit.
bool DocLineIsKit(DocBooks& books, const TagDocLine& line);

// From the kit's component list, or from the assembly transaction that built it.
std::optional<int> DocInsertKitLines(DocBooks& books, const TagDocLine& parent);
std::optional<int> DocInsertAssemblyLines(DocBooks& books, std::string_view assembly,
                                          const TagDocLine& parent);
// Only invoices get them.
std::optional<int> DocInsertItemDescLines(DocBooks& books, const TagDocLine& parent);
