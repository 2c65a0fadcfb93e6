#include "menus/file/convert/convert_company.h"

#include <algorithm>
#include <optional>

#include "base/include/catalogue.h"
#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "base/include/router.h"
#include "base/include/screen.h"
#include "layouts/RSFILECONVERT.h"
#include "menus/file/company/create_company.h"
#include "menus/file/convert/form_formats.h"
#include "menus/file/convert/preparation.h"
#include "menus/file/convert/version5.h"
#include "menus/file/utilities/recover.h"
#include "messages/company.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSFILECONVERT;

constexpr std::string_view kNoVersionName = "N/A";
constexpr int kChoiceYes = 1;
constexpr int kChoiceNo = 2;

// The earlier version's files beside the converted ones, that are counted with them.
constexpr std::string_view kPredecessorPattern = "ZA43*.*";

bool IsVersion5(FolderVersion version) {
  return version == FolderVersion::kVersion43 ||
         version == FolderVersion::kVersion43WithCustomers ||
         version == FolderVersion::kVersion43WithQueries;
}

// The catalogue and the record manager name the folder being converted while this lives. The
// company that is opened afterwards sets them again; after a failure they name the company that
// was open before.
class FoldersSwitched {
 public:
  explicit FoldersSwitched(std::string_view folder)
      : keptFolders_(RecMgrGetFolders()), keptData_(FilesGetDataFolder()) {
    const TagAppState& state = AppGetState();
    FilesSetPaths(state.programFolder, folder, state.baseFolder);
    TagRecMgrFolders switched = keptFolders_;
    switched.data = std::string(folder);
    RecMgrSetFolders(switched);
  }
  ~FoldersSwitched() {
    RecMgrSetFolders(keptFolders_);
    FilesSetPaths({}, keptData_, FilesGetBaseFolder());
  }
  FoldersSwitched(const FoldersSwitched&) = delete;
  FoldersSwitched& operator=(const FoldersSwitched&) = delete;

 private:
  const TagRecMgrFolders keptFolders_;
  const std::string keptData_;
};

// Only one station converts a folder, and no other works in it meanwhile: a file that another
// station holds open would be replaced under it, and two runs would undo each other's files. The
// hold lasts as long as this; a station that converts the folder later finds it converted.
class ConversionHold {
 public:
  // Shows why the folder cannot be had alone.
  bool Take(std::string_view folder) {
    name_ = RecMgrHoldName(JoinPath(folder, kConversionMarker));
    if (!name_) {
      MsgShow(Msg::kConversionRunsElsewhere);
      return false;
    }
    for (const FileNo file : FilesAll()) {
      const std::string path = FileGetPathIn(folder, file);
      if (!FileIsDataFile(file) || !ZqFxFileAccess(path)) continue;
      RawFile alone;
      const Outcome opened = alone.Open(path, OpenMode::kExclusive, static_cast<int16_t>(file));
      // A file that cannot be opened for another reason is the conversion's to report.
      if (opened.status() == Status::kFileLocked || opened.status() == Status::kIncompatibleMode) {
        MsgShow(Msg::kConversionCompanyInUse);
        return false;
      }
    }
    return true;
  }

 private:
  std::optional<RecMgrNameHold> name_;
};

// The version's files, and with them the rest of what the run needs, all or nothing.
Status ConvertListed(std::string_view folder, const FileList& list, bool deletePrevious) {
  ConversionPreparation preparation;
  if (const Status prepared = preparation.Run(); prepared != Status::kOk) return prepared;

  ListedConversion listed(list);
  if (const Status converted = listed.Run(); converted != Status::kOk) return converted;
  if (CompanyInitUDFLabels(folder) != Status::kOk) return kConversionLabelsFailed;
  if (const Status built = OpenInvBuildHeaders(folder); built != Status::kOk) return built;
  if (const Status stamped = FilesStampVersion(folder); stamped != Status::kOk) {
    MsgFileErrorPath(stamped, Operation::kInsert, FileGetPath(FileNo::kGeneral));
    return stamped;
  }
  // Once the books are of this version: rewriting a form cannot be undone.
  ConvertFormFormats();
  std::vector<FileNo> madeNew = listed.madeNew();
  listed.Keep(deletePrevious);
  preparation.Keep();
  // Only a whole conversion: after a failure the files still have the earlier layout.
  RecoverAll(std::move(madeNew));
  return Status::kOk;
}

class ConversionScreen {
 public:
  ConversionScreen(std::string_view folder, FolderVersion version, const ConversionSpace& space)
      : folder_(folder), version_(version), space_(space) {
    form_.SetText(kVersion, ConvertVersionName(version));
    form_.SetChoice(kDeletePreviousDataFilesAfterConversion, kChoiceYes);
    ShowBytes(kDiskSpaceAvailable, space.available);
    ShowNeed();
    form_.OnChoose(kDeletePreviousDataFilesAfterConversion, [this] { ShowNeed(); });
    KeyBarSetup(form_.keys());
    form_.keys().Bind(Key::kF10, [this] { return Accept(); });
    ConfirmExitOnEscape(form_);
  }

