#include "menus/file/convert/listed_files.h"

#include <algorithm>
#include <ranges>

#include "base/include/company_files.h"
#include "base/include/messages.h"
#include "base/include/settings.h"
#include "menus/file/convert/settings_steps.h"
#include "platform/framework/files.h"
#include "platform/framework/progress.h"

namespace {

constexpr std::string_view kTemporaryExtension = "TMP";
constexpr std::string_view kProgressMessage = "RSMsgConversionStatus";
constexpr int kStepsPerFile = 2;

void ShowFailure(Status status, Operation operation, FileNo file, std::string_view path) {
  MsgFileError({.status = status,
                .operation = operation,
                .fileNumber = static_cast<int16_t>(file),
                .path = std::string(path)});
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

// A run that was stopped between its two renames left a source under its backup name only.
void ListedConversion::RestoreInterrupted() {
  for (const ConversionListEntry& listed : list_.files) {
    const std::string source = FileGetPath(listed.file);
    const std::string backup = FilePathWithExtension(source, list_.backupExtension);
    if (!ZqFxFileAccess(source) && ZqFxFileAccess(backup)) {
      static_cast<void>(ZqFxFileRename(source, backup));
    }
  }
}

// A file that an earlier run converted before it stopped is not converted twice.
bool ListedConversion::IsCurrent(FileNo file) {
  RawFile source;
  if (!source.Open(FileGetPath(file), OpenMode::kNormal, static_cast<int16_t>(file))) return false;
  if (file == FileNo::kGeneral) return SettingsAreCurrent(source);
  const auto stat = source.Stat();
  return stat && stat->spec.recordLength == FileGetEntry(file).recordLength;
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
  }

  RawFile converted, source;
  if (const Outcome opened = converted.Open(names.temporary, OpenMode::kAccelerated, number);
      !opened) {
    return ConvReported(opened, file);
  }
  if (const Outcome opened = source.Open(names.source, OpenMode::kNormal, number); !opened) {
    return ConvReported(opened, file);
  }
  const Status status = listed.convert(file, converted, source);
  if (status != Status::kOk) ShowFailure(status, Operation::kInsert, file, names.temporary);
  return status;
}

Status ListedConversion::Swap(Converted& file) {
  if (const Outcome kept = ZqFxFileRename(file.backup, file.source); !kept) {
    return ConvReported(kept, file.file);
  }
  if (const Outcome placed = ZqFxFileRename(file.source, file.temporary); !placed) {
    static_cast<void>(ZqFxFileRename(file.source, file.backup));
    return ConvReported(placed, file.file);
  }
  file.swapped = true;
  return Status::kOk;
}

Status ListedConversion::Run() {
  RestoreInterrupted();
  ProgressWindow progress(kProgressMessage,
                          static_cast<int64_t>(list_.files.size()) * kStepsPerFile);
  int64_t done = 0;
  for (const ConversionListEntry& listed : list_.files) {
    done += kStepsPerFile;
    if (IsCurrent(listed.file)) {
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
  for (Converted& file : converted_ | std::views::reverse) {
    if (!file.swapped) continue;
    if (ZqFxFileDelete(file.source) && ZqFxFileRename(file.source, file.backup)) {
      file.swapped = false;
    }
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
