// What Transaction Viewing lists of each file it can show: the title, the fields and how a
// transaction is found by its number. Nothing for a file that it does not show.
#pragma once

#include <optional>

#include "base/include/catalogue.h"
#include "base/include/transaction_lookups.h"

std::optional<RecordViewList> TranViewListOf(FileNo file);
