// The key definitions of data/keys/, as they are written.
#pragma once

#include <string>
#include <vector>

#include "tools/text/source.h"

struct KeyEntry {
  std::string name;
  bool unique = false;
  bool foldCase = false;
  std::vector<std::string> segments;
  SourceLine line;
};

// The keys that one or several files of the same record share, in the order of their numbers.
struct KeySet {
  std::string enumeration;
  std::string record;  // empty for files whose records have no struct
  std::vector<std::string> files;
  std::vector<KeyEntry> keys;
  SourceLine heading;
};

std::vector<KeySet> ReadKeySets(const std::string& path);
