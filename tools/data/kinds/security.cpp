// The table of security functions, which ties each menu command to one of a user's rights.
#include <map>
#include <set>

#include "base/include/records/user.h"
#include "tools/data/kind.h"
#include "tools/data/member.h"

namespace {

using CommandIds = std::map<std::string, int>;

// From the enumerators of CommandId, which read "kAccounts = 120,".
CommandIds ReadCommandIds(const std::string& header) {
  CommandIds ids;
  for (const SourceLine& line : ReadLines(header)) {
    const auto words = line.Words();
    if (words.size() < 3 || !words[0].starts_with('k') || words[1] != "=") continue;
    ids[words[0].substr(1)] = std::stoi(words[2]);
  }
  return ids;
}

int CommandOf(const TableRow& row, const CommandIds& commands) {
  if (row["command"].empty()) return 0;
  const auto command = commands.find(row["command"]);
  if (command == commands.end()) row.Fail("there is no such command");
  return command->second;
}

TagSecurityFunction FunctionOf(const TableRow& row, const CommandIds& commands) {
  TagSecurityFunction function;
  function.id = row.Integer(row["id"], 1, kSecurityFunctionCount);
  function.index = function.id - 1;
  function.name = StoredText(row, row["name"], function.name.kLength);
  function.mark = PickMark::kClear;
  function.command = CommandOf(row, commands);

  const int levels = std::ssize(function.levelHasRight);
  const int lowestLevel = row.Integer(row["level"], 1, levels + 1);
  for (int level = lowestLevel; level <= levels; ++level) function.levelHasRight[level - 1] = 1;
  return function;
}

void SecurityFunctionsGenerate(const Build& build) {
  const CommandIds commands = ReadCommandIds(build.data + "/../base/include/commands.h");
  RecordWriter writer(build, FileNo::kSecurityFunctions);
  std::set<int> taken;
  for (const std::string& path : build.Sources()) {
    for (const TableRow& row : ReadTable(path)) {
      const TagSecurityFunction function = FunctionOf(row, commands);
      if (function.command != 0 && !taken.insert(function.command).second) {
        row.Fail("this command already has a function");
      }
      writer.Insert(row, function);
    }
  }
}

const Kind kKind("security", SecurityFunctionsGenerate);

}  // namespace
