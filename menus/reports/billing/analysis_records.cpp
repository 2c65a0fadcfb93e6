#include "menus/reports/billing/analysis_records.h"

#include <algorithm>
#include <cmath>

#include "platform/values/code_page.h"

namespace {

bool CarriesUnits(DocLineKind kind) {
  return kind != DocLineKind::kCode && kind != DocLineKind::kDescription &&
         kind != DocLineKind::kMessage && kind != DocLineKind::kHiddenText;
}

double RoundCents(double value) { return std::round(value * 100.0) / 100.0; }

double AmountOf(const BillAnalysisRecord& record, BillField field) {
  switch (field) {
    case BillField::kUnitsSold: return record.unitsSold;
    case BillField::kSales: return record.sales;
    case BillField::kCost: return record.cost;
    default: return record.profit;
  }
}

const std::string* TextOf(const BillAnalysisRecord& record, BillField field) {
  switch (field) {
    case BillField::kDocument: return &record.document;
    case BillField::kCustomer: return &record.customer;
    case BillField::kCustomerName: return &record.customerName;
    case BillField::kCity: return &record.city;
    case BillField::kState: return &record.state;
    case BillField::kZip: return &record.zip;
    case BillField::kSalesperson: return &record.salesperson;
    case BillField::kItem: return &record.item;
    case BillField::kDescription: return &record.description;
    case BillField::kDepartment: return &record.department;
    default: return nullptr;
  }
}

bool IgnoresCase(BillField field) {
  using enum BillField;
  return field == kCustomerName || field == kCity || field == kState || field == kZip ||
         field == kSalesperson || field == kDescription || field == kDepartment;
}

// Below zero when `left` comes first.
int Compare(const BillAnalysisRecord& left, const BillAnalysisRecord& right, BillField field) {
  if (!BillRangeTestsLines(field, true)) {
    const double a = AmountOf(left, field), b = AmountOf(right, field);
    return a > b ? -1 : a < b ? 1 : 0;
  }
  if (field == BillField::kDate) return left.date < right.date ? -1 : right.date < left.date;
  const std::string* a = TextOf(left, field);
  const std::string* b = TextOf(right, field);
  if (a == nullptr || b == nullptr) return 0;
  const std::strong_ordering order =
      IgnoresCase(field) ? CompareNoCase(*a, *b) : CompareText(*a, *b);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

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

BillAnalysisRecord BillRecordOf(const TagDocHdr& header, const TagDocLine& line, BillFocus focus) {
  const double sign = header.key.docClass == DocClass::kReturn ? -1.0 : 1.0;
  const bool units = CarriesUnits(line.kind);
  const int16_t fraction = units ? *line.salesFraction : int16_t{1};
  const double quantity = line.shipped;
  BillAnalysisRecord record{
      .status = header.key.docClass,
      .document = header.key.number.str(),
      .customer = header.party.str(),
      .customerName = header.billTo.name.str(),
      .city = header.billTo.city.str(),
      .state = header.billTo.state.str(),
      .zip = header.billTo.zip.str(),
      .salesperson = header.salesperson.str(),
      .kind = line.kind,
      .item = line.item.str(),
      .description = line.description.str(),
      .department = focus == BillFocus::kCustomer ? header.department.str() : line.department.str(),
      .fraction = fraction,
      .commissionable = static_cast<bool>(line.commissionable),
      .date = header.date,
      .unitsSold = units ? sign * quantity : 0.0,
      .salesUnits = units && fraction != 0 ? quantity / fraction : 0.0,
      .sales = sign * line.extendedAmount,
      .cost = RoundCents(quantity * line.unitCost * sign),
  };
  record.profit = record.sales - record.cost;
  return record;
}

bool BillRangeTestsLines(BillField field, bool summary) {
  const int code = static_cast<int>(field);
  return !summary || code < static_cast<int>(BillField::kUnitsSold) ||
         code > static_cast<int>(BillField::kProfit);
}

const std::string& BillAnalysisRecords::KeyOf(const BillAnalysisRecord& record) const {
  return focus_ == BillFocus::kCustomer ? record.customer : record.item;
}

void BillAnalysisRecords::Add(const BillAnalysisRecord& record) {
  if (summary_) {
    for (BillAnalysisRecord& kept : records_) {
      if (!EqualNoCase(KeyOf(kept), KeyOf(record))) continue;
      kept.unitsSold += record.unitsSold;
      kept.salesUnits += record.salesUnits;
      kept.sales += record.sales;
      kept.cost += record.cost;
      kept.profit = kept.sales - kept.cost;
      return;
    }
  }
  records_.push_back(record);
}

std::vector<BillAnalysisRecord> BillAnalysisRecords::Ordered(BillField sort, BillField rank) const {
  std::vector<BillAnalysisRecord> ordered = records_;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [&](const BillAnalysisRecord& left, const BillAnalysisRecord& right) {
                     const int bySort = Compare(left, right, sort);
                     return bySort != 0 ? bySort < 0 : Compare(left, right, rank) < 0;
                   });
  return ordered;
}
