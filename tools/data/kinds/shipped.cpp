// Plain files: data/shipped/ mirrors the program folder.
#include "tools/data/kind.h"

namespace {

void CopyPlainFiles(const Build& build) {
  for (const std::string& path : SourceFiles(build.source)) {
    WriteIfChanged(build.program + path.substr(build.source.size()), ReadSource(path));
  }
}

const Kind kKind("shipped", CopyPlainFiles);

}  // namespace
