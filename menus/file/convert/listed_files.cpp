#include "menus/file/convert/listed_files.h"

#include <algorithm>

#include "base/include/company_files.h"
#include "base/include/messages.h"
#include "base/include/settings.h"
#include "menus/file/convert/settings_steps.h"
#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "platform/framework/progress.h"

namespace {

constexpr std::string_view kTemporaryExtension = "TMP";
constexpr std::string_view kProgressMessage = "RSMsgConversionStatus";
constexpr int kStepsPerFile = 2;

void ShowFailure(Status status, Operation operation, FileNo file, std::string_view path,
                 Position record = Position::kNone) {
  MsgFileError({.status = status,
                .operation = operation,
                .fileNumber = static_cast<int16_t>(file),
                .path = std::string(path),
                .record = static_cast<uint32_t>(record)});
}

// Each rebuilt file is saved on its own, as soon as it is whole. Nothing reads a rebuilt file
// before it takes its source's place, which happens only once every one of them is saved, so one
// commit over all of them would keep nothing safer: it would only have the record manager store
// every converted record a second time, in the log that makes a commit of several files whole.
Status CommitRebuilt(FileNo file, std::string_view source) {
  if (ZqFxCommit()) return Status::kOk;
  ShowFailure(Status::kIoError, Operation::kCommit, file, source);
  return Status::kIoError;
}

}  // namespace

Status ConvReported(const Outcome& outcome, FileNo file) {
  if (outcome) return Status::kOk;
  FileError error = outcome.error();
  error.fileNumber = static_cast<int16_t>(file);
  MsgFileError(error);
  return outcome.status();
}

ListedConversion::~ListedConversion() {
  if (!kept_) Undo();
}

std::vector<FileNo> ListedConversion::converted() const {
  std::vector<FileNo> files;
  for (const Converted& file : converted_) files.push_back(file.file);
  return files;
}

std::vector<FileNo> ListedConversion::madeNew() const {
  std::vector<FileNo> files;
  for (const Converted& file : converted_) {
    if (file.madeNew) files.push_back(file.file);
  }
  return files;
}

// A run stopped during a swap left its source under the backup name too, or, in the way of
// earlier runs, under that name only.
void ListedConversion::RestoreInterrupted() {
  for (const ConversionListEntry& listed : list_.files) {
    const std::string source = FileGetPath(listed.file);
    const std::string backup = FilePathWithExtension(source, list_.backupExtension);
    if (!ZqFxFileAccess(backup)) continue;
    if (!ZqFxFileAccess(source)) {
      static_cast<void>(ZqFxFileRename(source, backup));
    } else if (IsSamePath(source, backup)) {
      static_cast<void>(ZqFxFileDelete(backup));
    }
  }
}

// A file that an earlier run converted before it stopped is not converted twice. A file of
// neither length is not one that this list knows how to read.
ListedConversion::Layout ListedConversion::LayoutOf(const ConversionListEntry& listed) {
  const FileNo file = listed.file;
  RawFile source;
  if (!source.Open(FileGetPath(file), OpenMode::kNormal, static_cast<int16_t>(file))) {
    return Layout::kEarlier;  // its conversion says why it cannot be opened
  }
  if (file == FileNo::kGeneral) {
    return SettingsAreCurrent(source) ? Layout::kCurrent : Layout::kEarlier;
  }
  const auto stat = source.Stat();
  if (!stat) return Layout::kEarlier;
  const auto length = static_cast<size_t>(stat->spec.recordLength);
  if (listed.keepsItsLength) {
    const std::string path = FileGetPath(file);
    const std::string backup = FilePathWithExtension(path, list_.backupExtension);
    if (length != listed.oldLength) return Layout::kForeign;
    return ZqFxFileAccess(backup) && !IsSamePath(path, backup) ? Layout::kCurrent
                                                               : Layout::kEarlier;
  }
  if (length == static_cast<size_t>(FileGetEntry(file).recordLength)) return Layout::kCurrent;
  if (listed.oldLength != 0 && length != listed.oldLength) return Layout::kForeign;
  return Layout::kEarlier;
}

