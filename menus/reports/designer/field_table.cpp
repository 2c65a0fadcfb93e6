#include "menus/reports/designer/field_table.h"

#include <algorithm>

#include "base/include/lookup_list.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "platform/lookup/rows.h"

namespace {

constexpr int kFirstComputed = 73;
constexpr std::string_view kAmountFormat = "%14.2f";

constexpr std::string_view kComputedTitles[] = {
    "Balance Now",         "Balance This Year",   "Balance Next Year",   "Balance Last Year",
    "Budget to Date",      "Next less This Year", "This less Next Year", "Change on Last Year",
    "Over Budget to Date", "Change on Year End",  "Change on LY End",    "Over Annual Budget",
    "Period Amount",       "Period This Year",    "Period Next Year",    "Period Last Year",
    "Period Budget",       "Period less This Yr", "Period less Last Yr", "Period over Budget",
    "Opening Balance",     "Year End, Balances",  "Year End Balance",    "Next Year End",
    "Last Year End",       "Annual Budget",       "Q1 This Year",        "Q2 This Year",
    "Q3 This Year",        "Q4 This Year",        "Q1 Next Year",        "Q2 Next Year",
    "Q3 Next Year",        "Q4 Next Year",        "Q1 Budget",           "Q2 Budget",
    "Q3 Budget",           "Q4 Budget",           "Q1 Last Year",        "Q2 Last Year",
    "Q3 Last Year",        "Q4 Last Year",        "% Year of Budget",    "% Next Yr of Budget",
    "% Now of Budget",     "% Budget to Date",    "% Current Balance",   "% Now of LY End",
    "% Period This Year",  "% Period Next Year",  "% Period Budget",     "% Period Last Year",
    "% Period Amount",     "% Year End Balance",  "% Year End, Bal.",    "% Annual Budget",
    "% Last Year End",     "% Balance Now",       "% This Year",         "% Next Year",
    "% Last Year",
};

std::vector<TagDictField> MakeComputedFields() {
  std::vector<TagDictField> fields;
  int number = kFirstComputed;
  for (const std::string_view title : kComputedTitles) {
    fields.push_back({.fieldNumber = number++,
                      .length = sizeof(double),
                      .kind = ValueType::kDouble,
                      .title = std::string(title),
                      .format = std::string(kAmountFormat)});
  }
  return fields;
}

}  // namespace

std::span<const TagDictField> FinComputedFields() {
  static const std::vector<TagDictField> fields = MakeComputedFields();
  return fields;
}

std::optional<std::vector<TagDictField>> FinFieldTableLoad() {
  DictFile dictionary;
  if (DictOpen(dictionary) != Status::kOk) return std::nullopt;
  std::vector<TagDictField> fields;
  auto walk = dictionary.Matching({DictTable(FileNo::kAccounts).name});
  for (const TagDictRecord& record : walk) {
    if (fields.size() >= kFinMaxFields) break;
    TagDictField field = DictFieldUnpack(record);
    if (field.fieldNumber >= kFirstComputed) continue;
    if (field.title.size() > kFinFieldTitleLength) field.title.resize(kFinFieldTitleLength);
    fields.push_back(std::move(field));
  }
  if (!Succeeded(walk.outcome())) return std::nullopt;
  for (const TagDictField& computed : FinComputedFields()) {
    if (fields.size() >= kFinMaxFields) break;
    fields.push_back(computed);
  }
  return fields;
}

const TagDictField* FinFieldTableFind(std::span<const TagDictField> fields, int fieldNumber) {
  if (fieldNumber <= 0) return nullptr;
  const auto found = std::ranges::find(fields, fieldNumber, &TagDictField::fieldNumber);
  return found == fields.end() ? nullptr : &*found;
}

std::optional<TagDictField> FinFieldLookup(std::span<const TagDictField> fields) {
  static std::string lastPicked;  // a title: the table is loaded afresh for every screen
  std::vector<TagDictField> rows(fields.begin(), fields.end());
  MemoryRows<TagDictField> list(rows, [](const TagDictField& field) { return field.title; });
  TagLookUp lookup(list);
  lookup.title = " LookUp Field List ";
  lookup.columns = {ComputedColumn<TagDictField>("Field", "%3d",
                                                 [](const TagDictField& field) {
                                                   return std::to_string(field.fieldNumber);
                                                 }),
                    ComputedColumn<TagDictField>(
                        "Name", "%-39s", [](const TagDictField& field) { return field.title; })};
  lookup.start = lastPicked;
  KeyBarSetup(lookup.keys);
  if (!LookupShow(lookup)) return std::nullopt;
  lastPicked = list.current().title;
  return list.current();
}
