#include "menus/journals/products/product_selection.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "base/include/app_state.h"
#include "base/include/dictionary.h"
#include "base/include/messages.h"
#include "dictionary/inventory.h"
#include "keys/inventory.h"
#include "messages/reports.h"
#include "platform/framework/progress.h"
#include "platform/values/calendar.h"
#include "platform/values/code_page.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

enum class FieldKind { kText, kAmount, kDate };

double PerMeasure(double parts, int fraction) {
  return ZqFxNumDivide(parts, std::max(fraction, 1));
}

constexpr auto kYear = HistorySlot::kThisYear;

// One field that a selection offers, and how a record's value of it is read.
template <class Record>
struct FieldRow {
  int field;
  std::string_view title;
  FieldKind kind;
  std::string_view (*text)(const Record&) = nullptr;
  double (*amount)(const Record&) = nullptr;
  Date (*date)(const Record&) = nullptr;
};

template <class Record>
struct ItemTable;

template <>
struct ItemTable<TagProduct> {
  static constexpr FileNo kFile = FileNo::kProducts;
  static constexpr int kCode = ProductField::kCode;
  static constexpr int kDescription = ProductField::kDescription;
  static constexpr FieldRow<TagProduct> kFields[] = {
      {ProductField::kCode, "Product Number", FieldKind::kText,
       [](const TagProduct& p) { return p.code.view(); }},
      {ProductField::kDescription, "Description", FieldKind::kText,
       [](const TagProduct& p) { return p.description.view(); }},
      {ProductField::kDepartment, "G/L Department", FieldKind::kText,
       [](const TagProduct& p) { return p.department.view(); }},
      {ProductField::kBin, "Bin", FieldKind::kText,
       [](const TagProduct& p) { return p.bin.view(); }},
      {ProductField::kVendor, "Vendor", FieldKind::kText,
       [](const TagProduct& p) { return p.vendor.view(); }},
      {ProductField::kWarehouse, "Warehouse", FieldKind::kText,
       [](const TagProduct& p) { return p.warehouse.view(); }},
      {ProductField::kSalesUnits, "Sales Units", FieldKind::kAmount, nullptr,
       [](const TagProduct& p) { return PerMeasure(p.salesUnits[kYear], p.salesFraction); }},
      {ProductField::kSalesDollars, "Sales Dollars", FieldKind::kAmount, nullptr,
       [](const TagProduct& p) { return *p.salesDollars[kYear]; }},
      {ProductField::kLastSaleDate, "Last Sales Date", FieldKind::kDate, nullptr, nullptr,
       [](const TagProduct& p) { return *p.lastSaleDate; }},
      {ProductField::kPurchaseUnits, "Purchase Units", FieldKind::kAmount, nullptr,
       [](const TagProduct& p) { return PerMeasure(p.purchaseUnits[kYear], p.purchaseFraction); }},
      {ProductField::kPurchaseDollars, "Purchase Dollars", FieldKind::kAmount, nullptr,
       [](const TagProduct& p) { return *p.purchaseDollars[kYear]; }},
      {ProductField::kLastPurchaseDate, "Last Purchase Date", FieldKind::kDate, nullptr, nullptr,
       [](const TagProduct& p) { return *p.lastPurchaseDate; }},
  };
  static constexpr int kGrouped[] = {ProductField::kBin, ProductField::kDepartment,
                                     ProductField::kVendor, ProductField::kWarehouse};
  static bool Excluded(const TagProductSelection& selection, const TagProduct& product) {
    const bool activity = selection.command == CommandId::kProductActivity ||
                          selection.command == CommandId::kProductActivityDetail;
    return activity && product.tracking == InventoryTracking::kNonInventory &&
           !AppGetState().activityIncludesNonInventory;
  }
};

