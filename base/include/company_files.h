// Whether a folder holds a company, and of which version; and the creation of record files.
// An empty folder argument means the folder of the file's kind.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/records/files_version.h"
#include "base/include/records/key_definition.h"
#include "base/include/settings.h"
#include "platform/recmgr/recmgr.h"

// Presence. Nothing is shown.
struct Presence {
  explicit operator bool() const { return missing == FileNo::kNone; }
  FileNo missing = FileNo::kNone;  // the first one
};
bool FileExistsInFolder(std::string_view folder, FileNo file);
// The first data file of a company that the folder holds, or FileNo::kNone.
FileNo ZQACFilesInFolder(std::string_view folder = {});
Presence FilesCheckBaseFolder(std::string_view folder = {});
Presence FilesCheckDataFolder(std::string_view folder = {});
// The files of a company from before there were version records.
Presence FilesCheckOldestSet(std::string_view folder = {});

// Versions. Read failures are shown.
enum class FolderVersion {
  kNone = 0,
  // Known only by a marker file.
  kVersion2 = 2,
  kVersion3 = 3,
  kVersion4 = 4,
  kVersion43 = 5,
  kVersion43WithCustomers = 6,
  kVersion43WithQueries = 7,
  // Without a version record; told apart by the length of the company record.
  kShortCompanyRecord = 8,
  kLongCompanyRecord = 9,
  kVersion8 = 10,
  kVersion9 = 11,
  kVersion10 = 12,
  kVersion11 = 13,
  kCurrent = 14,
  kChartFileOnly = 19,
  kDamaged = 20,  // a file is missing or unreadable, or the version is unknown
};
struct DetectedVersion {
  FolderVersion version = FolderVersion::kNone;
  FileNo missing = FileNo::kNone;
  Status unreadable = Status::kOk;  // why the version could not be read; already shown
};
DetectedVersion FilesDetectVersion(std::string_view folder = {});
// Lies in a folder of 5.0 while its conversion runs, and stays there when that run is stopped: the
// folder is then still of the version its earlier files name, whatever else lies beside them.
inline constexpr std::string_view kConversionMarker = "ZQACONV.RUN";

// 8, 9 or 10 from the older record; 1100 or 1200 from the newer one, or 20 when that holds
// anything else. missing() when the folder has neither.
Result<int> FilesReadVersion(std::string_view folder);
// Whether the company record is no longer than it was in the oldest versions.
Result<bool> FilesCompanyFits(std::string_view folder);

// Records the current version. A folder without a general file gives kNoSuchFile.
Status FilesStampVersion(std::string_view folder);
Outcome FilesVersionWrite(SettingsFile& general);  // shows nothing

// Creation. Failures are shown, and a file that exists is replaced.
inline constexpr Status kNoSuchFile{-1};
using KeyDefinitionFile = DataFile<TagKeyDefinition>;

// Without `definitions` the key-definition file is opened for the call.
Result<std::vector<KeySpec>> FileReadKeySpec(std::string_view fileName);
Result<std::vector<KeySpec>> FileReadKeySpec(std::string_view fileName,
                                             KeyDefinitionFile& definitions);
// The same, showing nothing.
Result<std::vector<KeySpec>> FileKeySpecOf(std::string_view fileName,
                                           KeyDefinitionFile& definitions);
// `extension`, without its point, in place of the path's own.
std::string FilePathWithExtension(std::string_view path, std::string_view extension);
// `extension`, without its point, takes the place of the file's own. A file that only the build
// can make gives kNoSuchFile.
Status FileCreate(FileNo file, std::string_view folder = {}, std::string_view extension = {});
Status FileCreate(FileNo file, std::string_view folder, std::string_view extension,
                  KeyDefinitionFile& definitions);
// A rebuild keeps the file as it was under this name until the rebuilt one has taken its place.
std::string FileOldCopyPath(std::string_view path);
// A file that is missing while its old copy is there gets the copy back under its own name.
// Whether the file is there now.
bool FilePutBackOldCopy(std::string_view path);
// The same for every company file of the folder (empty: the data folder).
void FilesPutBackOldCopies(std::string_view folder = {});

// Rebuilt files that take the places of their live files together, or not at all. Each is built
// beside its live file, under NewPath, while the replacement holds the files against other
// stations; a note beside the first file says how far the work has come. After a stop at any
// moment, the next open, or the next replacement of the same files, finds every live file old or
// every one rebuilt, and removes the work copies.
class FileReplacement {
 public:
  // All in one folder.
  explicit FileReplacement(std::vector<std::string> paths);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  static std::string NewPath(std::string_view path);

  // Before the new files are made: completes an earlier replacement of these files that was cut
  // short, and notes that new ones are being made. kFileLocked while another station is at it.
  Outcome Begin();
  // The new files, closed and whole, take the live files' places, every one or none. After a
  // failure the live files are as they were, or, where even that failed, the next open puts every
  // new file in.
  Outcome Commit();
  // The new files go, and the live ones stay as they were.
  void Abandon();

 private:
  enum class Stage { kIdle, kBuilding, kReplacing };
  Outcome Note(Stage stage);
  void Finish();

  std::vector<std::string> paths_;
  std::string notePath_;
  Stage stage_ = Stage::kIdle;
  std::optional<RecMgrNameHold> hold_;
};
// At open: completes every replacement of the folder's files that was cut short, but one that
// another station is at.
void FilesCompleteReplacements(std::string_view folder = {});

// All company files but those that come from templates. It stops at the first failure.
Status FilesCreateAllData(std::string_view folder = {});
// Whether the item-description file is there now.
bool FileCreateItemDescriptions();
void FileDeletePreImage(std::string_view path);
