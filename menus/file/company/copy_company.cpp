#include "menus/file/company/copy_company.h"

#include <optional>

#include "base/include/app_state.h"
#include "base/include/company_files.h"
#include "base/include/company_list.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "base/include/users.h"
#include "layouts/RSEditCopyScreen.h"
#include "menus/file/company/copy_files.h"
#include "menus/file/company/copy_listing.h"
#include "menus/file/company/create_company.h"
#include "menus/file/opening/company_entry.h"
#include "menus/file/opening/company_list_window.h"
#include "messages/common.h"
#include "messages/company.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "platform/framework/progress.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSEditCopyScreen;

constexpr std::string_view kFolderPrompt =
    "Select a path for the copied set of company data files.";

struct Source {
  std::string name;
  std::string folder;
};

// Whatever the command does, the company that was open before is open after it.
class SessionKeeper {
 public:
  SessionKeeper() : before_(AppGetState()) {}
  ~SessionKeeper() { Restore(); }
  SessionKeeper(const SessionKeeper&) = delete;
  SessionKeeper& operator=(const SessionKeeper&) = delete;

  void Restore() {
    if (AppGetState().dataFolder != before_.dataFolder ||
        AppGetState().companyEntry.name != before_.companyEntry.name) {
      CompanyReturnTo(before_);
    } else {
      AppGetState() = before_;
    }
  }

 private:
  const TagAppState before_;
};

// A copy leaves the passwords behind and security off, so another company is copied only by a
// user who holds the Copy Company right there, as the open company's own gate asks.
bool MayCopy(const Source& source, const std::string& openFolder) {
  return source.folder == openFolder ||
         (UserLoginPrompt() && UserMayRunCommand(CommandId::kCopyCompany));
}

// The row that the user picks; choosing it opens it only until the session is restored.
std::optional<Source> CompanyCopySelectSource(CompanyListFile& list, SessionKeeper& session) {
  const std::string openFolder = AppGetState().dataFolder;
  const bool chosen = CompanyCopySourceRun(list, AppGetState().companyEntry.name);
  const Source source{AppGetState().companyEntry.name.str(), AppGetState().dataFolder};
  const bool admitted = chosen && MayCopy(source, openFolder);
  session.Restore();
  if (!admitted) return std::nullopt;
  const std::string accounts = FileGetPathIn(source.folder, FileNo::kAccounts);
  if (const Status access = FileCheckAccess(accounts); access != Status::kOk) {
    MsgFileErrorPath(access, Operation::kOpen, accounts);
    return std::nullopt;
  }
  return source;
}

uint64_t FreeBytes(std::string_view folder) {
  auto space = ZqFxDiskSpace(folder);
  if (!space) space = ZqFxDiskSpace(PathFolder(folder));
  return space ? space->free : 0;
}

class CompanyCopyScreen {
 public:
  CompanyCopyScreen(CompanyListFile& list, const Source& source) : list_(list), source_(source) {
    form_.SetText(kPath, AppGetState().programFolder);
    form_.SetChooser(kPath, kFolderPrompt, AppGetState().programFolder);
    form_.SetChoice(kZeroBalancesIn, static_cast<int>(ZeroBalances::kAll));
    ShowBytes(kNeeded, needed_);
    ShowBytes(kAvailable, FreeBytes(folder()));
    form_.OnExit(kPath, [this] { return CheckFolder(); });
    KeyBarSetup(form_.keys());
    form_.keys().Bind(Key::kF10, [this] { return Accept(); });
    ConfirmExitOnEscape(form_);
  }

  // The name and folder of the copy, once it is made.
  std::optional<Source> Run() {
    ZqFxFormRun(form_);
    if (!copied_) return std::nullopt;
    return Source{form_.Text(kIdentificationName), folder()};
  }

 private:
  std::string folder() const { return ZqFxStrTrim(form_.Text(kPath)); }
  ZeroBalances choice() const { return static_cast<ZeroBalances>(form_.Choice(kZeroBalancesIn)); }

  void ShowBytes(int field, uint64_t bytes) {
    form_.SetText(field, ZqFxStrGroupDigits(std::to_string(bytes)));
  }

  bool FolderIsUsable() {
    const std::string path = folder();
    if (path.empty()) return MsgShow(Msg::kFolderIsBlank), false;
    if (FolderIsProgramFolder(path)) return false;
    if (path == ZqFxStrTrim(source_.folder)) return MsgShow(Msg::kCopyIntoItsOwnFolder), false;
    if (!ZqFxDiskSpace(path) && !ZqFxDiskSpace(PathFolder(path))) {
      return MsgShow(Msg::kPathCannotBeUsed), false;
    }
    return CompanyFolderFits(path);
  }

  Hook CheckFolder() {
    if (!FolderIsUsable()) return Hook::kRefuse;
    ShowBytes(kAvailable, FreeBytes(folder()));
    form_.SetText(kPath, folder());
    return Hook::kContinue;
  }

  Hook Accept() {
    if (needed_ > FreeBytes(folder())) return Refuse(Msg::kNotEnoughDiskSpace);
    if (!FolderIsUsable()) return form_.GoTo(kPath);
    if (form_.IsBlank(kIdentificationName) ||
        CompanyNameExists(form_.Text(kIdentificationName), list_)) {
      return form_.GoTo(kIdentificationName);
    }
    ProgressWindow progress("RSMsgCopyFiles");
    if (!CompanyCopyAndList(list_, form_.Text(kIdentificationName), choice(), source_.folder,
                            folder())) {
      return Hook::kRefuse;
    }
    copied_ = true;
    return Hook::kEndForm;
  }

  CompanyListFile& list_;
  const Source& source_;
  const uint64_t needed_ = CompanyCopySpaceNeeded(source_.folder);
  Window window_{kLayoutName};
  Form form_{window_};
  bool copied_ = false;
};

}  // namespace

void CompanyCopy() {
  SessionKeeper session;
  CompanyListFile list;
  if (CompanyListOpen(list) != Status::kOk) return;
  CompanyCopyListStopped(list);
  const auto source = CompanyCopySelectSource(list, session);
  if (!source) return;
  if (CompanyCopyScreen(list, *source).Run()) MsgAsk(Msg::kCompanyCopied, {.buttons = "Continue"});
}
