#include "tools/text/key_source.h"

namespace {

KeyEntry ReadKey(const SourceLine& line) {
  const auto cells = line.Cells(3);
  KeyEntry key{.name = cells[0], .segments = SplitWords(cells[2]), .line = line};
  if (!IsConstantName(key.name)) line.Fail("a name is written in CamelCase");
  if (key.segments.empty()) line.Fail("a key needs a segment");
  for (const std::string& option : SplitWords(cells[1])) {
    if (option != "unique" && option != "fold") line.Fail("the options are 'unique' and 'fold'");
    (option == "unique" ? key.unique : key.foldCase) = true;
  }
  return key;
}

}  // namespace

std::vector<KeySet> ReadKeySets(const std::string& path) {
  std::vector<KeySet> sets;
  for (const Block& block : ReadBlocks(path)) {
    const auto cells = block.heading.Cells(3);
    KeySet set{cells[0], cells[1], SplitWords(cells[2]), {}, block.heading};
    if (set.files.empty() || block.lines.empty()) block.heading.Fail("files and keys are needed");
    for (const SourceLine& line : block.lines) set.keys.push_back(ReadKey(line));
    sets.push_back(set);
  }
  return sets;
}
