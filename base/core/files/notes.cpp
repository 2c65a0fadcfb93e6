#include "base/include/notes.h"

#include <algorithm>
#include <set>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/fixed_asset.h"
#include "base/include/records/product.h"
#include "base/include/records/service.h"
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

using Names = std::set<std::string, std::less<>>;

template <class Record>
Names NamesStoredIn(FileNo file) {
  Names names;
  DataFile<Record> records{file, OpenMode::kReadOnly};
  if (!records.Open()) return names;
  for (const Record& record : records.All()) {
    if (!ZqFxStrIsBlank(record.noteFile.view())) names.insert(ToUpper(record.noteFile.view()));
  }
  return names;
}

// The note names that the records of the file hold, in capitals: a record keeps its note under
// its name through a change of code, and no other record may take that name.
Names NamesStored(FileNo file) {
  switch (file) {
    case FileNo::kCustomers:
    case FileNo::kVendors: return NamesStoredIn<TagCustVend>(file);
    case FileNo::kProducts: return NamesStoredIn<TagProduct>(file);
    case FileNo::kServices: return NamesStoredIn<TagService>(file);
    case FileNo::kFixedAssets: return NamesStoredIn<TagFixedAsset>(file);
    default: return {};
  }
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
  const Names stored = NamesStored(file);
  const auto named = [&](const std::string& name) { return stored.contains(ToUpper(name)); };

  // The name of the whole code is the record's own, its note too when one is on file, unless
  // another record keeps it.
  const bool whole = stem.size() <= room;
  std::string name = stem.substr(0, room) + std::string(extension);
  if (whole && !named(name)) return name;

  // Otherwise the code shares its first characters with others, whose notes must not be taken
  // for its own: it takes the first name that no note has and no record keeps.
  stem.resize(std::min(stem.size(), room));
  const auto taken = [&](const std::string& candidate) {
    return named(candidate) || ExistingNote(candidate);
  };
  for (int number = 1; number <= kMostNumbered && taken(name); ++number) {
    const std::string suffix = std::to_string(number);
    name = stem.substr(0, std::min(stem.size(), room - suffix.size())) + suffix +
           std::string(extension);
  }
  return name;
}

std::optional<std::string> NoteFileUnclaimed(std::string_view key, FileNo file) {
  const std::string name = NoteFileName("", key, file);
  return ExistingNote(name) ? std::optional(name) : std::nullopt;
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
