#include "menus/file/utilities/recover.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

#include "base/include/company_files.h"
#include "base/include/data_file.h"
#include "base/include/error_dialogs.h"
#include "base/include/key_segments.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/settings.h"
#include "base/include/status_window.h"
#include "layouts/RSUtilityScreen.h"
#include "messages/utilities.h"
#include "platform/framework/files.h"
#include "platform/framework/window.h"
#include "platform/recmgr/header_repair.h"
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
constexpr int kWholePercent = 100;

// Only receipts and payments need them.
std::optional<TagPeriods> PeriodsFor(const UtilityFile& file) {
  if (file != UtilityFile::Catalogue(FileNo::kCashTranHeaders)) return std::nullopt;
  const auto periods = SettingsRead<TagPeriods>();
  return periods ? std::optional(*periods) : std::nullopt;
}

// Query expressions keep the length of the records they hold, on pages of this size.
constexpr int kQueryExpressionLength = 327;
constexpr int kQueryExpressionPage = 1024;

// The files that the catalogue cannot make take the shape of the file that they replace.
bool TakesShapeOfLiveFile(const UtilityFile& file) {
  return file.isExtra() || file == UtilityFile::Catalogue(FileNo::kMergeVariables) ||
         file == UtilityFile::Catalogue(FileNo::kColumnDictionary);
}

class Recovery {
 public:
  Recovery(const FileStatusRow& row, UtilityRun& run, BreakTest breakTest)
      : row_(row), run_(run), breakTest_(breakTest) {}

  Status Run() {
    if (!FilePutBackOldCopy(path_)) return row_.required ? Status::kFileNotFound : Status::kOk;
    if (FileCheckAccess(path_) == Status::kPermissionDenied) return Status::kPermissionDenied;
    const Status opened = OpenLive();
    if (opened != Status::kOk && opened != kNeedsRepair) return opened;
    if (opened == Status::kOk && IsAsRebuilt()) return Drop(Status::kOk);
    if (const Status created = CreateNew(); created != Status::kOk) return Drop(created);
    if (opened == kNeedsRepair) {
      if (const Status repaired = RepairCopy(); repaired != Status::kOk) return Drop(repaired);
    }
    if (const Status ready = OpenRebuilt(); ready != Status::kOk) return Drop(ready);
    if (const Status copied = Copy(); copied != Status::kOk) return Drop(copied);
    return Replace();
  }

 private:
  // The live file does not open, but a copy of it may once its first page is made again.
  static constexpr Status kNeedsRepair{-3};

  Status OpenLive() {
    Outcome opened = source_.Open(path_, OpenMode::kExclusive);
    if (opened || IsOpenRefusal(opened.status())) return opened.status();
    if (opened.status() == Status::kNotRecordFile) return kNeedsRepair;
    opened = source_.Open(path_, OpenMode::kReadOnly);
    if (opened) return Status::kOk;
    const Status status = opened.status();
    if (status != Status::kPermissionDenied && status != Status::kFileLocked &&
        status != Status::kFileNotFound) {
      return kNeedsRepair;
    }
    MsgFileError({Status::kPermissionDenied, Operation::kOpen, OpenMode::kReadOnly, 0, path_});
    return Status::kPermissionDenied;
  }

  // A file that this process made anew in the catalogue's layout and filled with inserts alone is
  // already what its rebuild would make of it, once the search finds it sound and its records
  // stand at every position from the first on: the rebuild would insert the same bytes in the same
  // order into a new file of the same layout, and so give the same records the same positions,
  // keys and checksums, leaving none out, since that layout's unique keys already held at each
  // insert. So such a file is searched and read to its end as any other, and built again only when
  // that finds something. Receipts and payments are rebuilt all the same, for the periods that only
  // the rebuild gives them.
  bool IsAsRebuilt() {
    if (row_.file.isExtra() || !run_.madeNew(row_.file.file()) || periods_) return false;
    damage_ = RecMgrFindDamage(source_.handle());
    if (!*damage_ || !(*damage_)->records.empty() || (*damage_)->indexesDamaged) return false;
    const auto records = EveryPositionRead();
    if (!records) return false;
    run_.status().SetLine(1, static_cast<int>(*records));
    if (*records > 0) run_.status().SetLine(2, kWholePercent);
    return true;
  }

  // The number of records, when they stand at every position from the first on and each reads.
  std::optional<uint32_t> EveryPositionRead() {
    std::vector<std::byte> record(kLongestRecord);
    uint32_t read = 0;
    Outcome outcome = source_.Get(Operation::kStepFirst, {}, record);
    for (; outcome; outcome = source_.Get(Operation::kStepNext, {}, record)) {
      if (static_cast<uint32_t>(source_.position()) != ++read) return std::nullopt;
    }
    const auto stat = source_.Stat();
    if (outcome.failed() || !stat || stat->recordCount != read) return std::nullopt;
    return read;
  }