template <>
struct ItemTable<TagService> {
  static constexpr FileNo kFile = FileNo::kServices;
  static constexpr int kCode = ServiceField::kCode;
  static constexpr int kDescription = ServiceField::kDescription;
  static constexpr FieldRow<TagService> kFields[] = {
      {ServiceField::kCode, "Service Code", FieldKind::kText,
       [](const TagService& s) { return s.code.view(); }},
      {ServiceField::kDescription, "Description", FieldKind::kText,
       [](const TagService& s) { return s.description.view(); }},
      {ServiceField::kDepartment, "G/L Department", FieldKind::kText,
       [](const TagService& s) { return s.department.view(); }},
      {ServiceField::kSalesUnits, "Sales Units", FieldKind::kAmount, nullptr,
       [](const TagService& s) { return PerMeasure(s.salesUnits[kYear], s.fraction); }},
      {ServiceField::kSalesDollars, "Sales Dollars", FieldKind::kAmount, nullptr,
       [](const TagService& s) { return *s.salesDollars[kYear]; }},
      {ServiceField::kLastSaleDate, "Last Sales Date", FieldKind::kDate, nullptr, nullptr,
       [](const TagService& s) { return *s.lastSaleDate; }},
  };
  static constexpr int kGrouped[] = {ServiceField::kDepartment};
  static bool Excluded(const TagProductSelection&, const TagService&) { return false; }
};

template <>
struct ItemTable<TagMasterItem> {
  static constexpr FileNo kFile = FileNo::kMasterItems;
  static constexpr int kCode = MasterItemField::kCode;
  static constexpr int kDescription = MasterItemField::kDescription;
  static constexpr FieldRow<TagMasterItem> kFields[] = {
      {MasterItemField::kCode, "Master Item Code", FieldKind::kText,
       [](const TagMasterItem& m) { return m.code.view(); }},
      {MasterItemField::kDescription, "Description", FieldKind::kText,
       [](const TagMasterItem& m) { return m.description.view(); }},
      {MasterItemField::kDepartment, "G/L Department", FieldKind::kText,
       [](const TagMasterItem& m) { return m.department.view(); }},
      {MasterItemField::kBin, "Bin", FieldKind::kText,
       [](const TagMasterItem& m) { return m.bin.view(); }},
      {MasterItemField::kVendor, "Vendor", FieldKind::kText,
       [](const TagMasterItem& m) { return m.vendor.view(); }},
  };
  static constexpr int kGrouped[] = {0};  // the report has no subtotals
  static bool Excluded(const TagProductSelection&, const TagMasterItem&) { return false; }
};

template <class Record>
const FieldRow<Record>* RowOf(int field) {
  const auto& fields = ItemTable<Record>::kFields;
  const auto row = std::ranges::find(fields, field, &FieldRow<Record>::field);
  return row == std::end(fields) ? nullptr : row;
}

struct AnyRow {
  std::string_view title;
  FieldKind kind;
};

std::optional<AnyRow> AnyRowOf(FileNo file, int field) {
  if (file == FileNo::kServices) {
    if (const auto* row = RowOf<TagService>(field)) return AnyRow{row->title, row->kind};
  } else if (file == FileNo::kMasterItems) {
    if (const auto* row = RowOf<TagMasterItem>(field)) return AnyRow{row->title, row->kind};
  } else if (const auto* row = RowOf<TagProduct>(field)) {
    return AnyRow{row->title, row->kind};
  }
  return std::nullopt;
}

}  // namespace

TagProductSelection::TagProductSelection(CommandId commandId) : command(commandId) {
  const bool services = commandId == CommandId::kServiceListing;
  const bool masterItems = commandId == CommandId::kMasterItemActivity;
  const FileNo file = services      ? FileNo::kServices
                      : masterItems ? FileNo::kMasterItems
                                    : FileNo::kProducts;
  const int code = services      ? int{ServiceField::kCode}
                   : masterItems ? int{MasterItemField::kCode}
                                 : int{ProductField::kCode};
  (void)ProductRangeSet(sort, code, {}, {}, file);
  (void)ProductRangeSet(rank, code, {}, {}, file);
}

std::string_view ProductFieldTitle(FileNo file, int field) {
  const auto row = AnyRowOf(file, field);
  return row ? row->title : "UNDEFINED";
}

