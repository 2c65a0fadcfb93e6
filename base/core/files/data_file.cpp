#include "base/include/data_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "base/include/company_files.h"
#include "base/include/key_segments.h"
#include "base/include/messages.h"

namespace {

Outcome OpenListed(ListedFile listed, std::string_view folder) {
  return FileOpenAs(*listed.file, folder, listed.id, listed.typed);
}

// The keys of each file as the key-definition file of the program folder gives them. That file is
// installed with the program, and read again only when it is replaced.
class CatalogueKeys {
 public:
  // Null when the key-definition file cannot say.
  const std::vector<KeySpec>* Of(FileNo number) {
    const std::string path = FileGetPath(FileNo::kKeyDefinitions);
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0) return nullptr;
    const Stamp stamp{path, facts.st_size, facts.st_mtim.tv_sec, facts.st_mtim.tv_nsec};
    if (stamp != stamp_) {
      keys_.clear();
      stamp_ = stamp;
    }
    auto known = keys_.find(number);
    if (known == keys_.end()) known = keys_.emplace(number, Read(number)).first;
    return known->second ? &*known->second : nullptr;
  }

 private:
  struct Stamp {
    std::string path;
    int64_t size = -1, seconds = 0, nanoseconds = 0;
    bool operator==(const Stamp&) const = default;
  };

  static std::optional<std::vector<KeySpec>> Read(FileNo number) {
    KeyDefinitionFile definitions{FileNo::kKeyDefinitions};
    if (!definitions.Open()) return std::nullopt;
    auto keys = FileKeySpecOf(FileGetName(number), definitions);
    if (!keys) return std::nullopt;
    return FileSpecWithKeys(number, *std::move(keys)).keys;
  }

  Stamp stamp_;
  std::map<FileNo, std::optional<std::vector<KeySpec>>> keys_;
};

// When the key-definition file cannot say, the keys go unchecked: its own failure shows where it
// is opened.
bool HasCatalogueKeys(const FileSpec& spec, FileNo number) {
  if (number == FileNo::kKeyDefinitions) return true;
  static CatalogueKeys catalogue;
  const std::vector<KeySpec>* keys = catalogue.Of(number);
  return !keys || *keys == spec.keys;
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
