#include "menus/file/utilities/recover.h"

#include <fmt/core.h>

#include <optional>
#include <unordered_set>
#include <vector>

#include "base/include/company_files.h"
#include "base/include/data_file.h"
#include "base/include/error_dialogs.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/settings.h"
#include "base/include/status_window.h"
#include "layouts/RSUtilityScreen.h"
#include "messages/utilities.h"
#include "platform/framework/files.h"
#include "platform/framework/window.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/numbers.h"

bool IsOpenRefusal(Status status) {
  return status == Status::kPermissionDenied || status == Status::kFileLocked ||
         status == Status::kFileNotFound || status == Status::kIncompatibleMode;
}

namespace {

// A conversion's progress shows the names of the files, the screen their descriptions.
std::string_view ShownName(const FileStatusRow& row, std::string& name) {
  if (!StatusHasCallback()) return row.description;
  name = UtilityFileName(row.file);
  return name;
}

constexpr size_t kLongestRecord = 4096;
constexpr int kPercentStep = 10;

// Only receipts and payments need them.
std::optional<TagPeriods> PeriodsFor(const UtilityFile& file) {
  if (file != UtilityFile::Catalogue(FileNo::kCashTranHeaders)) return std::nullopt;
  const auto periods = SettingsRead<TagPeriods>();
  return periods ? std::optional(*periods) : std::nullopt;
}

class Recovery {
 public:
  Recovery(const FileStatusRow& row, UtilityRun& run, BreakTest breakTest)
      : row_(row), run_(run), breakTest_(breakTest) {}

  Status Run() {
    if (!ZqFxFileAccess(path_)) return row_.required ? Status::kFileNotFound : Status::kOk;
    if (FileCheckAccess(path_) == Status::kPermissionDenied) return Status::kPermissionDenied;
    if (const Status opened = OpenLive(); opened != Status::kOk) return opened;
    if (const Status created = CreateNew(); created != Status::kOk) return Drop(created);
    if (const Status copied = Copy(); copied != Status::kOk) return Drop(copied);
    return Replace();
  }

 private:
  // A file whose first page cannot be read is beyond what can be mended here; it stays as it is.
  Status OpenLive() {
    Outcome opened = live_.Open(path_, OpenMode::kExclusive);
    if (opened || IsOpenRefusal(opened.status())) return opened.status();
    opened = live_.Open(path_, OpenMode::kReadOnly);
    if (opened) return Status::kOk;
    MsgShow(Msg::kCannotRecoverFile);
    return opened.status();
  }

  Status CreateNew() {
    static_cast<void>(ZqFxFileDelete(newPath_));
    const auto stat = live_.Stat();
    if (!stat) return Failed(stat.error());
    total_ = stat->recordCount;
    if (!row_.file.isExtra() && FileIsValidNumber(row_.file.file()) &&
        FileGetEntry(row_.file.file()).recordLength > 0) {
      if (const Status created = FileCreate(row_.file.file(), {}, "NEW"); created != Status::kOk) {
        return created;
      }
    } else if (const Status created = RecMgrCreate(newPath_, stat->spec); created != Status::kOk) {
      MsgFileErrorPath(created, Operation::kCreate, newPath_);
      return created;
    }
    const Outcome opened = rebuilt_.Open(newPath_, OpenMode::kAccelerated);
    return opened ? Status::kOk : Failed(opened.error());
  }

  // A receipt or payment of earlier versions may lack the period of its date.
  void StampPeriod(std::vector<std::byte>& record) {
    if (!periods_) return;
    auto& header = *reinterpret_cast<TagCashTranHdr*>(record.data());
    if (header.periodStamp == 0) header.periodStamp = PeriodStampOfDate(header.date, *periods_);
  }

