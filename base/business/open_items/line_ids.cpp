#include "base/business/open_items/line_ids.h"

#include <algorithm>
#include <limits>

#include "base/include/messages.h"
#include "base/include/records/cust_vend_history.h"
#include "keys/open_invoices.h"

namespace {

constexpr int kLockTries = 10;
constexpr int kTenthsBetweenTries = 3;

struct Counter {
  FileNo file;
  KeyNumber idKey;
  Stored<int32_t> TagIndexValues::*lastId;
};
constexpr Counter kCounters[] = {
    {FileNo::kReceivablesOpenInvoices, OpenInvoiceKey::kLineId, &TagIndexValues::receivables},
    {FileNo::kPayablesOpenInvoices, OpenInvoiceKey::kLineId, &TagIndexValues::payables},
    {FileNo::kCustomerHistoryDetail, HistDetailKey::kLineId, &TagIndexValues::customerHistory},
    {FileNo::kVendorHistoryDetail, HistDetailKey::kLineId, &TagIndexValues::vendorHistory},
};

// History outlives its open invoices, and no new line may take the id of an old one.
void IndexValuesNormalize(TagIndexValues& values) {
  values.receivables = std::max(*values.receivables, *values.customerHistory);
  values.payables = std::max(*values.payables, *values.vendorHistory);
}

Result<TagIndexValues> ReadLocked(SettingsFile& general) {
  for (int tries = 1;; ++tries) {
    auto values = general.Read<TagIndexValues>(Lock::kMultiple);
    if (!IsLocked(values.status()) || tries == kLockTries) return values;
    RecMgrWait(kTenthsBetweenTries);
  }
}

}  // namespace

Result<TagIndexValues> IndexValuesRead(SettingsFile& general) {
  auto values = ReadLocked(general);
  if (values.missing()) {
    const auto built = IndexValuesRebuild();
    if (!built) return built;
    if (const Outcome saved = general.Save(*built); !Succeeded(saved)) return saved.error();
    values = ReadLocked(general);
  }
  if (!values) MsgFileError(values.error());
  return values;
}

Status IndexValuesWrite(SettingsFile& general, const TagIndexValues& values) {
  const Outcome written = general.Update(values);
  general.Unlock();
  return Reported(written);
}

Result<TagIndexValues> IndexValuesRebuild() {
  TagIndexValues values;
  for (const Counter& counter : kCounters) {
    RawDataFile file{counter.file};
    TagHistDetail last;  // begins with an open-invoice line, so it holds either record
    Outcome outcome = file.Open();
    if (outcome) {
      file.UseKey(counter.idKey);
      outcome = file.Get(Operation::kGetLast, {}, BytesOf(last));
    }
    if (outcome.failed()) {
      MsgFileError(outcome.error());
      return outcome.error();
    }
    values.*counter.lastId = last.line.lineId;
  }
  IndexValuesNormalize(values);
  return values;
}

int32_t IndexValuesNext(TagIndexValues& values, FileNo file) {
  for (const Counter& counter : kCounters) {
    if (counter.file != file) continue;
    const int32_t last = values.*counter.lastId;
    const bool startsOver = last < 0 || last == std::numeric_limits<int32_t>::max();
    return values.*counter.lastId = startsOver ? 1 : last + 1;
  }
  return 0;
}
