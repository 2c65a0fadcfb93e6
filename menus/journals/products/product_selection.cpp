#include "menus/journals/products/product_selection.h"

#include <algorithm>
#include <utility>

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

struct FieldRow {
  int field;
  std::string_view title;
  FieldKind kind;
};

constexpr FieldRow kFields[] = {
    {ProductField::kCode, "Product Number", FieldKind::kText},
    {ProductField::kDescription, "Description", FieldKind::kText},
    {ProductField::kDepartment, "G/L Department", FieldKind::kText},
    {ProductField::kBin, "Bin", FieldKind::kText},
    {ProductField::kVendor, "Vendor", FieldKind::kText},
    {ProductField::kWarehouse, "Warehouse", FieldKind::kText},
    {ProductField::kSalesUnits, "Sales Units", FieldKind::kAmount},
    {ProductField::kSalesDollars, "Sales Dollars", FieldKind::kAmount},
    {ProductField::kLastSaleDate, "Last Sales Date", FieldKind::kDate},
    {ProductField::kPurchaseUnits, "Purchase Units", FieldKind::kAmount},
    {ProductField::kPurchaseDollars, "Purchase Dollars", FieldKind::kAmount},
    {ProductField::kLastPurchaseDate, "Last Purchase Date", FieldKind::kDate},
};

constexpr int kGroupedFields[] = {ProductField::kBin, ProductField::kDepartment,
                                  ProductField::kVendor, ProductField::kWarehouse};

const FieldRow* RowOf(int field) {
  const auto row = std::ranges::find(kFields, field, &FieldRow::field);
  return row == std::end(kFields) ? nullptr : row;
}

std::string_view TextOf(int field, const TagProduct& product) {
  switch (field) {
    case ProductField::kCode: return product.code.view();
    case ProductField::kDescription: return product.description.view();
    case ProductField::kDepartment: return product.department.view();
    case ProductField::kBin: return product.bin.view();
    case ProductField::kVendor: return product.vendor.view();
    case ProductField::kWarehouse: return product.warehouse.view();
    default: return {};
  }
}

double AmountOf(int field, const TagProduct& product) {
  constexpr auto kYear = HistorySlot::kThisYear;
  const auto perMeasure = [](double parts, int fraction) {
    return ZqFxNumDivide(parts, std::max(fraction, 1));
  };
  switch (field) {
    case ProductField::kSalesUnits:
      return perMeasure(product.salesUnits[kYear], product.salesFraction);
    case ProductField::kPurchaseUnits:
      return perMeasure(product.purchaseUnits[kYear], product.purchaseFraction);
    case ProductField::kSalesDollars: return product.salesDollars[kYear];
    default: return product.purchaseDollars[kYear];
  }
}

Date DateOf(int field, const TagProduct& product) {
  return field == ProductField::kLastSaleDate ? *product.lastSaleDate : *product.lastPurchaseDate;
}

}  // namespace

TagProductSelection::TagProductSelection(CommandId commandId) : command(commandId) {
  (void)ProductRangeSet(sort, ProductField::kCode);
  (void)ProductRangeSet(rank, ProductField::kCode);
}

std::string_view ProductFieldTitle(int field) {
  const FieldRow* row = RowOf(field);
  return row ? row->title : std::string_view();
}

bool ProductRangeSet(TagProductRange& range, int field, std::string_view from,
                     std::string_view to) {
  range = {.title = ProductFieldTitle(field), .field = field};
  range.startOpen = ZqFxStrIsBlank(from);
  range.endOpen = ZqFxStrIsBlank(to);
  range.from = range.startOpen ? std::string() : std::string(TrimRight(from));
  range.to = range.endOpen ? std::string() : std::string(TrimRight(to));
  const FieldRow* row = RowOf(field);
  if (row == nullptr || range.startOpen || range.endOpen) {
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

bool& ProductIncludeNonInventory() {
  static bool include = false;
  return include;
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

SelectedProducts::SelectedProducts(TagProductSelection& selection, DataFile<TagProduct>& file)
    : selection_(selection), file_(file) {}

SelectedProducts::~SelectedProducts() {
  if (indexBuilt_) (void)FileDropTempIndex(file_);
}

bool SelectedProducts::Prepare() {
  TagProductRange& sort = selection_.sort;
  TagProductRange& rank = selection_.rank;
  const bool ownOrder = sort.field == ProductField::kCode && rank.field == ProductField::kCode;
  // A code or a description forms no groups, so the rank comes first in the index, and each range
  // keeps the title of the user's choice.
  if (sort.field == ProductField::kCode || sort.field == ProductField::kDescription) {
    std::swap(sort, rank);
    std::swap(sort.title, rank.title);
  }
  if (!ownOrder) {
    const ProgressWindow progress("RSMsgCreateIndex");
    if (DictCreateSortIndex(FileNo::kProducts, file_, sort.field, rank.field) != Status::kOk) {
      return false;
    }
    indexBuilt_ = true;
  } else {
    file_.UseKey(ProductKey::kCode);
  }
  const auto first = file_.First();
  if (first.missing()) {
    MsgShow(Msg::kNothingToReport);
    return false;
  }
  if (!Succeeded(first)) return false;
  if (Passes(*first) == Test::kPastEnd) return false;
  first_ = *first;
  return true;
}

bool SelectedProducts::ForEach(const std::function<bool(const TagProduct&)>& visit) {
  if (!first_) return true;
  Result<TagProduct> product = *first_;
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

bool SelectedProducts::grouped() const {
  return std::ranges::count(kGroupedFields, selection_.sort.field) > 0;
}

std::string SelectedProducts::GroupOf(const TagProduct& product) const {
  return std::string(TextOf(selection_.sort.field, product));
}

SelectedProducts::Test SelectedProducts::Passes(const TagProduct& product) const {
  const auto test = [&](const TagProductRange& range) {
    const FieldRow* row = RowOf(range.field);
    if (row == nullptr) return Test::kFails;
    if (range.startOpen && range.endOpen) return Test::kPasses;
    switch (row->kind) {
      case FieldKind::kText: {
        const std::string_view value = TextOf(range.field, product);
        if (!range.startOpen && CompareNoCase(value, range.from) < 0) return Test::kFails;
        if (!range.endOpen && CompareNoCase(value, range.to) > 0) return Test::kPastEnd;
        return Test::kPasses;
      }
      case FieldKind::kDate: {
        const Date date = DateOf(range.field, product);
        if (!range.endOpen && date > range.toDate) return Test::kPastEnd;
        return range.startOpen || date >= range.fromDate ? Test::kPasses : Test::kFails;
      }
      default: {
        const double amount = AmountOf(range.field, product);
        const bool above = !range.startOpen && amount < range.fromAmount;
        const bool below = !range.endOpen && amount > range.toAmount;
        return above || below ? Test::kFails : Test::kPasses;
      }
    }
  };
  const Test sort = test(selection_.sort);
  if (sort != Test::kPasses) return sort;
  if (test(selection_.rank) != Test::kPasses) return Test::kFails;
  const bool activity = selection_.command == CommandId::kProductActivity ||
                        selection_.command == CommandId::kProductActivityDetail;
  if (activity && product.tracking == InventoryTracking::kNonInventory &&
      !ProductIncludeNonInventory()) {
    return Test::kFails;
  }
  return Test::kPasses;
}
