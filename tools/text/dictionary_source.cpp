#include "tools/text/dictionary_source.h"

namespace {

FieldEntry ReadField(const SourceLine& line, int previousNumber) {
  const auto cells = line.Cells(5);
  if (!IsConstantName(cells[1])) line.Fail("a name is written in CamelCase");
  return {.number = line.Integer(cells[0], previousNumber + 1, INT16_MAX),
          .name = cells[1],
          .member = cells[2],
          .options = SplitWords(cells[3]),
          .title = cells[4],
          .line = line};
}

}  // namespace

std::vector<FieldSet> ReadFieldSets(const std::string& path) {
  std::vector<FieldSet> sets;
  for (const Block& block : ReadBlocks(path)) {
    const auto cells = block.heading.Cells(3);
    FieldSet set{cells[0], cells[1], SplitWords(cells[2]), {}, block.heading};
    if (set.files.empty() || block.lines.empty()) block.heading.Fail("files and fields are needed");
    for (const SourceLine& line : block.lines) {
      set.fields.push_back(ReadField(line, set.fields.empty() ? 0 : set.fields.back().number));
    }
    sets.push_back(set);
  }
  return sets;
}
