#include "base/include/choice_list.h"

#include <fmt/core.h>

#include "platform/framework/fields.h"

std::vector<std::string> ChoiceListText(ChoiceTable table) {
  std::vector<std::string> items;
  for (const ChoiceRow& row : table) items.push_back(fmt::format("{}|{}", row.code, row.text));
  return items;
}

std::optional<int> ChoiceListGetValue(const Fields& fields, ChoiceTable table, int field) {
  const int position = fields.Choice(field);
  if (position < 1 || position > std::ssize(table)) return std::nullopt;
  return table[position - 1].value;
}
