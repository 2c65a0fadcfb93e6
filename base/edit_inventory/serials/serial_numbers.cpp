#include "base/include/serial_numbers.h"

#include <algorithm>

#include "base/include/delete_matching.h"
#include "base/include/messages.h"
#include "keys/inventory.h"
#include "platform/framework/progress.h"

namespace {

// Of the number's latest detail that is not after its present date; none without such a detail.
Result<Date> LatestDetailDate(SerialFiles& files, const TagSerialNumber& number) {
  files.details.UseKey(SerialDetailKey::kItemSerialDate);
  const auto latest = files.details.AtOrBefore({number.item, number.serial, number.date});
  if (latest.failed()) return latest.error();
  const bool isOwn = latest && latest->item == number.item && latest->serial == number.serial;
  return isOwn ? *latest->date : Date();
}

// Whether the number's latest movement left it in stock; nothing when none moved it.
Result<std::optional<bool>> InStockByDetails(SerialFiles& files, const TagSerialNumber& number) {
  files.details.UseKey(SerialDetailKey::kItemSerialDate);
  std::optional<bool> inStock;
  auto walk = files.details.Matching({number.item, number.serial});
  for (const TagSerialDetail& detail : walk) {
    if (detail.action != SerialAction::kNone) inStock = detail.action == SerialAction::kAdd;
  }
  if (walk.failed()) return walk.error();
  return inStock;
}

Outcome ApplyOnFile(SerialFiles& files, const TagSerialDetail& detail) {
  auto number = files.numbers.Find({detail.item, detail.serial});
  if (number.failed()) return number;
  if (number) {
    SerialApplyDetail(*number, detail);
    return files.numbers.Update(*number);
  }
  TagSerialNumber first{.item = detail.item, .serial = detail.serial, .date = detail.date};
  first.available = detail.action == SerialAction::kAdd;
  return files.numbers.Insert(first);
}

Outcome DeleteLinked(SerialFiles& files, int32_t linkId) {
  ProgressWindow progress("RSMsgDeletingSNInfo");
  RecMgrTransaction transaction;
  for (;; progress.Step()) {
    files.details.UseKey(SerialDetailKey::kLinkId);
    const auto next = files.details.Find(linkId);
    if (next.failed()) return next;
    if (!next) break;
    const auto deleted = SerialDeleteDetail(files, files.details.position(), UnusedSerial::kDelete);
    if (!deleted) return deleted;
  }
  transaction.Commit();
  return {};
}

}  // namespace

void SerialApplyDetail(TagSerialNumber& number, const TagSerialDetail& detail) {
  if (detail.action == SerialAction::kNone) return;
  number.available = detail.action == SerialAction::kAdd;
  number.date = std::max(*number.date, *detail.date);
}

Result<int32_t> SerialNextLinkId(SerialFiles& files) {
  files.details.UseKey(SerialDetailKey::kLinkId);
  const auto highest = files.details.Last(Lock::kMultiple);
  files.details.Unlock();
  if (highest.failed()) return highest.error();
  return *highest->linkId + 1;
}

Result<bool> SerialHasDetail(SerialFiles& files, const TagSerialNumber& number) {
  files.details.UseKey(SerialDetailKey::kItemSerial);
  const auto detail = files.details.Peek({number.item, number.serial});
  if (detail.failed()) return detail.error();
  return !detail.missing();
}

Result<StoredSerialDetail> SerialWriteDetail(SerialFiles& files, const TagSerialDetail& detail) {
  RecMgrTransaction transaction;
  Outcome written = files.details.Insert(detail);
  if (written) written = ApplyOnFile(files, detail);
  if (!written) return written.error();
  transaction.Commit();
  return StoredSerialDetail{files.details.position(), detail};
}

Outcome SerialUndoDetail(SerialFiles& files, const TagSerialDetail& detail, UnusedSerial unused) {
  if (detail.action == SerialAction::kNone) return {};
  auto number = files.numbers.Find({detail.item, detail.serial});
  if (!number) return number;
  const auto inUse = SerialHasDetail(files, *number);
  if (!inUse) return inUse;
  if (!*inUse && unused == UnusedSerial::kDelete) return files.numbers.Delete();

  // Another line may still hold the number, as where it went last.
  const auto inStock = InStockByDetails(files, *number);
  if (!inStock) return inStock;
  number->available = inStock->value_or(detail.action == SerialAction::kRemove);
  if (*number->date == *detail.date) {
    const auto latest = LatestDetailDate(files, *number);
    if (!latest) return latest;
    number->date = *latest;
  }
  return files.numbers.Update(*number);
}

Outcome SerialDeleteDetail(SerialFiles& files, Position detail, UnusedSerial unused) {
  RecMgrTransaction transaction;
  const auto stored = files.details.At(detail);
  if (!stored) return stored;
  if (const Outcome deleted = files.details.Delete(); !deleted) return deleted;
  if (const Outcome undone = SerialUndoDetail(files, *stored, unused); undone.failed()) {
    return undone;
  }
  transaction.Commit();
  return {};
}

Outcome SerialDelete(SerialFiles& files, const TagSerialNumber& number) {
  RecMgrTransaction transaction;
  files.details.UseKey(SerialDetailKey::kItemSerial);
  Outcome deleted = DeleteMatching(files.details, {number.item, number.serial});
  if (deleted) deleted = files.numbers.Find({number.item, number.serial});
  if (deleted) deleted = files.numbers.Delete();
  if (deleted) transaction.Commit();
  return deleted;
}

Status SerialDeleteDocLines(int32_t linkId) {
  if (linkId == 0) return Status::kOk;
  SerialFiles files;
  const Status opened = FileOpenList(files.numbers, files.details);
  return opened == Status::kOk ? Reported(DeleteLinked(files, linkId)) : opened;
}
