#include "platform/recmgr/engine/commit_log.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "platform/recmgr/engine/checksum.h"
#include "platform/recmgr/engine/disk.h"
#include "platform/recmgr/engine/failure_note.h"
#include "platform/recmgr/engine/file_format.h"
#include "platform/recmgr/engine/patience.h"
#include "platform/recmgr/engine/return_if_failed.h"

namespace recmgr {
namespace {

// The first folder decides. In a log they are relative, since stations mount a share where they
// please.
struct SaveHeader {
  int64_t id = 0;
  std::vector<std::string> folders;
};

// One logged file, as it is read back.
struct LoggedFile {
  std::string name;
  int64_t commitNumber = 0;
  int64_t identity = 0;
  std::string changes;
};

constexpr std::string_view kThisFolder = ".";

std::string LogOf(const std::string& folder) { return folder + "/.quillet-log"; }

// Stands in for the deciding log once that is emptied.
std::string VerdictOf(const std::string& folder, int64_t saveId) {
  return fmt::format("{}-{:x}", LogOf(folder), static_cast<uint64_t>(saveId));
}

int64_t NewSaveId() {
  std::random_device source;
  return std::uniform_int_distribution<int64_t>(1)(source);
}

std::vector<std::string> FoldersOf(const std::vector<LoggedChanges>& save) {
  std::vector<std::string> folders;
  for (const LoggedChanges& file : save) {
    std::string folder = FolderOf(file.path);
    if (std::ranges::count(folders, folder) == 0) folders.push_back(std::move(folder));
  }
  return folders;
}

// The header's checksum covers the save, its folders and how many files the log has.
int64_t ChecksumOf(const SaveHeader& header, int64_t files) {
  Checksum checksum;
  checksum.Add(header.id).Add(files);
  for (const std::string& folder : header.folders) checksum.Add(folder);
  return checksum.value();
}

int64_t ChecksumOf(std::string_view name, int64_t commitNumber, int64_t identity,
                   std::string_view changes) {
  return Checksum().Add(name).Add(commitNumber).Add(identity).Add(changes).value();
}

int64_t ChecksumOf(const LoggedFile& file) {
  return ChecksumOf(file.name, file.commitNumber, file.identity, file.changes);
}

Status WriteLog(const std::string& path, const SaveHeader& header,
                const std::vector<LoggedChanges>& save) {
  const std::string folder = FolderOf(path);
  SaveHeader relative{header.id, {}};
  for (const std::string& other : header.folders)
    relative.folders.push_back(std::filesystem::path(other).lexically_relative(folder));
  const auto inFolder = [&](const LoggedChanges& file) { return FolderOf(file.path) == folder; };
  const auto fileCount = std::ranges::count_if(save, inFolder);

  Connection log;
  RETURN_IF_FAILED(BeginDraft(log, path));
  RETURN_IF_FAILED(
      log.Execute("CREATE TABLE header(save, files, checksum);"
                  "CREATE TABLE folders(save, path);"
                  "CREATE TABLE files(name, commit_number, identity, length, checksum, changes)"));
  RETURN_IF_FAILED(log.Prepare("INSERT INTO header VALUES(?, ?, ?)")
                       .Bind(1, header.id)
                       .Bind(2, fileCount)
                       .Bind(3, ChecksumOf(relative, fileCount))
                       .Run());
  Statement addFolder = log.Prepare("INSERT INTO folders VALUES(?, ?)");
  for (const std::string& other : relative.folders)
    RETURN_IF_FAILED(addFolder.Bind(1, header.id).Bind(2, other).Run());
  Statement addFile = log.Prepare("INSERT INTO files VALUES(?, ?, ?, ?, ?, ?)");
  for (const LoggedChanges& file : save) {
    if (!inFolder(file)) continue;
    const std::string name = NameOf(file.path);
    RETURN_IF_FAILED(addFile.Bind(1, name)
                         .Bind(2, file.commitNumber)
                         .Bind(3, file.identity)
                         .Bind(4, std::ssize(file.changes))
                         .Bind(5, ChecksumOf(name, file.commitNumber, file.identity, file.changes))
                         .Bind(6, file.changes)
                         .Run());
  }
  return log.Execute("COMMIT");
}

Status StoreLog(const std::string& folder, const SaveHeader& header,
                const std::vector<LoggedChanges>& save) {
  const std::string draft = LogOf(folder) + "-draft";
  RemoveFile(draft);
  Status status = CreateEmptyFile(draft, Readers::kEveryone);
  if (status == Status::kOk) status = WriteLog(draft, header, save);
  if (status == Status::kOk) status = Publish(draft, LogOf(folder));
  if (status != Status::kOk) RemoveFile(draft);
  return status;
}

// A log of an earlier build has neither header nor checksums. Since nothing shows whether it
// lost a part, it is taken for a damaged one and left for someone to look at.
Status HasHeader(const Connection& log) {
  Statement tables =
      log.Prepare("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'header'");
  RETURN_IF_FAILED(tables.Step());
  return tables.Integer(0) == 0 ? Status::kUnfinishedSave : Status::kOk;
}

// Gives the number of files that the header promises.
Status ReadHeader(const Connection& log, SaveHeader& header, int64_t& files) {
  RETURN_IF_FAILED(HasHeader(log));
  Statement rows = log.Prepare("SELECT save, path FROM folders ORDER BY rowid");
  Status status;
  while ((status = rows.Step()) == Status::kOk) {
    if (!header.folders.empty() && rows.Integer(0) != header.id) return Status::kUnfinishedSave;
    header.id = rows.Integer(0);
    header.folders.emplace_back(rows.Blob(1));
  }
  if (status != Status::kEndOfFile) return status;
  if (header.folders.empty()) return Status::kUnfinishedSave;

  Statement stored = log.Prepare("SELECT save, files, checksum FROM header");
  RETURN_IF_FAILED(stored.Step());
  files = stored.Integer(1);
  const bool sound =
      stored.Integer(0) == header.id && stored.Integer(2) == ChecksumOf(header, files);
  return sound ? Status::kOk : Status::kUnfinishedSave;
}

Status OpenLog(const std::string& folder, Connection& log, SaveHeader& header, int64_t& files) {
  RETURN_IF_FAILED(log.Open(LogOf(folder)));
  return ReadHeader(log, header, files);
}

// A log holds the changes of its own folder's files only, so anything but the plain name of a
// file there is damage.
bool IsPlainName(std::string_view name) {
  const bool separated = name.find('/') != name.npos || name.find('\0') != name.npos;
  return !separated && !name.empty() && name != "." && name != "..";
}

// All of them are read, and checked, before any is applied.
Status ReadFiles(const Connection& log, int64_t count, std::vector<LoggedFile>& files) {
  Statement rows = log.Prepare(
      "SELECT name, commit_number, identity, length, checksum, changes FROM files ORDER BY rowid");
  Status status;
  while ((status = rows.Step()) == Status::kOk) {
    LoggedFile& file = files.emplace_back(LoggedFile{std::string(rows.Blob(0)), rows.Integer(1),
                                                     rows.Integer(2), std::string(rows.Blob(5))});
    const bool sound = IsPlainName(file.name) && rows.Integer(3) == std::ssize(file.changes) &&
                       rows.Integer(4) == ChecksumOf(file);
    if (!sound) return Status::kUnfinishedSave;
  }
  if (status != Status::kEndOfFile) return status;
  return std::ssize(files) == count ? Status::kOk : Status::kUnfinishedSave;
}

Result<bool> LogHolds(const std::string& folder, int64_t saveId) {
  Connection log;
  SaveHeader header;
  int64_t files = 0;
  const Status status = OpenLog(folder, log, header, files);
  if (status == Status::kOk || status == Status::kFileNotFound) return header.id == saveId;
  return FileError{status};
}

// The deciding log is looked at first, because its verdict is left before it is emptied.
Result<bool> SaveStands(const std::string& folder, const SaveHeader& header) {
  if (header.folders.front() == kThisFolder) return true;
  const Result<bool> decided = LogHolds(folder + "/" + header.folders.front(), header.id);
  if (!decided || *decided) return decided;
  return Exists(VerdictOf(folder, header.id));
}

Status LeaveVerdicts(const std::string& folder, const SaveHeader& header) {
  if (header.folders.front() != kThisFolder) return Status::kOk;
  for (size_t i = 1; i < header.folders.size(); ++i) {
    const std::string other = folder + "/" + header.folders[i];
    const Result<bool> waiting = LogHolds(other, header.id);
    RETURN_IF_FAILED(waiting.status());
    if (!*waiting) continue;
    const Status status = CreateEmptyFile(VerdictOf(other, header.id), Readers::kEveryone);
    if (status != Status::kOk && status != Status::kFileExists) return status;
    RETURN_IF_FAILED(Sync(other));
  }
  return Status::kOk;
}

// A file that was removed, or replaced by another, since is passed over, so that it does not block
// the folder for ever; so is one whose commit number shows that it has the changes already, or
// that it is an earlier copy of the file.
Status Replay(const std::string& path, const LoggedFile& logged) {
  if (!Exists(path)) return Status::kOk;
  Connection file;
  RETURN_IF_FAILED(file.Open(path));
  file.WaitWhenBusy(WaitLimitInMilliseconds());
  RETURN_IF_FAILED(file.Execute("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE"));
  if (logged.identity != 0) {
    Statement identity = file.Prepare("SELECT identity FROM header");
    RETURN_IF_FAILED(identity.Step());
    if (identity.Integer(0) != logged.identity) return Status::kOk;
  }
  Statement header = file.Prepare("SELECT commit_number FROM header");
  RETURN_IF_FAILED(header.Step());
  if (header.Integer(0) != logged.commitNumber - 1) return Status::kOk;
  header.Reset();
  RETURN_IF_FAILED(file.ApplyChanges(logged.changes));
  return file.Execute("COMMIT");
}

Status ReplayAll(const std::string& folder, const Connection& log, int64_t count) {
  std::vector<LoggedFile> files;
  RETURN_IF_FAILED(ReadFiles(log, count, files));
  for (const LoggedFile& file : files) RETURN_IF_FAILED(Replay(folder + "/" + file.name, file));
  return Status::kOk;
}

// What the user can do something about keeps its own status; the rest means that the save is
// stuck half way.
Status ReportedStatus(Status status) {
  switch (status) {
    case Status::kFileLocked:
    case Status::kDiskFull:
    case Status::kIoError:
    case Status::kPermissionDenied: return status;
    default: return Status::kUnfinishedSave;
  }
}

Status CarryOut(const std::string& folder) {
  Connection log;
  SaveHeader header;
  int64_t files = 0;
  RETURN_IF_FAILED(OpenLog(folder, log, header, files));
  const Result<bool> stands = SaveStands(folder, header);
  RETURN_IF_FAILED(stands.status());
  if (*stands) RETURN_IF_FAILED(ReplayAll(folder, log, files));
  RETURN_IF_FAILED(LeaveVerdicts(folder, header));
  log.Close();
  RemoveFile(LogOf(folder));
  if (HasLog(folder)) return Status::kPermissionDenied;
  RemoveFile(VerdictOf(folder, header.id));
  return Status::kOk;
}

}  // namespace

bool HasLog(const std::string& folder) { return Exists(LogOf(folder)); }

Status StoreLogs(const std::vector<LoggedChanges>& save) {
  const SaveHeader header{NewSaveId(), FoldersOf(save)};
  for (auto folder = header.folders.rbegin(); folder != header.folders.rend(); ++folder) {
    if (const Status status = StoreLog(*folder, header, save); status != Status::kOk) {
      EmptyLogs(save);
      return status;
    }
  }
  return Status::kOk;
}

// No sync: a log that comes back after a power cut finds the commit numbers already reached.
void EmptyLogs(const std::vector<LoggedChanges>& save) {
  for (const std::string& folder : FoldersOf(save)) RemoveFile(LogOf(folder));
}

Status FinishLog(const std::string& folder) {
  if (!HasLog(folder)) return Status::kOk;
  const Status status = CarryOut(folder);
  if (status == Status::kOk || status == Status::kFileLocked) return status;
  NoteFailure({.status = ReportedStatus(status), .log = LogOf(folder)});
  return ReportedStatus(status);
}

}  // namespace recmgr