  // The empty file that the records go to, made as the file's kind requires.
  Status CreateNew() {
    static_cast<void>(ZqFxFileDelete(newPath_));
    if (row_.file == UtilityFile::Catalogue(FileNo::kQueryExpressions))
      return CreateQueryExpressions();
    if (!TakesShapeOfLiveFile(row_.file)) return FileCreate(row_.file.file(), {}, "NEW");
    if (!source_.isOpen()) {  // there is nothing that says what its shape was
      MsgShow(Msg::kCannotRecoverFile);
      return Status::kNotRecordFile;
    }
    const auto stat = source_.Stat();
    if (!stat) return Failed(stat.error());
    return CreateWith(stat->spec);
  }

  Status CreateQueryExpressions() {
    constexpr FileNo kFile = FileNo::kQueryExpressions;
    auto keys = FileReadKeySpec(FileGetName(kFile));
    if (!keys) return keys.status();
    FileSpec spec = FileSpecWithKeys(kFile, std::move(*keys));
    spec.recordLength = kQueryExpressionLength;
    spec.pageSize = kQueryExpressionPage;
    if (source_.isOpen()) {
      if (const auto stat = source_.Stat(); stat) spec.recordLength = stat->spec.recordLength;
    }
    return CreateWith(spec);
  }

  Status CreateWith(const FileSpec& spec) {
    const Status created = RecMgrCreate(newPath_, spec);
    if (created != Status::kOk) MsgFileErrorPath(created, Operation::kCreate, newPath_);
    return created;
  }

  // A copy of the live file gets the first page of the new one, which holds what the file is and
  // how its records are laid out, and the records are read from that copy.
  Status RepairCopy() {
    const Outcome copied = ZqFxFileCopy(oldPath_, path_);
    Status status = copied ? RecMgrRepairHeader(oldPath_, newPath_) : copied.status();
    if (status != Status::kOk) {
      MsgShow(Msg::kCannotRecoverFile);
      return status;
    }
    // What lies behind the first page may be no record file either.
    if (const Outcome opened = source_.Open(oldPath_, OpenMode::kReadOnly); !opened) {
      MsgShow(Msg::kCannotRecoverFile);
      return opened.status();
    }
    Log("its first page was damaged and was made again");
    repaired_ = true;
    return Status::kOk;
  }

  Status OpenRebuilt() {
    const auto stat = source_.Stat();
    total_ = stat ? static_cast<int64_t>(stat->recordCount) : -1;
    const Outcome opened = rebuilt_.Open(newPath_, OpenMode::kAccelerated);
    return opened ? Status::kOk : Failed(opened.error());
  }

  // A receipt or payment of earlier versions may lack the period of its date.
  void StampPeriod(std::vector<std::byte>& record) {
    if (!periods_) return;
    auto& header = *reinterpret_cast<TagCashTranHdr*>(record.data());
    if (header.periodStamp == 0) header.periodStamp = PeriodStampOfDate(header.date, *periods_);
  }

