#include <fmt/core.h>

#include <utility>

#include "base/core/messages/message_file.h"
#include "base/include/messages.h"
#include "base/include/report.h"
#include "messages/file_errors.h"
#include "messages/saving.h"
#include "platform/framework/events.h"

namespace {

constexpr int kLastExplainedStatus = 100;
constexpr int kHelpOtherEngine = 1169;
constexpr int kHelpUnexplainedStatus = 1141;

MessageId ExplanationOf(const FileError& error) {
  const bool inUse = error.status == Status::kFileLocked ||
                     error.status == Status::kIncompatibleMode ||
                     error.status == Status::kPermissionDenied;
  if (error.operation != Operation::kOpen || !inUse) return MsgStatusMessage(error.status);
  const bool wantedAlone =
      error.mode == OpenMode::kExclusive || error.mode == OpenMode::kAccelerated;
  return wantedAlone ? Msg::kFileNeededExclusively : Msg::kFileHeldByOtherStation;
}

LostSaveNote* innermostNote = nullptr;

// A text that cannot be read is left out: reporting that would bring this box up again.
void Append(MessageBox& box, FileNo file, int number) {
  const auto lines = ReadMessageLines(file, number);
  if (!lines) return;
  box.lines.emplace_back();
  box.lines.insert(box.lines.end(), lines->begin(), lines->end());
}

// Never met in the ordinary course: a file was changed from outside.
bool IsDamage(Status status) {
  return status == Status::kDamagedRecord || status == Status::kNotRecordFile ||
         status == Status::kWrongKindOfFile || status == Status::kUnfinishedSave;
}

MessageBox ErrorBox(const FileError& error) {
  if (IsDamage(error.status)) ReportNoteDamage();
  const int status = static_cast<int>(error.status);
  std::string place = error.path;
  if (error.record != 0) place += fmt::format(", damaged record {}", error.record);
  MessageBox box{.lines = {fmt::format("Btrieve Error # {:3} on file {}.", status, place)},
                 .icon = BoxIcon::kError,
                 .helpId = kHelpUnexplainedStatus};
  if (error.status == Status::kOwnedByOtherEngine) {
    box.lines.insert(box.lines.end(), {"", "The file is owned by another Microkernel engine",
                                       "acting as a Gateway and cannot be located."});
    box.helpId = kHelpOtherEngine;
  } else if (status <= kLastExplainedStatus) {
    box.messageNumber = static_cast<int>(ExplanationOf(error));
    box.helpId = MsgHelpId(MsgStatusMessage(error.status));
    Append(box, FileNo::kMessages, box.messageNumber);
  }
  return box;
}

}  // namespace

MessageId MsgStatusMessage(Status status) {
  // The explanations lie at every second number, in two runs.
  constexpr int kFirstRun = 651;
  constexpr int kSecondRun = 611;
  constexpr int kLastOfFirstRun = 59;
  constexpr MessageId kOwnStatuses[] = {
      Msg::kStatusTaskFailed, Msg::kStatusMinus2, Msg::kStatusMinus3,
      Msg::kStatusMinus4,     Msg::kStatusMinus5, Msg::kStatusRecordManagerUnavailable};
  const int number = static_cast<int>(status);
  if (number < -std::ssize(kOwnStatuses)) return Msg::kStatusTaskFailed;
  if (number < 0) return kOwnStatuses[-number - 1];
  const bool inFirstRun = number >= 1 && number <= kLastOfFirstRun;
  return static_cast<MessageId>((inFirstRun ? kFirstRun : kSecondRun) + 2 * number);
}

void MsgFileError(const FileError& error) { ZqFxMsgBoxLines(ErrorBox(error)); }

void MsgFileErrorPath(Status status, Operation operation, std::string_view path, OpenMode mode) {
  MsgFileError({.status = status, .operation = operation, .mode = mode, .path = std::string(path)});
}

LostSaveNote::LostSaveNote(std::function<std::vector<std::string>()> note)
    : note_(std::move(note)), outer_(std::exchange(innermostNote, this)) {}

LostSaveNote::LostSaveNote(OwnRecords)
    : LostSaveNote([this] {
        auto around = outer_ ? outer_->note_() : std::vector<std::string>();
        if (around.empty()) return around;
        std::vector<std::string> lines;
        if (const auto lost =
                ReadMessageLines(FileNo::kLineLists, static_cast<int>(Lines::kSaveLost))) {
          lines = *lost;
          lines.emplace_back();
        }
        lines.insert(lines.end(), around.begin(), around.end());
        return lines;
      }) {}

LostSaveNote::~LostSaveNote() { innermostNote = outer_; }

std::vector<std::string> LostSaveNote::Current() {
  return innermostNote ? innermostNote->note_() : std::vector<std::string>();
}

void MsgCommitFailure(const CommitResult& result) {
  MessageBox box = ErrorBox(result.outcome.error());
  const auto note = result.saveStands ? std::vector<std::string>() : LostSaveNote::Current();
  if (note.empty()) {
    Append(box, FileNo::kLineLists,
           static_cast<int>(result.saveStands ? Lines::kSaveStands : Lines::kSaveLost));
  } else {
    box.lines.emplace_back();
    box.lines.insert(box.lines.end(), note.begin(), note.end());
  }
  ZqFxMsgBoxLines(box);
}

bool Succeeded(const Outcome& outcome) {
  if (!outcome) MsgFileError(outcome.error());
  return static_cast<bool>(outcome);
}

Hook Refuse(const FileError& error) {
  MsgFileError(error);
  return Hook::kRefuse;
}
