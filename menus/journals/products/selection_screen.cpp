#include "menus/journals/products/selection_screen.h"

#include <algorithm>
#include <cmath>

#include "base/include/app_state.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/program_date.h"
#include "base/include/screen.h"
#include "dictionary/inventory.h"
#include "layouts/ProductSelection.h"
#include "layouts/RSProdActReport.h"
#include "layouts/RSProdReport.h"
#include "messages/common.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::ProductSelection;
namespace report = layouts::RSProdReport;
namespace activity = layouts::RSProdActReport;

constexpr ChoiceRow kSorts[] = {
    {'N', "Product Number", ProductField::kCode},
    {'D', "Description", ProductField::kDescription},
    {'G', "G/L Department", ProductField::kDepartment},
    {'B', "Bin", ProductField::kBin},
    {'V', "Vendor", ProductField::kVendor},
    {'W', "Warehouse", ProductField::kWarehouse},
};
constexpr ChoiceRow kRanks[] = {
    {'N', "Product Number", ProductField::kCode},
    {'D', "Description", ProductField::kDescription},
    {'T', "Sales Units", ProductField::kSalesUnits},
    {'S', "Sales Dollars", ProductField::kSalesDollars},
    {'L', "Last Sales Date", ProductField::kLastSaleDate},
    {'P', "Purchase Units", ProductField::kPurchaseUnits},
    {'H', "Purchase Dollars", ProductField::kPurchaseDollars},
    {'U', "Last Purchase Date", ProductField::kLastPurchaseDate},
    {'W', "Warehouse", ProductField::kWarehouse},
};

constexpr RangePair kSortPairs[] = {
    {ProductField::kCode, kSortCode, kSortCodeTo},
    {ProductField::kDescription, kSortDescription, kSortDescriptionTo},
    {ProductField::kDepartment, kSortDepartment, kSortDepartmentTo},
    {ProductField::kBin, kSortBin, kSortBinTo},
    {ProductField::kVendor, kSortVendor, kSortVendorTo},
    {ProductField::kWarehouse, kSortWarehouse, kSortWarehouseTo},
};
constexpr RangePair kRankPairs[] = {
    {ProductField::kCode, kRankCode, kRankCodeTo},
    {ProductField::kDescription, kRankDescription, kRankDescriptionTo},
    {ProductField::kSalesUnits, kRankAmount, kRankAmountTo},
    {ProductField::kSalesDollars, kRankAmount, kRankAmountTo},
    {ProductField::kPurchaseUnits, kRankAmount, kRankAmountTo},
    {ProductField::kPurchaseDollars, kRankAmount, kRankAmountTo},
    {ProductField::kLastSaleDate, kRankDate, kRankDateTo},
    {ProductField::kLastPurchaseDate, kRankDate, kRankDateTo},
    {ProductField::kWarehouse, kRankWarehouse, kRankWarehouseTo},
};

constexpr auto kYear = HistorySlot::kThisYear;

// What F5 puts into a range field from the product chosen.
std::string ValueOf(int column, const TagProduct& product) {
  switch (column) {
    case ProductField::kCode: return product.code.str();
    case ProductField::kDescription: return product.description.str();
    case ProductField::kDepartment: return product.department.str();
    case ProductField::kBin: return product.bin.str();
    case ProductField::kVendor: return product.vendor.str();
    case ProductField::kWarehouse: return product.warehouse.str();
    case ProductField::kSalesUnits:
      return ZqFxNumToText(
          ZqFxNumDivide(product.salesUnits[kYear], std::max<int>(product.salesFraction, 1)), 0);
    case ProductField::kPurchaseUnits:
      return ZqFxNumToText(
          ZqFxNumDivide(product.purchaseUnits[kYear], std::max<int>(product.purchaseFraction, 1)),
          0);
    // Whole dollars, the cents cut.
    case ProductField::kSalesDollars:
      return ZqFxNumToText(std::trunc(product.salesDollars[kYear]), 0);
    case ProductField::kPurchaseDollars:
      return ZqFxNumToText(std::trunc(product.purchaseDollars[kYear]), 0);
    case ProductField::kLastSaleDate:
      return (*product.lastSaleDate).none() ? "" : ZqFxDateToText(product.lastSaleDate);
    case ProductField::kLastPurchaseDate:
      return (*product.lastPurchaseDate).none() ? "" : ZqFxDateToText(product.lastPurchaseDate);
    default: return {};
  }
}

}  // namespace

