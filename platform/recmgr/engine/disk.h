// What the engine asks of the file system.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/recmgr/status.h"

namespace recmgr {

// Tells one file from another, whatever their names.
struct FileId {
  uint64_t device = 0;
  uint64_t inode = 0;

  bool operator==(const FileId&) const = default;
};

// Differs once the file was replaced or written.
struct FileStamp {
  FileId id;
  int64_t size = 0;
  int64_t changedAt = 0;  // nanoseconds
  bool regular = false;

  bool operator==(const FileStamp&) const = default;
};

Status StatusOfErrno(int error);

// Without a stamp, errno says why.
std::optional<FileStamp> StampOf(const std::string& path);
std::optional<FileStamp> StampOf(int descriptor);
bool Exists(const std::string& path);

// Absolute and free of links; the file itself need not exist. Empty when its folder does not.
std::string ResolvePath(const std::string& path);
std::string FolderOf(std::string_view resolvedPath);
std::string NameOf(std::string_view resolvedPath);

enum class Readers { kOwner, kEveryone };
// kFileExists when the name is taken.
Status CreateEmptyFile(const std::string& path, Readers readers);
void RemoveFile(const std::string& path);
// Flushes a file, or the names in a folder, to the disk.
Status Sync(const std::string& path);
// Gives a finished file its name, in one step that survives a power cut.
Status Publish(const std::string& draft, const std::string& path);

}  // namespace recmgr
