#include "base/include/notes.h"

#include <algorithm>

#include "base/include/messages.h"
#include "base/include/records/cust_vend.h"
#include "messages/common.h"
#include "platform/framework/files.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

// What the record's note-name field holds, extension included.
constexpr size_t kLongestName = decltype(TagCustVend::noteFile)::kLength;
constexpr int kMostNumbered = 99;

constexpr struct {
  FileNo file;
  std::string_view extension;
} kExtensions[] = {
    {FileNo::kFixedAssets, ".FAS"},   {FileNo::kCustomers, ".CST"},
    {FileNo::kProducts, ".PRD"},      {FileNo::kServices, ".SRV"},
    {FileNo::kSerialNumbers, ".SNM"}, {FileNo::kSalespeople, ".SPR"},
    {FileNo::kVendors, ".VND"},
};

// Those of every system, since a company folder may be shared with any.
bool IsSeparator(char character) {
  return character == '/' || character == '\\' || character == ':';
}

std::optional<std::string> ExistingNote(std::string_view name) {
  const auto path = NoteFilePath(name);
  return path && FileSize(*path) ? path : std::nullopt;
}

}  // namespace

std::string_view NoteFileExtension(FileNo file) {
  for (const auto& kind : kExtensions) {
    if (kind.file == file) return kind.extension;
  }
  return {};
}

std::string NoteFileName(std::string_view storedName, std::string_view key, FileNo file) {
  if (!ZqFxStrIsBlank(storedName)) return std::string(storedName);
  const std::string_view extension = NoteFileExtension(file);
  std::string stem(TrimView(key));
  std::ranges::replace_if(stem, IsSeparator, '_');
  const size_t room = kLongestName - extension.size();
  if (stem.size() <= room) return stem.append(extension);

  // A code too long for the name shares its first characters with others, whose notes must not
  // be taken for its own: it takes the first name that no note has yet.
  stem.resize(room);
  std::string name = stem + std::string(extension);
  for (int number = 1; number <= kMostNumbered && ExistingNote(name); ++number) {
    const std::string suffix = std::to_string(number);
    name = stem.substr(0, room - suffix.size()) + suffix + std::string(extension);
  }
  return name;
}

std::optional<std::string> NoteFilePath(std::string_view name) {
  if (ZqFxStrIsBlank(name) || std::ranges::any_of(name, IsSeparator)) return std::nullopt;
  return JoinPath(FilesGetDataFolder(), ToUtf8(TrimView(name)));
}

void NoteDeleteAsk(std::string_view name) {
  if (ExistingNote(name) && MsgConfirm(Msg::kAskDeleteNote)) NoteDelete(name);
}

bool NoteDelete(std::string_view name) {
  const auto path = ExistingNote(name);
  return path && ZqFxFileDelete(*path);
}
