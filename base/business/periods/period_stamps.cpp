#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/periods.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/product_transaction.h"

namespace {

// Only the days decide which period holds a date; names and marks do not.
bool SameDays(const TagPeriods& before, const TagPeriods& after) {
  if (PeriodsPerYear(before) != PeriodsPerYear(after)) return false;
  for (int index = 0; index < kPeriodSlots; ++index) {
    const TagPeriodEntry& was = before.entries[index];
    const TagPeriodEntry& is = after.entries[index];
    if (was.firstDay != is.firstDay || was.lastDay != is.lastDay) return false;
  }
  return true;
}

// Gives each record of the file the stamp that `stampOf` makes for it, writing only those whose
// stamp changes. The positions come first, since a write may move a record within its keys.
template <class Record, class StampOf>
Outcome Restamp(FileNo file, StampOf stampOf) {
  DataFile<Record> records{file};
  if (Outcome opened = records.Open(); !opened) return opened;
  std::vector<std::pair<Position, int32_t>> changes;
  auto walk = records.All();
  for (const Record& record : walk) {
    const int32_t stamp = stampOf(record);
    if (stamp != record.periodStamp) changes.emplace_back(records.position(), stamp);
  }
  if (walk.failed()) return walk.error();
  for (const auto& [position, stamp] : changes) {
    auto record = records.At(position);
    if (!record) return record.error();
    record->periodStamp = stamp;
    if (Outcome updated = records.Update(*record); !updated) return updated;
  }
  return {};
}

template <class Record>
Outcome RestampByDate(FileNo file, const TagPeriods& periods) {
  return Restamp<Record>(
      file, [&](const Record& record) { return PeriodStampOfDate(record.date, periods); });
}

std::string KeyBytes(const TagDocKey& key) {
  std::string bytes(sizeof key, '\0');
  std::memcpy(bytes.data(), &key, sizeof key);
  return bytes;
}

// A document's lines have no date of their own: they take their document's stamp.
Outcome RestampDocuments(FileNo headers, FileNo lines, const TagPeriods& periods) {
  std::map<std::string, int32_t> stamps;
  const Outcome stamped = Restamp<TagDocHdr>(headers, [&](const TagDocHdr& header) {
    const int32_t stamp = PeriodStampOfDate(header.date, periods);
    stamps[KeyBytes(header.key)] = stamp;
    return stamp;
  });
  if (!stamped) return stamped;
  return Restamp<TagDocLine>(lines, [&](const TagDocLine& line) {
    const auto found = stamps.find(KeyBytes(line.key));
    return found == stamps.end() ? int32_t{line.periodStamp} : found->second;
  });
}

constexpr std::pair<FileNo, FileNo> kDocuments[] = {
    {FileNo::kBillingHeaders, FileNo::kBillingLines},
    {FileNo::kRecurringInvoiceHeaders, FileNo::kRecurringInvoiceLines},
    {FileNo::kPurchaseOrderHeaders, FileNo::kPurchaseOrderLines},
    {FileNo::kPurchasingHeaders, FileNo::kPurchasingLines},
};

}  // namespace

Outcome PeriodsRestampFiles(const TagPeriods& before, const TagPeriods& periods) {
  if (SameDays(before, periods)) return {};
  Outcome outcome;
  for (const FileNo file : {FileNo::kPayablesTranHeaders, FileNo::kReceivablesTranHeaders}) {
    if (outcome) outcome = RestampByDate<TagARAPTranHdr>(file, periods);
  }
  for (const FileNo file : {FileNo::kCashTranHeaders, FileNo::kRecurringPaymentHeaders}) {
    if (outcome) outcome = RestampByDate<TagCashTranHdr>(file, periods);
  }
  if (outcome) outcome = RestampByDate<TagAsmTranHdr>(FileNo::kAssemblyTranHeaders, periods);
  if (outcome) outcome = RestampByDate<TagProdTran>(FileNo::kProductActivity, periods);
  for (const auto& [headers, lines] : kDocuments) {
    if (outcome) outcome = RestampDocuments(headers, lines, periods);
  }
  return outcome;
}
