// Files and folders of the host. A failure comes as the record manager's Outcome, with the path.
//
// Whatever changes a file first commits what has been written to the record files, so that no
// input or note is gone while the entries made of it can still be lost. When that commit fails,
// or the command has been aborted, the file is not touched. Call none of these halfway through a
// save, unless inside a RecMgrTransaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/paths.h"
#include "platform/recmgr/status.h"

// True when a file or folder of that name exists.
bool ZqFxFileAccess(std::string_view path);
bool IsFolder(std::string_view path);
// Whether the path is, or lies directly in, a folder that can be entered.
bool ZqFxPathIsAccessible(std::string_view path);
std::optional<uint64_t> FileSize(std::string_view path);  // empty unless it is a plain file
// Whether the host can tell if anything is there: not for a name longer than the disk allows, nor
// in a folder that may not be searched.
bool PathCanBeExamined(std::string_view path);
// A file that the host would run as a program: machine code, or a script.
bool IsProgramFile(std::string_view path);
// From the root, with "." and ".." and existing links resolved; equal for two names of one place.
std::string AbsolutePath(std::string_view path);
bool IsSamePath(std::string_view left, std::string_view right);

Result<std::string> ReadWholeFile(std::string_view path);
// At most `length` bytes from the start of the file; empty when it cannot be read or is no plain
// file.
std::string ReadFileHead(std::string_view path, size_t length);
// All or nothing: after a failure or a crash the old file is still there, whole.
Outcome WriteWholeFile(std::string_view path, std::string_view bytes);
// Creates the file, or empties it.
Outcome ZqFxFileSetMode(std::string_view path);

// These three take record files too. A copy replaces its destination, all or nothing; a rename
// never replaces (kFileExists). Deleting what is not there is a success.
Outcome ZqFxFileCopy(std::string_view destination, std::string_view source);
Outcome ZqFxFileRename(std::string_view destination, std::string_view source);
Outcome ZqFxFileDelete(std::string_view path);
// `source` takes the name `destination` in one step, replacing what had it: the name is never
// without a file, even when the program stops halfway.
Outcome ZqFxFileReplace(std::string_view destination, std::string_view source);
// A second name for the file, which keeps its bytes when the first name is given to another file.
// Never replaces (kFileExists). Where the file system has no such names, a copy.
Outcome ZqFxFileLink(std::string_view destination, std::string_view source);

struct FoundFile {
  std::string name;
  uint64_t size = 0;
};
// The files (not folders) of `folder` whose names match the pattern in any case, sorted by name.
// Hidden files are found only by a pattern that starts with a dot.
std::vector<FoundFile> ZqFxFindFiles(std::string_view folder, std::string_view pattern);
// Here the case must match too. Goes on after a failure, and gives the first.
Outcome ZqFxFileDeleteMatching(std::string_view folder, std::string_view pattern);

// Makes the folder and any missing above it; one that exists is a success.
Outcome ZqFxDirCreate(std::string_view folder);

struct DiskSpace {
  uint64_t total = 0;
  uint64_t free = 0;
};
// Bytes on the disk that holds the folder; empty when there is no such folder.
std::optional<DiskSpace> ZqFxDiskSpace(std::string_view folder);
