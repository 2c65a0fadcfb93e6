#include "base/include/numbering.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/core/files/borrowed_file.h"
#include "base/core/files/journal_counter.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/records/document.h"
#include "keys/documents.h"
#include "keys/ledger.h"
#include "messages/ledger.h"
#include "platform/values/strings.h"

namespace {

constexpr int kLockTries = 10;
constexpr int kPauseTenths = 3;
constexpr int32_t kLastJournalEntry = 99999;

Lock LockFor(Numbering numbering) {
  return numbering == Numbering::kTake ? Lock::kMultiple : Lock::kNone;
}

Result<TagTransInfo> ReadCounters(SettingsFile& general, Lock lock) {
  auto counters = general.Read<TagTransInfo>(lock);
  for (int tries = 1; tries < kLockTries && IsLocked(counters.status()); ++tries) {
    RecMgrWait(kPauseTenths);
    counters = general.Read<TagTransInfo>(lock);
  }
  return counters;
}

void Advance(TagTransInfo& counters, TransKind counter) {
  if (counter == TransKind::kPurchaseOrder || counter == TransKind::kMerchandiseReceived) {
    counters.lastNumber[TransKind::kPurchaseOrder] += 1;
    counters.lastNumber[TransKind::kMerchandiseReceived] += 1;
  } else {
    counters.lastNumber[counter] += 1;
  }
}

// The counters as they were before the number was taken.
std::optional<TagTransInfo> UseCounter(TransKind counter, Numbering numbering,
                                       SettingsFile* given) {
  BorrowedFile general(given, OpenMode::kShared);
  if (!Succeeded(general.opened())) return std::nullopt;
  const auto before = ReadCounters(*general, LockFor(numbering));
  if (!Succeeded(before)) return std::nullopt;
  if (numbering == Numbering::kLook) return *before;

  TagTransInfo after = *before;
  Advance(after, counter);
  const Outcome updated = general->Update(after);
  general->Unlock();
  if (!Succeeded(updated)) return std::nullopt;
  return *before;
}

bool HasFiveDigits(TransKind counter) {
  return counter >= TransKind::kReceivables && counter <= TransKind::kSpare;
}

uint64_t NextOf(const TagTransInfo& counters, TransKind counter) {
  return uint64_t{counters.lastNumber[counter]} + 1;
}

TagJournalCode NewJournal(std::string_view code) {
  TagJournalCode journal;
  journal.code = code;
  return journal;
}

std::optional<int32_t> NumberOf(const std::optional<TagTransInfo>& counters, TransKind counter) {
  if (!counters) return std::nullopt;
  return static_cast<int32_t>(NextOf(*counters, counter));
}

std::optional<std::string> TextOf(const std::optional<TagTransInfo>& counters, TransKind counter) {
  if (!counters) return std::nullopt;
  const uint64_t next = NextOf(*counters, counter);
  if (HasFiveDigits(counter)) return fmt::format("{:05}", next);
  if (counters->forms[counter].assignOwnNumber && counter != TransKind::kRecurringInvoice) {
    return fmt::format("{:<11}", next);
  }
  return fmt::format("{:010}", next);
}

std::string EntryText(int32_t entry) { return fmt::format("{:05}", entry); }

// After 99999 a counter of five digits starts again, as a journal does.
void StartAgainPastHighest(TagTransInfo& counters, TransKind counter) {
  if (HasFiveDigits(counter) && NextOf(counters, counter) > kLastJournalEntry) {
    counters.lastNumber[counter] = 0;
  }
}

void AdvancePastHighest(TagTransInfo& counters, TransKind counter) {
  Advance(counters, counter);
  StartAgainPastHighest(counters, counter);
}

// After the last number comes the first; a counter that a user set out of range starts there too.
int32_t EntryAfter(int32_t entry) {
  return entry >= 1 && entry < kLastJournalEntry ? entry + 1 : 1;
}

bool IsUsedUp(const FileError& error) {
  return error.status == Status::kDuplicateKey && error.operation == Operation::kInsert;
}

void TellUsedUp(std::string_view code) {
  constexpr MessageId kMessage = Msg::kJournalNumbersUsedUp;
  if (auto lines = MsgLoadLines(kMessage); lines && !lines->empty()) {
    lines->front() = fmt::format(fmt::runtime(lines->front()), TrimView(code));
    ZqFxMsgBoxLines({.lines = std::move(*lines),
                     .icon = BoxIcon::kError,
                     .helpId = MsgHelpId(kMessage),
                     .messageNumber = static_cast<int>(kMessage)});
  }
}

// The first number after `last` that no entry of the journal holds: a counter that was set back,
// or a journal that was deleted and begins again, passes over the entries on file. With every
// number taken, the failure is the one that an insert of the next entry would meet.
Result<int32_t> FreeEntryAfter(RecordFile<TagGLTranHdr>& headers, std::string_view code,
                               int32_t last) {
  const LookState state(headers, GLTranHdrKey::kEntry);
  int32_t entry = last;
  for (int32_t tried = 0; tried < kLastJournalEntry; ++tried) {
    entry = EntryAfter(entry);
    const auto onFile = headers.Peek({code, EntryText(entry)});
    if (onFile.missing()) return entry;
    if (!onFile) return onFile.error();
  }
  return headers.ErrorOf(Status::kDuplicateKey, Operation::kInsert);
}

}  // namespace

