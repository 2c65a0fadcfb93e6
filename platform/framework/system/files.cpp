#include "platform/framework/files.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "platform/framework/system/host_file.h"
#include "platform/framework/text_file.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/code_page.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kBlockSize = size_t{64} * 1024;

// Hands the file to `take` block by block, for as long as that answers true.
Outcome ReadBlocks(std::string_view path, const std::function<bool(std::string_view)>& take) {
  const auto stream = OpenForReading(path);
  if (!stream) return stream.error();
  std::string block(kBlockSize, '\0');
  while (const size_t length = std::fread(block.data(), 1, block.size(), stream->get())) {
    if (!take({block.data(), length})) break;
  }
  if (std::ferror(stream->get())) return HostError(Operation::kGetNext, path);
  return {};
}

}  // namespace

bool ZqFxFileAccess(std::string_view path) { return access(std::string(path).c_str(), F_OK) == 0; }

bool IsFolder(std::string_view path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool ZqFxPathIsAccessible(std::string_view path) {
  const std::string folder = IsFolder(path) ? std::string(path) : PathFolder(path);
  return !path.empty() && ZqFxFileAccess(JoinPath(folder, "."));
}

std::optional<uint64_t> FileSize(std::string_view path) {
  std::error_code error;
  const uint64_t size = fs::file_size(path, error);
  return error ? std::nullopt : std::optional(size);
}

bool PathCanBeExamined(std::string_view path) {
  std::error_code error;
  static_cast<void>(fs::status(path, error));
  return !error || error == std::errc::no_such_file_or_directory;
}

// By what it holds, since a shared folder may let anything be run.
bool IsProgramFile(std::string_view path) {
  constexpr std::string_view kMachineCode = "\177ELF", kScript = "#!";
  const std::string head = ReadFileHead(path, kMachineCode.size());
  return head.starts_with(kMachineCode) || head.starts_with(kScript);
}

std::string AbsolutePath(std::string_view path) {
  std::error_code error;
  fs::path full = fs::absolute(path.empty() ? "." : path, error);
  if (!error) full = fs::weakly_canonical(full, error);
  if (error) return std::string(path);
  return full.has_filename() ? full : full.parent_path();
}

bool IsSamePath(std::string_view left, std::string_view right) {
  std::error_code error;
  return fs::equivalent(left, right, error) || AbsolutePath(left) == AbsolutePath(right);
}

Result<std::string> ReadWholeFile(std::string_view path) {
  std::string bytes;
  const Outcome read = ReadBlocks(path, [&](std::string_view block) {
    bytes += block;
    return true;
  });
  if (!read) return read.error();
  return bytes;
}

std::string ReadFileHead(std::string_view path, size_t length) {
  std::string head;
  // Of a pipe or a device there is nothing to read but what another program sends, whenever.
  if (!FileSize(path)) return head;
  static_cast<void>(ReadBlocks(path, [&](std::string_view block) {
    head += block.substr(0, length - head.size());
    return head.size() < length;
  }));
  return head;
}

Outcome WriteWholeFile(std::string_view path, std::string_view bytes) {
  auto writer = ZqFxTextFileCreate(path);
  if (!writer) return writer.error();
  writer->Write(bytes);
  return writer->Close();
}

Outcome ZqFxFileSetMode(std::string_view path) { return WriteWholeFile(path, ""); }

Outcome ZqFxFileCopy(std::string_view destination, std::string_view source) {
  if (Outcome ready = PrepareToTouch(source); !ready) return ready;
  auto writer = ZqFxTextFileCreate(destination);
  if (!writer) return writer.error();
  Outcome read = ReadBlocks(source, [&](std::string_view block) { return writer->Write(block); });
  return read ? writer->Close() : read;
}

Outcome ZqFxFileRename(std::string_view destination, std::string_view source) {
  if (ZqFxFileAccess(destination)) {
    return FileError{Status::kFileExists, Operation::kCreate, {}, {}, std::string(destination)};
  }
  if (Outcome ready = PrepareToTouch(source); !ready) return ready;
  if (std::rename(std::string(source).c_str(), std::string(destination).c_str()) != 0) {
    return HostError(Operation::kUpdate, source);
  }
  SyncFolderOf(destination);
  return {};
}

Outcome ZqFxFileReplace(std::string_view destination, std::string_view source) {
  if (Outcome ready = PrepareToTouch(source); !ready) return ready;
  if (Outcome ready = PrepareToTouch(destination); !ready) return ready;
  if (std::rename(std::string(source).c_str(), std::string(destination).c_str()) != 0) {
    return HostError(Operation::kUpdate, source);
  }
  SyncFolderOf(destination);
  return {};
}

Outcome ZqFxFileLink(std::string_view destination, std::string_view source) {
  if (ZqFxFileAccess(destination)) {
    return FileError{Status::kFileExists, Operation::kCreate, {}, {}, std::string(destination)};
  }
  if (Outcome ready = PrepareToTouch(source); !ready) return ready;
  if (link(std::string(source).c_str(), std::string(destination).c_str()) == 0) {
    SyncFolderOf(destination);
    return {};
  }
  const bool linksUnsupported = errno == EPERM || errno == EOPNOTSUPP || errno == EXDEV;
  if (!linksUnsupported) return HostError(Operation::kCreate, destination);
  return ZqFxFileCopy(destination, source);
}

Outcome ZqFxFileDelete(std::string_view path) {
  if (Outcome ready = PrepareToTouch(path); !ready) return ready;
  if (unlink(std::string(path).c_str()) != 0 && errno != ENOENT) {
    return HostError(Operation::kDelete, path);
  }
  RecMgrRemoveLeftovers(path);
  return {};
}

std::vector<FoundFile> ZqFxFindFiles(std::string_view folder, std::string_view pattern) {
  const std::string upperPattern = ToUpper(pattern);
  std::vector<FoundFile> found;
  std::error_code error;
  for (fs::directory_iterator entry(JoinPath(folder, "."), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (name.starts_with('.') && !pattern.starts_with('.')) continue;
    if (!NameMatches(ToUpper(name), upperPattern)) continue;
    if (const auto size = FileSize(entry->path().native())) found.push_back({name, *size});
  }
  std::ranges::sort(found, {}, &FoundFile::name);
  return found;
}

Outcome ZqFxFileDeleteMatching(std::string_view folder, std::string_view pattern) {
  Outcome first;
  for (const FoundFile& file : ZqFxFindFiles(folder, pattern)) {
    if (!NameMatches(file.name, pattern)) continue;
    const Outcome deleted = ZqFxFileDelete(JoinPath(folder, file.name));
    if (first) first = deleted;
  }
  return first;
}

Outcome ZqFxDirCreate(std::string_view folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (IsFolder(folder)) return {};
  errno = error.value();
  return HostError(Operation::kCreate, folder);
}

std::optional<DiskSpace> ZqFxDiskSpace(std::string_view folder) {
  struct statvfs disk {};
  if (!IsFolder(folder) || statvfs(std::string(folder).c_str(), &disk) != 0) return std::nullopt;
  return DiskSpace{disk.f_blocks * disk.f_frsize, disk.f_bavail * disk.f_frsize};
}
