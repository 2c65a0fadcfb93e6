#include "menus/reports/billing/analysis_records.h"

#include <cmath>

#include "platform/values/code_page.h"

namespace {

bool CarriesUnits(DocLineKind kind) {
  return kind != DocLineKind::kCode && kind != DocLineKind::kDescription &&
         kind != DocLineKind::kMessage && kind != DocLineKind::kHiddenText;
}

double RoundCents(double value) { return std::round(value * 100.0) / 100.0; }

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
