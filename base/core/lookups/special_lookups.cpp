#include "base/include/special_lookups.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/include/app_state.h"
#include "base/include/lookup_list.h"
#include "base/include/messages.h"
#include "base/include/records/purchase_history.h"
#include "base/include/records/station.h"
#include "base/include/records/substitute_product.h"
#include "base/include/screen.h"
#include "dictionary/inventory.h"
#include "dictionary/program.h"
#include "keys/dictionary.h"
#include "keys/inventory.h"
#include "keys/program.h"
#include "messages/company.h"
#include "messages/opening.h"
#include "platform/framework/files.h"
#include "platform/settings_store/settings_store.h"
#include "platform/values/code_page.h"

namespace {

// For a list that has only the standard keys.
bool ShowPlainList(LookUpRows& rows, std::string_view title, LookUpColumns columns,
                   std::string_view start = {}) {
  TagLookUp lookup(rows);
  lookup.title = title;
  lookup.columns = std::move(columns);
  lookup.start = start;
  KeyBarSetup(lookup.keys);
  return LookupShow(lookup);
}

std::string NameOf(const FoundFile& file) { return DecodeText(file.name); }

std::string PrinterOf(const TagStation& station) {
  return ZqWRegGetString(fmt::format("Printers\\{} - 1", station.id.view()), "Name");
}

Hook DeleteStation(TagLookUp& lookup, const TagStation& station, RawFile& stations) {
  const bool needed = station.id == kDefaultStationId || station.id == AppGetState().stationId;
  if (!lookup.empty && needed) return Refuse(Msg::kCannotDeleteStation);
  return LookupDeleteRecord(lookup, stations);
}

LookUpColumns PurchaseColumns() {
  using Line = TagPurchaseHistoryLine;
  return {
      {"Sales Date", "%-10s", ValueType::kDate, offsetof(Line, date)},
      {"Item Type", "%-12s", ValueType::kText, offsetof(Line, itemType)},
      {"Item Number", "%-14s", ValueType::kText, offsetof(Line, item)},
      {"Item Description", "%-40s", ValueType::kText, offsetof(Line, description)},
      {"Quantity", "%11.4f", ValueType::kQuantity, offsetof(Line, quantity),
       offsetof(Line, fraction)},
      {"Price", "%11.4f", ValueType::kDouble, offsetof(Line, price)},
      {"Discount", "%12.2f", ValueType::kDouble, offsetof(Line, discount)},
      {"Extended", "%12.2f", ValueType::kDouble, offsetof(Line, extended)},
  };
}

}  // namespace

std::optional<std::string> LookupFile(std::string_view folder, std::string_view pattern) {
  std::vector<FoundFile> files = ZqFxFindFiles(folder, pattern);
  // In the order of the search, which ignores case.
  std::ranges::stable_sort(files, [](const FoundFile& left, const FoundFile& right) {
    return CompareNoCase(NameOf(left), NameOf(right)) < 0;
  });
  MemoryRows<FoundFile> rows(files, NameOf);
  const LookUpColumns columns{
      ComputedColumn<FoundFile>("File", "%-30s", NameOf),
      ComputedColumn<FoundFile>("Bytes", "%10ld",
                                [](const FoundFile& file) { return std::to_string(file.size); })};
  if (!ShowPlainList(rows, ZqFxResString(Res::kFileListTitle), columns)) return std::nullopt;
  return JoinPath(folder, rows.current().name);
}

std::optional<TagStation> LookupPrinter(std::string_view start) {
  DataFile<TagStation> file{FileNo::kStations};
  if (!Succeeded(file.Open())) return std::nullopt;
  const auto columns = DictReadColumns(FileNo::kStations, {StationField::kId});
  if (!columns) return std::nullopt;

  const LookState state(file, StationKey::kId);
  FileRows rows(file);
  TagLookUp lookup(rows);
  lookup.title = ZqFxResString(Res::kStationListTitle);
  lookup.columns = *columns;
  lookup.columns.push_back(ComputedColumn<TagStation>("Printer", "%-40s", PrinterOf));
  lookup.start = start;
  lookup.mayDelete = true;
  KeyBarSetup(lookup.keys, kKeyDelete | kKeyAdd);
  lookup.keys.Bind(Key::kF6, [&] { return DeleteStation(lookup, rows.current(), file); });
  if (!LookupShow(lookup)) return std::nullopt;
  return rows.current();
}

std::optional<TagDictRecord> LookupDictColumn(const DictTable& table, std::string_view start,
                                              DictFile& dictionary) {
  constexpr uint8_t kNotHidden = 0;
  const LookState state(dictionary, DictKey::kHidden);
  FileRows rows(dictionary);
  rows.LimitTo({kNotHidden, table.name});
  if (!rows.Search(start) || CompareNoCase(rows.current().name, start) < 0) start = {};
  const LookUpColumns columns{{"Column", "%-15s", ValueType::kText, offsetof(TagDictRecord, name)},
                              {"Title", "%-31s", ValueType::kText, offsetof(TagDictRecord, title)}};
  if (!ShowPlainList(rows, "Column LookUp", columns, start)) return std::nullopt;
  return rows.current();
}

std::optional<TagPurchaseHistoryLine> LookupCustomerPurchases(
    RecordFile<TagPurchaseHistoryLine>& workFile) {
  FileRows rows(workFile);
  TagLookUp lookup(rows);
  lookup.title = "Lookup Customer Purchase History";
  lookup.columns = PurchaseColumns();
  KeyBarSetup(lookup.keys);
  lookup.keys.SetCaption(Key::kF10, "Select");
  if (!LookupShow(lookup)) return std::nullopt;
  return rows.current();
}

std::optional<TagAltProduct> LookupSubstituteProduct(std::string_view product,
                                                     DataFile<TagAltProduct>& substitutes) {
  const auto columns = DictReadColumns(
      FileNo::kSubstitutes,
      {AltProductField::kProduct, AltProductField::kSubstitute, AltProductField::kDescription});
  if (!columns) return std::nullopt;

  LookState state(substitutes, AltProductKey::kProduct);
  FileRows rows(substitutes);
  rows.LimitTo(product);
  if (!ShowPlainList(rows, "Lookup Substitute Products", *columns)) return std::nullopt;
  state.KeepCurrentRecord();
  return rows.current();
}
