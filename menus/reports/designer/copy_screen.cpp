#include "menus/reports/designer/copy_screen.h"

#include <array>
#include <cstring>

#include "base/include/app_state.h"
#include "base/include/host_checks.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "layouts/RSFormatCopy.h"
#include "messages/statement_designer.h"
#include "platform/framework/files.h"
#include "platform/framework/progress.h"
#include "platform/framework/window.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSFormatCopy;

constexpr size_t kRecordRoom = 2048;
constexpr std::string_view kFolderPrompt =
    "Select the Folder of the company where you want to copy the report.";

bool HoldsFormatFiles(std::string_view folder) {
  return ZqFxFileAccess(FileGetPathIn(folder, FileNo::kStatementFormatHeaders)) &&
         ZqFxFileAccess(FileGetPathIn(folder, FileNo::kStatementFormatLines));
}

class CopyScreen {
 public:
  CopyScreen(DataFile<TagFinFormatHeader>& headers, RawFile& lines,
             const TagFinFormatHeader& format)
      : headers_(headers), lines_(lines), format_(format) {
    form_.SetChooser(kDirectoryPath, kFolderPrompt, AppGetState().dataFolder);
    form_.OnExit(kCopyToAnotherCompany, [this] { return LeaveChoice(); });
    form_.OnExit(kDirectoryPath,
                 [this] { return form_.lastKey() == Key::kUp ? Hook::kContinue : CheckFolder(); });
    form_.OnExit(kNewReportName,
                 [this] { return form_.lastKey() == Key::kUp ? Hook::kContinue : CheckName(); });
    form_.onStart = [this] { return LeaveChoice(); };
    ConfirmExitOnEscape(form_);
    KeyBarSetup(form_.keys());
    form_.keys().Bind(Key::kF10, [this] { return Copy(); });
  }

  void Run() { ZqFxFormRun(form_); }

 private:
  bool elsewhere() const { return form_.IsYes(kCopyToAnotherCompany); }

  Hook LeaveChoice() {
    form_.Protect(kDirectoryPath, !elsewhere());
    return Hook::kContinue;
  }

  Hook CheckFolder() {
    const std::string folder = form_.Text(kDirectoryPath);
    if (!FolderCheckExists(folder)) return Hook::kRefuse;
    if (!IsFolder(folder) || !HoldsFormatFiles(folder)) return Refuse(Msg::kFolderHasNoFormats);
    return Hook::kContinue;
  }

  Hook CheckName() {
    const std::string name = form_.Text(kNewReportName);
    if (name.empty()) return Refuse(Msg::kFormatNameIsBlank);
    if (!elsewhere()) return Taken(headers_, name);
    if (const Hook folder = CheckFolder(); folder != Hook::kContinue) return folder;
    FinFormatFiles other;
    if (!Succeeded(other.headers.OpenIn(form_.Text(kDirectoryPath)))) return Hook::kRefuse;
    return Taken(other.headers, name);
  }

  static Hook Taken(DataFile<TagFinFormatHeader>& headers, std::string_view name) {
    const auto found = headers.Peek(name);
    if (found.failed()) return Refuse(found.error());
    return found ? Refuse(Msg::kFormatNameTaken) : Hook::kContinue;
  }

  Hook Copy() {
    if (const Hook checked = CheckName(); checked != Hook::kContinue) return checked;
    TagFinFormatHeader copy = format_;
    copy.name = form_.Text(kNewReportName);

    FinFormatFiles other;
    DataFile<TagFinFormatHeader>* headers = &headers_;
    RawFile* lines = &lines_;
    if (elsewhere()) {
      const std::string folder = form_.Text(kDirectoryPath);
      if (!Succeeded(other.headers.OpenIn(folder)) || !Succeeded(other.lines.OpenIn(folder)))
        return Hook::kRefuse;
      headers = &other.headers;
      lines = &other.lines;
    }
    RecMgrTransaction transaction;
    if (const Outcome header = headers->Insert(copy); !header) {
      transaction.Rollback();
      // Another company's files are let go at once; there is nothing left to try on them.
      if (!elsewhere()) return Refuse(header.error());
      MsgFileError(header.error());
      return Hook::kEndForm;
    }
    const Outcome written =
        FinFormatCopyLines(*lines, lines_, format_.name.view(), copy.name.view());
    if (!written) {
      transaction.Rollback();
      return Refuse(written.error());
    }
    transaction.Commit();
    return Hook::kEndForm;
  }

  DataFile<TagFinFormatHeader>& headers_;
  RawFile& lines_;
  const TagFinFormatHeader& format_;
  Window window_{kLayoutName};
  Form form_{window_};
};

}  // namespace

Outcome FinFormatCopyLines(RawFile& target, RawFile& source, std::string_view oldName,
                           std::string_view newName) {
  const ProgressWindow progress("RSMsgCopyRepFormat");
  const bool sameFile = &target == &source;
  const Text<15> name(newName);
  std::array<std::byte, kRecordRoom> buffer{};
  Outcome read = source.Get(Operation::kGetGreaterOrEqual, {oldName}, buffer);
  while (read) {
    TagFinLineHead head{};
    std::memcpy(&head, buffer.data(), sizeof head);
    if (head.name != oldName) break;
    const Position position = source.position();
    const size_t length = source.lastLength();
    std::memcpy(buffer.data(), &name, sizeof name);
    if (Outcome inserted = target.Write(Operation::kInsert, std::span(buffer).first(length));
        !inserted)
      return inserted;
    // The walk goes on from the record copied, not from the copy.
    if (sameFile) {
      if (Outcome back = source.GetDirect(position, buffer); !back) return back;
    }
    buffer.fill(std::byte{0});
    read = source.Get(Operation::kGetNext, {}, buffer);
  }
  return read || read.missing() ? Outcome() : read;
}

void FinFormatCopyScreen(DataFile<TagFinFormatHeader>& headers, RawFile& lines,
                         const TagFinFormatHeader& format) {
  CopyScreen(headers, lines, format).Run();
}