bool ProductRangeSet(TagProductRange& range, int field, std::string_view from, std::string_view to,
                     FileNo file) {
  range = {.title = ProductFieldTitle(file, field), .field = field};
  range.startOpen = ZqFxStrIsBlank(from);
  range.endOpen = ZqFxStrIsBlank(to);
  range.from = range.startOpen ? std::string() : std::string(TrimRight(from));
  range.to = range.endOpen ? std::string() : std::string(TrimRight(to));
  const auto row = AnyRowOf(file, field);
  if (!row || range.startOpen || range.endOpen) {
    if (row && row->kind == FieldKind::kAmount) {
      range.fromAmount = LeadingNumber(range.from);
      range.toAmount = LeadingNumber(range.to);
    } else if (row && row->kind == FieldKind::kDate) {
      range.fromDate = ZqFxDateParse(range.from);
      range.toDate = ZqFxDateParse(range.to);
    }
    return true;
  }
  switch (row->kind) {
    case FieldKind::kAmount:
      range.fromAmount = LeadingNumber(range.from);
      range.toAmount = LeadingNumber(range.to);
      return range.fromAmount <= range.toAmount;
    case FieldKind::kDate:
      range.fromDate = ZqFxDateParse(range.from);
      range.toDate = ZqFxDateParse(range.to);
      return range.toDate >= range.fromDate;
    default: return TrimRight(range.from) <= TrimRight(range.to);
  }
}

std::optional<MessageId> ProductCostCodeProblem(std::string_view costCode) {
  if (ZqFxStrIsBlank(costCode)) return std::nullopt;
  std::string text(costCode);
  text.resize(10, ' ');
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] == ' ') return Msg::kCostCodeHasBlank;
    if (text.find(text[i]) < i) return Msg::kCostCodeRepeats;
  }
  return std::nullopt;
}

std::string PriceCostCodeLetters(std::string_view costCode, double cost) {
  std::string letters = ZqFxNumToText(cost, kCostDecimals);
  std::string code(costCode);
  code.resize(10, ' ');
  for (char& c : letters) {
    if (c == '.') continue;
    c = c >= '1' && c <= '9' ? code[c - '1'] : code[9];
  }
  return letters;
}

template <class Record>
SelectedItems<Record>::SelectedItems(TagProductSelection& selection, DataFile<Record>& file)
    : selection_(selection), file_(file) {}

template <class Record>
SelectedItems<Record>::~SelectedItems() {
  if (indexBuilt_) (void)FileDropTempIndex(file_);
}

template <class Record>
bool SelectedItems<Record>::Prepare() {
  const bool detail = selection_.command == CommandId::kProductActivityDetail;
  if (!(detail ? ProductDetailSortOrder() : SortOrder())) return false;
  const TagProductRange& sort = selection_.sort;
  const auto first = !detail || sort.startOpen ? file_.First() : file_.AtOrAfter({sort.from});
  if (first.missing()) {
    MsgShow(Msg::kNothingToReport);
    return false;
  }
  if (!Succeeded(first)) return false;
  if (Passes(*first) == Test::kPastEnd) {
    // The detail and the service listing say that nothing lies in the range; the others end
    // quietly.
    if (detail || std::is_same_v<Record, TagService>) MsgShow(Msg::kNothingToReport);
    return false;
  }
  first_ = *first;
  return true;
}

template <class Record>
bool SelectedItems<Record>::SortOrder() {
  using Table = ItemTable<Record>;
  TagProductRange& sort = selection_.sort;
  TagProductRange& rank = selection_.rank;
  const bool ownOrder = sort.field == Table::kCode && rank.field == Table::kCode;
  // A code or a description forms no groups, so the rank comes first in the index, and each range
  // keeps the title of the user's choice.
  if (sort.field == Table::kCode || sort.field == Table::kDescription) {
    std::swap(sort, rank);
    std::swap(sort.title, rank.title);
  }
  if (!ownOrder) return BuildIndex(sort.field, rank.field);
  file_.UseKey(KeyNumber(0));
  return true;
}

