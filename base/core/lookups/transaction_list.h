// The one run of the lists of transactions, open invoices and history.
#pragma once

#include "base/include/catalogue.h"
#include "base/include/lookup_list.h"
#include "base/include/screen.h"

// What sets one of them apart.
struct TranList {
  std::string title;
  FileNo table{};
  std::vector<int> fields;
  KeyNumber key{0};
  std::string start;
  unsigned keys = 0;
  LineListId extraKeys{};
  bool keepsPosition = false;  // even after a choice
  // Sees the list just before it opens.
  std::function<void(TagLookUp&)> adapt;
};

// The text with `name` in place of its "%s".
std::string TitleWith(ResourceId text, std::string_view name);

// True when a row was chosen; it is then the current one of `rows`, which read from `file`.
bool RunTranList(const TranList& list, RawFile& file, LookUpRows& rows);

template <class Record>
std::optional<Record> RunTranList(const TranList& list, FileRows<Record>& rows) {
  if (!RunTranList(list, rows.file(), rows)) return std::nullopt;
  return rows.current();
}
