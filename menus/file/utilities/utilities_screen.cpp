#include "menus/file/utilities/utilities_screen.h"

#include <fmt/core.h>

#include "base/include/error_dialogs.h"
#include "base/include/lookup_list.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "base/include/users.h"
#include "layouts/RSUtilityScreen.h"
#include "menus/file/utilities/file_status.h"
#include "menus/file/utilities/recover.h"
#include "menus/file/utilities/transaction_viewing.h"
#include "menus/file/utilities/verify.h"
#include "messages/utilities.h"
#include "platform/framework/events.h"

namespace {

using namespace layouts::RSUtilityScreen;

constexpr Question kNotice{.buttons = "Continue"};

// The operations of the screen, in the order of its list.
enum class UtilityOperation { kDropIndexes, kRecover, kVerify, kTransactionViewing };
struct OperationRow {
  UtilityOperation operation;
  std::string_view name;
  SecurityFunction right;
};
constexpr OperationRow kOperations[] = {
    {UtilityOperation::kDropIndexes, "Drop Indexes", SecurityFunction::kDropIndexes},
    {UtilityOperation::kRecover, "Recover", SecurityFunction::kRecoverFiles},
    {UtilityOperation::kVerify, "Verify", SecurityFunction::kVerifyFiles},
    {UtilityOperation::kTransactionViewing, "Transaction Viewing",
     SecurityFunction::kTransactionUtility},
};

std::string Describe(const FileStatusRow& row) {
  return fmt::format("{:<4}{}", row.code, row.description);
}

class UtilitiesScreen {
 public:
  UtilitiesScreen();
  void Run();

 private:
  Hook CheckFile();
  Hook FileStatusShow();
  Hook RunOperation();
  void ForEachFile(const UtilityFile& file, FileOperation operation);
  void Verify(const UtilityFile& file);
  void ViewTransactions(const UtilityFile& file);
  void Show(const FileStatusRow& row);

  FileStatusTable table_;
  Window window_{kLayoutName};
  Form form_{window_};
};

UtilitiesScreen::UtilitiesScreen() {
  std::vector<std::string> names;
  for (const OperationRow& row : kOperations) names.emplace_back(row.name);
  form_.SetChoices(kFileOperation, names);
  form_.OnExit(kFileSelection, [this] { return CheckFile(); });
  KeyBarSetup(form_.keys(), kKeyLookUp | kCaptionProcess);
  form_.keys().Bind(Key::kF5, [this] { return FileStatusShow(); });
  form_.keys().Bind(Key::kF10, [this] { return RunOperation(); });
  ConfirmExitOnEscape(form_);
}

void UtilitiesScreen::Run() {
  table_.Collect();
  form_.SetChoice(kFileOperation, 1);
  ZqFxFormRun(form_);
}

void UtilitiesScreen::Show(const FileStatusRow& row) {
  form_.SetText(kFileSelection, row.code);
  form_.SetText(kDescription, row.description);
}

// Nothing but a file or group of the list leaves the field; a blank one is no choice either.
Hook UtilitiesScreen::CheckFile() {
  const auto file = UtilityParseFileCode(table_, form_.PaddedText(kFileSelection));
  const FileStatusRow* row = file ? table_.Find(*file) : nullptr;
  if (row == nullptr) {
    ZqFxBeep();
    form_.SetText(kFileSelection, "");
    form_.SetText(kDescription, "");
    return Hook::kRefuse;
  }
  Show(*row);
  return Hook::kContinue;
}

Hook UtilitiesScreen::FileStatusShow() {
  std::vector<FileStatusRow> rows(table_.rows().begin(), table_.rows().end());
  MemoryRows<FileStatusRow> source(rows, [](const FileStatusRow& row) { return Describe(row); });
  TagLookUp lookup(source);
  lookup.title = ZqFxResString(Res::kFileStatusTitle);
  lookup.columns = {
      ComputedColumn<FileStatusRow>("Description", "%-44s", Describe),
      ComputedColumn<FileStatusRow>("Number of Records", "%9d", [](const FileStatusRow& row) {
        return std::to_string(row.count);  // -1 for a file that is missing or does not open
      })};
  KeyBarSetup(lookup.keys);
  if (!LookupShow(lookup)) return Hook::kRefuse;
  Show(source.current());
  return Hook::kValueSet;
}

Hook UtilitiesScreen::RunOperation() {
  const auto file = UtilityParseFileCode(table_, form_.PaddedText(kFileSelection));
  const int choice = form_.Choice(kFileOperation);
  if (choice < 1 || choice > static_cast<int>(std::size(kOperations))) return Hook::kRefuse;
  const OperationRow& operation = kOperations[choice - 1];
  if (!UserHasAccessRight(operation.right)) return Hook::kRefuse;
  switch (operation.operation) {
    case UtilityOperation::kDropIndexes:
      ForEachFile(file.value_or(UtilityFile()), FileOperation::kDropIndexes);
      break;
    case UtilityOperation::kRecover:
      ForEachFile(file.value_or(UtilityFile()), FileOperation::kRecover);
      break;
    case UtilityOperation::kVerify: Verify(file.value_or(UtilityFile())); break;
    case UtilityOperation::kTransactionViewing:
      ViewTransactions(file.value_or(UtilityFile()));
      break;
  }
  return Hook::kRefuse;  // the screen stays for the next operation
}

void UtilitiesScreen::ForEachFile(const UtilityFile& file, FileOperation operation) {
  const bool recover = operation == FileOperation::kRecover;
  ForEachResult result;
  bool stopped;
  {
    UtilityRun run(recover ? StatusTemplate::kRecoverFile : StatusTemplate::kDropIndexes);
    result = UtilityForEachFile(table_, file, operation, run);
    stopped = run.stopped();
  }
  if (recover) table_.CheckOpen(file);
  if (result.status == Status::kOk) {
    if (!stopped) MsgAsk(recover ? Msg::kRecoverFinished : Msg::kIndexesDropped, kNotice);
  } else if (recover || IsOpenRefusal(result.status)) {
    UtilityFileError(result.status, result.current);
  }
  if (stopped) MsgAsk(Msg::kUtilityStopped, kNotice);
  MsgLogClose();
  table_.Collect();
}

void UtilitiesScreen::Verify(const UtilityFile& file) {
  if (!file.isGroup() && !VerifyFileAllowed(file.file())) return;
  Status result;
  bool stopped;
  {
    UtilityRun run(StatusTemplate::kVerifyFile);
    run.status().SetLines({"", ""});
    if (file.isGroup()) {
      result = VerifyAllFiles(run);
    } else {
      result = VerifyFile(file.file(), run);
    }
    stopped = run.stopped();
  }
  if (stopped) {
    MsgAsk(Msg::kUtilityStopped, kNotice);
  } else if (result == Status::kOk) {
    MsgAsk(Msg::kVerifyFinished, kNotice);
  }
  MsgLogClose();
  table_.Collect();
}

void UtilitiesScreen::ViewTransactions(const UtilityFile& file) {
  TranViewFile(file.isGroup() || file.isExtra() ? FileNo::kNone : file.file());
  table_.Collect();
}

}  // namespace

void FileUtilities() {
  if (UserMayRunCommand(CommandId::kUtilities)) UtilitiesScreen().Run();
}