  // Every record that reads is copied: in the order of positions, past each damaged record and
  // each page that cannot be read, and then, when a page stopped that walk, in the order of each
  // key as far as it reads. Damaged records are left out and named in the log; one that shares a
  // unique key with one before is shown and left out.
  Status Copy() {
    if (!damage_) damage_ = RecMgrFindDamage(source_.handle());
    const auto& damage = *damage_;
    // A copy with a new first page has pages that nothing leads to any more.
    if (damage && damage->indexesDamaged && !repaired_)
      Log("its indexes were damaged and were built again");
    Status status = Walk(kInOrderOfPositions);
    const FileSpec* spec = RecMgrGetFileSpec(source_.handle());
    for (int key = 0; status == kPartlyRead && spec && key < std::ssize(spec->keys); ++key) {
      if (RecMgrSetKey(source_.handle(), key) != Status::kOk) continue;
      if (const Status byKey = Walk(key); byKey != kPartlyRead) status = byKey;
    }
    if (status == kPartlyRead) status = Status::kOk;
    if (status != Status::kOk) return status;
    if (const auto read = std::ssize(copied_); total_ > read) {
      Log(fmt::format("{} of its {} records cannot be read and are not in the rebuilt file",
                      total_ - read, total_));
    }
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
  // Positions are never given again, so a purge leaves gaps; one this long ends the search.
  static constexpr uint32_t kLongestGap = 1 << 16;

  Status Walk(int key) {
    const bool byPosition = key == kInOrderOfPositions;
    std::vector<std::byte> record(kLongestRecord);
    Outcome read =
        source_.Get(byPosition ? Operation::kStepFirst : Operation::kGetFirst, {}, record);
    bool partly = false;
    uint32_t last = 0;
    for (;;) {
      if (read) {
        last = static_cast<uint32_t>(source_.position());
        if (copied_.insert(last).second) {
          if (const Status inserted = Insert(record); inserted != Status::kOk) return inserted;
        }
      } else if (read.missing()) {
        return partly ? kPartlyRead : Status::kOk;
      } else if (read.status() == Status::kDamagedRecord && byPosition &&
                 LeftOut(read.error().record)) {
        last = std::max(last, read.error().record);
      } else if (!byPosition) {
        return kPartlyRead;
      } else {
        if (read.status() == Status::kDamagedRecord) last = std::max(last, read.error().record);
        if (!partly)
          Log("a part of it cannot be read, so its records were also sought by their keys");
        partly = true;
        read = ReadPast(last, record);
        if (!read) return kPartlyRead;
        continue;
      }
      std::ranges::fill(record, std::byte{0});
      read = source_.Get(byPosition ? Operation::kStepNext : Operation::kGetNext, {}, record);
    }
  }

  // The first record after `position` that reads, over the ones whose page cannot be read.
  Outcome ReadPast(uint32_t position, std::vector<std::byte>& record) {
    Outcome read;
    for (uint32_t gap = 1; gap <= kLongestGap; ++gap) {
      std::ranges::fill(record, std::byte{0});
      read = source_.GetDirect(static_cast<Position>(position + gap), record);
      if (read) return read;
      if (read.status() == Status::kDamagedRecord) static_cast<void>(LeftOut(read.error().record));
    }
    return read;
  }

  // Whether the record had not been named before.
  bool LeftOut(uint32_t position) {
    if (!leftOut_.insert(position).second) return false;
    Log(fmt::format("record {} is damaged and was left out of the rebuilt file", position));
    return true;
  }

  Status Insert(const std::vector<std::byte>& record) {
    ++count_;
    if (breakTest_ == BreakTest::kOn) run_.UtilityCheckBreak();
    run_.status().SetLine(1, static_cast<int>(count_));
    if (total_ > 0) {
      const int percent = static_cast<int>(ZqFxNumRoundAlt(100.0 * count_ / total_, 0));
      if (percent % kPercentStep == 0) run_.status().SetLine(2, percent);
    }
    std::vector<std::byte> copy(record.begin(), record.begin() + source_.lastLength());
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

  // The live file stays as it was.
  Status Drop(Status result) {
    source_.Close();
    rebuilt_.Close();
    static_cast<void>(ZqFxFileDelete(newPath_));
    static_cast<void>(ZqFxFileDelete(oldPath_));
    return result;
  }

  // The rebuilt file takes the live file's name in one step, so that the name never lacks a
  // file; the old one keeps a second name beside it until then. That name is a link, not a copy:
  // the old file's bytes stay as they are, under that name, once the first is given to the rebuilt
  // one. One left by a run that stopped before it could delete it names an older file.
  Status Replace() {
    source_.Close();
    rebuilt_.Close();
    Outcome swap;
    if (!repaired_) {
      swap = ZqFxFileDelete(oldPath_);
      if (swap) swap = ZqFxFileLink(oldPath_, path_);
    }
    if (swap) swap = ZqFxFileReplace(path_, newPath_);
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
  const std::string oldPath_ = FileOldCopyPath(path_);
  // Without them, receipts and payments are only copied.
  const std::optional<TagPeriods> periods_ = PeriodsFor(row_.file);
  RawFile source_;
  RawFile rebuilt_;
  bool repaired_ = false;                      // the records come from a copy with a new first page
  std::optional<Result<DamageFound>> damage_;  // of the file that the records come from
  int64_t total_ = 0;
  int64_t count_ = 0;
  std::unordered_set<uint32_t> copied_;  // positions in the live file
  std::unordered_set<uint32_t> leftOut_;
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

void RecoverAll(std::vector<FileNo> madeNew) {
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
    run.TakeMadeNew(std::move(madeNew));
    result = UtilityForEachFile(table, UtilityFile::Group(FileGroup::kAll), FileOperation::kRecover,
                                run, BreakTest::kOff);
  }
  if (IsOpenRefusal(result.status)) UtilityFileError(result.status, result.current);
  MsgLogClose();
}
