// The key-definition file, from which the program creates every other record file.
#include "base/include/key_segments.h"
#include "tools/data/file_keys.h"
#include "tools/data/kind.h"

namespace {

void BuildKeyDefinitions(const Build& build) {
  RecordWriter writer(build, FileNo::kKeyDefinitions);
  for (const auto& [file, defined] : ReadFileKeys(build.source)) {
    TagKeyDefinition definition;
    definition.fileName = FileGetName(file);
    for (const KeySpec& key : defined.keys) {
      for (const TagKeySegment& segment : KeySegmentsPack(key)) {
        definition.segment = segment;
        writer.Insert(defined.heading, definition);
      }
      definition.keyNumber += 1;
    }
  }
}

const Kind kKind("keys", BuildKeyDefinitions);

}  // namespace
