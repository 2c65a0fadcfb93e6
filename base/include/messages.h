// Numbered messages and questions, and the one box that reports a record-file failure.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/hook.h"
#include "platform/framework/message_box.h"
#include "platform/recmgr/status.h"
#include "platform/values/message_id.h"

// As a help id: the message's own.
inline constexpr int kOwnHelp = 1;

int MsgHelpId(MessageId message);
// Nothing, after the error box, when the message cannot be read.
std::optional<std::vector<std::string>> MsgLoadLines(MessageId message);
void MsgShow(MessageId message, int helpId = kOwnHelp);
// The list's last two lines are the captions of the two amounts.
void MsgShowAmounts(LineListId lines, int helpId, double first, double second);
void MsgBoxLines(std::vector<std::string> lines, int helpId = kNoHelp,
                 BoxIcon icon = BoxIcon::kWarning);

struct Question {
  std::string_view buttons;  // "Yes,No"; when empty, the message's last line gives them
  int defaultButton = 1;
  int helpId = kOwnHelp;
  std::string_view title;
};
inline constexpr std::string_view kYesNo = "Yes,No";
inline constexpr std::string_view kContinueCancel = "Continue,Cancel";
inline constexpr std::string_view kContinueCancelHelp = "Continue,Cancel,F1 Help";

// The button chosen, counted from 1; kNoButton for Esc, or when the message cannot be read.
int MsgAsk(MessageId message, const Question& question = {});
// Whether the user chose the first button. Esc never agrees.
bool MsgConfirm(MessageId message, std::string_view buttons = kYesNo, int defaultButton = 1);

// While it lives, a commit that loses the last changes is explained by the lines that `note` gives,
// in place of the general text, whenever it gives any: what earlier commits left on file that the
// lost changes were to finish, and how to finish it.
class [[nodiscard]] LostSaveNote {
 public:
  explicit LostSaveNote(std::function<std::vector<std::string>()> note);
  // For a screen that stores records of its own: what it loses is to be entered again, and what
  // the note around it says of the document that it was opened from follows.
  struct OwnRecords {};
  explicit LostSaveNote(OwnRecords);
  ~LostSaveNote();
  LostSaveNote(const LostSaveNote&) = delete;
  LostSaveNote& operator=(const LostSaveNote&) = delete;

  // That of the innermost note; none without one.
  static std::vector<std::string> Current();

 private:
  std::function<std::vector<std::string>()> note_;
  LostSaveNote* outer_;
};

// The message that explains a status.
MessageId MsgStatusMessage(Status status);
void MsgFileError(const FileError& error);
void MsgFileErrorPath(Status status, Operation operation, std::string_view path,
                      OpenMode mode = OpenMode::kNormal);
// Shows the error box unless the operation succeeded: `if (!Succeeded(file.Update(r))) return;`.
[[nodiscard]] bool Succeeded(const Outcome& outcome);
// The same, for a function that gives a status: `return Reported(file.Update(r));`.
inline Status Reported(const Outcome& outcome) {
  if (!outcome) MsgFileError(outcome.error());
  return outcome.status();
}

// For hooks: show the message or the error box, and refuse.
Hook Refuse(MessageId message);
Hook Refuse(const FileError& error);

// The framework's own texts. A missing list or text shows the error box and comes back empty.
std::vector<std::string> ZqFxMsgLoadLines(LineListId lines);
std::string ZqFxResString(ResourceId text);
