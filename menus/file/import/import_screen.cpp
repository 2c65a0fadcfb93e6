#include "menus/file/import/import_screen.h"

#include "base/include/messages.h"
#include "base/include/screen.h"
#include "base/include/special_lookups.h"
#include "layouts/RSEIMainScreen.h"
#include "menus/file/exchange/journal_import.h"
#include "menus/file/import/import_run.h"
#include "menus/file/import/layout_file.h"
#include "messages/import.h"
#include "messages/record_import.h"
#include "platform/framework/files.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSEIMainScreen;

constexpr std::string_view kChooserPrompt = "Select import file";
constexpr std::string_view kFileFilter =
    "Printer file (*.prn *.PRN);;Text file (*.txt *.TXT);;Import file (*.csv *.CSV);;All files (*)";

class ImportScreen {
 public:
  ImportScreen() {
    form_.Bind(kFieldDelimiter, settings_.separator);
    form_.Bind(kStringMarker, settings_.quote);
    form_.SetChooser(kPathAndFileName, kChooserPrompt, FilesGetProgramFolder(), kFileFilter);
    form_.OnChoose(kFileSelection, [this] { TakeKind(); });
    form_.OnExit(kFileSelection, [this] {
      if (form_.IsBlank(kLayoutFileName)) TakeKind();
      return Hook::kContinue;
    });
    KeyBarSetup(form_.keys(), kKeyLookUp, Lines::kImportKeys);
    form_.keys().Bind(Key::kF3, [this] { return EditLayout(); });
    form_.keys().Bind(Key::kF5, [this] { return LookUpLayout(); });
    form_.keys().Bind(Key::kF10, [this] { return Accept(); });
    ConfirmExitOnEscape(form_);
  }

  // Nothing for Esc. Journal entries have no kind.
  std::optional<ImportSettings> Run() {
    const auto chosen =
        ZqFxFileDialog(kChooserPrompt, FilesGetProgramFolder(), kFileFilter, FileUse::kOpen);
    form_.SetText(kPathAndFileName, chosen.value_or(""));
    form_.Show();
    TakeKind();
    if (ZqFxEventIsCancel(ZqFxFormRun(form_))) return std::nullopt;
    return settings_;
  }

 private:
  void TakeKind() {
    const size_t index = form_.Choice(kFileSelection) - 1;
    const bool hasLayout = index < ImportKinds().size();
    settings_.kind = hasLayout ? &ImportKinds()[index] : nullptr;
    form_.SetText(kLayoutFileName, hasLayout ? LayoutDefaultName(*settings_.kind) : "");
    form_.Protect(kLayoutFileName, !hasLayout);
    form_.keys().Enable(Key::kF3, hasLayout);
    form_.keys().Enable(Key::kF5, hasLayout);
  }

  Hook EditLayout() {
    const auto path = LayoutPath(form_.Text(kLayoutFileName));
    if (!path) return RefuseAt(form_, kLayoutFileName, Msg::kLayoutNameIsBlank);
    LayoutEditor(*settings_.kind, *path);
    return Hook::kRefuse;
  }

  Hook LookUpLayout() {
    const auto file = LookupFile(FilesGetDataFolder(), '*' + std::string(kLayoutExtension));
    if (!file) return Hook::kRefuse;
    form_.SetText(kLayoutFileName, PathStem(*file));
    return Hook::kValueSet;
  }

  Hook Accept() {
    form_.Collect();
    // A blank is a delimiter like any other.
    if (settings_.separator.empty()) settings_.separator = " ";
    const auto layoutPath = LayoutPath(form_.Text(kLayoutFileName));
    if (settings_.kind && !layoutPath)
      return RefuseAt(form_, kLayoutFileName, Msg::kLayoutNameIsBlank);
    if (form_.IsBlank(kPathAndFileName))
      return RefuseAt(form_, kPathAndFileName, Msg::kDataFileIsBlank);
    settings_.dataPath = AbsolutePath(TrimView(form_.Text(kPathAndFileName)));
    if (!settings_.kind) return Hook::kEndForm;

    const Hook layout = TakeLayout(*layoutPath);
    return layout == Hook::kContinue ? CheckDataFile() : layout;
  }

  Hook TakeLayout(const std::string& path) {
    if (!ZqFxFileAccess(path)) return RefuseAt(form_, kLayoutFileName, Msg::kLayoutNotFound);
    const auto numbers = ImportLoadLayout(*settings_.kind, path);
    const auto fields = numbers ? ImportLoadDescriptions(*settings_.kind, *numbers) : std::nullopt;
    if (!fields) return Hook::kRefuse;
    if (!LayoutCheckRequired(*settings_.kind, *numbers)) return form_.GoTo(kLayoutFileName);
    settings_.fields = *fields;
    return Hook::kContinue;
  }

  Hook CheckDataFile() {
    const std::string& path = settings_.dataPath;
    if (FileSize(path)) return Hook::kEndForm;
    const bool isMissing = ZqFxPathIsAccessible(path) && !ZqFxFileAccess(path);
    return RefuseAt(form_, kPathAndFileName,
                    isMissing ? Msg::kDataFileNotFound : Msg::kDataPathIsInvalid);
  }

  Window window_{kLayoutName};
  Form form_{window_};
  ImportSettings settings_;
};

}  // namespace

void ImportFromFile() {
  const auto settings = ImportScreen().Run();
  if (!settings) return;
  if (!settings->kind) {
    GLJournalImport(settings->dataPath, ImportStart::kByUser);
  } else if (ImportRun(*settings)) {
    MsgAsk(Msg::kImportFinished, {.buttons = "Continue"});
  }
}
