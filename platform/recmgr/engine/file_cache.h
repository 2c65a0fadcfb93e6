// Finds, creates and keeps the databases of the process. A closed file stays connected, with its
// prepared statements, so that opening it again costs little more than a look at the disk.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/recmgr/engine/transaction.h"

namespace recmgr {

class FileCache {
 public:
  explicit FileCache(Transaction& transaction) : transaction_(transaction) {}

  Status Open(const std::string& path, OpenMode mode, std::shared_ptr<Database>& file);
  Status Close(Database& file, OpenMode mode);

  Status CreateWorkFile(const std::string& path, const FileSpec& spec);
  // Handles of this process on the file that is replaced get kFileNotOpen from then on.
  Status CreateOrReplace(const std::string& path, const FileSpec& spec);

  // Leaves the file whole on the disk, and forgets it unless it is in use.
  Status Release(const std::string& path);
  // An exclusive open of the name, with no file behind it; null when another station has it.
  std::unique_ptr<FileLocks> HoldName(const std::string& path);
  // Forgets every file that is not in use.
  void Clear();
  // See Folder::Disown.
  void DisownFolders();

 private:
  struct Entry {
    std::shared_ptr<Database> file;
    std::string openedAs;
    uint64_t lastUse = 0;
  };

  Entry* FindCurrent(const std::string& path, const FileStamp& stamp);
  std::shared_ptr<Database> FindByPath(const std::string& resolvedPath) const;
  Status Connect(const std::string& path, std::shared_ptr<Database>& file);
  std::shared_ptr<Folder> FolderAt(const std::string& path);
  Status Replace(const std::string& path, const FileSpec& spec,
                 const std::shared_ptr<Folder>& folder);
  void Retire(std::shared_ptr<Database> file);
  void RetireLeastUsed();

  Transaction& transaction_;
  std::vector<Entry> entries_;
  std::map<std::string, std::weak_ptr<Folder>> folders_;
  std::set<std::string> workFiles_;  // known only here: under another name it is an ordinary file
  uint64_t uses_ = 0;
};

}  // namespace recmgr