// Before anything is touched: the first file of the list that no converter of it can read. The
// customers come first, because their length is what tells an 8.0 folder from a 10.0 one.
Status ListedConversion::RefuseForeign() {
  for (const bool customers : {true, false}) {
    for (const ConversionListEntry& listed : list_.files) {
      if ((listed.file == FileNo::kCustomers) != customers) continue;
      if (LayoutOf(listed) != Layout::kForeign) continue;
      ShowFailure(Status::kInvalidRecordLength, Operation::kOpen, listed.file,
                  FileGetPath(listed.file));
      return Status::kInvalidRecordLength;
    }
  }
  return Status::kOk;
}

Status ListedConversion::Rebuild(const ConversionListEntry& listed, Converted& names) {
  const FileNo file = listed.file;
  const int16_t number = static_cast<int16_t>(file);
  if (file == FileNo::kGeneral) {
    if (const Outcome copied = ZqFxFileCopy(names.temporary, names.source); !copied) {
      return ConvReported(copied, file);
    }
  } else if (const Status created = FileCreate(file, {}, kTemporaryExtension);
             created != Status::kOk) {
    return created;  // shown
  } else {
    names.madeNew = true;
  }

  RawFile converted, source;
  if (const Outcome opened = converted.Open(names.temporary, OpenMode::kAccelerated, number);
      !opened) {
    return ConvReported(opened, file);
  }
  if (const Outcome opened = source.Open(names.source, OpenMode::kNormal, number); !opened) {
    return ConvReported(opened, file);
  }
  // Named by the source and its record: the temporary file means nothing to the user.
  const ConvOutcome outcome = listed.convert(file, converted, source);
  if (outcome.status() != Status::kOk) {
    ShowFailure(outcome.status(), Operation::kInsert, file, names.source, outcome.record());
    return outcome.status();
  }
  return CommitRebuilt(file, names.source);
}

// The source keeps a second name before the converted file takes the first.
Status ListedConversion::Swap(Converted& file) {
  if (const Outcome kept = ZqFxFileLink(file.backup, file.source); !kept) {
    return ConvReported(kept, file.file);
  }
  if (const Outcome placed = ZqFxFileReplace(file.source, file.temporary); !placed) {
    static_cast<void>(ZqFxFileDelete(file.backup));
    return ConvReported(placed, file.file);
  }
  file.swapped = true;
  return Status::kOk;
}

Status ListedConversion::Run() {
  RestoreInterrupted();
  if (const Status refused = RefuseForeign(); refused != Status::kOk) return refused;
  ProgressWindow progress(kProgressMessage,
                          static_cast<int64_t>(list_.files.size()) * kStepsPerFile);
  int64_t done = 0;
  for (const ConversionListEntry& listed : list_.files) {
    done += kStepsPerFile;
    if (LayoutOf(listed) == Layout::kCurrent) {
      progress.SetDone(done);
      continue;
    }
    const std::string source = FileGetPath(listed.file);
    converted_.push_back({.file = listed.file,
                          .source = source,
                          .temporary = FilePathWithExtension(source, kTemporaryExtension),
                          .backup = FilePathWithExtension(source, list_.backupExtension)});
    progress.Step();
    if (const Status status = Rebuild(listed, converted_.back()); status != Status::kOk) {
      Undo();
      return status;
    }
    progress.Step();
  }
  for (Converted& file : converted_) {
    if (const Status status = Swap(file); status != Status::kOk) {
      Undo();
      return status;
    }
  }
  return Status::kOk;
}

void ListedConversion::DeleteTemporaries() {
  for (const Converted& file : converted_) {
    if (!file.swapped) static_cast<void>(ZqFxFileDelete(file.temporary));
  }
}

void ListedConversion::Undo() {
  DeleteTemporaries();
  // The last swapped first, so that each file goes back in the order it came.
  for (auto file = converted_.rbegin(); file != converted_.rend(); ++file) {
    if (!file->swapped) continue;
    if (ZqFxFileReplace(file->source, file->backup)) file->swapped = false;
  }
  converted_.clear();
  kept_ = true;
}

void ListedConversion::Keep(bool deletePrevious) {
  DeleteTemporaries();
  if (deletePrevious) {
    for (const Converted& file : converted_) static_cast<void>(ZqFxFileDelete(file.backup));
  }
  kept_ = true;
}
