#include "menus/file/convert/form_formats.h"

#include "base/include/catalogue.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"

namespace {

constexpr char kEndOfFile = 0x1A;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kPattern = "*.FMT";

bool IsBlank(char c) { return c == ' '; }

}  // namespace

std::string FormFormatMarkBlanks(std::string_view line) {
  std::string marked(line);
  for (size_t at = 1; at < line.size(); ++at) {
    if (!IsBlank(line[at])) continue;
    const char before = line[at - 1];
    const bool hasNext = at + 1 < line.size();
    const char after = hasNext ? line[at + 1] : '\0';
    if (!IsBlank(before) && before != '}' && !(hasNext && (IsBlank(after) || after == '{'))) {
      marked[at] = kJoinedBlank;
    }
  }
  return marked;
}

// The text after the last line end is a line too: a form whose last line has no line end keeps it.
std::string FormFormatConvertText(std::string_view text) {
  if (const size_t end = text.find(kEndOfFile); end != std::string_view::npos) {
    text = text.substr(0, end);
  }
  std::string converted;
  std::string line;
  const auto flush = [&] {
    converted += FormFormatMarkBlanks(line);
    converted += kLineEnd;
    line.clear();
  };
  for (const char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      flush();
      continue;
    }
    // A line as long as the limit is cut only when more of it follows.
    if (line.size() == kFormLineLimit) flush();
    line += c;
  }
  if (!line.empty()) flush();
  converted += kEndOfFile;
  return converted;
}

void ConvertFormFormats() {
  const std::string folder = FilesGetDataFolder();
  for (const FoundFile& found : ZqFxFindFiles(folder, kPattern)) {
    const std::string path = JoinPath(folder, found.name);
    const auto text = ReadWholeFile(path);
    if (!text) continue;
    static_cast<void>(WriteWholeFile(path, FormFormatConvertText(*text)));
  }
}
