// zqmenumap: writes docs/menu_map.md, the table that leads from each menu item to the function
// that runs its command and the file that holds it, from the menu tables and the dispatchers.
//
//   zqmenumap write SOURCE_FOLDER   rewrites the table in the source tree
//   zqmenumap check SOURCE_FOLDER   fails when the table differs from what the code says now
#include <fmt/core.h>

#include <map>
#include <regex>
#include <vector>

#include "tools/text/source.h"

namespace {

constexpr std::string_view kMenuTables = "app/menu_tables.cpp";
constexpr std::string_view kTable = "docs/menu_map.md";
constexpr std::string_view kBarMenu = "kBarMenu";
// It runs a few commands itself, before any library.
constexpr std::string_view kMainLoop = "app/main_loop.cpp";
// The folders whose sources hold dispatchers and the functions they call.
constexpr std::string_view kCodeFolders[] = {"app", "menus", "base", "platform"};
// A dispatcher's entry for a command that another library runs.
constexpr std::string_view kPlaceHolder = "DoNothing";

struct MenuEntry {
  std::string label;
  std::string command;  // empty for a popup
  std::string popup;    // the table a popup opens
};

std::string Relative(const std::string& source, const std::string& path) {
  return path.substr(source.size() + 1);
}

// "Purc&hasing" reads "Purchasing".
std::string Plain(std::string label) {
  std::erase(label, '&');
  return label;
}

std::map<std::string, std::vector<MenuEntry>> ReadMenus(const std::string& text) {
  static const std::regex table(R"re(constexpr TagMenuEntry (k\w+)\[\] = \{([^;]*)\};)re");
  static const std::regex entry(R"re((Item|Popup)\("([^"]*)", (k\w+)\))re");
  std::map<std::string, std::vector<MenuEntry>> menus;
  for (std::sregex_iterator it(text.begin(), text.end(), table), end; it != end; ++it) {
    const std::string body = (*it)[2];
    auto& entries = menus[(*it)[1]];
    for (std::sregex_iterator e(body.begin(), body.end(), entry); e != end; ++e) {
      const bool popup = (*e)[1] == "Popup";
      entries.push_back({Plain((*e)[2]), popup ? "" : (*e)[3].str(), popup ? (*e)[3].str() : ""});
    }
  }
  return menus;
}

// The function that an entry's handler calls: the handler itself, or the first call in a lambda.
std::string CalledFunction(const std::string& handler) {
  static const std::regex call(R"re(([A-Za-z_]\w*)\s*(<[^>]*>)?\s*\()re");
  static const std::regex name(R"re(^\s*([A-Za-z_]\w*))re");
  std::smatch match;
  if (handler.find('[') == std::string::npos) {
    return std::regex_search(handler, match, name) ? match[1].str() : "";
  }
  const std::string body = handler.substr(handler.find('{') + 1);
  for (std::sregex_iterator it(body.begin(), body.end(), call), end; it != end; ++it) {
    const std::string function = (*it)[1];
    if (function != "static_cast" && function != "return") return function;
  }
  return "";
}

// Command constant to the functions that run it, in the order of the dispatchers.
using Sources = std::map<std::string, std::string>;  // path to text

std::map<std::string, std::vector<std::string>> ReadDispatchers(const std::string& source,
                                                                Sources& files) {
  static const std::regex list(R"re(std::initializer_list<MenuCommand> \w+ = \{([\s\S]*?)\n\};)re");
  static const std::regex entry(
      R"re(\{(?:CommandId::)?(k\w+),\s*([\s\S]*?)\},?\s*(?://[^\n]*)?\n)re");
  std::map<std::string, std::vector<std::string>> handlers;
  for (const std::string_view folder : kCodeFolders) {
    for (const std::string& path : SourceFiles(fmt::format("{}/{}", source, folder), ".cpp")) {
      const std::string& text = files[path] = ReadSource(path);
      for (std::sregex_iterator it(text.begin(), text.end(), list), end; it != end; ++it) {
        const std::string body = std::string((*it)[1]) + "\n";
        for (std::sregex_iterator e(body.begin(), body.end(), entry); e != end; ++e) {
          const std::string function = CalledFunction((*e)[2]);
          if (!function.empty() && function != kPlaceHolder) handlers[(*e)[1]].push_back(function);
        }
      }
    }
  }
  return handlers;
}

// The file that defines the function: a line that begins with its declaration and opens a body.
std::string DefiningFile(const std::string& source, const Sources& files,
                         const std::string& function) {
  const std::regex definition("(^|\\n)[A-Za-z][^\\n;(]*[ *&:]" + function +
                              "(<[^>]*>)?\\([^;{]*\\)[^;{]*\\{");
  for (const auto& [path, text] : files) {
    if (text.find(function) == std::string::npos) continue;
    if (std::regex_search(text, definition)) return Relative(source, path);
  }
  return "";
}

std::string Table(const std::string& source) {
  const auto menus = ReadMenus(ReadSource(fmt::format("{}/{}", source, kMenuTables)));
  Sources files;
  const auto handlers = ReadDispatchers(source, files);
  const std::string& mainLoop = files.at(fmt::format("{}/{}", source, kMainLoop));

  std::string rows;
  const auto walk = [&](auto&& self, const std::string& menu, const std::string& path) -> void {
    if (!menus.contains(menu)) return;
    for (const MenuEntry& entry : menus.at(menu)) {
      const std::string place = path.empty() ? entry.label : path + " > " + entry.label;
      if (!entry.popup.empty()) {
        self(self, entry.popup, place);
        continue;
      }
      std::string functions, where;
      if (handlers.contains(entry.command)) {
        for (const std::string& function : handlers.at(entry.command)) {
          const std::string file = DefiningFile(source, files, function);
          functions += (functions.empty() ? "`" : ", `") + function + "`";
          if (where.find(file) == std::string::npos) {
            where += (where.empty() ? "" : ", ") + (file.empty() ? "" : "`" + file + "`");
          }
        }
      }
      if (functions.empty() &&
          mainLoop.find("CommandId::" + entry.command + ")") != std::string::npos) {
        functions = "the main loop";
        where = fmt::format("`{}`", kMainLoop);
      }
      rows += fmt::format("| {} | `{}` | {} | {} |\n", place, entry.command,
                          functions.empty() ? "-" : functions, where);
    }
  };
  walk(walk, std::string(kBarMenu), "");

  return fmt::format(
      "# From the menu to the code\n\n"
      "Each menu item, the command it gives, the function that runs the command and the file that "
      "holds it. A command runs in the library that it belongs to, which is not always the one "
      "that its menu is named after. A dash: no library runs the command.\n\n"
      "This file is written by `tools/menu_map` from `{}` and the dispatchers; the build checks "
      "that it is current. After changing a menu or a dispatcher, rewrite it with "
      "`cmake --build build/check --target menu_map`.\n\n"
      "| Menu | Command | Function | File |\n|---|---|---|---|\n{}",
      kMenuTables, rows);
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() != 2 || (arguments[0] != "write" && arguments[0] != "check")) {
    fmt::print(stderr, "usage: zqmenumap write|check SOURCE_FOLDER\n");
    return 2;
  }
  const std::string& source = arguments[1];
  const std::string path = fmt::format("{}/{}", source, kTable);
  const std::string table = Table(source);
  if (arguments[0] == "write") {
    WriteIfChanged(path, table);
    return 0;
  }
  if (ReadSource(path) == table) return 0;
  fmt::print(stderr,
             "{} is not what the menus and dispatchers say now. Rewrite it with "
             "\"cmake --build build/check --target menu_map\".\n",
             kTable);
  return 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "zqmenumap: {}\n", error.what());
  return 1;
}
