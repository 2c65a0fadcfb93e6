// zqdata: turns the text under data/ into the files that ship in the program folder.
//
// Each kind is built into WORK/<kind>/ by a step of its own; a last step gathers them in the stage.
#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <set>

#include "tools/data/kind.h"

namespace fs = std::filesystem;

namespace {

// The stage's list of shipped files, which the install step reads too.
constexpr std::string_view kShippedList = "shipped.list";

std::map<std::string_view, Kind::Builder>& Kinds() {
  static std::map<std::string_view, Kind::Builder> kinds;
  return kinds;
}

std::string EscapeBlanks(std::string_view path) {
  std::string escaped;
  for (const char c : path) escaped += c == ' ' ? std::string("\\ ") : std::string(1, c);
  return escaped;
}

void WriteDependencies(const std::string& folder) {
  std::set sources(SourcesRead().begin(), SourcesRead().end());
  // An empty list would make the build run the step every time.
  sources.insert(fs::canonical("/proc/self/exe"));
  std::string rule = EscapeBlanks(folder + ".stamp") + ":";
  for (const std::string& source : sources) rule += " " + EscapeBlanks(source);
  WriteIfChanged(folder + ".d", rule + "\n");
}

void BuildKind(const std::string& data, const std::string& work, const std::string& name) {
  if (!Kinds().contains(name)) throw SourceError("no source file defines the kind " + name);
  const std::string folder = work + "/" + name;
  const Build build{data, data + "/" + name, folder + "/program", folder + "/scratch"};
  FilesSetPaths(build.program);
  fs::remove_all(folder);
  for (const auto& path : {build.scratch, FilesGetBaseFolder(), FilesGetDictionaryFolder()}) {
    fs::create_directories(path);
  }
  Kinds()[name](build);
  Require(RecMgrShutdown().outcome);
  WriteDependencies(folder);
}

// Path in the program folder to the file that was built for it.
std::map<std::string, std::string> BuiltFiles(const std::string& work) {
  std::map<std::string, std::string> files;
  for (const auto& [kind, builder] : Kinds()) {
    const fs::path program = fs::path(work) / kind / "program";
    for (const fs::path path : SourceFiles(program)) {
      // The record manager's lock and log files are hidden ones.
      if (path.filename().string().starts_with('.')) continue;
      const auto [first, isNew] = files.try_emplace(path.lexically_relative(program), path);
      if (isNew) continue;
      throw SourceError(fmt::format("error: two kinds build {}: {} and {}", first->first,
                                    first->second, path.string()));
    }
  }
  return files;
}

void Stage(const std::string& work, const fs::path& stage) {
  const auto files = BuiltFiles(work);
  const fs::path listPath = stage / kShippedList;
  if (fs::exists(listPath)) {
    for (const SourceLine& old : ReadLines(listPath)) {
      if (!files.contains(old.text)) fs::remove(stage / old.text);
    }
  }
  std::string list;
  for (const auto& [name, path] : files) {
    WriteIfChanged(stage / name, ReadSource(path));
    list += name + "\n";
  }
  WriteIfChanged(listPath, list);
}

}  // namespace

Kind::Kind(std::string_view name, Builder builder) { Kinds()[name] = builder; }

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 4 && arguments[0] == "build") {
    BuildKind(arguments[1], arguments[2], arguments[3]);
  } else if (arguments.size() == 3 && arguments[0] == "stage") {
    Stage(arguments[1], arguments[2]);
  } else {
    fmt::print(stderr, "usage: zqdata build DATA WORK KIND | zqdata stage WORK STAGE\n");
    return 2;
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
