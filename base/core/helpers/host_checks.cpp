#include "base/include/host_checks.h"

#include "base/include/messages.h"
#include "messages/common.h"
#include "platform/framework/files.h"
#include "platform/framework/process.h"
#include "platform/values/strings.h"

bool FolderCheckExists(std::string_view folder) {
  folder = TrimView(folder);
  if (ZqFxDiskSpace(folder) || ZqFxDiskSpace(PathFolder(folder))) return true;
  MsgShow(folder.empty() ? Msg::kFolderIsBlank : Msg::kPathCannotBeUsed);
  return false;
}

MemoryAnswer MemoryCheckAvailable(uint64_t bytesNeeded) {
  const auto available = ZqFxMemAvailable();
  if (available && *available > bytesNeeded) return MemoryAnswer::kEnough;
  MsgShow(available ? Msg::kOutOfMemory : Msg::kMemoryCheckFailed);
  return MemoryAnswer::kShort;
}