// The detail reads by the product file's own key of the sort field, and only the bin needs an index
// of its own; the ranges stay where they are.
template <class Record>
bool SelectedItems<Record>::ProductDetailSortOrder() {
  if constexpr (std::is_same_v<Record, TagProduct>) {
    switch (selection_.sort.field) {
      case ProductField::kCode: file_.UseKey(ProductKey::kCode); return true;
      case ProductField::kDescription: file_.UseKey(ProductKey::kDescription); return true;
      case ProductField::kDepartment: file_.UseKey(ProductKey::kDepartment); return true;
      case ProductField::kVendor: file_.UseKey(ProductKey::kVendor); return true;
      case ProductField::kWarehouse: file_.UseKey(ProductKey::kWarehouse); return true;
      case ProductField::kBin: return BuildIndex(ProductField::kBin, -1);
      default: break;
    }
  }
  return false;
}

template <class Record>
bool SelectedItems<Record>::BuildIndex(int first, int second) {
  const ProgressWindow progress("RSMsgCreateIndex");
  if (DictCreateSortIndex(ItemTable<Record>::kFile, file_, first, second) != Status::kOk) {
    return false;
  }
  indexBuilt_ = true;
  return true;
}

template <class Record>
bool SelectedItems<Record>::ForEach(const std::function<bool(const Record&)>& visit) {
  if (!first_) return true;
  Result<Record> product = *first_;
  while (true) {
    const Test test = Passes(*product);
    if (test == Test::kPastEnd) return true;
    if (test == Test::kPasses && !visit(*product)) return false;
    product = file_.Next();
    if (!product) {
      if (product.failed()) MsgFileError(product.error());
      return true;
    }
  }
}

template <class Record>
bool SelectedItems<Record>::grouped() const {
  if (selection_.command == CommandId::kProductActivityDetail) return false;
  return std::ranges::count(ItemTable<Record>::kGrouped, selection_.sort.field) > 0;
}

template <class Record>
std::string SelectedItems<Record>::GroupOf(const Record& record) const {
  const auto* row = RowOf<Record>(selection_.sort.field);
  return row && row->text ? std::string(row->text(record)) : std::string();
}

template <class Record>
typename SelectedItems<Record>::Test SelectedItems<Record>::Passes(const Record& product) const {
  const auto test = [&](const TagProductRange& range) {
    const auto* row = RowOf<Record>(range.field);
    if (row == nullptr) return Test::kFails;
    if (range.startOpen && range.endOpen) return Test::kPasses;
    switch (row->kind) {
      case FieldKind::kText: {
        const std::string_view value = row->text(product);
        if (!range.startOpen && CompareNoCase(value, range.from) < 0) return Test::kFails;
        if (!range.endOpen && CompareNoCase(value, range.to) > 0) return Test::kPastEnd;
        return Test::kPasses;
      }
      case FieldKind::kDate: {
        const Date date = row->date(product);
        if (!range.endOpen && date > range.toDate) return Test::kPastEnd;
        return range.startOpen || date >= range.fromDate ? Test::kPasses : Test::kFails;
      }
      default: {
        const double amount = row->amount(product);
        const bool above = !range.startOpen && amount < range.fromAmount;
        const bool below = !range.endOpen && amount > range.toAmount;
        return above || below ? Test::kFails : Test::kPasses;
      }
    }
  };
  const Test sort = test(selection_.sort);
  if (sort != Test::kPasses) return sort;
  // The detail's second range is of its movements' dates, which it tests itself.
  const bool detail = selection_.command == CommandId::kProductActivityDetail;
  if (!detail && test(selection_.rank) != Test::kPasses) return Test::kFails;
  return ItemTable<Record>::Excluded(selection_, product) ? Test::kFails : Test::kPasses;
}

template class SelectedItems<TagProduct>;
template class SelectedItems<TagService>;
template class SelectedItems<TagMasterItem>;
