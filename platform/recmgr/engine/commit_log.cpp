#include "platform/recmgr/engine/commit_log.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "platform/recmgr/engine/disk.h"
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

Status WriteLog(const std::string& path, const SaveHeader& header,
                const std::vector<LoggedChanges>& save) {
  const std::string folder = FolderOf(path);
  Connection log;
  RETURN_IF_FAILED(BeginDraft(log, path));
  RETURN_IF_FAILED(
      log.Execute("CREATE TABLE folders(save, path);"
                  "CREATE TABLE files(name, commit_number, changes)"));
  Statement addFolder = log.Prepare("INSERT INTO folders VALUES(?, ?)");
  for (const std::string& other : header.folders) {
    const std::string relative = std::filesystem::path(other).lexically_relative(folder);
    RETURN_IF_FAILED(addFolder.Bind(1, header.id).Bind(2, relative).Run());
  }
  Statement addFile = log.Prepare("INSERT INTO files VALUES(?, ?, ?)");
  for (const LoggedChanges& file : save) {
    if (FolderOf(file.path) != folder) continue;
    const std::string name = NameOf(file.path);
    RETURN_IF_FAILED(addFile.Bind(1, name).Bind(2, file.commitNumber).Bind(3, file.changes).Run());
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

Status OpenLog(const std::string& folder, Connection& log, SaveHeader& header) {
  RETURN_IF_FAILED(log.Open(LogOf(folder)));
  Statement rows = log.Prepare("SELECT save, path FROM folders ORDER BY rowid");
  Status status;
  while ((status = rows.Step()) == Status::kOk) {
    header.id = rows.Integer(0);
    header.folders.emplace_back(rows.Blob(1));
  }
  if (status != Status::kEndOfFile) return status;
  return header.folders.empty() ? Status::kNotRecordFile : Status::kOk;
}

Result<bool> LogHolds(const std::string& folder, int64_t saveId) {
  Connection log;
  SaveHeader header;
  const Status status = OpenLog(folder, log, header);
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

Status Replay(const std::string& path, int64_t commitNumber, std::string_view changes) {
  Connection file;
  RETURN_IF_FAILED(file.Open(path));
  file.WaitWhenBusy(WaitLimitInMilliseconds());
  RETURN_IF_FAILED(file.Execute("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE"));
  Statement header = file.Prepare("SELECT commit_number FROM header");
  RETURN_IF_FAILED(header.Step());
  if (header.Integer(0) != commitNumber - 1) return Status::kOk;
  header.Reset();
  RETURN_IF_FAILED(file.ApplyChanges(changes));
  return file.Execute("COMMIT");
}

// A file that someone removed or replaced since must not block the folder for ever.
bool IsAnotherFileNow(Status status) {
  return status == Status::kFileNotFound || status == Status::kNotRecordFile ||
         status == Status::kChangedByOtherStation;
}

Status ReplayAll(const std::string& folder, const Connection& log) {
  Statement files = log.Prepare("SELECT name, commit_number, changes FROM files");
  Status status;
  while ((status = files.Step()) == Status::kOk) {
    status = Replay(folder + "/" + NameOf(files.Blob(0)), files.Integer(1), files.Blob(2));
    if (status != Status::kOk && !IsAnotherFileNow(status)) return status;
  }
  return status == Status::kEndOfFile ? Status::kOk : status;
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
  Connection log;
  SaveHeader header;
  RETURN_IF_FAILED(OpenLog(folder, log, header));
  const Result<bool> stands = SaveStands(folder, header);
  RETURN_IF_FAILED(stands.status());
  if (*stands) RETURN_IF_FAILED(ReplayAll(folder, log));
  RETURN_IF_FAILED(LeaveVerdicts(folder, header));
  log.Close();
  RemoveFile(LogOf(folder));
  if (HasLog(folder)) return Status::kPermissionDenied;
  RemoveFile(VerdictOf(folder, header.id));
  return Status::kOk;
}

}  // namespace recmgr