  // Every record that reads is copied: in the order of positions, past each damaged one, and when
  // a page stops that walk, in the order of each key as far as it reads. Damaged records are left
  // out and named in the log; one that shares a unique key with one before is shown and left out.
  Status Copy() {
    const auto damage = RecMgrFindDamage(live_.handle());
    if (damage && damage->indexesDamaged) Log("its indexes were damaged and were built again");
    Status status = Walk(kInOrderOfPositions);
    const FileSpec* spec = RecMgrGetFileSpec(live_.handle());
    for (int key = 0; status == kPartlyRead && spec && key < std::ssize(spec->keys); ++key) {
      if (RecMgrSetKey(live_.handle(), key) != Status::kOk) continue;
      if (const Status byKey = Walk(key); byKey != kPartlyRead) status = byKey;
    }
    if (status == kPartlyRead) status = Status::kOk;
    if (status != Status::kOk) return status;
    // Sound bytes under damaged keys: the new file's keys are made from the bytes.
    for (const Position position : damage ? damage->records : std::vector<Position>()) {
      const auto number = static_cast<uint32_t>(position);
      if (copied_.contains(number))
        Log(fmt::format("the keys of record {} were damaged and were made again from the record",
                        number));
    }
    return CheckRebuilt();
  }

  static constexpr int kInOrderOfPositions = -1;
  // A walk that a page stopped: what it read is copied.
  static constexpr Status kPartlyRead{-2};

  Status Walk(int key) {
    const bool byPosition = key == kInOrderOfPositions;
    std::vector<std::byte> record(kLongestRecord);
    Outcome read = live_.Get(byPosition ? Operation::kStepFirst : Operation::kGetFirst, {}, record);
    uint32_t lastDamaged = 0;
    for (;;) {
      if (read) {
        if (copied_.insert(static_cast<uint32_t>(live_.position())).second) {
          if (const Status inserted = Insert(record); inserted != Status::kOk) return inserted;
        }
      } else if (read.missing()) {
        return Status::kOk;
      } else if (read.status() == Status::kDamagedRecord && byPosition &&
                 read.error().record != lastDamaged) {
        lastDamaged = read.error().record;
        Log(fmt::format("record {} is damaged and was left out of the rebuilt file", lastDamaged));
      } else {
        if (byPosition)
          Log("a part of it cannot be read, so its records were also sought by their keys");
        return kPartlyRead;
      }
      std::ranges::fill(record, std::byte{0});
      read = live_.Get(byPosition ? Operation::kStepNext : Operation::kGetNext, {}, record);
    }
  }

  Status Insert(const std::vector<std::byte>& record) {
    ++count_;
    if (breakTest_ == BreakTest::kOn) run_.UtilityCheckBreak();
    run_.status().SetLine(1, static_cast<int>(count_));
    if (total_ > 0) {
      const int percent = static_cast<int>(ZqFxNumRoundAlt(100.0 * count_ / total_, 0));
      if (percent % kPercentStep == 0) run_.status().SetLine(2, percent);
    }
    std::vector<std::byte> copy(record.begin(), record.begin() + live_.lastLength());
    StampPeriod(copy);
    const Outcome inserted = rebuilt_.Write(Operation::kInsert, copy);
    if (!inserted && inserted.status() != Status::kDuplicateKey) return Failed(inserted.error());
    if (!inserted) MsgFileError(inserted.error());
    return Status::kOk;
  }

  // Only a file that the record manager finds sound may take the live file's place.
  Status CheckRebuilt() {
    const auto damage = RecMgrFindDamage(rebuilt_.handle());
    if (damage && damage->records.empty() && !damage->indexesDamaged) return Status::kOk;
    MsgShow(Msg::kCannotRecoverFile);
    return damage ? Status::kNotRecordFile : damage.status();
  }

  void Log(std::string_view what) {
    run_.Log(fmt::format("{}: {}.", UtilityFileName(row_.file), what));
  }

  Status Failed(const FileError& error) {
    MsgFileError(error);
    return error.status;
  }

  Status Drop(Status result) {
    live_.Close();
    rebuilt_.Close();
    static_cast<void>(ZqFxFileDelete(newPath_));
    return result;
  }

