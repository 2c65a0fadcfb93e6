#include "menus/file/convert/master_records.h"

#include <cstring>
#include <optional>
#include <string>

#include "base/include/notes.h"
#include "base/include/status_window.h"
#include "platform/values/strings.h"

namespace {

// The note's name, trimmed, with the extension of the master file. A name that the note field
// cannot hold whole is not cut: there is then no link.
std::optional<std::string> NoteLinkName(const TagNoteLinkV5& note, FileNo file, size_t room) {
  const std::string_view stored(note.name, strnlen(note.name, sizeof note.name));
  std::string name = ZqFxStrTrim(stored, Trim::kRight);
  name += NoteFileExtension(file);
  if (name.size() > room) return std::nullopt;
  return name;
}

// Reads the master record of the note by its key and stores the note's name in it.
template <class Record, size_t N>
Status LinkNote(RawFile& master, const TagNoteLinkV5& note, size_t keyLength, FileNo file,
                Text<N> Record::*noteField) {
  const std::string_view code(note.master, strnlen(note.master, keyLength));
  Record record{};
  master.UseKey(KeyNumber(0));
  if (!master.Get(Operation::kGetEqual, {TrimRight(code)}, BytesOf(record))) return Status::kOk;
  const auto name = NoteLinkName(note, file, N - 1);
  if (!name) return Status::kOk;
  (record.*noteField).SetUnpadded(*name);
  return master.Write(Operation::kUpdate, BytesOf(record)).status();
}

}  // namespace

Status ConvNoteLinkAsset(RawFile& master, const TagNoteLinkV5& note) {
  return LinkNote(master, note, decltype(TagFixedAsset::code)::kLength, FileNo::kFixedAssets,
                  &TagFixedAsset::noteFile);
}

Status ConvNoteLinkCustVend(RawFile& master, const TagNoteLinkV5& note, FileNo file) {
  return LinkNote(master, note, decltype(TagCustVend::code)::kLength, file, &TagCustVend::noteFile);
}

Status ConvNoteLinkProduct(RawFile& master, const TagNoteLinkV5& note) {
  return LinkNote(master, note, decltype(TagProduct::code)::kLength, FileNo::kProducts,
                  &TagProduct::noteFile);
}

Status ConvNoteLinkService(RawFile& master, const TagNoteLinkV5& note) {
  return LinkNote(master, note, decltype(TagService::code)::kLength, FileNo::kServices,
                  &TagService::noteFile);
}

Status ConvertNoteLinks(RawFile& master, RecordFile<TagNoteLinkV5>& notes, FileNo file) {
  auto walk = notes.All();
  for (const TagNoteLinkV5& note : walk) {
    StatusSetLine(1, std::string_view(note.master, strnlen(note.master, sizeof note.master)));
    Status status = Status::kOk;
    switch (file) {
      case FileNo::kFixedAssets: status = ConvNoteLinkAsset(master, note); break;
      case FileNo::kCustomers:
      case FileNo::kVendors: status = ConvNoteLinkCustVend(master, note, file); break;
      case FileNo::kProducts: status = ConvNoteLinkProduct(master, note); break;
      case FileNo::kServices: status = ConvNoteLinkService(master, note); break;
      default: break;
    }
    if (status != Status::kOk) return status;
  }
  return walk.failed() ? walk.error().status : Status::kOk;
}
