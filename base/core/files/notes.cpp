#include "base/include/notes.h"

#include <algorithm>

#include "base/include/messages.h"
#include "messages/common.h"
#include "platform/framework/files.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

constexpr size_t kStemLength = 8;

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
  std::string name(TrimView(key).substr(0, kStemLength));
  std::ranges::replace_if(name, IsSeparator, '_');
  return name.append(NoteFileExtension(file));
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
