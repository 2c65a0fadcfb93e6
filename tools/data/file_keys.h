#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/include/catalogue.h"
#include "platform/recmgr/file_spec.h"
#include "tools/text/source.h"

struct DefinedKeys {
  std::vector<KeySpec> keys;
  SourceLine heading;
};
using FileKeys = std::map<FileNo, DefinedKeys>;

// The keys that the folder defines, with their members turned into offsets.
FileKeys ReadFileKeys(const std::string& folder);

// The file of this name, as the catalogue spells it.
FileNo FileNamed(const SourceLine& line, std::string_view name);
