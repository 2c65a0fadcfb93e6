#include "base/include/data_file.h"

#include <sys/stat.h>

#include <algorithm>

#include "base/include/company_files.h"
#include "base/include/key_segments.h"
#include "base/include/messages.h"

namespace {

Outcome OpenListed(ListedFile listed, std::string_view folder) {
  return FileOpenAs(*listed.file, folder, listed.id, listed.typed);
}

// As the key-definition file describes them. When that file cannot say, the keys go unchecked:
// its own failure shows where it is opened.
bool HasCatalogueKeys(const FileSpec& spec, FileNo number) {
  if (number == FileNo::kKeyDefinitions) return true;
  KeyDefinitionFile definitions{FileNo::kKeyDefinitions};
  if (!definitions.Open()) return true;
  const auto keys = FileKeySpecOf(FileGetName(number), definitions);
  return !keys || FileSpecWithKeys(number, *keys).keys == spec.keys;
}

bool IsOfKind(const RawFile& file, FileNo number) {
  const FileSpec* spec = RecMgrGetFileSpec(file.handle());
  const TagDataFile& entry = FileGetEntry(number);
  if (!spec || entry.recordLength == 0) return true;
  return spec->recordLength == entry.recordLength &&
         spec->variableLength == FileHasVariableLength(number) && HasCatalogueKeys(*spec, number);
}

Outcome CheckAccess(DataFileId id) {
  const std::string path = FileGetPath(id.number);
  return FileError{FileCheckAccess(path), Operation::kOpen, id.mode,
                   static_cast<int16_t>(id.number), path};
}

}  // namespace

Outcome FileOpenAs(RawFile& file, std::string_view folder, DataFileId id, bool typed) {
  const auto number = static_cast<int16_t>(id.number);
  if (Outcome opened = file.Open(FileGetPathIn(folder, id.number), id.mode, number); !opened)
    return opened;
  if (!typed || IsOfKind(file, id.number)) return {};
  file.Close();
  return FileError{Status::kWrongKindOfFile, Operation::kOpen, id.mode, number,
                   FileGetPathIn(folder, id.number)};
}

Status FileOpenList(std::span<const ListedFile> files) {
  const auto firstOfCompany = std::ranges::find_if(
      files, [](const ListedFile& listed) { return FileIsDataFile(listed.id.number); });
  for (auto listed = files.begin(); listed != files.end(); ++listed) {
    Outcome opened = listed == firstOfCompany ? CheckAccess(listed->id) : Outcome();
    if (opened) opened = OpenListed(*listed, {});
    if (opened) continue;
    FileCloseList(files);
    return Reported(opened);
  }
  return Status::kOk;
}

void FileCloseList(std::span<const ListedFile> files) {
  for (const ListedFile& listed : files) listed.file->Close();
}

Status FileOpenInFolder(ListedFile file, std::string_view folder) {
  return Reported(OpenListed(file, folder));
}

Outcome FileCanOpenInFolder(FileNo file, std::string_view folder) {
  return RawDataFile(file).OpenIn(folder);
}

Status FileCheckAccess(std::string_view path) {
  struct stat facts {};
  if (stat(std::string(path).c_str(), &facts) != 0) return Status::kFileNotFound;
  const bool writable = (facts.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  return writable ? Status::kOk : Status::kPermissionDenied;
}

Status FileDropTempIndex(RawFile& file) { return Reported(file.DropLastIndex()); }

void FileStatCheck(RawFile& file) {
  if (const auto statistics = file.Stat(); !statistics) MsgFileError(statistics.error());
}
