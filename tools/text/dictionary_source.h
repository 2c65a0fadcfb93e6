// The tables of data/dictionary/, as they are written.
#pragma once

#include <string>
#include <vector>

#include "tools/text/source.h"

struct FieldEntry {
  int number = 0;
  std::string name;
  std::string member;
  std::vector<std::string> options;
  std::string title;
  SourceLine line;
};

// The fields that one or several files of the same record share.
struct FieldSet {
  std::string scope;
  std::string record;
  std::vector<std::string> files;
  std::vector<FieldEntry> fields;
  SourceLine heading;
};

std::vector<FieldSet> ReadFieldSets(const std::string& path);
