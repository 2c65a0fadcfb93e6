#include "menus/journals/parties/selection_screen.h"

#include <algorithm>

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

using RangePair = PartySelectionScreen::RangePair;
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
      sort_{kSortBy, selection.customers() ? ChoiceTable(kCustomerSorts) : kVendorSorts, kSortPairs,
            selection.sort},
      rank_{kRankBy, selection.customers() ? ChoiceTable(kCustomerRanks) : kVendorRanks, kRankPairs,
            selection.rank} {
  window_.SetTitle(title);
  for (const RangeSide* side : {&sort_, &rank_}) {
    form_.SetChoices(side->choiceField, ChoiceListText(side->choices));
    form_.OnChoose(side->choiceField, [this, side] { ShowChosenPair(*side); });
  }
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

int PartySelectionScreen::ChosenColumn(const RangeSide& side) const {
  return ChoiceListGetValue(form_, side.choices, side.choiceField).value_or(CustVendField::kCode);
}

const PartySelectionScreen::RangePair& PartySelectionScreen::ChosenPair(
    const RangeSide& side) const {
  return *std::ranges::find(side.pairs, ChosenColumn(side), &RangePair::column);
}

void PartySelectionScreen::ShowChosenPair(const RangeSide& side) {
  const int shown = ChosenPair(side).fromField;
  for (const RangePair& pair : side.pairs) {
    form_.Hide({pair.fromField, pair.toField}, pair.fromField != shown);
  }
}

bool PartySelectionScreen::TakeColumn(const RangeSide& side) {
  const int chosen = ChosenColumn(side);
  const auto column = DictReadField(dictionary_, chosen, FileNo::kCustomers);
  if (!column) return false;
  RangeSetColumn(side.range, *column);
  side.range.title = std::ranges::find(side.choices, chosen, &ChoiceRow::value)->text;
  return true;
}

Hook PartySelectionScreen::TakeRange(const RangeSide& side) {
  if (!TakeColumn(side)) return Hook::kRefuse;
  const auto typed = [this](int field) { return form_.IsBlank(field) ? "" : form_.Text(field); };
  const RangePair& pair = ChosenPair(side);
  const int field = pair.fromField;
  const std::string from = typed(field);
  const std::string to = typed(pair.toField);
  // A zip code is on file with or without the mask's '-'; the range takes in both.
  const bool zip = field == kSortZip;
  RangeSetBounds(side.range, zip ? BareZip(from) : from, zip ? ZipWithDash(to) : to);
  if (RangeInByteOrder(side.range)) return Hook::kContinue;
  return RefuseAt(form_, field, Msg::kRangeIsReversed);
}

Hook PartySelectionScreen::LookUp() {
  const int field = form_.field();
  const RangeSide& side = field < kRankBy ? sort_ : rank_;
  const RangePair& pair = ChosenPair(side);
  if (field != pair.fromField && field != pair.toField) return Hook::kRefuse;
  if (ChosenColumn(side) == CustVendField::kSalesperson) {
    return LookupIntoField(form_, LookupSalesperson, files_.salespeople);
  }
  const auto party = LookupCustVend(form_.Text(field), files_.parties);
  if (!party || !TakeColumn(side)) return Hook::kRefuse;
  return SetCursorField(form_, PartyFieldText(side.range, *party));
}
