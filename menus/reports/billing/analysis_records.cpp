#include "menus/reports/billing/analysis_records.h"

#include <array>
#include <cmath>

#include "platform/values/code_page.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kBaseName = "TEMPANAL.DB";
constexpr int kPageSize = 2048;

bool CarriesUnits(DocLineKind kind) {
  return kind != DocLineKind::kCode && kind != DocLineKind::kDescription &&
         kind != DocLineKind::kMessage && kind != DocLineKind::kHiddenText;
}

template <class Member>
BillColumn Column(int offset, const Member&, ValueType kind, std::string_view picture,
                  bool foldCase = false) {
  return {.offset = offset,
          .length = static_cast<int>(sizeof(Member)),
          .kind = kind,
          .picture = picture,
          .foldCase = foldCase};
}

#define BILL_COLUMN(member, ...) \
  Column(offsetof(TagBillAnalWork, member), TagBillAnalWork{}.member, __VA_ARGS__)

constexpr auto kText = ValueType::kText;
constexpr auto kAmount = ValueType::kDouble;

}  // namespace

std::optional<BillColumn> BillColumnOf(BillField field) {
  using enum BillField;
  switch (field) {
    case kStatus: return BILL_COLUMN(status, ValueType::kCharacter, "");
    case kDocument: return BILL_COLUMN(document, kText, "%-10sC");
    case kCustomer: return BILL_COLUMN(customer, kText, "%-10sC");
    case kCustomerName: return BILL_COLUMN(customerName, kText, "%-40s", true);
    case kCity: return BILL_COLUMN(city, kText, "%-15s", true);
    case kState: return BILL_COLUMN(state, kText, "%-3s", true);
    case kZip: return BILL_COLUMN(zip, kText, "ccccc-cccc", true);
    case kSalesperson: return BILL_COLUMN(salesperson, kText, "%-5sC", true);
    case kOurReference: return BILL_COLUMN(ourReference, kText, "%-10s");
    case kYourReference: return BILL_COLUMN(yourReference, kText, "%-10s");
    case kItem: return BILL_COLUMN(item, kText, "%-14sC");
    case kDescription: return BILL_COLUMN(description, kText, "%-40s", true);
    case kDepartment: return BILL_COLUMN(department, kText, "%-5s", true);
    case kDiscountable: return BILL_COLUMN(discountable, ValueType::kCharacter, "");
    case kCommissionable: return BILL_COLUMN(commissionable, ValueType::kCharacter, "");
    case kDate: return BILL_COLUMN(date, ValueType::kDate, "nn/nn/nn");
    case kUnitsSold: return BILL_COLUMN(unitsSold, kAmount, "%12.4f");
    case kSalesUnits: return BILL_COLUMN(salesUnits, kAmount, "%12.4f");
    case kSales: return BILL_COLUMN(sales, kAmount, "%12.2f");
    case kCost: return BILL_COLUMN(cost, kAmount, "%12.2f");
    case kProfit: return BILL_COLUMN(profit, kAmount, "%12.2f");
    default: return std::nullopt;
  }
}

#undef BILL_COLUMN

bool BillFieldIsAmount(BillField field) {
  return field == BillField::kUnitsSold || field == BillField::kSales ||
         field == BillField::kCost || field == BillField::kProfit ||
         field == BillField::kSalesUnits;
}

TagRange BillRangeOf(BillField field) {
  TagRange range;
  range.columnId = static_cast<int>(field);
  if (const auto column = BillColumnOf(field)) {
    range.offset = column->offset;
    range.length = column->length;
    range.kind = column->kind;
  }
  return range;
}

bool BillLineIncluded(DocLineKind kind, const BillIncludes& includes) {
  switch (kind) {
    case DocLineKind::kCode: return includes.codes;
    case DocLineKind::kService: return includes.services;
    case DocLineKind::kDescription:
    case DocLineKind::kMessage:
    case DocLineKind::kHiddenText: return includes.descriptions;
    default: return includes.products;
  }
}

std::string BillUnitsText(double unitsSold, int fraction) {
  return QuantityToField(unitsSold, fraction);
}

