// What the file operations share.
#pragma once

#include <string_view>

#include "platform/framework/text_file.h"
#include "platform/recmgr/status.h"

// The host's error (errno) in the record manager's terms.
FileError HostError(Operation operation, std::string_view path);

// Commits and lets go of `path`, in case it is a record file. The path must not be touched after a
// failure.
Outcome PrepareToTouch(std::string_view path);

Result<Stream> OpenForReading(std::string_view path);
// Makes a change of name in the folder of `path` durable, where the file system allows.
void SyncFolderOf(std::string_view path);