  // The old file stays under its name unless the new one has taken it.
  Status Replace() {
    live_.Close();
    rebuilt_.Close();
    static_cast<void>(ZqFxFileDelete(oldPath_));
    Outcome swap = ZqFxFileRename(oldPath_, path_);
    if (swap) {
      swap = ZqFxFileRename(path_, newPath_);
      if (!swap) static_cast<void>(ZqFxFileRename(path_, oldPath_));
    }
    if (!swap) {
      MsgFileErrorPath(swap.status(), Operation::kCreate, swap.error().path);
      return Drop(swap.status());
    }
    static_cast<void>(ZqFxFileDelete(oldPath_));
    return Status::kOk;
  }

  const FileStatusRow& row_;
  UtilityRun& run_;
  BreakTest breakTest_;
  const std::string path_ = UtilityFilePath(row_.file);
  const std::string newPath_ = FilePathWithExtension(path_, "NEW");
  const std::string oldPath_ = FilePathWithExtension(path_, "OLD");
  // Without them, receipts and payments are only copied.
  const std::optional<TagPeriods> periods_ = PeriodsFor(row_.file);
  RawFile live_;
  RawFile rebuilt_;
  int64_t total_ = 0;
  int64_t count_ = 0;
  std::unordered_set<uint32_t> copied_;  // positions in the live file
};

}  // namespace

Status RecoverFile(const FileStatusRow& row, UtilityRun& run, BreakTest breakTest) {
  std::string name;
  run.status().SetLines({ShownName(row, name), 0, 0});
  return Recovery(row, run, breakTest).Run();
}

// The indexes that a report makes live only as long as the report's own handle, so a file that
// opens has none left to drop.
Status DropIndexes(const FileStatusRow& row, UtilityRun& run) {
  std::string name;
  run.status().SetLine(0, ShownName(row, name));
  const std::string path = UtilityFilePath(row.file);
  if (!ZqFxFileAccess(path)) return row.required ? Status::kFileNotFound : Status::kOk;
  if (FileCheckAccess(path) == Status::kPermissionDenied) return Status::kPermissionDenied;
  RawFile file;
  if (const Outcome opened = file.Open(path, OpenMode::kExclusive); !opened) {
    if (!IsOpenRefusal(opened.status())) MsgFileError(opened.error());
    return opened.status();
  }
  if (const auto stat = file.Stat(); !stat) {
    MsgFileError(stat.error());
    return stat.status();
  }
  return Status::kKeyNotFound;
}

ForEachResult UtilityForEachFile(const FileStatusTable& table, const UtilityFile& file,
                                 FileOperation operation, UtilityRun& run, BreakTest breakTest) {
  const bool recover = operation == FileOperation::kRecover;
  const std::vector<UtilityFile> files =
      file.isGroup() ? table.Members(*file.group) : std::vector{file};
  ForEachResult result;
  for (const UtilityFile& each : files) {
    result.current = table.Find(each);
    if (result.current == nullptr) {
      result.status = Status::kFileNotFound;
      break;
    }
    result.status =
        recover ? RecoverFile(*result.current, run, breakTest) : DropIndexes(*result.current, run);
    if (result.status == Status::kKeyNotFound && !recover) result.status = Status::kOk;
    if (file.isGroup() && recover && result.status == Status::kFileNotFound) {
      result.status = Status::kOk;
    }
    if (result.status != Status::kOk || run.stopped()) break;
  }
  return result;
}

void UtilityFileError(Status status, const FileStatusRow* file) {
  MsgFileErrorPath(status, Operation::kOpen,
                   file ? UtilityFilePath(file->file) : FileGetPath(FileNo::kNone));
}

void RecoverAll() {
  FileStatusTable table;
  std::optional<Window> backdrop;
  if (!StatusHasCallback()) {
    table.Collect();
    backdrop.emplace(layouts::RSUtilityScreen::kLayoutName);
    backdrop->Update();
  }
  ForEachResult result;
  {
    UtilityRun run(StatusTemplate::kRecoverFile);
    result = UtilityForEachFile(table, UtilityFile::Group(FileGroup::kAll), FileOperation::kRecover,
                                run, BreakTest::kOff);
  }
  if (IsOpenRefusal(result.status)) UtilityFileError(result.status, result.current);
  MsgLogClose();
}
