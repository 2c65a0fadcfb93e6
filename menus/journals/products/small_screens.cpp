// The screens of the price-break tables, the service listing and the master item activity.
#include <algorithm>
#include <cmath>

#include "base/include/lookups.h"
#include "base/include/program_date.h"
#include "base/include/range_choice.h"
#include "base/include/records/price_break.h"
#include "base/include/screen.h"
#include "dictionary/inventory.h"
#include "layouts/RSPriceBreakReport.h"
#include "layouts/RSServListing.h"
#include "layouts/RSWhseStatFrontEnd.h"
#include "menus/journals/products/product_reports.h"
#include "menus/journals/products/selection_screen.h"
#include "messages/common.h"
#include "platform/framework/form.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"

namespace {

namespace prices = layouts::RSPriceBreakReport;
namespace services = layouts::RSServListing;
namespace stock = layouts::RSWhseStatFrontEnd;

constexpr ChoiceRow kServiceSorts[] = {
    {'S', "Service Code", ServiceField::kCode},
    {'D', "Description", ServiceField::kDescription},
    {'G', "G/L Department", ServiceField::kDepartment},
};
constexpr ChoiceRow kServiceRanks[] = {
    {'S', "Service Code", ServiceField::kCode},
    {'D', "Description", ServiceField::kDescription},
    {'U', "Sales Units", ServiceField::kSalesUnits},
    {'L', "Sales Dollars", ServiceField::kSalesDollars},
    {'T', "Last Sales Date", ServiceField::kLastSaleDate},
};
constexpr RangePair kServiceSortPairs[] = {
    {ServiceField::kCode, services::kSortCode, services::kSortCodeTo},
    {ServiceField::kDescription, services::kSortDescription, services::kSortDescriptionTo},
    {ServiceField::kDepartment, services::kSortDepartment, services::kSortDepartmentTo},
};
constexpr RangePair kServiceRankPairs[] = {
    {ServiceField::kCode, services::kRankCode, services::kRankCodeTo},
    {ServiceField::kDescription, services::kRankDescription, services::kRankDescriptionTo},
    {ServiceField::kSalesUnits, services::kRankAmount, services::kRankAmountTo},
    {ServiceField::kSalesDollars, services::kRankAmount, services::kRankAmountTo},
    {ServiceField::kLastSaleDate, services::kRankDate, services::kRankDateTo},
};

std::string Typed(const Form& form, int field) {
  return form.IsBlank(field) ? "" : form.Text(field);
}

class ServiceListingScreen {
 public:
  ServiceListingScreen(TagProductSelection& selection, DataFile<TagService>& file)
      : selection_(selection), file_(file), window_(services::kLayoutName) {
    for (const int date : {services::kRankDate, services::kRankDateTo}) {
      form_.OnExit(date, [this] { return DateFieldExit(form_); });
    }
    form_.SetYes(services::kIncludeSalesInformation, true);
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF10, [this] { return Accept(); });
    ConfirmExitOnEscape(form_);
  }

  bool Run() {
    form_.Show();
    return !ZqFxEventIsCancel(ZqFxFormRun(form_));
  }
  bool includeSales() const { return includeSales_; }

 private:
  // The ranges are taken as they are typed: one that is reversed finds nothing.
  Hook Accept() {
    includeSales_ = form_.IsYes(services::kIncludeSalesInformation);
    sort_.TakeAsTyped(FileNo::kServices);
    rank_.TakeAsTyped(FileNo::kServices);
    return Hook::kEndForm;
  }
  // The list comes up on any field; only the range on show takes from the service chosen.
  Hook LookUp() {
    const int field = form_.field();
    const auto service = LookupService(form_.Text(field), file_);
    if (!service) return Hook::kRefuse;
    const RangeChoice& side = field < services::kRankBy ? sort_.choice : rank_.choice;
    if (!side.InChosenPair(field)) return Hook::kValueSet;
    constexpr auto kYear = HistorySlot::kThisYear;
    switch (side.ChosenColumn()) {
      case ServiceField::kCode: return SetCursorField(form_, service->code);
      case ServiceField::kDescription:
        if (service->description.blank()) return Hook::kRefuse;
        return SetCursorField(form_, service->description);
      case ServiceField::kDepartment: return SetCursorField(form_, service->department);
      case ServiceField::kSalesUnits:
        return SetCursorField(
            form_,
            ZqFxNumToText(
                ZqFxNumDivide(service->salesUnits[kYear], std::max<int>(service->fraction, 1)), 0));
      case ServiceField::kSalesDollars:  // whole dollars, the cents cut
        return SetCursorField(form_, ZqFxNumToText(std::trunc(service->salesDollars[kYear]), 0));
      default: {
        const Date date = service->lastSaleDate;
        return SetCursorField(form_, date.none() ? "" : ZqFxDateToText(date));
      }
    }
  }

