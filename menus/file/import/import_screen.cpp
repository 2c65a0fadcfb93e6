#include "menus/file/import/import_screen.h"

#include "base/include/messages.h"
#include "base/include/screen.h"
#include "base/include/special_lookups.h"
#include "menus/file/exchange/journal_import.h"
#include "menus/file/import/import_run.h"
#include "menus/file/import/layout_file.h"
#include "messages/import.h"
#include "messages/record_import.h"
#include "platform/framework/files.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kChooserPrompt = "Select import file";
constexpr std::string_view kFileFilter =
    "Printer file (*.prn *.PRN);;Text file (*.txt *.TXT);;Import file (*.csv *.CSV);;All files (*)";

class ImportScreen {
 public:
  ImportScreen() {
    form_.Bind(kSeparator, settings_.separator);
    form_.Bind(kQuote, settings_.quote);
    form_.SetChooser(kDataPath, kChooserPrompt, FilesGetProgramFolder(), kFileFilter);
    form_.OnChoose(kKind, [this] { TakeKind(); });
    form_.OnExit(kKind, [this] {
      if (form_.IsBlank(kLayout)) TakeKind();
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
    form_.SetText(kDataPath, chosen.value_or(""));
    form_.Show();
    TakeKind();
    if (ZqFxEventIsCancel(ZqFxFormRun(form_))) return std::nullopt;
    return settings_;
  }

 private:
  enum Field { kKind = 1, kLayout, kDataPath, kSeparator, kQuote };

  void TakeKind() {
    const size_t index = form_.Choice(kKind) - 1;
    const bool hasLayout = index < ImportKinds().size();
    settings_.kind = hasLayout ? &ImportKinds()[index] : nullptr;
    form_.SetText(kLayout, hasLayout ? LayoutDefaultName(*settings_.kind) : "");
    form_.Protect(kLayout, !hasLayout);
    form_.keys().Enable(Key::kF3, hasLayout);
    form_.keys().Enable(Key::kF5, hasLayout);
  }

  Hook EditLayout() {
    const auto path = LayoutPath(form_.Text(kLayout));
    if (!path) return RefuseAt(form_, kLayout, Msg::kLayoutNameIsBlank);
    LayoutEditor(*settings_.kind, *path);
    return Hook::kRefuse;
  }

  Hook LookUpLayout() {
    const auto file = LookupFile(FilesGetDataFolder(), '*' + std::string(kLayoutExtension));
    if (!file) return Hook::kRefuse;
    form_.SetText(kLayout, PathStem(*file));
    return Hook::kValueSet;
  }

  Hook Accept() {
    form_.Collect();
    // A blank is a delimiter like any other.
    if (settings_.separator.empty()) settings_.separator = " ";
    const auto layoutPath = LayoutPath(form_.Text(kLayout));
    if (settings_.kind && !layoutPath) return RefuseAt(form_, kLayout, Msg::kLayoutNameIsBlank);
    if (form_.IsBlank(kDataPath)) return RefuseAt(form_, kDataPath, Msg::kDataFileIsBlank);
    settings_.dataPath = AbsolutePath(TrimView(form_.Text(kDataPath)));
    if (!settings_.kind) return Hook::kEndForm;

    const Hook layout = TakeLayout(*layoutPath);
    return layout == Hook::kContinue ? CheckDataFile() : layout;
  }

  Hook TakeLayout(const std::string& path) {
    if (!ZqFxFileAccess(path)) return RefuseAt(form_, kLayout, Msg::kLayoutNotFound);
    const auto numbers = ImportLoadLayout(*settings_.kind, path);
    const auto fields = numbers ? ImportLoadDescriptions(*settings_.kind, *numbers) : std::nullopt;
    if (!fields) return Hook::kRefuse;
    if (!LayoutCheckRequired(*settings_.kind, *numbers)) return form_.GoTo(kLayout);
    settings_.fields = *fields;
    return Hook::kContinue;
  }

  Hook CheckDataFile() {
    const std::string& path = settings_.dataPath;
    if (FileSize(path)) return Hook::kEndForm;
    const bool isMissing = ZqFxPathIsAccessible(path) && !ZqFxFileAccess(path);
    return RefuseAt(form_, kDataPath, isMissing ? Msg::kDataFileNotFound : Msg::kDataPathIsInvalid);
  }

  Window window_{"RSEIMainScreen"};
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
