#include "menus/journals/parties/selection_screen.h"

#include <algorithm>

#include "base/include/lookups.h"
#include "base/include/program_date.h"
#include "base/include/screen.h"
#include "dictionary/cust_vend.h"
#include "messages/common.h"

namespace {

// Of each range, the "from" field.
enum Field {
  kSortBy = 1,
  kSortCode = 2,
  kSortName = 4,
  kSortArea = 6,
  kSortPersonOrType = 8,
  kSortZip = 10,
  kSortAccount = 12,
  kRankBy = 14,
  kRankCode = 15,
  kRankName = 17,
  kRankAmount = 19,
  kRankDate = 21,
  kRankCount = 23,
  kRankBillingGroup = 25,
};

constexpr int ToField(int fromField) { return fromField + 1; }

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
    {CustVendField::kCode, kSortCode},
    {CustVendField::kName, kSortName},
    {CustVendField::kDepartment, kSortArea},
    {CustVendField::kTerritory, kSortArea},
    {CustVendField::kSalesperson, kSortPersonOrType},
    {CustVendField::kType, kSortPersonOrType},
    {CustVendField::kZip, kSortZip},
    {CustVendField::kControlAccount, kSortAccount},
};
constexpr RangePair kRankPairs[] = {
    {CustVendField::kCode, kRankCode},
    {CustVendField::kName, kRankName},
    {CustVendField::kCreditLimit, kRankAmount},
    {CustVendField::kCurrentBalance, kRankAmount},
    {CustVendField::kSales, kRankAmount},
    {CustVendField::kLastSaleDate, kRankDate},
    {CustVendField::kLastPaymentDate, kRankDate},
    {CustVendField::kInvoiceCount, kRankCount},
    {CustVendField::kBillingGroup, kRankBillingGroup},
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
  for (const int date : {int{kRankDate}, ToField(kRankDate)}) {
    form_.OnExit(date, [this] { return DateFieldExit(form_); });
  }
  if (!selection.sort.startOpen) form_.SetText(kSortCode, selection.sort.from);
  if (!selection.sort.endOpen) form_.SetText(ToField(kSortCode), selection.sort.to);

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

int PartySelectionScreen::FromField(const RangeSide& side) const {
  return std::ranges::find(side.pairs, ChosenColumn(side), &RangePair::column)->fromField;
}

void PartySelectionScreen::ShowChosenPair(const RangeSide& side) {
  const int shown = FromField(side);
  for (const RangePair& pair : side.pairs) {
    form_.Hide({pair.fromField, ToField(pair.fromField)}, pair.fromField != shown);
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
  const int field = FromField(side);
  const std::string from = typed(field);
  const std::string to = typed(ToField(field));
  // A zip code is on file with or without the mask's '-'; the range takes in both.
  const bool zip = field == kSortZip;
  RangeSetBounds(side.range, zip ? BareZip(from) : from, zip ? ZipWithDash(to) : to);
  return RangeIsValid(side.range) ? Hook::kContinue : RefuseAt(form_, field, Msg::kRangeIsReversed);
}

Hook PartySelectionScreen::LookUp() {
  const int field = form_.field();
  const RangeSide& side = field < kRankBy ? sort_ : rank_;
  const int from = FromField(side);
  if (field != from && field != ToField(from)) return Hook::kRefuse;
  if (ChosenColumn(side) == CustVendField::kSalesperson) {
    return LookupIntoField(form_, LookupSalesperson, files_.salespeople);
  }
  const auto party = LookupCustVend(form_.Text(field), files_.parties);
  if (!party || !TakeColumn(side)) return Hook::kRefuse;
  return SetCursorField(form_, PartyFieldText(side.range, *party));
}