std::optional<std::string> DocNextFreeNumberText(TransKind counter, Numbering numbering,
                                                 const NumberOnFile& onFile) {
  SettingsFile general{OpenMode::kShared};
  if (!Succeeded(general.Open())) return std::nullopt;
  return DocNextFreeNumberText(counter, numbering, general, onFile);
}

std::optional<std::string> DocNextFreeNumberText(TransKind counter, Numbering numbering,
                                                 SettingsFile& general,
                                                 const NumberOnFile& onFile) {
  const auto before = ReadCounters(general, LockFor(numbering));
  if (!Succeeded(before)) return std::nullopt;

  TagTransInfo counters = *before;
  StartAgainPastHighest(counters, counter);
  std::optional<std::string> number = TextOf(counters, counter);
  for (int32_t tried = 1; tried < kLastJournalEntry; ++tried) {
    const Result<bool> held = onFile(*number);
    if (held.failed()) {
      general.Unlock();
      MsgFileError(held.error());
      return std::nullopt;
    }
    if (!*held) break;
    AdvancePastHighest(counters, counter);
    number = TextOf(counters, counter);
  }
  if (numbering == Numbering::kLook) return number;

  Advance(counters, counter);
  const Outcome updated = general.Update(counters);
  general.Unlock();
  if (!Succeeded(updated)) return std::nullopt;
  return number;
}

std::optional<int32_t> DocNextNumber(TransKind counter, Numbering numbering) {
  return NumberOf(UseCounter(counter, numbering, nullptr), counter);
}

std::optional<int32_t> DocNextNumber(TransKind counter, Numbering numbering,
                                     SettingsFile& general) {
  return NumberOf(UseCounter(counter, numbering, &general), counter);
}

std::optional<std::string> DocNextNumberText(TransKind counter, Numbering numbering) {
  return TextOf(UseCounter(counter, numbering, nullptr), counter);
}

std::optional<std::string> DocNextNumberText(TransKind counter, Numbering numbering,
                                             SettingsFile& general) {
  return TextOf(UseCounter(counter, numbering, &general), counter);
}

Result<std::string> UseJournalCounter(Numbering numbering, RecordFile<TagJournalCode>& journals,
                                      RecordFile<TagGLTranHdr>& headers, std::string_view code) {
  auto journal = journals.Find(code, LockFor(numbering));
  if (journal.missing()) {
    if (auto added = journals.Insert(NewJournal(code)); !added) return added.error();
    journal = journals.Find(code, LockFor(numbering));
  }
  if (!journal) return journal.error();

  const auto entry = FreeEntryAfter(headers, code, journal->lastEntry);
  if (!entry) {
    journals.Unlock();
    if (IsUsedUp(entry.error())) TellUsedUp(code);
    return entry.error();
  }
  journal->lastEntry = *entry;
  if (numbering == Numbering::kTake) {
    const Outcome updated = journals.Update(*journal);
    journals.Unlock();
    if (!updated) return updated.error();
  }
  return EntryText(*entry);
}

Result<std::string> JournalNextNumber(Numbering numbering, RecordFile<TagJournalCode>& journals,
                                      RecordFile<TagGLTranHdr>& headers, std::string_view code) {
  auto number = UseJournalCounter(numbering, journals, headers, code);
  if (!number && !IsUsedUp(number.error())) MsgFileError(number.error());
  return number;
}

Result<TagJournalCode> JournalCodeCreate(RecordFile<TagJournalCode>& journals,
                                         std::string_view code) {
  const TagJournalCode journal = NewJournal(code);
  if (auto inserted = journals.Insert(journal); !Succeeded(inserted)) return inserted.error();
  return journal;
}

bool JournalIsSystemCode(std::string_view code) {
  constexpr std::string_view kCodes[] = {"AR", "AP", "CH", "BI", "PO",
                                         "IN", "PY", "JC", "AS", "FA"};
  return std::ranges::find(kCodes, TrimRight(code)) != std::end(kCodes);
}

bool PurchaseOrderCodeInUse(std::string_view account, DocClass docClass) {
  constexpr char kKeepsNoOpenInvoice = 'N';
  DataFile<TagDocHdr> headers{FileNo::kPurchasingHeaders};
  if (!Succeeded(headers.Open())) return false;
  headers.UseKey(DocHdrKey::kPurchasesAccount);
  auto walk = headers.Matching({docClass, kKeepsNoOpenInvoice, account});
  for (const TagDocHdr& header : walk) {
    if (!header.posted && !header.deleted) return true;
  }
  if (walk.failed()) MsgFileError(walk.error());
  return false;
}
