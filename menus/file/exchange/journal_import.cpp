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
#include "platform/values/calendar.h"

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
  // All or nothing.
  bool Import(LedgerFiles& ledger) { return GLImportValidate(ledger.accounts) && Store(ledger); }

 private:
  bool GLImportValidate(AccountFile& accounts);
  bool CheckLine(AccountFile& accounts, const TagGLTranLine& line);
  bool Store(LedgerFiles& ledger);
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
  // A comma file, which may be a company's balances passed whole to its group, may carry the
  // balances of receivables, payables and stock. What Chronotab bills belongs with customers.
  return !file_.isTransfer() || !InterfaceIsControlAccount(line.account) ||
         RefuseField(kAccountField, Msg::kAccountIsControl);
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

bool JournalImport::Store(LedgerFiles& ledger) {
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

bool ClearCount(std::fstream& stream, const JournalFile& file) {
  stream.seekp(static_cast<std::streamoff>(file.countOffset()));
  stream << JournalFile::kClearedCount << std::flush;
  if (!stream) MsgShow(Msg::kCannotWriteTransferFile);
  return !stream.fail();
}

}  // namespace

bool GLJournalImport(std::string_view path, ImportStart start) {
  const bool automatic = start == ImportStart::kAutomatic;
  if (automatic && !ZqFxFileAccess(path)) return true;

  auto bytes = ReadStart(path);
  if (!bytes) return RefuseFile(start);
  JournalImport import(std::move(*bytes), start);
  if (!import.ReadHeader()) return !automatic;

  // A transfer file whose count cannot be cleared would be imported again and again.
  const bool transfer = import.file().isTransfer();
  std::fstream stream;
  if (transfer) stream.open(std::string(path), std::ios::in | std::ios::out | std::ios::binary);
  if (!stream) return RefuseFile(start);
  if (automatic && !(transfer && MsgConfirm(Msg::kAskImportChronotab, {}))) return true;

  LedgerFiles ledger;
  if (ledger.Open() != Status::kOk) return false;
  if (import.Import(ledger) && (!transfer || ClearCount(stream, import.file()))) {
    MsgAsk(Msg::kImportFinished, {.buttons = "Continue"});
  }
  return true;
}

bool GLTransferAutoImport() {
  if (!UserHasAccessRight(SecurityFunction::kLedgerAutoImport, Refusal::kSilent)) return true;
  return GLJournalImport(JoinPath(FilesGetDataFolder(), kTransferFileName),
                         ImportStart::kAutomatic);
}
