// Versions 8.0 to 11.0 carry this version's file names; only some files changed their layout.
// Such a folder is converted by a fixed list of files per version. Each listed file is first
// rebuilt beside itself, under the extension TMP; only when every one of them is rebuilt do they
// take the places of their sources, which are kept under a backup name until the whole conversion
// has succeeded. A failure at any point gives the folder back as it was, and a source whose
// records are not of its version's length is refused before anything is touched. Each name
// changes in one step, so that a stop at any moment leaves every file under its own name, with
// its earlier records or its converted ones.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/catalogue.h"
#include "menus/file/convert/record_walk.h"
#include "platform/recmgr/record_file.h"

// Fills `converted`, of this version's layout, from `source`, of the earlier one. Shows nothing.
using ListConverter = std::function<ConvOutcome(FileNo file, RawFile& converted, RawFile& source)>;

// Shows the error box for a failure, naming the file of the catalogue, and gives its status.
Status ConvReported(const Outcome& outcome, FileNo file);

// Runs a converter of typed records on the handles of two raw files.
template <class Current, class Old, class Convert>
ConvOutcome ConvWithTyped(RawFile& converted, RawFile& source, Convert convert) {
  RecordFile<Current> current;
  RecordFile<Old> old;
  current.Attach(converted.handle());
  old.Attach(source.handle());
  const ConvOutcome outcome = convert(current, old);
  static_cast<void>(current.Detach());
  static_cast<void>(old.Detach());
  return outcome;
}

struct ConversionListEntry {
  FileNo file;
  ListConverter convert;
  size_t oldLength = 0;  // of the version's records; 0 for the general file, which has several
  // Records of the same length in both layouts, so that only the backup of the source tells that
  // the file was converted.
  bool keepsItsLength = false;
};

struct FileList {
  std::string_view backupExtension;  // of the sources that are kept
  std::span<const ConversionListEntry> files;
};

// One conversion of the listed files of a folder: the catalogue's data folder. Whatever it has not
// been told to keep is undone when it ends.
class ListedConversion {
 public:
  explicit ListedConversion(const FileList& list) : list_(list) {}
  ListedConversion(const ListedConversion&) = delete;
  ListedConversion& operator=(const ListedConversion&) = delete;
  ~ListedConversion();

  // Rebuilds each listed file that is not yet of this version, and then puts every rebuilt file in
  // the place of its source. The first failure is shown and returned, and undoes the rest.
  Status Run();
  // The sources take their names back, and the rebuilt files are gone.
  void Undo();
  // The conversion stands. The sources are deleted, or stay under their backup names.
  void Keep(bool deletePrevious);

  // The files that were rebuilt, in the list's order.
  std::vector<FileNo> converted() const;
  // Those of them that were made anew, in this version's layout, and filled with inserts alone:
  // all but the general file, which starts as a copy of its source.
  std::vector<FileNo> madeNew() const;

 private:
  struct Converted {
    FileNo file;
    std::string source, temporary, backup;
    bool madeNew = false;
    bool swapped = false;
  };

  enum class Layout { kCurrent, kEarlier, kForeign };

  void RestoreInterrupted();
  Layout LayoutOf(const ConversionListEntry& listed);
  Status RefuseForeign();
  Status Rebuild(const ConversionListEntry& listed, Converted& names);
  Status Swap(Converted& file);
  void DeleteTemporaries();

  const FileList& list_;
  std::vector<Converted> converted_;
  bool kept_ = false;
};
