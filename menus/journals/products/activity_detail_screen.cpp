// The screen and the command of the product activity detail report.
#include "base/include/app_state.h"
#include "base/include/lookups.h"
#include "base/include/periods.h"
#include "base/include/program_date.h"
#include "base/include/range_choice.h"
#include "base/include/records/product_transaction.h"
#include "base/include/screen.h"
#include "base/include/transaction_lookups.h"
#include "dictionary/inventory.h"
#include "layouts/RSProdDtlReport.h"
#include "menus/journals/products/product_reports.h"
#include "messages/common.h"
#include "platform/framework/form.h"
#include "platform/values/calendar.h"

namespace {

using namespace layouts::RSProdDtlReport;

constexpr ChoiceRow kSorts[] = {
    {'N', "Product Number", ProductField::kCode},
    {'D', "Description", ProductField::kDescription},
    {'G', "G/L Department", ProductField::kDepartment},
    {'B', "Bin", ProductField::kBin},
    {'V', "Vendor", ProductField::kVendor},
    {'W', "Warehouse", ProductField::kWarehouse},
};
constexpr RangePair kPairs[] = {
    {ProductField::kCode, kSortCode, kSortCodeTo},
    {ProductField::kDescription, kSortDescription, kSortDescriptionTo},
    {ProductField::kDepartment, kSortDepartment, kSortDepartmentTo},
    {ProductField::kBin, kSortBin, kSortBinTo},
    {ProductField::kVendor, kSortVendor, kSortVendorTo},
    {ProductField::kWarehouse, kSortWarehouse, kSortWarehouseTo},
};

class DetailScreen {
 public:
  DetailScreen(TagProductSelection& selection, ProductDetailRequest& request,
               DataFile<TagProduct>& products)
      : selection_(selection), request_(request), products_(products), window_(kLayoutName) {
    for (const int date : {kDateFrom, kDateTo}) {
      form_.OnExit(date, [this] { return DateFieldExit(form_); });
    }
    if (!request.from.none()) form_.SetDate(kDateFrom, request.from);
    if (!request.to.none()) form_.SetDate(kDateTo, request.to);
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF10, [this] { return Accept(); });
    ConfirmExitOnEscape(form_);
  }

  bool Run() {
    AppGetState().activityIncludesNonInventory = true;
    form_.Show();
    if (ZqFxEventIsCancel(ZqFxFormRun(form_))) return false;
    request_.decimal = form_.Choice(kFractionType) == 1;
    AppGetState().activityIncludesNonInventory = form_.Choice(kExcludeNonInventoryProducts) != 1;
    return true;
  }

 private:
  Hook Accept() {
    const auto [from, to] = sort_.TypedBounds();
    const bool inOrder = ProductRangeSet(selection_.sort, sort_.ChosenColumn(), from, to);
    if (const Hook taken = sort_.RefuseReversed(inOrder); taken != Hook::kContinue) return taken;
    request_.from = form_.IsBlank(kDateFrom) ? Date() : form_.DateOf(kDateFrom);
    request_.to = form_.IsBlank(kDateTo) ? Date() : form_.DateOf(kDateTo);
    if (!request_.from.none() && !request_.to.none() && request_.to < request_.from) {
      return RefuseAt(form_, kDateFrom, Msg::kRangeIsReversed);
    }
    return Hook::kEndForm;
  }
  // The dates come from the products' movements; any other field shows the products, of which
  // only the shown range takes.
  Hook LookUp() {
    const int field = form_.field();
    if (field == kDateFrom || field == kDateTo) return LookUpDate();
    const auto product = LookupProduct(form_.Text(field), products_);
    if (!product) return Hook::kRefuse;
    if (!sort_.InChosenPair(field)) return Hook::kValueSet;
    switch (sort_.ChosenColumn()) {
      case ProductField::kCode: return SetCursorField(form_, product->code);
      case ProductField::kDescription: return SetCursorField(form_, product->description);
      case ProductField::kDepartment: return SetCursorField(form_, product->department);
      case ProductField::kBin: return SetCursorField(form_, product->bin);
      case ProductField::kVendor: return SetCursorField(form_, product->vendor);
      default: return SetCursorField(form_, product->warehouse);
    }
  }
  Hook LookUpDate() {
    DataFile<TagProdTran> movements{FileNo::kProductActivity};
    if (FileOpenList(movements) != Status::kOk) return Hook::kRefuse;
    const auto movement = LookupProductTransaction({}, movements);
    if (!movement) return Hook::kRefuse;
    const Date date = movement->date;
    return SetCursorField(form_, date.none() ? "" : ZqFxDateToText(date));
  }

  TagProductSelection& selection_;
  ProductDetailRequest& request_;
  DataFile<TagProduct>& products_;
  Window window_;
  Form form_{window_};
  RangeChoice sort_{form_, {kSortBy, kSorts, kPairs}};
};

}  // namespace

void ProductActivityDetailReport(std::string_view arguments) {
  TagProductSelection selection(CommandId::kProductActivityDetail);
  ProductDetailRequest request;
  // The dates of the period of the program date.
  const TagPeriodBlock period = PeriodOfDate(0);
  request.from = period.period.firstDay;
  request.to = period.period.lastDay;
  const bool screen = ProductArgsInto(selection, arguments, request.output);
  DataFile<TagProduct> products{FileNo::kProducts};
  if (FileOpenList(products) != Status::kOk) return;
  if (screen && !DetailScreen(selection, request, products).Run()) return;
  PrintProductActivityDetail(selection, products, request);
}
