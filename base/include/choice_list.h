// A choice field whose items come from a table in the program rather than from the layout.
//
//   constexpr ChoiceRow kRounding[] = {{'S', "Standard", 0}, {'D', "Dollar", 1}};
//   form.SetChoices(kRoundTo, ChoiceListText(kRounding));
//   const int digits = ChoiceListGetValue(form, kRounding, kRoundTo).value_or(0);
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Fields;

struct ChoiceRow {
  char code;  // what Fields::ChoiceCode gives
  std::string_view text;
  int value;
};
using ChoiceTable = std::span<const ChoiceRow>;

std::vector<std::string> ChoiceListText(ChoiceTable table);
// Of the row chosen; nothing when none is.
std::optional<int> ChoiceListGetValue(const Fields& fields, ChoiceTable table, int field);
