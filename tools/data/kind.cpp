#include "tools/data/kind.h"

#include <fmt/core.h>

#include "base/include/key_segments.h"
#include "tools/data/file_keys.h"

FileSpec Build::SpecOf(FileNo file) const {
  static const FileKeys keys = ReadFileKeys(data + "/keys");
  const auto found = keys.find(file);
  if (found == keys.end()) throw SourceError("data/keys has no keys for " + FileGetName(file));
  return FileSpecWithKeys(file, found->second.keys);
}

void Require(const Outcome& outcome) {
  if (outcome) return;
  throw SourceError(fmt::format("{}: error: status {} in operation {}", outcome.error().path,
                                static_cast<int>(outcome.status()),
                                static_cast<int>(outcome.error().operation)));
}

RecordWriter::RecordWriter(const std::string& path, const FileSpec& spec) {
  Require(
      FileError{.status = RecMgrCreate(path, spec), .operation = Operation::kCreate, .path = path});
  Require(file_.Open(path));
}

void RecordWriter::InsertBytes(const SourceLine& origin, Bytes record) {
  const Outcome inserted = file_.Write(Operation::kInsert, record);
  if (inserted.status() == Status::kDuplicateKey) origin.Fail("another record has the same key");
  if (!inserted)
    origin.Fail(fmt::format("refused with status {}", static_cast<int>(inserted.status())));
}

void RecordWriter::Finish() {
  const std::string path = file_.path();
  file_.Close();
  Require(RecMgrReleaseFile(path).outcome);
}
