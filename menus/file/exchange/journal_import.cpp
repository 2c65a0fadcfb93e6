#include "menus/file/exchange/journal_import.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "base/include/interface_accounts.h"
#include "base/include/ledger_posting.h"
#include "base/include/messages.h"
#include "base/include/users.h"
#include "menus/file/exchange/journal_file.h"
#include "messages/common.h"
#include "messages/import.h"
#include "messages/ledger.h"
#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "platform/framework/progress.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/calendar.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kTransferFileName = "GLXFER.DAT";
constexpr int kAccountField = 1;
constexpr int kSideField = 3;

void ImportErrorBox(ImportPlace place, MessageId message, std::string_view fileError = {}) {
  MessageBox box{.lines = {fmt::format(" Record No. {}", place.record),
                           fmt::format(" Field  No. {}", place.field), ""},
                 .icon = BoxIcon::kWarning,
                 .helpId = MsgHelpId(message),
                 .messageNumber = static_cast<int>(message)};
  if (!fileError.empty()) box.lines.emplace_back(fileError);
  if (const auto text = MsgLoadLines(message)) {
    box.lines.insert(box.lines.end(), text->begin(), text->end());
  }
  ZqFxMsgBoxLines(box);
}

void ImportErrorBox(ImportPlace place, const FileError& error) {
  ImportErrorBox(place, MsgStatusMessage(error.status),
                 fmt::format(" Btrieve Error # {:3} on file {}.", static_cast<int>(error.status),
                             FileGetName(static_cast<FileNo>(error.fileNumber))));
}

// The file is read once, so that what is stored is what was checked.
class JournalImport {
 public:
  JournalImport(std::string bytes, ImportStart start) : file_(std::move(bytes)), start_(start) {}

  const JournalFile& file() const { return file_; }
  bool ReadHeader();
  // All or nothing. A transfer file's booking note is written in the same save as the entry.
  bool Import(LedgerFiles& ledger, std::string_view bookingNote = {}) {
    return GLImportValidate(ledger.accounts) && Store(ledger, bookingNote);
  }

 private:
  bool GLImportValidate(AccountFile& accounts);
  bool CheckLine(AccountFile& accounts, const TagGLTranLine& line);
  bool Store(LedgerFiles& ledger, std::string_view bookingNote);
  bool RefuseEmpty() const;
  bool RefuseField(int field, MessageId reason) const;

  JournalFile file_;
  ImportStart start_;
  TagGLTranHdr header_;
  std::vector<TagGLTranLine> lines_;
  bool needsDifference_ = false;  // a line names the difference account, which is not on file
};

bool JournalImport::RefuseEmpty() const {
  if (start_ == ImportStart::kByUser) MsgShow(Msg::kNoEntriesToImport);
  return false;
}

bool JournalImport::RefuseField(int field, MessageId reason) const {
  ImportErrorBox({file_.place().record, field}, reason);
  return false;
}

bool JournalImport::ReadHeader() {
  const auto header = file_.GLImportReadHeader();
  if (!header) return RefuseField(file_.place().field, *file_.fault());
  if (file_.isUsedUp()) return RefuseEmpty();
  if (!ZqFxDateIsValid(header->date)) {
    MsgShow(Msg::kDateIsInvalid);
    return false;
  }
  header_ = *header;
  return static_cast<bool>(PeriodOfDate(kCheckForEntry, header_.date));
}

bool JournalImport::CheckLine(AccountFile& accounts, const TagGLTranLine& line) {
  const auto account = accounts.Find(line.account);
  if (account.failed()) {
    ImportErrorBox({file_.place().record, kAccountField}, account.error());
    return false;
  }
  // A company's balances passed to its group hold the other side of the company's set-up balances
  // while those are unfinished. A group that has set up none of its own is given the account, as
  // set-up would give it.
  const bool difference = AcctIsDifference(line.account);
  if (!account && !difference) return RefuseField(kAccountField, Msg::kAccountNotFound);
  if (line.side != Side::kDebit && line.side != Side::kCredit) {
    return RefuseField(kSideField, Msg::kImportSideIsInvalid);
  }
  if (!account) {
    needsDifference_ = true;
    return true;
  }
  if (account->kind != AccountKind::kDetail) {
    return RefuseField(kAccountField, Msg::kAccountIsGeneral);
  }
  // A company's balances passed whole to its group carry those of receivables, payables and stock.
  // The group takes them on a control account that keeps nothing behind it, as a group that
  // consolidates its companies keeps no customers, vendors or products of its own. Where the
  // account keeps them, a line on it would part the account from them, and what Chronotab bills
  // belongs with customers.
  if (!InterfaceIsControlAccount(line.account)) return true;
  if (file_.isTransfer() || InterfaceControlKeepsRecords(line.account)) {
    return RefuseField(kAccountField, Msg::kAccountIsControl);
  }
  return true;
}