ProductSelectionScreen::ProductSelectionScreen(std::string_view layout, std::string_view title,
                                               TagProductSelection& selection,
                                               DataFile<TagProduct>& products)
    : selection_(selection),
      products_(products),
      window_(layout),
      activity_(layout == activity::kLayoutName),
      sort_{{form_, {kSortBy, kSorts, kSortPairs}}, selection.sort},
      rank_{{form_, {kRankBy, kRanks, kRankPairs}}, selection.rank} {
  static_assert(report::kSortBy == activity::kSortBy);
  window_.SetTitle(title);
  for (const int date : {kRankDate, kRankDateTo}) {
    form_.OnExit(date, [this] { return DateFieldExit(form_); });
  }
  if (selection.command == CommandId::kPriceList) {
    form_.Hide(report::kCostCode, false);
    form_.SetText(report::kCostCode, selection.costCode);
    form_.OnExit(report::kCostCode, [this] { return CheckCostCode(); });
  }
  KeyBarSetup(form_.keys(), kKeyLookUp);
  form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
  form_.keys().Bind(Key::kF10, [this] { return Accept(); });
  ConfirmExitOnEscape(form_);
}

bool ProductSelectionScreen::Run() {
  AppGetState().activityIncludesNonInventory = false;
  form_.Show();
  if (ZqFxEventIsCancel(ZqFxFormRun(form_))) return false;
  if (activity_)
    AppGetState().activityIncludesNonInventory =
        form_.Choice(activity::kExcludeNonInventoryProducts) != 1;
  return true;
}

Hook ProductRangeSide::Take(FileNo file) const {
  const auto [from, to] = choice.TypedBounds();
  return choice.RefuseReversed(ProductRangeSet(range, choice.ChosenColumn(), from, to, file));
}

void ProductRangeSide::TakeAsTyped(FileNo file) const {
  const auto [from, to] = choice.TypedBounds();
  (void)ProductRangeSet(range, choice.ChosenColumn(), from, to, file);
}

Hook ProductSelectionScreen::CheckCostCode() {
  const auto problem = ProductCostCodeProblem(form_.PaddedText(report::kCostCode));
  return problem ? Refuse(*problem) : Hook::kContinue;
}

Hook ProductSelectionScreen::Accept() {
  if (selection_.command == CommandId::kPriceList) {
    const auto problem = ProductCostCodeProblem(form_.PaddedText(report::kCostCode));
    if (problem) return RefuseAt(form_, report::kCostCode, *problem);
    selection_.costCode = TrimView(form_.Text(report::kCostCode));
  }
  for (const ProductRangeSide* side : {&sort_, &rank_}) {
    if (const Hook taken = side->Take(); taken != Hook::kContinue) return taken;
  }
  return Hook::kEndForm;
}

// The list comes up on any field; only a shown range takes from the product chosen, and the rank
// by warehouse takes nothing.
Hook ProductSelectionScreen::LookUp() {
  const int field = form_.field();
  const auto product = LookupProduct(form_.Text(field), products_);
  if (!product) return Hook::kRefuse;
  const bool sortSide = field < kRankBy;
  const RangeChoice& side = sortSide ? sort_.choice : rank_.choice;
  const int column = side.ChosenColumn();
  if (!side.InChosenPair(field) || (!sortSide && column == ProductField::kWarehouse)) {
    return Hook::kValueSet;
  }
  return SetCursorField(form_, ValueOf(column, *product));
}
