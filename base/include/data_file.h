// The files of the catalogue, as members of the screen or routine that uses them.
//
//   DataFile<TagAccount> accounts_{FileNo::kAccounts};
//   DataFile<TagCustVend> customers_{FileNo::kCustomers, OpenMode::kReadOnly};
//
//   if (FileOpenList(accounts_, customers_) != Status::kOk) return;
#pragma once

#include <span>
#include <string_view>
#include <type_traits>

#include "base/include/catalogue.h"
#include "platform/recmgr/record_file.h"

// Opens a file of the catalogue. One whose records are read as the catalogue's kind of record is
// refused, with kWrongKindOfFile, when its record length, its kind of length or its keys are not
// those of the catalogue.
Outcome FileOpenAs(RawFile& file, std::string_view folder, DataFileId id, bool typed);

// A RawFile or RecordFile that knows which file it is. It is closed until it is opened.
template <class File>
class CatalogueFile : public File {
 public:
  // A raw file may be of another version of the program, which its reader tells by its shape.
  static constexpr bool kTyped = !std::is_same_v<File, RawFile>;

  explicit CatalogueFile(DataFileId id) : id_(id) {}
  CatalogueFile(FileNo file, OpenMode mode) : id_(file, mode) {}

  // Neither shows anything.
  Outcome Open() { return OpenIn({}); }
  Outcome OpenIn(std::string_view folder) { return FileOpenAs(*this, folder, id_, kTyped); }

  DataFileId id() const { return id_; }

 private:
  DataFileId id_;
};

template <class Record>
class DataFile : public CatalogueFile<RecordFile<Record>> {
 public:
  using CatalogueFile<RecordFile<Record>>::CatalogueFile;
};

// For the general file, and for code that serves any file.
using RawDataFile = CatalogueFile<RawFile>;

struct ListedFile {
  template <class File>
  ListedFile(CatalogueFile<File>& listed)
      : file(&listed), id(listed.id()), typed(CatalogueFile<File>::kTyped) {}

  RawFile* file;
  DataFileId id;
  bool typed;
};

// Opens all the files or none: the first failure is shown in the error box and returned. A
// write-protected company is refused at its first file.
Status FileOpenList(std::span<const ListedFile> files);
void FileCloseList(std::span<const ListedFile> files);

template <class... File>
Status FileOpenList(CatalogueFile<File>&... files) {
  const ListedFile list[] = {files...};
  return FileOpenList(list);
}
// For closing early; the files otherwise close with their owner.
template <class... File>
void FileCloseList(CatalogueFile<File>&... files) {
  (files.Close(), ...);
}

// Opens the file of another company. A failure is shown.
Status FileOpenInFolder(ListedFile file, std::string_view folder);
// Opens and closes the file, and shows nothing.
Outcome FileCanOpenInFolder(FileNo file, std::string_view folder);
// kFileNotFound, kPermissionDenied for a write-protected file, else kOk.
Status FileCheckAccess(std::string_view path);
// Drops the index that was last created through this handle. A failure is shown.
Status FileDropTempIndex(RawFile& file);
// Shows the error box when the file's statistics cannot be read.
void FileStatCheck(RawFile& file);
