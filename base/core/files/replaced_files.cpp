#include <string>

#include "base/include/company_files.h"
#include "platform/framework/files.h"

namespace {

constexpr std::string_view kOldExtension = "OLD";

}  // namespace

std::string FileOldCopyPath(std::string_view path) {
  return FilePathWithExtension(path, kOldExtension);
}

bool FilePutBackOldCopy(std::string_view path) {
  if (ZqFxFileAccess(path)) return true;
  const std::string old = FileOldCopyPath(path);
  return ZqFxFileAccess(old) && ZqFxFileRename(path, old);
}

void FilesPutBackOldCopies(std::string_view folder) {
  for (const FileNo file : FilesAll()) {
    if (FileIsDataFile(file)) static_cast<void>(FilePutBackOldCopy(FileGetPathIn(folder, file)));
  }
  const std::string company = PathFolder(FileGetPathIn(folder, FileNo::kAccounts));
  for (int extra = 1; extra <= kExtraFileCount; ++extra) {
    const std::string name = FileGetExtraName(static_cast<ExtraFileNo>(-extra));
    static_cast<void>(FilePutBackOldCopy(JoinPath(company, name)));
  }
}
