// The "Search:" lists that are not of master records. Each gives what was chosen, or nothing for
// Esc. A file that is handed in must be open, and keeps its key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/include/dictionary.h"

struct TagAltProduct;
struct TagPurchaseHistoryLine;
struct TagStation;

// The files of a folder that match a pattern such as "*.FMT". Gives the whole path.
std::optional<std::string> LookupFile(std::string_view folder, std::string_view pattern);

// The stations, with their printers; F6 deletes one.
std::optional<TagStation> LookupPrinter(std::string_view start);

// The fields of one table that may be selected and sorted by. `start` is a field's name.
std::optional<TagDictRecord> LookupDictColumn(const DictTable& table, std::string_view start,
                                              DictFile& dictionary);

std::optional<TagPurchaseHistoryLine> LookupCustomerPurchases(
    RecordFile<TagPurchaseHistoryLine>& workFile);

// The file ends on the line chosen.
std::optional<TagAltProduct> LookupSubstituteProduct(std::string_view product,
                                                     DataFile<TagAltProduct>& substitutes);