TagBillAnalWork BillRecordOf(const TagDocHdr& header, const TagDocLine& line, BillFocus focus) {
  const double sign = header.key.docClass == DocClass::kReturn ? -1.0 : 1.0;
  const bool units = CarriesUnits(line.kind);
  const int16_t fraction = units ? *line.salesFraction : int16_t{1};
  const double quantity = line.shipped;
  TagBillAnalWork record{
      .status = header.key.docClass,
      .kind = line.kind,
      .fraction = fraction,
      .discountable = line.discountable,
      .commissionable = line.commissionable,
      .date = header.date,
      .unitsSold = units ? sign * quantity : 0.0,
      .salesUnits = units && fraction != 0 ? quantity / fraction : 0.0,
      .sales = sign * line.extendedAmount,
      .cost = ZqFxNumRound(quantity * line.unitCost * sign),
  };
  record.document = header.key.number;
  record.customer = header.party;
  record.customerName = header.billTo.name;
  record.city = header.billTo.city;
  record.state = header.billTo.state;
  record.zip = header.billTo.zip;
  record.salesperson = header.salesperson;
  record.ourReference = header.ourReference;
  record.yourReference = header.yourReference;
  record.item = line.item;
  record.description = line.description;
  record.department = focus == BillFocus::kCustomer ? header.department : line.department;
  record.profit = record.sales - record.cost;
  record.unitsText = BillUnitsText(record.unitsSold, record.fraction);
  return record;
}

bool BillRangeTestsLines(BillField field, bool summary) {
  return !summary || !BillFieldIsAmount(field);
}

FileSpec BillAnalysisFile::Spec(BillField sort, BillField rank) const {
  const auto segment = [](BillField field, bool firstOfKey0 = false) {
    const BillColumn column = *BillColumnOf(field);
    KeySegment made{.offset = column.offset, .length = column.length};
    if (column.kind == ValueType::kDouble) {
      made.type = SegmentType::kFloat;
      made.descending = true;
    } else if (column.kind == ValueType::kDate) {
      made.type = SegmentType::kInteger;
    }
    made.foldCase = column.foldCase || firstOfKey0;
    return made;
  };
  const bool byCustomer = focus_ == BillFocus::kCustomer;
  const BillField first = byCustomer ? BillField::kCustomer : BillField::kItem;
  const BillField second = byCustomer ? BillField::kItem : BillField::kCustomer;
  KeySpec ranked{{segment(sort)}};
  if (rank != sort && BillColumnOf(rank)) ranked.segments.push_back(segment(rank));
  return {.recordLength = sizeof(TagBillAnalWork),
          .pageSize = kPageSize,
          .keys = {{{segment(first, true), segment(second)}}, ranked}};
}

Status BillAnalysisFile::Create(BillField sort, BillField rank) {
  return FileCreateTemp(file_, kBaseName, Spec(sort, rank));
}

Status BillAnalysisFile::CreateIn(std::string_view folder, BillField sort, BillField rank) {
  return FileCreateTempIn(file_, kBaseName, folder, Spec(sort, rank));
}

Outcome BillAnalysisFile::Add(const TagBillAnalWork& record) {
  if (summary_) {
    const bool byCustomer = focus_ == BillFocus::kCustomer;
    const std::string_view key = byCustomer ? record.customer.view() : record.item.view();
    file_.UseKey(KeyNumber(kItemOrCustomer));
    const auto kept = file_.AtOrAfter({key});
    if (kept.failed()) return kept;
    if (kept && EqualNoCase(TrimRight(byCustomer ? kept->customer.view() : kept->item.view()),
                            TrimRight(key))) {
      TagBillAnalWork sum = *kept;
      sum.unitsSold = sum.unitsSold + record.unitsSold;
      sum.salesUnits = sum.salesUnits + record.salesUnits;
      sum.sales = sum.sales + record.sales;
      sum.cost = sum.cost + record.cost;
      sum.profit = sum.sales - sum.cost;
      sum.unitsText = BillUnitsText(sum.unitsSold, sum.fraction);
      return file_.Update(sum);
    }
  }
  const Outcome inserted = file_.Insert(record);
  if (!inserted.failed()) ++count_;
  return inserted;
}