  TagProductSelection& selection_;
  DataFile<TagService>& file_;
  Window window_;
  Form form_{window_};
  ProductRangeSide sort_{{form_, {services::kSortBy, kServiceSorts, kServiceSortPairs}},
                         selection_.sort};
  ProductRangeSide rank_{{form_, {services::kRankBy, kServiceRanks, kServiceRankPairs}},
                         selection_.rank};
  bool includeSales_ = true;
};

constexpr ChoiceRow kItemSorts[] = {
    {'N', "Master Item Code", MasterItemField::kCode},
    {'D', "Description", MasterItemField::kDescription},
    {'G', "G/L Department", MasterItemField::kDepartment},
    {'B', "Bin", MasterItemField::kBin},
    {'V', "Vendor", MasterItemField::kVendor},
};
constexpr ChoiceRow kItemRanks[] = {
    {'N', "Master Item Code", MasterItemField::kCode},
    {'D', "Description", MasterItemField::kDescription},
};
constexpr RangePair kItemSortPairs[] = {
    {MasterItemField::kCode, stock::kSortCode, stock::kSortCodeTo},
    {MasterItemField::kDescription, stock::kSortDescription, stock::kSortDescriptionTo},
    {MasterItemField::kDepartment, stock::kSortDepartment, stock::kSortDepartmentTo},
    {MasterItemField::kBin, stock::kSortBin, stock::kSortBinTo},
    {MasterItemField::kVendor, stock::kSortVendor, stock::kSortVendorTo},
};
constexpr RangePair kItemRankPairs[] = {
    {MasterItemField::kCode, stock::kRankCode, stock::kRankCodeTo},
    {MasterItemField::kDescription, stock::kRankDescription, stock::kRankDescriptionTo},
};

class WarehouseStatusScreen {
 public:
  WarehouseStatusScreen(TagProductSelection& selection, DataFile<TagMasterItem>& file)
      : selection_(selection), file_(file), window_(stock::kLayoutName) {
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF10, [this] { return Accept(); });
    ConfirmExitOnEscape(form_);
  }

  bool Run() {
    form_.Show();
    return !ZqFxEventIsCancel(ZqFxFormRun(form_));
  }
  bool detail() const { return detail_; }

 private:
  // Only the sort range must be in order; the rank range is taken as it is typed.
  Hook Accept() {
    detail_ = form_.Choice(stock::kReportType) == 1;
    if (const Hook taken = sort_.Take(FileNo::kMasterItems); taken != Hook::kContinue) return taken;
    rank_.TakeAsTyped(FileNo::kMasterItems);
    return Hook::kEndForm;
  }
  // The list comes up on any field; only the range on show takes from the item chosen.
  Hook LookUp() {
    const int field = form_.field();
    const auto item = LookupMasterItem(form_.Text(field), file_);
    if (!item) return Hook::kRefuse;
    const RangeChoice& side = field < stock::kRankBy ? sort_.choice : rank_.choice;
    if (!side.InChosenPair(field)) return Hook::kValueSet;
    switch (side.ChosenColumn()) {
      case MasterItemField::kCode: return SetCursorField(form_, item->code);
      case MasterItemField::kDescription: return SetCursorField(form_, item->description);
      case MasterItemField::kDepartment: return SetCursorField(form_, item->department);
      case MasterItemField::kBin: return SetCursorField(form_, item->bin);
      default: return SetCursorField(form_, item->vendor);
    }
  }

  TagProductSelection& selection_;
  DataFile<TagMasterItem>& file_;
  Window window_;
  Form form_{window_};
  ProductRangeSide sort_{{form_, {stock::kSortBy, kItemSorts, kItemSortPairs}}, selection_.sort};
  ProductRangeSide rank_{{form_, {stock::kRankBy, kItemRanks, kItemRankPairs}}, selection_.rank};
  bool detail_ = true;
};

}  // namespace

void WarehouseStatusReport() {
  TagProductSelection selection(CommandId::kMasterItemActivity);
  DataFile<TagMasterItem> file{FileNo::kMasterItems};
  if (FileOpenList(file) != Status::kOk) return;
  WarehouseStatusScreen screen(selection, file);
  if (screen.Run()) PrintWarehouseStatus(selection, file, screen.detail());
}

void PriceBreaksReport() {
  DataFile<TagPriceBreak> tables{FileNo::kPriceBreaks};
  if (FileOpenList(tables) != Status::kOk) return;
  Window window(prices::kLayoutName);
  Form form(window);
  KeyBarSetup(form.keys());
  form.keys().Bind(Key::kF10, [&form, &tables] {
    PrintPriceBreaks(tables, Typed(form, prices::kFrom), Typed(form, prices::kTo));
    return Hook::kEndForm;
  });
  ConfirmExitOnEscape(form);
  form.Show();
  (void)ZqFxFormRun(form);
}

void ServiceListing() {
  TagProductSelection selection(CommandId::kServiceListing);
  DataFile<TagService> file{FileNo::kServices};
  if (FileOpenList(file) != Status::kOk) return;
  ServiceListingScreen screen(selection, file);
  if (screen.Run()) PrintServiceListing(selection, file, screen.includeSales());
}