bool JournalImport::GLImportValidate(AccountFile& accounts) {
  ProgressWindow progress("RSMsgImportFiles");
  GLTotals totals;
  while (const auto line = file_.GLImportReadLine()) {
    if (!CheckLine(accounts, *line)) return false;
    totals.Add(line->side, line->amount);
    lines_.push_back(*line);
    progress.Step();
  }
  if (file_.fault()) return RefuseField(file_.place().field, *file_.fault());
  if (lines_.empty()) return RefuseEmpty();
  if (!totals.balanced()) return RefuseField(file_.place().field, Msg::kImportOutOfBalance);
  // Each amount is held to the cent, yet their sum may not be.
  if (!(std::abs(totals.debits) < JournalFile::kLargestAmount &&
        std::abs(totals.credits) < JournalFile::kLargestAmount)) {
    return RefuseField(file_.place().field, Msg::kImportTotalIsTooLarge);
  }
  header_.total = totals.debits;
  return true;
}

bool JournalImport::Store(LedgerFiles& ledger, std::string_view bookingNote) {
  RecMgrTransaction transaction;
  if (needsDifference_ && !AcctEnsureDifference(ledger.accounts)) return false;
  const auto entry = PostNextJournalNumber(ledger.journals, ledger.headers, header_.journal);
  if (!Succeeded(entry)) return false;
  header_.entry = *entry;

  const auto inserted = [&](const Outcome& outcome, int record) {
    if (outcome) return true;
    transaction.Rollback();
    ImportErrorBox({.record = record}, outcome.error());
    return false;
  };
  for (TagGLTranLine& line : lines_) {
    line.journal = header_.journal;
    line.entry = header_.entry;
    line.date = header_.date;
    if (!inserted(ledger.lines.Insert(line), line.line)) return false;
  }
  if (!inserted(ledger.headers.Insert(header_), 0)) return false;
  if (!bookingNote.empty()) {
    const Outcome noted =
        WriteWholeFile(bookingNote, fmt::format("{},{}", TrimView(header_.journal), header_.entry));
    if (!noted) {
      transaction.Rollback();
      MsgFileError(noted.error());
      return false;
    }
  }
  transaction.Commit();
  return ZqFxCommit();
}

// One byte more than the largest file is enough to refuse it.
std::optional<std::string> ReadStart(std::string_view path) {
  const auto size = FileSize(path);
  if (!size) return std::nullopt;
  std::ifstream stream(std::string(path), std::ios::binary);
  if (!stream) return std::nullopt;
  std::string bytes(std::min<uint64_t>(*size, JournalFile::kLargestFile + 1), '\0');
  stream.read(bytes.data(), std::ssize(bytes));
  return stream ? bytes : std::string();
}

bool RefuseFile(ImportStart start) {
  MsgShow(start == ImportStart::kAutomatic ? Msg::kCannotOpenTransferFile : Msg::kPathCannotBeUsed);
  return false;
}

// Lies beside a transfer file from just before its entry is committed until its count is cleared,
// and names the entry, so that a station stopped in between leaves a file that is booked once.
std::string BookingNote(std::string_view path) { return std::string(path) + ".booking"; }

// The file as it was read, with its count cleared, replaces it whole: a cut-off write would leave
// it offered again, or damaged.
bool ClearCount(std::string_view path, std::string bytes, const JournalFile& file) {
  const size_t offset = file.countOffset();
  const bool cleared = offset + JournalFile::kClearedCount.size() <= bytes.size() &&
                       WriteWholeFile(path, bytes.replace(offset, JournalFile::kClearedCount.size(),
                                                          JournalFile::kClearedCount));
  if (!cleared) MsgShow(Msg::kCannotWriteTransferFile);
  return cleared;
}

