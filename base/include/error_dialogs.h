// The dialogs that interrupt a posting, a journal or a utility, and the log that collects them.
//
//   MsgErrorDialog(Msg::kPostLedgerAccountMissing, kButtonContinue, Logged::kYes,
//                  {line.account, header.journal, header.entry});
//   ...
//   MsgLogClose();
#pragma once

#include <initializer_list>
#include <string_view>

#include "base/include/status_window.h"
#include "platform/recmgr/status.h"
#include "platform/values/message_id.h"

// Combine them with |.
enum ErrorButton : unsigned { kButtonContinue = 1, kButtonCancel = 2, kButtonHelp = 4 };
enum class Logged { kNo, kYes };
// Esc, and a dialog that cannot be shown, answer kCancel.
enum class ErrorAnswer { kCancel = 1, kContinue = 2 };

// For the messages of "messages/posting_errors.h". The values fill the fields of the message's
// layout (screens/posting_errors/) from the top.
ErrorAnswer MsgErrorDialog(MessageId message, unsigned buttons, Logged logged,
                           std::initializer_list<StatusValue> values = {});
// The file is named by the error's path, or without one by its number.
ErrorAnswer MsgDbErrorDialog(unsigned buttons, Logged logged, const FileError& error);

// The log is a report, which a logged dialog opens by itself. It stays open until MsgLogClose
// shows it, which the end of the command that wrote it does at the latest. The writers do nothing
// while it is closed.
void MsgLogOpen();
void MsgLogWrite(std::string_view text, int column = 1, int newLines = 1);
// The label in a margin of ten characters, then the resource text if one is given.
void MsgLogWriteResource(std::string_view label, ResourceId text = {});
void MsgLogNewLines(int count = 1);
// The heading of the page, which the first line on a page prints by itself. A log that has it is
// shown even when nothing more is written: for a run that says that it lists its work there.
void MsgLogPageHeading();
void MsgLogClose();
