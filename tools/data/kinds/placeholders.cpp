// Base files that start-up looks for although they hold nothing.
#include "tools/data/file_keys.h"
#include "tools/data/kind.h"

namespace {

void BuildPlaceholders(const Build& build) {
  for (const std::string& path : build.Sources()) {
    for (const SourceLine& line : ReadLines(path)) {
      const FileNo file = FileNamed(line, line.text);
      if (FileGetEntry(file).recordLength == 0) {
        WriteIfChanged(FileGetPath(file), "");
      } else {
        RecordWriter(build, file).Finish();
      }
    }
  }
}

const Kind kKind("placeholders", BuildPlaceholders);

}  // namespace