// Once the entry that the note names is on file, the file was booked and only its count is left
// to clear; otherwise nothing of it was.
bool SettleBooking(std::string_view path) {
  const std::string note = BookingNote(path);
  const auto named = ReadWholeFile(note);
  if (!named) return Succeeded(named);
  const std::vector<std::string> key = Split(*named, ',');
  DataFile<TagGLTranHdr> headers{FileNo::kGLTranHeaders};
  if (!Succeeded(headers.Open())) return false;
  const auto entry = key.size() == 2 ? headers.Find({key[0], key[1]}) : Result(TagGLTranHdr());
  if (entry.failed()) return Succeeded(entry);

  if (entry && entry->reference == JournalFile::kTransferReference) {
    auto bytes = ReadStart(path);
    JournalFile file(bytes.value_or(""));
    if (bytes && file.GLImportReadHeader() && !file.isUsedUp() &&
        !ClearCount(path, std::move(*bytes), file)) {
      return false;
    }
  }
  return Succeeded(ZqFxFileDelete(note));
}

// What a station stopped while it booked the file left, settled by one that holds the file.
bool SettleHeld(std::string_view path) {
  return !ZqFxFileAccess(BookingNote(path)) || SettleBooking(path);
}

// What another station left, while none is at work on the file.
bool SettleTransfer(std::string_view path, ImportStart start) {
  if (!ZqFxFileAccess(BookingNote(path))) return true;
  const auto hold = RecMgrHoldName(path);
  if (!hold) return RefuseFile(start);
  return SettleHeld(path);
}

// The file is read again once the user has answered, and held until its count is cleared: another
// station may have booked it meanwhile, or be booking it now, or have stopped before it cleared
// the count.
bool ImportTransfer(std::string_view path, ImportStart start) {
  const auto hold = RecMgrHoldName(path);
  if (!hold) return RefuseFile(start);
  if (!SettleHeld(path)) return false;
  auto bytes = ReadStart(path);
  if (!bytes) return RefuseFile(start);
  JournalImport import(*bytes, ImportStart::kByUser);
  if (!import.ReadHeader()) return start != ImportStart::kAutomatic;

  LedgerFiles ledger;
  if (ledger.Open() != Status::kOk) return false;
  const std::string note = BookingNote(path);
  if (import.Import(ledger, note) && ClearCount(path, std::move(*bytes), import.file()) &&
      Succeeded(ZqFxFileDelete(note))) {
    MsgAsk(Msg::kImportFinished, {.buttons = "Continue"});
  }
  return true;
}

}  // namespace

bool GLJournalImport(std::string_view path, ImportStart start) {
  const bool automatic = start == ImportStart::kAutomatic;
  if (automatic && !ZqFxFileAccess(path)) return true;
  if (!SettleTransfer(path, start)) return false;

  auto bytes = ReadStart(path);
  if (!bytes) return RefuseFile(start);
  JournalImport import(std::move(*bytes), start);
  if (!import.ReadHeader()) return !automatic;

  if (import.file().isTransfer()) {
    // A transfer file whose count cannot be cleared would be imported again and again.
    if (!std::fstream(std::string(path), std::ios::in | std::ios::out | std::ios::binary)) {
      return RefuseFile(start);
    }
    if (automatic && !MsgConfirm(Msg::kAskImportChronotab, {})) return true;
    return ImportTransfer(path, start);
  }
  if (automatic) return true;
  LedgerFiles ledger;
  if (ledger.Open() != Status::kOk) return false;
  if (import.Import(ledger)) MsgAsk(Msg::kImportFinished, {.buttons = "Continue"});
  return true;
}

bool GLTransferAutoImport() {
  if (!UserHasAccessRight(SecurityFunction::kLedgerAutoImport, Refusal::kSilent)) return true;
  return GLJournalImport(JoinPath(FilesGetDataFolder(), kTransferFileName),
                         ImportStart::kAutomatic);
}
