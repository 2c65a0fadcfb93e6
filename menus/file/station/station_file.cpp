#include "menus/file/station/station_file.h"

#include <algorithm>
#include <cstring>

#include "base/include/colours.h"
#include "base/include/company_files.h"
#include "base/include/messages.h"
#include "base/include/printer_entry.h"
#include "platform/framework/files.h"

namespace {

constexpr std::string_view kOldestFileName = "ZQA4STN.DB";
constexpr std::string_view kDraftExtension = "TMP";

// The earliest versions stored nothing after the printers.
template <class Printer>
struct EarlierStation {
  Text<15> id;
  Reserved<4> reserved1;
  TagColourScheme colourScheme;
  Printer printers[3];
  char drives[2]{};
  Reserved<4> unused;
  Reserved<288> reserved2;
};
using Station714 = EarlierStation<TagOldPrinterEntry>;
using Station720 = EarlierStation<TagPrinterEntry>;
static_assert(sizeof(Station714) == 714 && sizeof(Station720) == 720);

enum class Kind { kNone, kEarliest, k714, k720, kCurrent };

struct FoundStations {
  Kind kind = Kind::kNone;
  std::string path;
};

Result<FoundStations> KindByLength(const std::string& path, int length, Kind ofThatLength,
                                   Kind otherwise) {
  RawFile file;
  if (const Outcome opened = file.Open(path); !opened) return opened.error();
  const auto stat = file.Stat();
  if (!stat) return stat.error();
  return FoundStations{stat->spec.recordLength == length ? ofThatLength : otherwise, path};
}

Result<FoundStations> StationFileKind(const std::string& path) {
  if (ZqFxFileAccess(path)) {
    return KindByLength(path, sizeof(Station720), Kind::k720, Kind::kCurrent);
  }
  const std::string predecessor = JoinPath(PathFolder(path), FileGetOldName(FileNo::kStations));
  if (ZqFxFileAccess(predecessor)) {
    return KindByLength(predecessor, sizeof(Station714), Kind::k714, Kind::kEarliest);
  }
  const std::string oldest = JoinPath(PathFolder(path), kOldestFileName);
  return ZqFxFileAccess(oldest) ? FoundStations{Kind::kEarliest, oldest} : FoundStations{};
}

TagPrinterEntry Upgraded(const TagPrinterEntry& entry) { return entry; }
TagPrinterEntry Upgraded(const TagOldPrinterEntry& entry) { return PrinterRecordUpgrade(entry); }

std::string DriveFolder(char drive) {
  return std::string(1, drive == '\0' || drive == ' ' ? 'A' : drive) + ":\\";
}

template <class Earlier>
TagStation StationUpgrade(ConstBytes record, Kind kind) {
  Earlier old;
  std::memcpy(&old, record.data(), sizeof old);
  TagStation station{.id = old.id, .reserved1 = old.reserved1, .colourScheme = old.colourScheme};
  std::ranges::transform(old.printers, station.printers,
                         [](const auto& printer) { return Upgraded(printer); });
  if (kind == Kind::kEarliest) return station;

  for (size_t i = 0; i < std::size(old.drives); ++i) {
    station.folders[i].SetUnpadded(DriveFolder(old.drives[i]));
  }
  station.reserved2 = old.reserved2;
  return station;
}

Outcome CopyStations(const FoundStations& found, const std::string& toPath) {
  RawFile earlier;
  RecordFile<TagStation> stations;
  if (Outcome opened = earlier.Open(found.path); !opened) return opened;
  if (Outcome opened = stations.Open(toPath); !opened) return opened;

  std::vector<std::byte> record(sizeof(TagStation));
  Outcome read = earlier.Get(Operation::kGetFirst, {}, record);
  for (; read; read = earlier.Get(Operation::kGetNext, {}, record)) {
    const TagStation station = found.kind == Kind::k720
                                   ? StationUpgrade<Station720>(record, found.kind)
                                   : StationUpgrade<Station714>(record, found.kind);
    if (Outcome inserted = stations.Insert(station); !inserted) return inserted;
  }
  return read.failed() ? read : Outcome();
}

// Through a draft, so that a failure leaves the earlier file as the only one, to be tried again.
Status TakeOver(const FoundStations& found, const std::string& path) {
  const std::string folder = PathFolder(path);
  const Status created = FileCreate(FileNo::kStations, folder, kDraftExtension);
  if (created != Status::kOk) return created;

  const std::string draft = JoinPath(folder, PathStem(path).append(".").append(kDraftExtension));
  Outcome outcome = CopyStations(found, draft);
  if (outcome) outcome = ZqFxFileCopy(path, draft);
  if (outcome && found.path != path) outcome = ZqFxFileDelete(found.path);
  const Outcome tidied = ZqFxFileDelete(draft);
  return Reported(outcome ? tidied : outcome);
}

Outcome StationEnsureDefault(StationFile& stations) {
  if (auto found = stations.Find(kDefaultStationId); !found.missing()) return found;
  TagStation station = NewStation(kDefaultStationId);
  station.printers[0] = {.name = Text<15>("IBM-Default"), .flags = {'N', 1}};
  return stations.Insert(station);
}

}  // namespace

TagStation NewStation(std::string_view id) {
  return {.id = Text<15>(id), .colourScheme = ColorSchemeInit()};
}

Status StationFileOpen(StationFile& stations, std::string_view folder) {
  const std::string path = FileGetPathIn(folder, FileNo::kStations);
  const auto found = StationFileKind(path);
  if (!found) return Reported(found);
  if (found->kind != Kind::kCurrent) {
    const Status made =
        found->kind == Kind::kNone ? FileCreate(FileNo::kStations, folder) : TakeOver(*found, path);
    if (made != Status::kOk) return made;
  }
  const Outcome opened = stations.OpenIn(folder);
  return Reported(opened ? StationEnsureDefault(stations) : opened);
}
