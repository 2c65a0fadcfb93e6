#include "menus/journals/parties/selection_screen.h"

#include "base/include/lookups.h"
#include "base/include/program_date.h"
#include "base/include/range_choice.h"
#include "base/include/screen.h"
#include "dictionary/cust_vend.h"
#include "layouts/PartySelection.h"
#include "messages/common.h"

namespace {

using namespace layouts::PartySelection;

constexpr ChoiceRow kCustomerSorts[] = {
    {'C', "Customer Code", CustVendField::kCode},
    {'N', "Customer Name", CustVendField::kName},
    {'G', "G/L Department", CustVendField::kDepartment},
    {'E', "Salesperson", CustVendField::kSalesperson},
    {'Z', "Zip Code", CustVendField::kZip},
    {'A', "Account", CustVendField::kControlAccount},
};
constexpr ChoiceRow kCustomerRanks[] = {
    {'C', "Customer Code", CustVendField::kCode},
    {'N', "Customer Name", CustVendField::kName},
    {'L', "Credit Limit", CustVendField::kCreditLimit},
    {'U', "Current Balance", CustVendField::kCurrentBalance},
    {'S', "Last Sales Date", CustVendField::kLastSaleDate},
    {'P', "Last Payment Date", CustVendField::kLastPaymentDate},
    {'I', "Invoice Count", CustVendField::kInvoiceCount},
    {'D', "Sales Dollars", CustVendField::kSales},
    {'B', "Billing Group", CustVendField::kBillingGroup},
};
constexpr ChoiceRow kVendorSorts[] = {
    {'C', "Vendor Code", CustVendField::kCode},    {'N', "Vendor Name", CustVendField::kName},
    {'E', "Territory", CustVendField::kTerritory}, {'V', "Vendor Type", CustVendField::kType},
    {'Z', "Zip Code", CustVendField::kZip},        {'A', "Account", CustVendField::kControlAccount},
};
constexpr ChoiceRow kVendorRanks[] = {
    {'C', "Vendor Code", CustVendField::kCode},
    {'N', "Vendor Name", CustVendField::kName},
    {'L', "Credit Limit", CustVendField::kCreditLimit},
    {'U', "Current Balance", CustVendField::kCurrentBalance},
    {'S', "Last Purchase Date", CustVendField::kLastSaleDate},
    {'P', "Last Payment Date", CustVendField::kLastPaymentDate},
    {'I', "Invoice Count", CustVendField::kInvoiceCount},
    {'D', "Purchase Dollars", CustVendField::kSales},
};

constexpr RangePair kSortPairs[] = {
    {CustVendField::kCode, kSortCode, kSortCodeTo},
    {CustVendField::kName, kSortName, kSortNameTo},
    {CustVendField::kDepartment, kSortArea, kSortAreaTo},
    {CustVendField::kTerritory, kSortArea, kSortAreaTo},
    {CustVendField::kSalesperson, kSortPersonOrType, kSortPersonOrTypeTo},
    {CustVendField::kType, kSortPersonOrType, kSortPersonOrTypeTo},
    {CustVendField::kZip, kSortZip, kSortZipTo},
    {CustVendField::kControlAccount, kSortAccount, kSortAccountTo},
};
constexpr RangePair kRankPairs[] = {
    {CustVendField::kCode, kRankCode, kRankCodeTo},
    {CustVendField::kName, kRankName, kRankNameTo},
    {CustVendField::kCreditLimit, kRankAmount, kRankAmountTo},
    {CustVendField::kCurrentBalance, kRankAmount, kRankAmountTo},
    {CustVendField::kSales, kRankAmount, kRankAmountTo},
    {CustVendField::kLastSaleDate, kRankDate, kRankDateTo},
    {CustVendField::kLastPaymentDate, kRankDate, kRankDateTo},
    {CustVendField::kInvoiceCount, kRankCount, kRankCountTo},
    {CustVendField::kBillingGroup, kRankBillingGroup, kRankBillingGroupTo},
};

}  // namespace

PartySelectionScreen::PartySelectionScreen(std::string_view layout, std::string_view title,
                                           TagCVReportSelection& selection, PartyReportFiles& files)
    : files_(files),
      window_(layout),
      sort_{{form_,
             {kSortBy, selection.customers() ? ChoiceTable(kCustomerSorts) : kVendorSorts,
              kSortPairs}},
            selection.sort},
      rank_{{form_,
             {kRankBy, selection.customers() ? ChoiceTable(kCustomerRanks) : kVendorRanks,
              kRankPairs}},
            selection.rank} {
  window_.SetTitle(title);
  for (const int date : {kRankDate, kRankDateTo}) {
    form_.OnExit(date, [this] { return DateFieldExit(form_); });
  }
  if (!selection.sort.startOpen) form_.SetText(kSortCode, selection.sort.from);
  if (!selection.sort.endOpen) form_.SetText(kSortCodeTo, selection.sort.to);

  KeyBarSetup(form_.keys(), kKeyLookUp);
  form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
  ConfirmExitOnEscape(form_);
}

bool PartySelectionScreen::Run(const HookFn& takeOwnFields) {
  if (DictOpen(dictionary_) != Status::kOk) return false;
  form_.keys().Bind(Key::kF10, [&] {
    Hook result = takeOwnFields ? takeOwnFields() : Hook::kContinue;
    if (result == Hook::kContinue) result = TakeRange(sort_);
    if (result == Hook::kContinue) result = TakeRange(rank_);
    return result == Hook::kContinue ? Hook::kEndForm : result;
  });
  form_.Show();
  return !ZqFxEventIsCancel(ZqFxFormRun(form_));
}

bool PartySelectionScreen::TakeColumn(const RangeSide& side) {
  const auto column = DictReadField(dictionary_, side.choice.ChosenColumn(), FileNo::kCustomers);
  if (!column) return false;
  RangeSetColumn(side.range, *column);
  side.range.title = side.choice.ChosenTitle();
  return true;
}

Hook PartySelectionScreen::TakeRange(const RangeSide& side) {
  if (!TakeColumn(side)) return Hook::kRefuse;
  const auto [from, to] = side.choice.TypedBounds();
  // A zip code is on file with or without the mask's '-'; the range takes in both.
  const bool zip = side.choice.ChosenPair().fromField == kSortZip;
  RangeSetBounds(side.range, zip ? BareZip(from) : from, zip ? ZipWithDash(to) : to);
  return side.choice.RefuseReversed(RangeInByteOrder(side.range));
}

Hook PartySelectionScreen::LookUp() {
  const int field = form_.field();
  const RangeSide& side = field < kRankBy ? sort_ : rank_;
  if (!side.choice.InChosenPair(field)) return Hook::kRefuse;
  if (side.choice.ChosenColumn() == CustVendField::kSalesperson) {
    return LookupIntoField(form_, LookupSalesperson, files_.salespeople);
  }
  const auto party = LookupCustVend(form_.Text(field), files_.parties);
  if (!party || !TakeColumn(side)) return Hook::kRefuse;
  return SetCursorField(form_, PartyFieldText(side.range, *party));
}
