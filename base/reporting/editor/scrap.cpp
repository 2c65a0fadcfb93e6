#include "base/reporting/editor/scrap.h"

#include <fmt/core.h>

#include "base/include/catalogue.h"
#include "base/include/messages.h"
#include "base/reporting/editor/editor_files.h"
#include "messages/notes.h"
#include "platform/framework/files.h"

namespace {

constexpr size_t kLargestInPool = 4096;
constexpr int kScrapNames = 1000;
// In the file each line follows its length, in two bytes. A length of 0 ends the file, so an empty
// line needs a stand-in.
constexpr size_t kLengthSize = 2;
constexpr std::string_view kEmptyLine = "\r";

std::string UnusedScrapPath() {
  for (int number = 0; number < kScrapNames; ++number) {
    auto path = JoinPath(FilesGetProgramFolder(), fmt::format("SCRAP{}.EDT", number));
    if (!ZqFxFileAccess(path)) return path;
  }
  return {};
}

void AppendRecord(std::string& bytes, std::string_view line) {
  bytes += static_cast<char>(line.size() & 0xFF);
  bytes += static_cast<char>(line.size() >> 8);
  bytes += line;
}

}  // namespace

Scrap::~Scrap() {
  // A scrap file that stays behind harms nothing: the next editor takes another name.
  if (!path_.empty()) (void)ZqFxFileDelete(path_);
}

bool Scrap::Keep(const std::vector<std::string>& lines) {
  DropFromPool();
  size_ = 0;
  for (const auto& line : lines) size_ += line.size() + PooledLines::kOverhead;
  const bool toFile = size_ > kLargestInPool || size_ >= pool_.EditorPoolTopRoom();
  const bool kept = toFile ? WriteFile(lines) : inPool_.Splice(0, 0, lines);
  inFile_ = toFile && kept;
  if (!kept) MsgShow(toFile ? Msg::kCannotWriteScrap : Msg::kNoteTooLarge);
  return kept;
}

std::optional<std::vector<std::string>> Scrap::ToPaste() const {
  if (!inFile_ && inPool_.count() == 0) {
    MsgShow(Msg::kScrapIsEmpty);
  } else if (pool_.EditorPoolAvailable() <= size_) {
    MsgShow(Msg::kNoRoomForScrap);
  } else if (auto lines = inFile_ ? ReadFile() : inPool_.All()) {
    return lines;
  } else {
    MsgShow(Msg::kCannotReadScrap);
  }
  return std::nullopt;
}

bool Scrap::WriteFile(const std::vector<std::string>& lines) {
  if (path_.empty()) path_ = UnusedScrapPath();
  std::string bytes;
  for (const auto& line : lines) AppendRecord(bytes, line.empty() ? kEmptyLine : line);
  AppendRecord(bytes, "");
  return !path_.empty() && WriteWholeFile(path_, bytes + kEndOfFileMark);
}

std::optional<std::vector<std::string>> Scrap::ReadFile() const {
  const auto bytes = ReadWholeFile(path_);
  std::vector<std::string> lines;
  for (std::string_view rest = *bytes; rest.size() >= kLengthSize;) {
    const size_t length = static_cast<unsigned char>(rest[0]) | static_cast<unsigned char>(rest[1])
                                                                    << 8;
    rest.remove_prefix(kLengthSize);
    if (length == 0) return lines;
    if (length > rest.size()) break;
    lines.emplace_back(rest.starts_with(kEmptyLine) ? "" : rest.substr(0, length));
    rest.remove_prefix(length);
  }
  return std::nullopt;
}
