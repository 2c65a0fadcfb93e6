
#include "base/core/files/template_files.h"
#include "base/include/company_files.h"
#include "base/include/key_segments.h"
#include "base/include/messages.h"
#include "platform/framework/files.h"
#include "platform/framework/progress.h"

namespace {

bool CanBeCreated(FileNo file) {
  return (FileIsValidNumber(file) && file <= FileNo::kKeyDefinitions) ||
         file == FileNo::kSecurityFunctions;
}

Status CreateWith(FileNo file, std::string_view folder, std::string_view extension,
                  const Result<std::vector<KeySpec>>& keys) {
  if (!keys) return keys.status();

  std::string path = FileGetPathIn(folder, file);
  if (!extension.empty()) path = FilePathWithExtension(path, extension);
  const Status created = RecMgrCreate(path, FileSpecWithKeys(file, *keys));
  if (created != Status::kOk) MsgFileErrorPath(created, Operation::kCreate, path);
  return created;
}

}  // namespace

std::string FilePathWithExtension(std::string_view path, std::string_view extension) {
  return JoinPath(PathFolder(path), PathStem(path).append(".").append(extension));
}

Result<std::vector<KeySpec>> FileReadKeySpec(std::string_view fileName) {
  KeyDefinitionFile definitions{FileNo::kKeyDefinitions};
  if (const Outcome opened = definitions.Open(); !Succeeded(opened)) return opened.error();
  return FileReadKeySpec(fileName, definitions);
}

Result<std::vector<KeySpec>> FileKeySpecOf(std::string_view fileName,
                                           KeyDefinitionFile& definitions) {
  std::vector<TagKeySegment> segments;
  auto walk = definitions.Matching(fileName);
  for (const TagKeyDefinition& definition : walk) segments.push_back(definition.segment);
  if (!walk.failed() && !segments.empty()) return KeySegmentsUnpack(segments);
  return walk.failed() ? walk.error()
                       : definitions.ErrorOf(Status::kEndOfFile, Operation::kGetGreaterOrEqual);
}

Result<std::vector<KeySpec>> FileReadKeySpec(std::string_view fileName,
                                             KeyDefinitionFile& definitions) {
  auto keys = FileKeySpecOf(fileName, definitions);
  if (!keys) MsgFileError(keys.error());
  return keys;
}

Status FileCreate(FileNo file, std::string_view folder, std::string_view extension) {
  if (!CanBeCreated(file)) return kNoSuchFile;
  return CreateWith(file, folder, extension, FileReadKeySpec(FileGetName(file)));
}

Status FileCreate(FileNo file, std::string_view folder, std::string_view extension,
                  KeyDefinitionFile& definitions) {
  if (!CanBeCreated(file)) return kNoSuchFile;
  return CreateWith(file, folder, extension, FileReadKeySpec(FileGetName(file), definitions));
}

Status FilesCreateAllData(std::string_view folder) {
  KeyDefinitionFile definitions{FileNo::kKeyDefinitions};
  if (const Status opened = FileOpenList(definitions); opened != Status::kOk) return opened;
  ProgressWindow progress("RSMsgCreateFiles", kFileCount);
  for (const FileNo file : FilesAll()) {
    progress.Step();
    if (!FileIsDataFile(file) || FileComesFromTemplate(file)) continue;
    const Status created = FileCreate(file, folder, {}, definitions);
    if (created != Status::kOk) return created;
  }
  return Status::kOk;
}

bool FileCreateItemDescriptions() {
  constexpr FileNo kFile = FileNo::kItemDescriptions;
  if (FileExistsInFolder({}, kFile)) return true;
  const Status created = FileCreate(kFile);
  if (created != Status::kOk) MsgFileErrorPath(created, Operation::kInsert, FileGetPath(kFile));
  return created == Status::kOk;
}

void FileDeletePreImage(std::string_view path) {
  // One that stays does no harm.
  static_cast<void>(ZqFxFileDelete(FilePathWithExtension(path, "PRE")));
}
