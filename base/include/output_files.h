// Where a report or an export may write its file.
//
// No output takes the place of the books or of the program, however its path names them (in
// another case, through "..", or by a link): not a record file of any company, the company list or
// anything else that the record manager keeps, nor a file of the program's base or dictionary
// folder, its settings or its code.
#pragma once

#include <optional>
#include <string_view>

#include "platform/values/message_id.h"

// Why no output may be written at `path`; nothing when one may.
std::optional<MessageId> OutputPathObjection(std::string_view path);
// The same, told to the user: false when refused.
bool OutputMayWrite(std::string_view path);

// Knows, from its first bytes, a file that the program wrote earlier as the same output.
using OwnOutputTest = bool (*)(std::string_view head);
// For a run that has no one to ask: besides, a file that is there already is replaced only when
// `isOwn` knows it.
std::optional<MessageId> UnattendedOutputObjection(std::string_view path, OwnOutputTest isOwn);