  Status Run() {
    ZqFxFormRun(form_);
    return status_;
  }

 private:
  bool deletePrevious() const {
    return form_.Choice(kDeletePreviousDataFilesAfterConversion) != kChoiceNo;
  }
  void ShowBytes(int field, uint64_t bytes) {
    form_.SetText(field, ZqFxStrGroupDigits(std::to_string(bytes)));
  }
  void ShowNeed() { ShowBytes(kDiskSpaceNeeded, space_.need(deletePrevious())); }

  Hook Accept() {
    status_ = ConvertCompanyFiles(folder_, version_, deletePrevious(), space_);
    return Hook::kEndForm;
  }

  const std::string folder_;
  const FolderVersion version_;
  const ConversionSpace space_;
  Status status_ = kConversionRefused;
  Window window_{kLayoutName};
  Form form_{window_};
};

// Before the screen, which would offer nothing.
Status Refused(FolderVersion version) {
  switch (version) {
    case FolderVersion::kCurrent: MsgShow(Msg::kCompanyAlreadyCurrent); break;
    case FolderVersion::kNone:
    case FolderVersion::kDamaged: MsgShow(Msg::kCompanyFilesMissing); break;
    default: MsgAsk(Msg::kCompanyTooOld, {.buttons = "Continue"});
  }
  return kConversionRefused;
}

}  // namespace

bool ConvertServes(FolderVersion version) {
  return IsVersion5(version) || ConvertListOf(version) != nullptr;
}

std::string_view ConvertVersionName(FolderVersion version) {
  switch (version) {
    case FolderVersion::kVersion43WithQueries: return "5.0";
    case FolderVersion::kShortCompanyRecord: return "6.0";
    case FolderVersion::kLongCompanyRecord: return "7.0";
    case FolderVersion::kVersion8: return "8.0";
    case FolderVersion::kVersion9: return "9.0";
    case FolderVersion::kVersion10: return "10.0";
    case FolderVersion::kVersion11: return "11.0";
    default: return kNoVersionName;
  }
}

ConversionSpace ConvertMeasureSpace(std::string_view folder, FolderVersion version) {
  ConversionSpace space;
  if (const auto disk = ZqFxDiskSpace(folder)) space.available = disk->free;
  const auto count = [&space](uint64_t size) {
    space.total += size;
    space.largest = std::max(space.largest, size);
  };
  const FileList* list = ConvertListOf(version);
  for (const ConversionListEntry& listed :
       list ? list->files : std::span<const ConversionListEntry>()) {
    if (const auto size = FileSize(FileGetPathIn(folder, listed.file))) count(*size);
  }
  for (const FoundFile& found : ZqFxFindFiles(folder, kPredecessorPattern)) count(found.size);
  return space;
}

Status ConvertCompanyFiles(std::string_view folder, FolderVersion version, bool deletePrevious,
                           const ConversionSpace& space) {
  if (space.available < space.need(deletePrevious)) {
    MsgShow(Msg::kNotEnoughDiskSpace);
    return kConversionRefused;
  }
  if (version == FolderVersion::kCurrent && FileExistsInFolder(folder, FileNo::kAccounts)) {
    MsgShow(Msg::kCompanyAlreadyCurrent);
    return kConversionRefused;
  }
  const FileList* list = ConvertListOf(version);
  if (!IsVersion5(version) && list == nullptr) return kConversionRefused;
  ConversionHold hold;
  if (!hold.Take(folder)) return kConversionRefused;
  // Another station may have converted it while this one waited for its user.
  if (version != FolderVersion::kCurrent &&
      FilesDetectVersion(folder).version == FolderVersion::kCurrent) {
    MsgShow(Msg::kCompanyAlreadyCurrent);
    return kConversionRefused;
  }
  const FoldersSwitched switched(folder);
  if (IsVersion5(version)) return ConvertVersion5(folder, deletePrevious);
  return ConvertListed(folder, *list, deletePrevious);
}

Status ConvertCompanyFiles(std::string_view folder, const FileList& list, bool deletePrevious,
                           const ConversionSpace& space) {
  if (space.available < space.need(deletePrevious)) {
    MsgShow(Msg::kNotEnoughDiskSpace);
    return kConversionRefused;
  }
  ConversionHold hold;
  if (!hold.Take(folder)) return kConversionRefused;
  const FoldersSwitched switched(folder);
  return ConvertListed(folder, list, deletePrevious);
}

Status ConvertCompanyData(std::string_view given, bool showScreen, bool deletePrevious) {
  const std::string folder = ZqFxStrTrim(given);
  const DetectedVersion detected = FilesDetectVersion(folder);
  if (detected.unreadable != Status::kOk) return detected.unreadable;
  const FolderVersion version = detected.version;
  const ConversionSpace space = ConvertMeasureSpace(folder, version);
  if (!showScreen) return ConvertCompanyFiles(folder, version, deletePrevious, space);
  if (!ConvertServes(version)) return Refused(version);
  return ConversionScreen(folder, version, space).Run();
}

Status ConvertCompanyWithScreen(std::string_view folder) {
  return ConvertCompanyData(folder, true, false);
}
